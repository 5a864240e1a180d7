/*
 * Tests the disc tools against real temporary folders and in-memory strings. The DiscFolder
 * fixture makes a fresh folder with POSIX mkdtemp, writes disc files through DiscPath so the tests
 * name them the way the disc does, and removes the folder afterwards. WriteCompleteDisc puts
 * placeholder content under every table entry and then writes a real setup.ini over it. The tool
 * mains run through Encode and Verify, which capture their exit code, out and err.
 */
#include "disc_tools.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actions/disc_files.h"
#include "app/settings.h"
#include "codec/setting_codec.h"

namespace {

namespace fs = std::filesystem;
using disc_tools::IniValue;

// A fresh, empty folder for each test, removed afterwards.
class DiscFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "disc_tools_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern becomes the created folder's path. A failed
    // assert here skips the test body.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // Errors are ignored, so a failed cleanup never fails a test.
    fs::remove_all(folder_, ignored);
  }

  void Write(const std::string& discPath, const std::string& content = "stand-in") {
    const fs::path path = disc_tools::DiscPath(folder_, discPath);
    // Disc paths can be nested several folders deep, and all of those folders must exist first.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  void WriteCompleteDisc(const std::string& product) {
    for (std::string_view file : actions::disc_files::all) Write(std::string(file));
    // This comes after the loop, so the encoded text overwrites the placeholder that the loop may
    // have written to setup.ini.
    Write("\\setup.ini", disc_tools::SetupIniText(product));
  }

  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

struct IniCase {
  std::string text;
  std::optional<std::string> value;
};

TEST(DiscToolsTest, IniValueMatchesLikeTheLaunchersReader) {
  // Case-insensitive section and key, trimmed values, and first-match lookup under the right
  // section only. A key outside [type], or a section with a longer name like [types], gives
  // nothing.
  const std::vector<IniCase> cases = {
      {"[type]\r\nmachinename=ABCD\r\n", "ABCD"},
      {"[TYPE]\nMachineName=ABCD\n", "ABCD"},
      {"[ type ]\n  machinename  =   AB CD  \t\n", "AB CD"},
      {"[type]\nmachinename=\n", ""},  // present but empty: no default
      {"[type]\nmachinename\n", std::nullopt},
      {"[other]\nmachinename=ABCD\n[type]\nx=1\n", std::nullopt},
      {"[type]\n[other]\nmachinename=ABCD\n", std::nullopt},
      {"machinename=ABCD\n", std::nullopt},
      {"", std::nullopt},
      {"[type]\n;machinename=ABCD\nmachinename=1234\n", "1234"},
      {"[type]\nmachinename=12=34\nmachinename=5678\n", "12=34"},
      {"[types]\nmachinename=ABCD\n", std::nullopt},
  };
  for (const IniCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IniValue(c.text, "type", "machinename"), c.value);
  }
}

