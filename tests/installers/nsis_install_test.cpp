// The 64-bit NSIS installer built from the guide's NSIS example: the verdicts choose the
// runtime, the installer's next write reaches its own (64-bit) registry view, the Java 8 kit
// check sets JAVA_HOME and broadcasts, and the installer stops without Java 11.
#include <gtest/gtest.h>

#include "example_installers.h"
#include "java_layout.h"

namespace ravel::e2e {
namespace {

class Nsis : public ::testing::Test {
 protected:
  void SetUp() override { machine_.Reset(); }

  WineMachine& machine_ = WineMachine::Shared();
  ExampleInstallers installers_{machine_};
};

TEST_F(Nsis, BothRuntimesChooseThe64BitOneInTheInstallersOwnView) {
  const JavaLayout java = LayOutJava(machine_, true);
  installers_.InstallNsis();
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck64"), Sz("1"));
  EXPECT_EQ(installers_.ExampleValues(64), (std::map<std::string, RegValue>{
                                               {"JavaHome", Sz(java.jre64)},
                                               {"Java64Support", Sz("1")},
                                           }));
  EXPECT_FALSE(machine_.KeyExists("HKLM", 32, kExampleKey));
  // The Java 8 kit check ran after it, up to its broadcast.
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "QKJDKPrecheck"), Sz("1"));
  EXPECT_EQ(machine_.Value("HKLM", 64, kEnvironmentKey, "JAVA_HOME"), Sz(java.kit8));
  EXPECT_TRUE(installers_.NsisUninstallerWritten());
}

TEST_F(Nsis, AfterThe64BitRuntimeIsRemovedTheVerdictsChooseThe32BitOne) {
  const JavaLayout java = LayOutJava(machine_, true);
  installers_.InstallNsis();
  ASSERT_TRUE(machine_.KeyExists("HKLM", 64, kExampleKey));
  installers_.UninstallNsis();
  ASSERT_FALSE(machine_.KeyExists("HKLM", 64, kExampleKey));
  RemoveJre64(machine_, java);

  installers_.InstallNsis();
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck64"), Sz("0"));
  EXPECT_EQ(installers_.ExampleValues(64), (std::map<std::string, RegValue>{
                                               {"JavaHome", Sz(java.jre32)},
                                           }));
  EXPECT_FALSE(machine_.KeyExists("HKLM", 32, kExampleKey));
}

TEST_F(Nsis, WithoutJava11TheInstallerStops) {
  LayOutJava(machine_, false);
  installers_.InstallNsis();
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck64"), Sz("0"));
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck32"), Sz("0"));
  EXPECT_FALSE(machine_.KeyExists("HKLM", 64, kExampleKey));
  EXPECT_FALSE(machine_.KeyExists("HKLM", 32, kExampleKey));
  EXPECT_FALSE(installers_.NsisUninstallerWritten());
  // It stopped before the kit check.
  EXPECT_FALSE(machine_.Value("HKCU", 64, kSetupKey, "QKJDKPrecheck"));
  EXPECT_FALSE(machine_.Value("HKLM", 64, kEnvironmentKey, "JAVA_HOME"));
}

TEST_F(Nsis, RemovalDoesNotRunTheCheck) {
  LayOutJava(machine_, true);
  installers_.InstallNsis();
  ASSERT_TRUE(machine_.KeyExists("HKLM", 64, kExampleKey));
  machine_.DeleteKey("HKCU", 64, kSetupKey);
  installers_.ForgetRuns();

  installers_.UninstallNsis();
  EXPECT_FALSE(machine_.KeyExists("HKLM", 64, kExampleKey));
  EXPECT_FALSE(machine_.KeyExists("HKCU", 64, kSetupKey));
  EXPECT_EQ(installers_.CheckRuns(), 0);
}

}  // namespace
}  // namespace ravel::e2e
