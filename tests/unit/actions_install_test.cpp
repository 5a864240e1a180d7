/*
 * Tests the install-page actions. Each click becomes a shell launch of a disc file, chosen from
 * the visible page picture, the database kind, the reported version, the system bitness and the
 * language settings. The InstallPage fixture adds hidden page pictures and the check page's
 * labels, and sets a current directory that starts every expected path. Table-driven tests fix
 * each page's choice, and further tests cover several visible pictures, the check page, shell
 * error results, bitness failures, module setups and the help document. The tests also fix which
 * actions record their path in launchPath and which report shell errors.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "actions/install_actions.h"
#include "fake_services.h"

namespace {

using Call = fakes::FakeShell::Call;

// The suffix is the page number, and page 99 is the check page; the install click decides what to
// do by which of these pictures is visible.
const char* const kPagePictures[] = {"Image_Center1", "Image_Center2", "Image_Center4", "Image_Center7",
                                     "Image_Center99"};

// The window's page pictures and the check page's result controls.
struct InstallPage : ::testing::Test {
  fakes::FakeServices fx;
  app::LauncherState state;
  ui::Form form{"Frm_Start"};

  // All pictures start hidden, so no page is chosen until ShowPage runs; launchPath starts as a
  // marker so tests can see whether an action recorded a path.
  InstallPage() {
    for (const char* name : kPagePictures) form.Add(name, ui::Kind::Picture).Hide();
    form.Add("lblResult", ui::Kind::Label);
    form.Add("lbl_DbHelp", ui::Kind::Label).Hide();
    fx.files.currentDirectory = "D:\\Disc";
    state.uiLanguage = "ENGLISH";
    state.manualLanguage = "ENGLISH";
    state.productName = "MERIDAN";
    state.launchPath = "untouched";
  }

  // Hiding every picture first leaves exactly one page visible; page 7, for example, shows
  // Image_Center7.
  void ShowPage(int page) {
    for (const char* name : kPagePictures) form.Get(name).Hide();
    form.Get("Image_Center" + std::to_string(page)).Show();
  }
  void ClickInstall() { actions::lbl_buttonClick(form, state, fx.services); }
};

// file is appended to the current directory, and bitnessQuestions is the number of bitness queries
// the system fake must see.
struct PageLaunch {
  int page;
  int databaseType;
  double reportedVersion;
  int bits;
  const char* manualLanguage;
  const char* productName;
  const char* file;  // after the current directory
  const char* parameters;
  int bitnessQuestions;
};

class PageLaunches : public InstallPage, public ::testing::WithParamInterface<PageLaunch> {};

TEST_P(PageLaunches, HandTheDiscFileToTheShell) {
  const PageLaunch& c = GetParam();
  state.databaseType = c.databaseType;
  state.reportedVersion = c.reportedVersion;
  state.manualLanguage = c.manualLanguage;
  state.productName = c.productName;
  fx.system.bits = c.bits;
  ShowPage(c.page);

  ClickInstall();

  const std::string path = std::string("D:\\Disc") + c.file;
  std::vector<Call> expected{{path, c.parameters}};
  EXPECT_EQ(fx.shell.calls, expected);
  EXPECT_EQ(state.launchPath, path);
  // Bitness is asked for only when the chosen package depends on it.
  EXPECT_EQ(fx.system.calls, c.bitnessQuestions);
  EXPECT_TRUE(fx.dialogs.shown.empty());
  EXPECT_TRUE(fx.checkLibrary.calls.empty());
}

// Page 1 with kind 1 picks the local package by bitness alone and asks once, whatever the version.
// With kind 2 it picks the Express setup by version without asking: 6.1 and 0.0 give the plain
// setup, 6.2 and 9.0 the 2012 one. Page 4 passes the product name as its parameters. Page 7
// matches manualLanguage exactly and by case, so "korean" falls back to the English manual.
INSTANTIATE_TEST_SUITE_P(
    Table, PageLaunches,
    ::testing::Values(
        PageLaunch{1, 1, 0.0, 64, "ENGLISH", "MERIDAN", "\\fscommand\\Additional\\SqlLocalDB_x64.msi", "", 1},
        PageLaunch{1, 1, 5.1, 64, "ENGLISH", "MERIDAN", "\\fscommand\\Additional\\SqlLocalDB_x64.msi", "", 1},
        PageLaunch{1, 1, 6.3, 32, "ENGLISH", "MERIDAN", "\\fscommand\\Additional\\SqlLocalDB_x86.msi", "", 1},
        PageLaunch{1, 2, 6.1, 64, "ENGLISH", "ORVEX", "\\fscommand\\MSExpress_Setup.exe", "", 0},
        PageLaunch{1, 2, 0.0, 32, "ENGLISH", "ORVEX", "\\fscommand\\MSExpress_Setup.exe", "", 0},
        PageLaunch{1, 2, 6.2, 64, "ENGLISH", "ORVEX", "\\fscommand\\MSExpress_2012_Setup.exe", "", 0},
        PageLaunch{1, 2, 9.0, 32, "ENGLISH", "ORVEX", "\\fscommand\\MSExpress_2012_Setup.exe", "", 0},
        PageLaunch{2, 2, 6.1, 64, "ENGLISH", "PELANDIS", "\\fscommand\\Setup.exe", "", 0},
        PageLaunch{4, 2, 6.1, 64, "ENGLISH", "KV 35 Manager", "\\USB Driver\\USB Driver_Auto\\Auto_Usb.exe",
                   "KV 35 Manager", 0},
        PageLaunch{4, 0, 0.0, 64, "KOREAN", "MERIDAN", "\\USB Driver\\USB Driver_Auto\\Auto_Usb.exe", "MERIDAN",
                   0},
        PageLaunch{7, 0, 0.0, 64, "KOREAN", "MERIDAN", "\\fscommand\\help_kor.pdf", "", 0},
        PageLaunch{7, 0, 0.0, 64, "JAPANESE", "MERIDAN", "\\fscommand\\help_jpn.pdf", "", 0},
        PageLaunch{7, 0, 0.0, 64, "ENGLISH", "MERIDAN", "\\fscommand\\help_eng.pdf", "", 0},
        PageLaunch{7, 0, 0.0, 64, "korean", "MERIDAN", "\\fscommand\\help_eng.pdf", "", 0}));

// With no picture visible the click touches nothing, not even the bitness query.
TEST_F(InstallPage, NoPagePictureShownDoesNothing) {
  state.databaseType = 1;
  ClickInstall();
  EXPECT_TRUE(fx.shell.calls.empty());
  EXPECT_TRUE(fx.checkLibrary.calls.empty());
  EXPECT_TRUE(fx.dialogs.shown.empty());
  EXPECT_EQ(fx.system.calls, 0);
  EXPECT_EQ(state.launchPath, "untouched");
}

// Each picture is tested on its own rather than as one choice, so two visible pictures give two
// launches, page 2's first.
TEST_F(InstallPage, EveryVisiblePagePictureIsAskedOnItsOwn) {
  form.Get("Image_Center2").Show();
  form.Get("Image_Center4").Show();
  ClickInstall();
  std::vector<Call> expected{{"D:\\Disc\\fscommand\\Setup.exe", ""},
                             {"D:\\Disc\\USB Driver\\USB Driver_Auto\\Auto_Usb.exe", "MERIDAN"}};
  EXPECT_EQ(fx.shell.calls, expected);
}

// Page 99 hands the click to the environment check, which updates state, the help label and the
// registry but launches no file.
TEST_F(InstallPage, CheckPageRunsTheCheckAndLaunchesNothing) {
  state.databaseType = 2;
  fx.checkLibrary.answer = "6.1:1";
  ShowPage(99);
  ClickInstall();
  EXPECT_EQ(fx.checkLibrary.CountOf(fakes::FakeCheckLibrary::Kind::Run), 1);
  EXPECT_TRUE(state.canInstallDatabase);
  EXPECT_TRUE(form.Get("lbl_DbHelp").Visible());
  EXPECT_EQ(fx.registry.writes.size(), 1u);
  EXPECT_TRUE(fx.shell.calls.empty());
  EXPECT_EQ(state.launchPath, "untouched");
}

// Shell results of 32 or below from the three page installers, the module setup and the client
// package all pass without a dialog, which makes five launches in total.
TEST_F(InstallPage, InstallerFailuresAreNotReported) {
  fx.shell.defaultResult = 2;
  for (int page : {1, 2, 4}) {
    state.databaseType = 2;
    ShowPage(page);
    ClickInstall();
  }
  state.moduleSetupFiles = {"setup_talo.exe", "setup_td520.exe", "setup_kv35.exe"};
  ui::Control& setup = form.Add("lblSetup1", ui::Kind::Label);
  setup.SetTag(1);
  actions::lblSetup1Click(setup, state, fx.services);
  actions::lbl_button_1Click(state, fx.services);
  EXPECT_EQ(fx.shell.calls.size(), 5u);
  EXPECT_TRUE(fx.dialogs.shown.empty());
}

// The relative path is joined with its own leading backslash, so a drive root that already ends in
// one yields a doubled backslash.
TEST_F(InstallPage, DriveRootKeepsBothBackslashes) {
  fx.files.currentDirectory = "D:\\";
  ShowPage(2);
  ClickInstall();
  ASSERT_EQ(fx.shell.calls.size(), 1u);
  EXPECT_EQ(fx.shell.calls[0].file, "D:\\\\fscommand\\Setup.exe");
}

// A directory longer than 300 characters is used whole, neither cut short nor rejected.
TEST_F(InstallPage, LongCurrentDirectoryIsUsedWhole) {
  std::string directory = "C:\\Users\\someone\\Downloads\\Disc image";
  while (directory.size() < 310) directory += "\\a rather long folder name";
  fx.files.currentDirectory = directory;
  ShowPage(7);
  ClickInstall();
  ASSERT_EQ(fx.shell.calls.size(), 1u);
  EXPECT_EQ(fx.shell.calls[0].file, directory + "\\fscommand\\help_eng.pdf");
}

// Every launch reads the current directory again, so a change between clicks shows up in the next
// path, the help document's included.
TEST_F(InstallPage, CurrentDirectoryIsReadAfreshForEachLaunch) {
  ShowPage(2);
  ClickInstall();
  fx.files.currentDirectory = "E:\\";
  ClickInstall();
  actions::lbl_DbHelpClick(state, fx.services);
  std::vector<Call> expected{{"D:\\Disc\\fscommand\\Setup.exe", ""},
                             {"E:\\\\fscommand\\Setup.exe", ""},
                             {"E:\\\\fscommand\\DbHelp_Eng.pdf", ""}};
  EXPECT_EQ(fx.shell.calls, expected);
}

// The bitness query throws before any launch; the error leaves the click unchanged, launchPath
// keeps its marker, and lbl_button_1Click fails the same way.
TEST_F(InstallPage, BitnessFailureEndsTheClickBeforeAnyLaunch) {
  fx.system.fail = true;
  state.databaseType = 1;
  ShowPage(1);
  try {
    ClickInstall();
    FAIL() << "the failure must reach the error report";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "IsWindows64: bad process handle");
  }
  EXPECT_THROW(actions::lbl_button_1Click(state, fx.services), std::runtime_error);
  EXPECT_TRUE(fx.shell.calls.empty());
  EXPECT_EQ(state.launchPath, "untouched");
}

struct ClientCase {
  int databaseType;
  double reportedVersion;
  int bits;
  const char* file;
};

class NativeClient : public InstallPage, public ::testing::WithParamInterface<ClientCase> {};

// lbl_button_1Click always asks for bitness exactly once and never records its path in launchPath.
TEST_P(NativeClient, PackageFollowsKindVersionAndBitness) {
  const ClientCase& c = GetParam();
  state.databaseType = c.databaseType;
  state.reportedVersion = c.reportedVersion;
  fx.system.bits = c.bits;
  actions::lbl_button_1Click(state, fx.services);
  std::vector<Call> expected{{std::string("D:\\Disc\\fscommand\\Additional\\") + c.file, ""}};
  EXPECT_EQ(fx.shell.calls, expected);
  EXPECT_EQ(fx.system.calls, 1);
  EXPECT_EQ(state.launchPath, "untouched");
}

// Kind 1 picks the 2012 client whatever the version; every other kind, 0 included, picks by
// version with 6.2 as the cut, so 6.19 gives 2005 and 7.0 gives 2012.
INSTANTIATE_TEST_SUITE_P(Table, NativeClient,
                         ::testing::Values(ClientCase{1, 5.1, 32, "sqlncli_2012_x86.msi"},
                                           ClientCase{1, 0.0, 64, "sqlncli_2012_x64.msi"},
                                           ClientCase{2, 6.1, 64, "sqlncli_2005_x64.msi"},
                                           ClientCase{2, 0.0, 32, "sqlncli_2005_x86.msi"},
                                           ClientCase{2, 6.2, 64, "sqlncli_2012_x64.msi"},
                                           ClientCase{2, 6.2, 32, "sqlncli_2012_x86.msi"},
                                           ClientCase{0, 6.19, 64, "sqlncli_2005_x64.msi"},
                                           ClientCase{0, 7.0, 32, "sqlncli_2012_x86.msi"}));

// The sender's tag is a 1-based index into moduleSetupFiles: tags 1 to 3 launch the three files in
// order, while 0, 4 and -1 fall outside the list and launch nothing.
TEST_F(InstallPage, ModuleSetupsFollowTheSendersTag) {
  state.moduleSetupFiles = {"setup_talo.exe", "setup_td520.exe", "setup_kv35.exe"};
  ui::Control& button = form.Add("lblSetup1", ui::Kind::Label);
  for (int tag : {1, 2, 3, 0, 4, -1}) {
    button.SetTag(tag);
    actions::lblSetup1Click(button, state, fx.services);
  }
  std::vector<Call> expected{{"D:\\Disc\\fscommand\\setup_talo.exe", ""},
                             {"D:\\Disc\\fscommand\\setup_td520.exe", ""},
                             {"D:\\Disc\\fscommand\\setup_kv35.exe", ""}};
  EXPECT_EQ(fx.shell.calls, expected);
  EXPECT_EQ(state.launchPath, "untouched");
}

// With moduleSetupFiles empty, even tag 2 finds no file, and nothing at all is launched.
TEST_F(InstallPage, ModuleWithoutASetupNameOpensNoFolder) {
  ui::Control& button = form.Add("lblSetup2", ui::Kind::Label);
  button.SetTag(2);
  actions::lblSetup1Click(button, state, fx.services);
  EXPECT_TRUE(fx.shell.calls.empty());
}

struct FaqCase {
  const char* uiLanguage;
  const char* file;
};

class Faq : public InstallPage, public ::testing::WithParamInterface<FaqCase> {};

// The help document follows uiLanguage; manualLanguage is set to JAPANESE to show it plays no
// part, and only KOREAN gets the Korean file.
TEST_P(Faq, DocumentFollowsTheScreenLanguage) {
  state.uiLanguage = GetParam().uiLanguage;
  state.manualLanguage = "JAPANESE";
  actions::lbl_DbHelpClick(state, fx.services);
  const std::string path = std::string("D:\\Disc") + GetParam().file;
  std::vector<Call> expected{{path, ""}};
  EXPECT_EQ(fx.shell.calls, expected);
  EXPECT_EQ(state.launchPath, path);
  EXPECT_TRUE(fx.dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Faq,
                         ::testing::Values(FaqCase{"KOREAN", "\\fscommand\\DbHelp_Kor.pdf"},
                                           FaqCase{"ENGLISH", "\\fscommand\\DbHelp_Eng.pdf"},
                                           FaqCase{"JAPANESE", "\\fscommand\\DbHelp_Eng.pdf"}));

struct ErrorCase {
  int shellResult;
  const char* uiLanguage;
  const char* text;
};

// Results 2 and 3 have their own texts, and every other tested result of 32 or below, 0 included,
// gives the reader-missing text. Only KOREAN selects Korean text; JAPANESE and an empty language
// get English.
const ErrorCase kErrorCases[] = {
    {2, "KOREAN", "파일이 존재 하지 않습니다."},
    {3, "KOREAN", "파일 경로가 존재 하지 않습니다."},
    {31, "KOREAN", "Acrobat Reader가 설치 되어 있지 않습니다!"},
    {0, "KOREAN", "Acrobat Reader가 설치 되어 있지 않습니다!"},
    {2, "ENGLISH", "The specified file was not found."},
    {3, "ENGLISH", "The specified path was not found."},
    {31, "ENGLISH", "Acrobat Reader is not installed!"},
    {32, "ENGLISH", "Acrobat Reader is not installed!"},
    {5, "JAPANESE", "Acrobat Reader is not installed!"},
    {2, "", "The specified file was not found."},
};

class DocumentFailures : public InstallPage, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DocumentFailures, ManualShowsTheErrorInTheScreenLanguage) {
  const ErrorCase& c = GetParam();
  state.uiLanguage = c.uiLanguage;
  state.manualLanguage = "JAPANESE";  // the message follows the screen, not the manual
  // Only the Japanese manual's path returns the failing result; every other file keeps the fake's
  // default.
  fx.shell.resultByFile["D:\\Disc\\fscommand\\help_jpn.pdf"] = c.shellResult;
  ShowPage(7);
  ClickInstall();
  std::vector<fakes::FakeDialogs::Shown> expected{{fakes::FakeDialogs::Kind::Message, c.text}};
  EXPECT_EQ(fx.dialogs.shown, expected);
  // The path is recorded even when the launch fails.
  EXPECT_EQ(state.launchPath, "D:\\Disc\\fscommand\\help_jpn.pdf");
}

// The help document shows the same text for each result, and LaunchErrorText gives that text
// directly.
TEST_P(DocumentFailures, FaqShowsTheSameError) {
  const ErrorCase& c = GetParam();
  state.uiLanguage = c.uiLanguage;
  fx.shell.defaultResult = c.shellResult;
  actions::lbl_DbHelpClick(state, fx.services);
  std::vector<fakes::FakeDialogs::Shown> expected{{fakes::FakeDialogs::Kind::Message, c.text}};
  EXPECT_EQ(fx.dialogs.shown, expected);
  EXPECT_EQ(actions::LaunchErrorText(c.shellResult, c.uiLanguage), c.text);
}

INSTANTIATE_TEST_SUITE_P(Results, DocumentFailures, ::testing::ValuesIn(kErrorCases));

// A result of 33 counts as success, so neither the manual nor the help document shows a dialog.
TEST_F(InstallPage, DocumentOpenedAboveThirtyTwoShowsNothing) {
  fx.shell.defaultResult = 33;
  ShowPage(7);
  ClickInstall();
  actions::lbl_DbHelpClick(state, fx.services);
  EXPECT_EQ(fx.shell.calls.size(), 2u);
  EXPECT_TRUE(fx.dialogs.shown.empty());
}

}  // namespace
