// The fixed texts and numbers that installers and the operating system see: key paths, value
// names, file names, command texts and access masks. Each is spelled here once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ravel::contract {

// Registry keys, all relative to their root.
inline constexpr char kSetupKey[] = "SOFTWARE\\Quillmark\\Setup";
inline constexpr char kSystemEnvironmentKey[] =
    "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
inline constexpr char kJavaSoftRuntimeKey[] = "SOFTWARE\\JavaSoft\\JRE";
inline constexpr char kJavaSoftKitKey[] = "SOFTWARE\\JavaSoft\\JDK";
inline constexpr char kJavaSoftDevelopmentKitKey[] = "SOFTWARE\\JavaSoft\\Java Development Kit";
// Joins a key and the name of one of its subkeys.
inline constexpr char kRegistryPathSeparator[] = "\\";

// Registry value names.
inline constexpr char kJreHomeValue[] = "JRE_HOME";
inline constexpr char kJavaHomeValue[] = "JAVA_HOME";
inline constexpr char kCurrentVersionValue[] = "CurrentVersion";
inline constexpr char kJavaHomeRegistryValue[] = "JavaHome";
inline constexpr char kJdkVerdictValue[] = "QKJDKPrecheck";
inline constexpr char kJreVerdict32Value[] = "Ravelcheck32";
inline constexpr char kJreVerdict64Value[] = "Ravelcheck64";
inline constexpr char kJavaLocationValue[] = "JavaLocation";

// Verdict texts, recorded as their one byte.
inline constexpr char kFound[] = "1";
inline constexpr char kNotFound[] = "0";

// Paths inside a Java installation.
inline constexpr char kJavaExeSuffix[] = "\\bin\\java.exe";
inline constexpr int kJavaExeSuffixLength = static_cast<int>(sizeof kJavaExeSuffix) - 1;
inline constexpr char kJavacSuffix[] = "\\bin\\javac.exe";
inline constexpr char kNestedRuntimeJavaExeSuffix[] = "\\jre\\bin\\java.exe";
inline constexpr char kNestedRuntimeSuffix[] = "\\jre";

// What a runtime prints for "-version": the families accepted, the oldest Java 8 update
// accepted, and the notices printed ahead of the banner. Compared exactly, case and all.
// A branded build names this on its runtime line (line 2).
inline constexpr std::string_view kBrandedFamily = "Java(TM)";
// The open Java 8 builds accepted name this on their virtual-machine line (line 3).
inline constexpr std::string_view kJava8OpenFamily = "AdoptOpenJDK";
// The open Java 11 builds accepted name this on line 3, but never the excluded machine.
inline constexpr std::string_view kJava11OpenFamily = "OpenJDK";
inline constexpr std::string_view kExcludedVirtualMachine = "OpenJ9";
inline constexpr int kMinimumJava8Update = 181;
// Printed when JAVA_TOOL_OPTIONS, _JAVA_OPTIONS or JDK_JAVA_OPTIONS is set.
inline constexpr std::string_view kOptionsNotice = "Picked up ";
inline constexpr std::string_view kOptionsNote = "NOTE: Picked up ";

// Child processes, each started by its full path; the programs of Windows come from the system
// directory, never from a search that the current directory or PATH could answer.
inline constexpr char kWhereProgram[] = "\\where.exe";  // joined to the system directory
inline constexpr char kRegProgram[] = "\\reg.exe";      // joined to the system directory
inline constexpr char kListingCommand[] = "where java";
inline constexpr char kVersionArgument[] = " -version";  // after the quoted runtime path
inline constexpr char kRegAddCommand[] = "reg add ";
inline constexpr std::uint32_t kChildCreationFlags =
    0x08000020;  // CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS
// The error mode the program sets before its first child, and which its children inherit:
// SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX. A java.exe with a
// missing DLL, or one that crashes, then ends at once with an error code instead of showing a
// dialog that nobody may be there to close.
inline constexpr std::uint32_t kChildErrorMode = 0x0001 | 0x0002 | 0x8000;
// The most of a child's output that is kept: far more than a banner with the launcher's notices
// ahead of it, or a listing of every folder a PATH can hold. The rest is read and dropped.
inline constexpr std::size_t kChildOutputLimit = 1 << 20;
// How long any child may run before it and everything it started are ended. A runtime that
// hangs on -version (an unreachable network drive, a broken install) must not hang the installer.
#if defined(RAVEL_CHILD_TIME_LIMIT_MS)
inline constexpr std::uint32_t kChildTimeLimitMs = RAVEL_CHILD_TIME_LIMIT_MS;
#else
inline constexpr std::uint32_t kChildTimeLimitMs = 60000;
#endif
// How long the runtimes and the listing of one run may take in all, however many of them hang:
// twice a child's limit, so that one hung runtime still leaves a minute for all the others, while
// a machine full of hung runtimes keeps the installer waiting two minutes, not minutes per
// runtime. A runtime still running then is ended; one not started yet is never started.
inline constexpr std::uint32_t kRunTimeLimitMs = 2 * kChildTimeLimitMs;
// How many runtimes start side by side: two per processor, since a JVM's start waits on the disk
// and the virus scanner as much as on a processor, but never fewer than four or more than
// eight, which an old disk and its scanner could not serve any faster.
inline constexpr std::uint32_t kFewestRuntimesAtOnce = 4;
inline constexpr std::uint32_t kMostRuntimesAtOnce = 8;

// Registry types and access masks.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kKeyQueryValue = 0x0001;
inline constexpr std::uint32_t kKeySetValue = 0x0002;
inline constexpr std::uint32_t kKeyEnumerateSubKeys = 0x0008;
inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;
inline constexpr std::uint32_t kKeyWow64Key64 = 0x0100;
inline constexpr std::uint32_t kKeyWow64Key32 = 0x0200;

// The product is a 32-bit process, whose own registry view is the 32-bit one. A 64-bit build
// must name that view explicitly to reach the same keys.
#if defined(RAVEL_PROCESS_BITS)
inline constexpr bool kProcessIs64Bit = RAVEL_PROCESS_BITS == 64;
#else
inline constexpr bool kProcessIs64Bit = sizeof(void*) == 8;
#endif
inline constexpr std::uint32_t kOwnView32Flag = kProcessIs64Bit ? kKeyWow64Key32 : 0;

}  // namespace ravel::contract
