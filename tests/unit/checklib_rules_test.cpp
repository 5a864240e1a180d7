/*
 * Checks the install rules in checklib against machine facts built for each case: OsVersionFits
 * alone, the per-item verdicts and overall canInstall flag from Evaluate, and the text helpers
 * FormatAnswer, FormatGigabytes and FormatWindowsVersion. GoodMachine builds facts that clear
 * every rule with room to spare. WithWindows, or a single-field lambda, then spoils one fact, so a
 * refusal can be tied to the item that caused it. Verdicts are read by casting a CheckItem to an
 * int and using it as an index into the report's verdicts array.
 */
#include "checklib/check_rules.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace checklib {
namespace {

// Memory is eight times and free disk 25 times the thresholds pinned in ThresholdsThemselvesPass,
// so only the fact a test changes can fail.
MachineFacts GoodMachine() {
  MachineFacts f;
  f.majorVersion = 10;
  f.minorVersion = 0;
  f.buildNumber = 19045;
  f.is64BitWindows = true;
  f.physicalMemoryBytes = 8 * kGiB;
  f.systemDriveFreeBytes = 100 * kGiB;
  f.isAdministrator = true;
  return f;
}

// Only the version fields change and memory, disk and rights stay as in GoodMachine, so in the
// table below canInstall must equal the OS verdict.
MachineFacts WithWindows(std::uint32_t major, std::uint32_t minor, std::uint32_t servicePack) {
  MachineFacts f = GoodMachine();
  f.majorVersion = major;
  f.minorVersion = minor;
  f.servicePackMajor = servicePack;
  return f;
}

struct OsCase {
  int kind;
  std::uint32_t major, minor, servicePack;
  bool fits;
};

class OsVersionRule : public ::testing::TestWithParam<OsCase> {};

// The rule is checked three ways that must agree: the predicate on its own, the overall flag, and
// the OsVersion slot of the full report.
TEST_P(OsVersionRule, DecidesByKindVersionAndServicePack) {
  const OsCase c = GetParam();
  const MachineFacts f = WithWindows(c.major, c.minor, c.servicePack);
  EXPECT_EQ(OsVersionFits(c.kind, f), c.fits);
  const CheckReport r = Evaluate(c.kind, f);
  EXPECT_EQ(r.canInstall, c.fits);
  EXPECT_EQ(r.verdicts[static_cast<int>(CheckItem::OsVersion)], c.fits ? Verdict::Pass : Verdict::Fail);
}

// Kind 1 draws its line at 6.1 whatever the service pack, so 6.0 SP2 fails. Kind 2 needs SP3 on
// 5.1 and SP2 on 5.2, takes any 6.x or later, and refuses 4.10 and 5.0 even with SP4.
INSTANTIATE_TEST_SUITE_P(
    Table, OsVersionRule,
    ::testing::Values(
        // LocalDB: Windows 7 (6.1) and later.
        OsCase{1, 5, 1, 3, false}, OsCase{1, 6, 0, 2, false}, OsCase{1, 6, 1, 0, true},
        OsCase{1, 6, 2, 0, true}, OsCase{1, 6, 3, 0, true}, OsCase{1, 10, 0, 0, true},
        // Express: XP SP3, Server 2003 / XP x64 SP2, Vista and later.
        OsCase{2, 4, 10, 0, false}, OsCase{2, 5, 0, 4, false}, OsCase{2, 5, 1, 2, false},
        OsCase{2, 5, 1, 3, true}, OsCase{2, 5, 2, 1, false}, OsCase{2, 5, 2, 2, true},
        OsCase{2, 6, 0, 0, true}, OsCase{2, 6, 1, 0, true}, OsCase{2, 10, 0, 0, true},
        // Any other kind is never installable.
        OsCase{0, 10, 0, 0, false}, OsCase{3, 10, 0, 0, false}, OsCase{-1, 10, 0, 0, false}));

// Only Fail is ruled out, because the bitness item reports Info rather than Pass even on 64-bit
// Windows; the report also echoes the kind it was given.
TEST(CheckRules, EveryRuleHoldsOnAGoodMachineForBothKinds) {
  for (int kind : {1, 2}) {
    const CheckReport r = Evaluate(kind, GoodMachine());
    EXPECT_TRUE(r.canInstall) << kind;
    for (Verdict v : r.verdicts) EXPECT_NE(v, Verdict::Fail) << kind;
    EXPECT_EQ(r.kind, kind);
  }
}

TEST(CheckRules, EachFailingFactRefusesAndIsMarkedOnItsOwnItem) {
  struct Case {
    const char* name;
    void (*spoil)(MachineFacts&);
    CheckItem item;
  };
  // The memory and disk cases sit one byte under their thresholds, so the rule must be "at least".
  // A version of 0.0 fails for both kinds.
  const Case cases[] = {
      {"memory one byte short", [](MachineFacts& f) { f.physicalMemoryBytes = kMinimumMemoryBytes - 1; },
       CheckItem::Memory},
      {"disk one byte short", [](MachineFacts& f) { f.systemDriveFreeBytes = kMinimumFreeDiskBytes - 1; },
       CheckItem::FreeDisk},
      {"no administrator rights", [](MachineFacts& f) { f.isAdministrator = false; }, CheckItem::AdminRights},
      {"unreadable version", [](MachineFacts& f) { f.majorVersion = 0; f.minorVersion = 0; },
       CheckItem::OsVersion},
  };
  for (const Case& c : cases) {
    for (int kind : {1, 2}) {
      MachineFacts f = GoodMachine();
      c.spoil(f);
      const CheckReport r = Evaluate(kind, f);
      EXPECT_FALSE(r.canInstall) << c.name << ", kind " << kind;
      for (int i = 0; i < kItemCount; ++i) {
        // All other items should Pass except Bitness, which stays Info although GoodMachine is
        // 64-bit, so each spoiled fact must yield exactly one Fail.
        const Verdict expected = i == static_cast<int>(c.item) ? Verdict::Fail
                                 : i == static_cast<int>(CheckItem::Bitness) ? Verdict::Info
                                                                             : Verdict::Pass;
        EXPECT_EQ(r.verdicts[i], expected) << c.name << ", item " << i;
      }
    }
  }
}

// Equality with a threshold passes, so the rules compare with >=. The constants are 2^30 bytes (1
// GiB) of memory and 2^32 bytes (4 GiB) of free disk.
TEST(CheckRules, ThresholdsThemselvesPass) {
  MachineFacts f = GoodMachine();
  f.physicalMemoryBytes = kMinimumMemoryBytes;
  f.systemDriveFreeBytes = kMinimumFreeDiskBytes;
  EXPECT_TRUE(Evaluate(2, f).canInstall);
  EXPECT_EQ(kMinimumMemoryBytes, 1073741824ull);
  EXPECT_EQ(kMinimumFreeDiskBytes, 4294967296ull);
}

// A 32-bit system still installs kind 1: bitness is reported but never refuses.
TEST(CheckRules, ThirtyTwoBitWindowsIsOnlyReported) {
  MachineFacts f = GoodMachine();
  f.is64BitWindows = false;
  const CheckReport r = Evaluate(1, f);
  EXPECT_TRUE(r.canInstall);
  EXPECT_EQ(r.verdicts[static_cast<int>(CheckItem::Bitness)], Verdict::Info);
}

// Kind 5 is refused on the OsVersion item, the same slot that refuses kinds 0, 3 and -1 in the
// table.
TEST(CheckRules, UnknownKindIsRefusedOnAnyMachine) {
  const CheckReport r = Evaluate(5, GoodMachine());
  EXPECT_FALSE(r.canInstall);
  EXPECT_EQ(r.verdicts[static_cast<int>(CheckItem::OsVersion)], Verdict::Fail);
}

TEST(CheckAnswer, IsTrueVersionAndFlagInTheCallersForm) {
  const std::regex form("^[0-9]+\\.[0-9]+:[01]$");
  struct Case {
    std::uint32_t major, minor;
    bool can;
    const char* text;
  };
  // The flag comes from the bool passed in, not from the version: 6.2 with false gives "6.2:0".
  // The regex also requires decimal major and minor, a colon, and a single 0 or 1.
  for (const Case& c : {Case{6, 1, true, "6.1:1"}, Case{6, 2, false, "6.2:0"}, Case{10, 0, true, "10.0:1"},
                        Case{5, 1, false, "5.1:0"}, Case{0, 0, false, "0.0:0"}}) {
    const std::string answer = FormatAnswer(WithWindows(c.major, c.minor, 0), c.can);
    EXPECT_EQ(answer, c.text);
    EXPECT_TRUE(std::regex_match(answer, form)) << answer;
  }
}

TEST(CheckAnswer, FlagFollowsTheReport) {
  // 6.0 SP2 splits the kinds: kind 1 refuses it (below 6.1) and kind 2 accepts it (any 6.x), so
  // the flag changes while the version text stays the same.
  MachineFacts f = WithWindows(6, 0, 2);
  EXPECT_EQ(FormatAnswer(f, Evaluate(1, f).canInstall), "6.0:0");
  EXPECT_EQ(FormatAnswer(f, Evaluate(2, f).canInstall), "6.0:1");
}

TEST(CheckDisplayText, GigabytesRoundDownToOneDecimal) {
  struct Case {
    std::uint64_t bytes;
    const char* text;
  };
  // Division truncates rather than rounds: 4 GiB minus one byte is 3.999... GB and shows as 3.9.
  // The fifth case is 966367638 + 53687091 = 1020054729 bytes, about 0.95 GB, which shows as 0.9.
  // 2^63 bytes over 2^30 is 2^33 = 8589934592, so large values keep every integer digit.
  for (const Case& c : {Case{0, "0.0 GB"}, Case{kGiB, "1.0 GB"}, Case{kGiB + kGiB / 2, "1.5 GB"},
                        // Just short of the 4 GB rule: must not read "4.0 GB" beside a failed mark.
                        Case{4 * kGiB - 1, "3.9 GB"}, Case{kGiB / 10 * 9 + kGiB / 20, "0.9 GB"},
                        Case{1ull << 63, "8589934592.0 GB"}}) {
    EXPECT_EQ(FormatGigabytes(c.bytes), c.text) << c.bytes;
  }
}

// A nonzero service pack adds " SP<n>" between the version and the build; zero adds nothing.
TEST(CheckDisplayText, WindowsVersionShowsServicePackOnlyWhenThere) {
  MachineFacts f = WithWindows(6, 1, 1);
  f.buildNumber = 7601;
  EXPECT_EQ(FormatWindowsVersion(f), "6.1 SP1 (build 7601)");
  f = WithWindows(10, 0, 0);
  f.buildNumber = 19045;
  EXPECT_EQ(FormatWindowsVersion(f), "10.0 (build 19045)");
}

}  // namespace
}  // namespace checklib
