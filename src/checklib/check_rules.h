#pragma once
// The decisions of the environment check, kept free of the operating system
// so that they can be tried on any machine: the facts of a computer go in,
// the outcome of every item and the answer text come out.
//
// Rules (a database kind can be installed only when every rule holds):
//   - Windows version, as the kernel reports it (not the compatibility-shimmed
//     one): kind 1 (SQL Server LocalDB) needs Windows 7, that is 6.1, or later;
//     kind 2 (SQL Server Express) needs Windows XP with Service Pack 3 (5.1
//     SP3), Windows Server 2003 / XP x64 with Service Pack 2 (5.2 SP2), or
//     any later version (6.0 and up).
//   - 64-bit or 32-bit Windows: both editions of both engines exist, so this
//     item is only reported, never a reason to refuse.
//   - Physical memory at least 1 GB.
//   - Free space on the drive that holds Windows at least 4 GB.
//   - The process runs with administrator rights (the installers need them).
//   - Any other database kind can never be installed.
//
// Answer text: "<major>.<minor>:<flag>", e.g. "6.1:1", with the true Windows
// version and flag 1 when the kind can be installed, else 0. Numbers are
// written digit by digit, so the decimal point is a point whatever the
// regional settings say.
#include <array>
#include <cstdint>
#include <string>

namespace checklib {

enum class DatabaseKind : int { LocalDb = 1, SqlExpress = 2 };

struct MachineFacts {
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint32_t buildNumber = 0;
  std::uint32_t servicePackMajor = 0;
  bool is64BitWindows = false;
  std::uint64_t physicalMemoryBytes = 0;
  std::uint64_t systemDriveFreeBytes = 0;
  char systemDriveLetter = 'C';
  bool isAdministrator = false;
};

inline constexpr std::uint64_t kGiB = 1024ull * 1024ull * 1024ull;
inline constexpr std::uint64_t kMinimumMemoryBytes = 1 * kGiB;
inline constexpr std::uint64_t kMinimumFreeDiskBytes = 4 * kGiB;

// The items in the order the display lists them.
enum class CheckItem : int { OsVersion = 0, Bitness, Memory, FreeDisk, AdminRights };
inline constexpr int kItemCount = 5;

enum class Verdict { NotChecked, Pass, Fail, Info };

struct CheckReport {
  int kind = 0;
  bool canInstall = false;
  std::array<Verdict, kItemCount> verdicts{};
};

inline bool IsKnownKind(int kind) {
  return kind == static_cast<int>(DatabaseKind::LocalDb) ||
         kind == static_cast<int>(DatabaseKind::SqlExpress);
}

// Whether the Windows version admits the database kind.
inline bool OsVersionFits(int kind, const MachineFacts& f) {
  if (kind == static_cast<int>(DatabaseKind::LocalDb)) {
    return f.majorVersion > 6 || (f.majorVersion == 6 && f.minorVersion >= 1);
  }
  if (kind == static_cast<int>(DatabaseKind::SqlExpress)) {
    if (f.majorVersion > 5) return true;
    if (f.majorVersion < 5) return false;
    if (f.minorVersion >= 3) return true;
    if (f.minorVersion == 2) return f.servicePackMajor >= 2;
    if (f.minorVersion == 1) return f.servicePackMajor >= 3;
    return false;  // 5.0 is Windows 2000
  }
  return false;
}

inline CheckReport Evaluate(int kind, const MachineFacts& f) {
  CheckReport r;
  r.kind = kind;
  auto set = [&r](CheckItem item, Verdict v) { r.verdicts[static_cast<int>(item)] = v; };
  set(CheckItem::OsVersion, OsVersionFits(kind, f) ? Verdict::Pass : Verdict::Fail);
  set(CheckItem::Bitness, Verdict::Info);
  set(CheckItem::Memory, f.physicalMemoryBytes >= kMinimumMemoryBytes ? Verdict::Pass : Verdict::Fail);
  set(CheckItem::FreeDisk, f.systemDriveFreeBytes >= kMinimumFreeDiskBytes ? Verdict::Pass : Verdict::Fail);
  set(CheckItem::AdminRights, f.isAdministrator ? Verdict::Pass : Verdict::Fail);
  bool all = IsKnownKind(kind);
  for (Verdict v : r.verdicts) {
    if (v == Verdict::Fail) all = false;
  }
  r.canInstall = all;
  return r;
}

inline std::string FormatAnswer(const MachineFacts& f, bool canInstall) {
  return std::to_string(f.majorVersion) + "." + std::to_string(f.minorVersion) + ":" +
         (canInstall ? "1" : "0");
}

// A byte count as gigabytes with one decimal, rounded down ("7.9 GB"), so a
// value shown as "4.0 GB" is never short of the 4 GB it is measured against.
inline std::string FormatGigabytes(std::uint64_t bytes) {
  const std::uint64_t whole = bytes / kGiB;
  const std::uint64_t tenth = (bytes % kGiB) * 10 / kGiB;  // remainder < 2^30: no overflow
  return std::to_string(whole) + "." + std::to_string(tenth) + " GB";
}

// "10.0 (build 19045)", "5.1 SP3 (build 2600)".
inline std::string FormatWindowsVersion(const MachineFacts& f) {
  std::string s = std::to_string(f.majorVersion) + "." + std::to_string(f.minorVersion);
  if (f.servicePackMajor > 0) s += " SP" + std::to_string(f.servicePackMajor);
  s += " (build " + std::to_string(f.buildNumber) + ")";
  return s;
}

}  // namespace checklib
