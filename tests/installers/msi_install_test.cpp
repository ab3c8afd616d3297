// The x64 MSI built from the guide's WiX example: the check runs before AppSearch, once, and
// never during removal; the verdicts choose the runtime; the launch condition stops an
// installation without Java 11. Each test leaves the package uninstalled.
#include <gtest/gtest.h>

#include "example_installers.h"
#include "java_layout.h"

namespace ravel::e2e {
namespace {

class Msi : public ::testing::Test {
 protected:
  void SetUp() override { machine_.Reset(); }
  void TearDown() override {
    installers_.UninstallMsi(MsiPackage::kNoSilent);
    installers_.UninstallMsi(MsiPackage::kSilent);
  }

  // Installs and removes the package once, so that the machine holds an earlier run's values.
  void InstallAndRemove(MsiPackage package) {
    installers_.InstallMsi(package);
    ASSERT_TRUE(installers_.ExampleValues(64).contains("JavaHome")) << installers_.MsiLog();
    installers_.UninstallMsi(package);
    ASSERT_TRUE(installers_.ExampleValues(64).empty());
  }

  WineMachine& machine_ = WineMachine::Shared();
  ExampleInstallers installers_{machine_};
};

TEST_F(Msi, BothRuntimesChooseThe64BitOneAndInstallItsFeature) {
  const JavaLayout java = LayOutJava(machine_, true);
  installers_.InstallMsi(MsiPackage::kNoSilent);
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck64"), Sz("1"));
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck32"), Sz("1"));
  EXPECT_EQ(installers_.ExampleValues(64), (std::map<std::string, RegValue>{
                                               {"JavaHome", Sz(java.jre64)},
                                               {"Java64Support", Sz("1")},
                                           }))
      << installers_.MsiLog();
  EXPECT_EQ(installers_.CheckRuns(), 1);
}

TEST_F(Msi, AFullUiInstallationRunsTheCheckOnce) {
  const JavaLayout java = LayOutJava(machine_, true);
  installers_.InstallMsi(MsiPackage::kNoSilent, MsiUi::kFull);
  EXPECT_EQ(installers_.ExampleValues(64)["JavaHome"], Sz(java.jre64)) << installers_.MsiLog();
  // Scheduled in both sequences; the execute sequence skips what the UI sequence ran.
  EXPECT_EQ(installers_.CheckRuns(), 1);
}

TEST_F(Msi, AfterThe64BitRuntimeIsRemovedTheVerdictsChooseThe32BitOne) {
  const JavaLayout java = LayOutJava(machine_, true);
  InstallAndRemove(MsiPackage::kNoSilent);
  RemoveJre64(machine_, java);

  installers_.InstallMsi(MsiPackage::kNoSilent);
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck64"), Sz("0"));
  EXPECT_EQ(installers_.ExampleValues(64), (std::map<std::string, RegValue>{
                                               {"JavaHome", Sz(java.jre32)},
                                           }))
      << installers_.MsiLog();
  // The earlier run's location stays in place; only the verdict tells it is gone.
  EXPECT_EQ(machine_.Value("HKLM", 64, kSetupKey, "JavaLocation"), Sz(java.jre64));
}

TEST_F(Msi, SilentModeChoosesTheRemovedRuntimesDirectory) {
  const JavaLayout java = LayOutJava(machine_, true);
  InstallAndRemove(MsiPackage::kSilent);
  RemoveJre64(machine_, java);

  installers_.InstallMsi(MsiPackage::kSilent);
  // The pitfall the guide warns of: a location alone may be an earlier run's.
  EXPECT_FALSE(machine_.FileExists(java.jre64 + "\\bin\\java.exe"));
  EXPECT_EQ(installers_.ExampleValues(64)["JavaHome"], Sz(java.jre64)) << installers_.MsiLog();
  EXPECT_FALSE(machine_.KeyExists("HKCU", 64, kSetupKey));
}

TEST_F(Msi, WithoutJava11TheLaunchConditionStopsTheInstallation) {
  LayOutJava(machine_, false);
  const RunResult run = installers_.InstallMsi(MsiPackage::kNoSilent);
  // The check ran and found nothing.
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck64"), Sz("0"));
  EXPECT_EQ(machine_.Value("HKCU", 64, kSetupKey, "Ravelcheck32"), Sz("0"));
  EXPECT_TRUE(installers_.ExampleValues(64).empty());
  EXPECT_TRUE(installers_.ExampleValues(32).empty());
  // The installation ended at the launch conditions.
  EXPECT_TRUE(installers_.MsiActionStarted("LaunchConditions")) << installers_.MsiLog();
  EXPECT_FALSE(installers_.MsiActionStarted("CostInitialize")) << installers_.MsiLog();
  EXPECT_EQ(run.exitCode, 1603 & 0xFF);  // Wine passes the low 8 bits of ERROR_INSTALL_FAILURE
}

TEST_F(Msi, RemovalDoesNotRunTheCheck) {
  LayOutJava(machine_, true);
  installers_.InstallMsi(MsiPackage::kNoSilent);
  ASSERT_TRUE(installers_.ExampleValues(64).contains("JavaHome")) << installers_.MsiLog();
  machine_.DeleteKey("HKCU", 64, kSetupKey);
  machine_.DeleteKey("HKLM", 64, kSetupKey);
  machine_.DeleteKey("HKLM", 32, kSetupKey);
  installers_.ForgetRuns();

  installers_.UninstallMsi(MsiPackage::kNoSilent);
  EXPECT_TRUE(installers_.ExampleValues(64).empty());
  EXPECT_FALSE(machine_.KeyExists("HKCU", 64, kSetupKey));
  EXPECT_FALSE(machine_.KeyExists("HKLM", 64, kSetupKey));
  EXPECT_FALSE(machine_.KeyExists("HKLM", 32, kSetupKey));
  EXPECT_EQ(installers_.CheckRuns(), 0);
}

}  // namespace
}  // namespace ravel::e2e