TEST(DiscToolsTest, SetupIniHoldsTheEncodedName) {
  for (const std::string product : {"ORVEX", "pelandis", "MERIDAN"}) {
    SCOPED_TRACE(product);
    const std::string text = disc_tools::SetupIniText(product);
    const std::string value = disc_tools::SettingValue(product);
    EXPECT_EQ(text, "[type]\r\nmachinename=" + value + "\r\n");
    EXPECT_EQ(value.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Each byte becomes two upper-case hex digits, so "ORVEX" gives 10 characters; lower case
    // round-trips unchanged.
    EXPECT_EQ(value.size(), product.size() * 2);
    EXPECT_EQ(codec::DecodeSetting(*IniValue(text, "type", "machinename"),
                                   app::settings::settingKey),
              product);
  }
}

TEST(DiscToolsTest, DiscPathsBecomeFolderPaths) {
  EXPECT_EQ(disc_tools::DiscPath("/disc", "\\USB Driver\\USB Driver_Auto\\Auto_Usb.exe"),
            fs::path("/disc/USB Driver/USB Driver_Auto/Auto_Usb.exe"));
  EXPECT_EQ(disc_tools::DiscPath("/disc", "\\setup.ini"), fs::path("/disc/setup.ini"));
}

TEST_F(DiscFolder, CompleteDiscMissesNothing) {
  WriteCompleteDisc("ORVEX");
  EXPECT_TRUE(disc_tools::MissingDiscFiles(folder_).empty());
}

TEST_F(DiscFolder, MissingFilesAreNamedInTableOrder) {
  WriteCompleteDisc("ORVEX");
  // The files are removed in a different order from the one expected, so the result follows the
  // table rather than the removal order.
  fs::remove(folder_ / "fscommand" / "help_jpn.pdf");
  fs::remove(folder_ / "CV_DBInstallCheck.dll");
  fs::remove(folder_ / "fscommand" / "Additional" / "sqlncli_2012_x86.msi");
  EXPECT_EQ(disc_tools::MissingDiscFiles(folder_),
            (std::vector<std::string>{"\\fscommand\\help_jpn.pdf",
                                      "\\fscommand\\Additional\\sqlncli_2012_x86.msi",
                                      "\\CV_DBInstallCheck.dll"}));
}

TEST_F(DiscFolder, AFolderInPlaceOfAFileCountsAsMissing) {
  WriteCompleteDisc("ORVEX");
  fs::remove(folder_ / "fscommand" / "Setup.exe");
  // A folder at a file's path fails is_regular_file, so it is reported as missing.
  fs::create_directory(folder_ / "fscommand" / "Setup.exe");
  EXPECT_EQ(disc_tools::MissingDiscFiles(folder_),
            std::vector<std::string>{"\\fscommand\\Setup.exe"});
}

TEST_F(DiscFolder, EmptyFolderMissesEveryFile) {
  EXPECT_EQ(disc_tools::MissingDiscFiles(folder_).size(), actions::disc_files::all.size());
}

TEST_F(DiscFolder, SettingWithoutFileFallsBackToTheDefault) {
  const disc_tools::SettingReport report = disc_tools::ReadDiscSetting(folder_);
  EXPECT_TRUE(report.usedDefault);
  EXPECT_EQ(report.value, app::settings::defaultMachineName);
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.row, lang::kKv35Manager);
  // The default value decodes and selects the KV 35 Manager row.
  EXPECT_EQ(report.productName, "KV 35 Manager");
}

TEST_F(DiscFolder, SettingSelectsTheWrittenProduct) {
  Write("\\setup.ini", disc_tools::SetupIniText("meridan"));
  const disc_tools::SettingReport report = disc_tools::ReadDiscSetting(folder_);
  EXPECT_FALSE(report.usedDefault);
  EXPECT_EQ(report.decoded, "meridan");
  EXPECT_EQ(report.row, lang::kMeridan);
  EXPECT_EQ(report.productName, "MERIDAN");
}

TEST_F(DiscFolder, EmptySettingIsNoDefaultAndSelectsKv35) {
  Write("\\setup.ini", "[type]\r\nmachinename=\r\n");
  const disc_tools::SettingReport report = disc_tools::ReadDiscSetting(folder_);
  EXPECT_FALSE(report.usedDefault);
  // The empty value decodes to "" instead of taking the default, and "" selects the KV 35 Manager.
  EXPECT_EQ(report.decoded, "");
  EXPECT_EQ(report.row, lang::kKv35Manager);
}

TEST_F(DiscFolder, BrokenSettingReportsTheDecodingError) {
  Write("\\setup.ini", "[type]\r\nmachinename=3E39Q13F2C\r\n");
  const disc_tools::SettingReport report = disc_tools::ReadDiscSetting(folder_);
  // The codec's exception text is passed through unchanged.
  EXPECT_EQ(report.error, "'$Q1' is not a valid integer value");
  // ReadDiscSetting returns before selecting a product, so productName stays empty.
  EXPECT_EQ(report.productName, "");
}

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

ToolRun Encode(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = disc_tools::EncodeSettingMain(args, out, err);
  return {code, out.str(), err.str()};
}

ToolRun Verify(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = disc_tools::VerifyDiscMain(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(DiscToolsTest, EncodeSettingPrintsTheValue) {
  const ToolRun run = Encode({"PELANDIS"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, disc_tools::SettingValue("PELANDIS") + "\n");
  EXPECT_EQ(run.err, "");
}

TEST(DiscToolsTest, EncodeSettingWarnsAboutNamesThatSelectNoNamedProduct) {
  // The trailing space makes the name match no product; it is still encoded, with a note on err.
  const ToolRun run = Encode({"PELANDIS "});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.err.find("KV 35 Manager"), std::string::npos);
}

TEST(DiscToolsTest, EncodeSettingRejectsBadUsage) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"--write"}, {"--write", "dir"}, {"A", "B"},
        {"--write", "dir", "ORVEX", "extra"}, {"--help"}}) {
    const ToolRun run = Encode(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
}

TEST_F(DiscFolder, EncodeSettingWritesSetupIni) {
  // The old content is longer than the new text, which shows that trunc removes its tail.
  Write("\\setup.ini", "old content that is longer than the new one, to be replaced whole");
  const ToolRun run = Encode({"--write", folder_.string(), "Orvex"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Read(folder_ / "setup.ini"), disc_tools::SetupIniText("Orvex"));
  // Mixed-case "Orvex" still selects the Orvex row.
  EXPECT_EQ(disc_tools::ReadDiscSetting(folder_).row, lang::kOrvex);
}

TEST_F(DiscFolder, EncodeSettingNeedsAnExistingFolder) {
  const ToolRun run = Encode({"--write", (folder_ / "absent").string(), "ORVEX"});
  EXPECT_EQ(run.code, 1);
  // On failure the tool must not create the folder.
  EXPECT_FALSE(fs::exists(folder_ / "absent"));
}

TEST_F(DiscFolder, VerifyDiscAcceptsACompleteDisc) {
  WriteCompleteDisc("PELANDIS");
  const ToolRun run = Verify({folder_.string()});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.find("missing"), std::string::npos);
  EXPECT_NE(run.out.find("decodes to 'PELANDIS', selects PELANDIS\n"), std::string::npos);
}

TEST_F(DiscFolder, VerifyDiscListsMissingFiles) {
  WriteCompleteDisc("MERIDAN");
  fs::remove(folder_ / "fscommand" / "setup_kv35.exe");
  fs::remove(folder_ / "USB Driver" / "USB Driver_Auto" / "Auto_Usb.exe");
  const ToolRun run = Verify({folder_.string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("missing: \\USB Driver\\USB Driver_Auto\\Auto_Usb.exe\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("missing: \\fscommand\\setup_kv35.exe\n"), std::string::npos);
  EXPECT_NE(run.out.find("selects MERIDAN"), std::string::npos);
}

TEST_F(DiscFolder, VerifyDiscWithoutSetupIniNamesItAndTheDefault) {
  WriteCompleteDisc("ORVEX");
  fs::remove(folder_ / "setup.ini");
  const ToolRun run = Verify({folder_.string()});
  EXPECT_EQ(run.code, 1);
  // setup.ini is itself a table entry, so its absence fails the disc even though the default still
  // decodes.
  EXPECT_NE(run.out.find("missing: \\setup.ini\n"), std::string::npos);
  EXPECT_NE(run.out.find("default"), std::string::npos);
  EXPECT_NE(run.out.find("selects KV 35 Manager"), std::string::npos);
}

TEST_F(DiscFolder, VerifyDiscFailsOnASettingThatDoesNotDecode) {
  WriteCompleteDisc("ORVEX");
  Write("\\setup.ini", "[type]\r\nmachinename=ZZ\r\n");
  const ToolRun run = Verify({folder_.string()});
  EXPECT_EQ(run.code, 1);
  // The decode error goes to out, not err, and makes the exit code 1.
  EXPECT_NE(run.out.find("'$ZZ' is not a valid integer value"), std::string::npos);
}

TEST_F(DiscFolder, VerifyDiscRejectsBadUsageAndNonFolders) {
  EXPECT_EQ(Verify({}).code, 2);
  EXPECT_EQ(Verify({"a", "b"}).code, 2);
  // An existing argument count with a path that is not a folder gives 1, not 2.
  EXPECT_EQ(Verify({(folder_ / "absent").string()}).code, 1);
}

}  // namespace
