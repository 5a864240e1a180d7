// Menu navigation, hover feedback and the page lock of the main window.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "launcher_fixture.h"

using testing_launcher::Launcher;

namespace {

// Every control that a page may show or hide; PageTest compares the visible subset of these with
// each case.
const std::vector<std::string> kPageControls = {
    "lbl_button", "imgButton", "lbl_button_1", "imgButton_1", "Label99",   "lblResult", "lbl_DbHelp", "Label11",
    "pnlDBInstallCheck", "imgIcon", "lblSetup1", "lblSetup2", "lblSetup3", "imgSetup1", "imgSetup2", "imgSetup3",
    "rbLocalDB", "rbRemoteDB", "rhComment", "imgMainLogo", "lblTitle", "lblSubTitleComment"};

// Records the visibility of every control on the form by name, so a refused click can be shown to
// change nothing else.
std::map<std::string, bool> Snapshot(Launcher& l) {
  std::map<std::string, bool> out;
  for (const auto& c : l.form().Controls()) out[c->Name()] = c->Visible();
  return out;
}

TEST(NavigationTest, TheDatabasePageIsLockedUntilACheckSucceeds) {
  Launcher l;
  l.SetLanguage("Korean");
  l.Create();
  // Page 99 is shown first, so the refused click is compared against a real page state.
  l.ClickPage(99);
  auto before = Snapshot(l);
  before["imgMainLogo"] = true;  // the refused click shows the main logo again
  // Counted before the click, to prove that the refused click does not hide the check library
  // display again.
  const auto hidesBefore = l.fx.checkLibrary.CountOf(fakes::FakeCheckLibrary::Kind::Hide);
  l.ClickPage(1);
  ASSERT_EQ(l.fx.dialogs.shown.size(), 1u);
  EXPECT_EQ(l.fx.dialogs.shown[0].kind, fakes::FakeDialogs::Kind::Information);
  EXPECT_EQ(l.fx.dialogs.shown[0].text, "먼저 설치 환경 검사를 진행해 주십시오!");
  EXPECT_EQ(Snapshot(l), before);
  EXPECT_TRUE(l.get("pnlDBInstallCheck").Visible());
  EXPECT_EQ(l.fx.checkLibrary.CountOf(fakes::FakeCheckLibrary::Kind::Hide), hidesBefore);
  // The check page's picture stays the only visible page picture.
  EXPECT_EQ(l.VisiblePagePictures(), std::set<std::string>{"Image_Center99"});

  // Once a check has succeeded, the same click opens page 1 and no further dialog appears.
  l.state.canInstallDatabase = true;
  l.ClickPage(1);
  EXPECT_EQ(l.fx.dialogs.shown.size(), 1u);
  EXPECT_EQ(l.VisiblePagePictures(), std::set<std::string>{"Image_Center1"});
}

TEST(NavigationTest, LockedEntryBeforeAnyPageShowsTheMainLogoAgain) {
  Launcher l;
  l.Create();
  l.ClickPage(1);
  EXPECT_EQ(l.fx.dialogs.shown.at(0).text, "Please proceed with enviromental testing!");
  EXPECT_TRUE(l.get("imgMainLogo").Visible());
  // With no page shown yet, the refused click leaves no page picture visible and the main logo up.
  EXPECT_TRUE(l.VisiblePagePictures().empty());
}

struct PageCase {
  const char* product;
  const char* language;
  int page;
  std::set<std::string> visible;  // among kPageControls
  const char* picture;            // nullptr: none
  // Expected top of lblSubTitleComment, 100 or 110 depending on page and language in the cases
  // below.
  int subtitleTop;
  const char* title;
};

class PageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageTest, ShowsExactlyThePagesControls) {
  const PageCase& p = GetParam();
  Launcher l;
  l.SetProduct(p.product);
  l.SetLanguage(p.language);
  // The browser program is made present, so a page that opens a web address starts the program
  // instead of automating a browser.
  l.fx.browser.existingFiles.insert(app::settings::browserPath);
  l.Create();
  l.state.canInstallDatabase = true;
  // Every case uses database type 2, so differences in the visible controls come only from
  // product, language and page.
  l.state.databaseType = 2;
  l.ClickPage(p.page);
  std::set<std::string> visible;
  for (const auto& name : kPageControls) {
    if (l.get(name).Visible()) visible.insert(name);
  }
  EXPECT_EQ(visible, p.visible);
  EXPECT_EQ(l.VisiblePagePictures(),
            p.picture ? std::set<std::string>{p.picture} : std::set<std::string>{});
  EXPECT_EQ(l.get("lblSubTitleComment").Bounds().top, p.subtitleTop);
  EXPECT_EQ(l.get("lblTitle").Caption(), p.title);
  // No page leaves text in lblResult.
  EXPECT_EQ(l.get("lblResult").Caption(), "");
}

const std::set<std::string> kHeading = {"lblTitle", "lblSubTitleComment"};
// Adds the two heading labels that every case shows, including page 8, whose title is empty.
std::set<std::string> With(std::set<std::string> s) {
  s.insert(kHeading.begin(), kHeading.end());
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTest,
    ::testing::Values(
        PageCase{"MERIDAN", "English", 99,
                 With({"imgButton", "Label99", "imgIcon", "lblResult", "lbl_DbHelp", "rbLocalDB", "rbRemoteDB",
                       "pnlDBInstallCheck"}),
                 "Image_Center99", 100, "01. Check Environment"},
        PageCase{"ORVEX", "Korean", 99,
                 With({"imgButton", "Label99", "imgIcon", "lblResult", "lbl_DbHelp", "pnlDBInstallCheck"}),
                 "Image_Center99", 100, "01. 설치 환경 검사"},
        PageCase{"MERIDAN", "English", 1,
                 With({"lbl_button", "lbl_button_1", "imgButton_1", "lbl_DbHelp", "imgButton", "imgIcon", "rhComment"}),
                 "Image_Center1", 110, "02. Database Install"},
        PageCase{"ORVEX", "Korean", 1, With({"lbl_button", "lbl_DbHelp", "imgButton", "imgIcon", "rhComment"}),
                 "Image_Center1", 100, "02. 데이터베이스 엔진 설치"},
        PageCase{"PELANDIS", "English", 2, With({"lbl_button", "imgButton", "imgIcon", "rhComment"}), "Image_Center2",
                 110, "03. PELANDIS Install"},
        PageCase{"PELANDIS", "Korean", 2, With({"lbl_button", "imgButton", "imgIcon", "rhComment"}), "Image_Center2",
                 100, "03. PELANDIS 설치"},
        PageCase{"KV35", "Korean", 4, With({"lbl_button", "imgButton", "imgIcon", "rhComment"}), "Image_Center4", 110,
                 "05. USB 드라이버"},
        PageCase{"ORVEX", "English", 7, With({"Label11", "imgIcon", "rhComment"}), "Image_Center7", 110, "06. Manual"},
        PageCase{"ORVEX", "English", 8, With({"imgMainLogo"}), nullptr, 110, ""},
        PageCase{"MERIDAN", "English", 10, With({"imgMainLogo", "imgIcon"}), "Image_Center10_eng", 110,
                 "07. Additional modules"},
        PageCase{"MERIDAN", "Korean", 10, With({"imgMainLogo", "imgIcon"}), "Image_Center10", 110, "07. 추가 모듈"}));

// Visits pages out of order and repeats some of them, so a picture left over from any earlier page
// would push the count above one.
TEST(NavigationTest, EveryPageLeavesExactlyOnePagePictureAndPage8None) {
  Launcher l;
  l.SetProduct("MERIDAN");
  l.Create();
  l.state.canInstallDatabase = true;
  for (int page : {99, 1, 2, 4, 7, 10, 8, 10, 1, 99}) {
    l.ClickPage(page);
    EXPECT_EQ(l.VisiblePagePictures().size(), page == 8 ? 0u : 1u) << "page " << page;
  }
}

TEST(NavigationTest, CheckPageAsksTheLibraryToDrawAfterHidingIt) {
  Launcher l;
  l.SetLanguage("Korean");
  l.Create();
  l.ClickPage(99);
  using K = fakes::FakeCheckLibrary::Kind;
  // A reference to the fake's log, so the later checks also see calls appended after this point.
  const auto& calls = l.fx.checkLibrary.calls;
  // Showing page 99 makes exactly two calls: a hide first, then a show with the upper-case
  // language name.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, K::Hide);
  EXPECT_EQ(calls[1].kind, K::Show);
  EXPECT_EQ(calls[1].language, "KOREAN");
  // Another page hides the display again; closing the window does too.
  l.ClickPage(2);
  EXPECT_EQ(calls.back().kind, K::Hide);
  l.form().Close();
  EXPECT_EQ(calls.back().kind, K::Hide);
  // One hide for each of page 99, page 2 and closing the window.
  EXPECT_EQ(l.fx.checkLibrary.CountOf(K::Hide), 3);
}

TEST(NavigationTest, MeridanCheckPageSelectsLocalDbAgainAfterRemoteWasChosen) {
  Launcher l;
  l.SetProduct("MERIDAN");
  l.Create();
  // databaseType starts at 0 for this product and becomes 1 when page 99 checks rbLocalDB.
  EXPECT_EQ(l.state.databaseType, 0);
  l.ClickPage(99);
  EXPECT_TRUE(l.get("rbLocalDB").Checked());
  EXPECT_FALSE(l.get("rbRemoteDB").Checked());
  EXPECT_EQ(l.state.databaseType, 1);

  // Choosing the remote radio sets type 2, matching its Tag; showing page 99 again checks Local DB
  // once more and sets type 1.
  l.form().SelectRadio(l.get("rbRemoteDB"));
  EXPECT_EQ(l.state.databaseType, 2);
  l.ClickPage(99);
  EXPECT_TRUE(l.get("rbLocalDB").Checked());
  EXPECT_EQ(l.state.databaseType, 1);

  // Shown again with Local DB still selected: no click handling runs.
  l.state.databaseType = 7;
  l.ClickPage(99);
  EXPECT_EQ(l.state.databaseType, 7);
}

TEST(NavigationTest, ModuleButtonsFollowTheSetupFilesOnTheDisc) {
  struct Case {
    std::set<std::string> files;
    std::set<std::string> visible;
  };
  // Each case pairs the setup files present in the disc's fscommand folder with the module faces
  // and captions expected on page 10; with no files, none are shown.
  const std::vector<Case> cases = {
      {{}, {}},
      {{"D:\\Disc\\fscommand\\setup_td520.exe"}, {"imgSetup2", "lblSetup2"}},
      {{"D:\\Disc\\fscommand\\setup_talo.exe", "D:\\Disc\\fscommand\\setup_td520.exe",
        "D:\\Disc\\fscommand\\setup_kv35.exe"},
       {"imgSetup1", "lblSetup1", "imgSetup2", "lblSetup2", "imgSetup3", "lblSetup3"}},
  };
  for (const Case& c : cases) {
    Launcher l;
    l.SetProduct("MERIDAN");
    l.Create();
    // The files are set after Create, so the test for them must happen when page 10 is clicked.
    l.fx.files.existingFiles = c.files;
    l.ClickPage(10);
    EXPECT_EQ(l.VisibleAmong({"imgSetup1", "lblSetup1", "imgSetup2", "lblSetup2", "imgSetup3", "lblSetup3"}), c.visible);
    // A shown caption lies above its face, and both above the page picture.
    const auto& order = l.form().PaintedOrder();
    if (c.visible.count("lblSetup2")) {
      // With the second and third modules present, the last painted control is lblSetup3; with
      // only the second, it is lblSetup2.
      EXPECT_EQ(order.back()->Name(), c.visible.count("lblSetup3") ? "lblSetup3" : "lblSetup2");
    }
  }
}

TEST(NavigationTest, AnEmptyModuleEntryNeverCountsAsAFile) {
  Launcher l;
  l.SetProduct("MERIDAN");
  l.Create();
  // An empty setup file name would make the tested path the folder itself, which exists here, yet
  // the first module stays hidden.
  l.state.moduleSetupFiles[0] = "";
  l.fx.files.existingFiles = {"D:\\Disc\\fscommand\\", "D:\\Disc\\fscommand\\setup_talo.exe"};
  l.ClickPage(10);
  EXPECT_FALSE(l.get("lblSetup1").Visible());
}

TEST(NavigationTest, ModuleFileTestUsesTheCurrentDirectoryReadAtTheClick) {
  Launcher l;
  l.SetProduct("MERIDAN");
  l.Create();
  // The current directory is longer than 300 characters and is set after Create; the module file
  // is still found, so the whole path is read at the click.
  l.fx.files.currentDirectory = std::string("E:\\") + std::string(300, 'x');
  l.fx.files.existingFiles = {l.fx.files.currentDirectory + "\\fscommand\\setup_kv35.exe"};
  l.ClickPage(10);
  EXPECT_TRUE(l.get("lblSetup3").Visible());
}

TEST(NavigationTest, ReaderEntryOpensTheDownloadPageByLanguage) {
  // Each language maps to its own download address from the settings.
  for (const auto& [language, address] : std::vector<std::pair<std::string, std::string>>{
           {"Korean", app::settings::readerDownloadKorean}, {"English", app::settings::readerDownloadInternational}}) {
    Launcher l;
    l.SetLanguage(language);
    l.fx.browser.existingFiles.insert(app::settings::browserPath);
    l.Create();
    // Page 2 is shown first, so the checks below show that page 8 hides its controls and picture
    // and brings the main logo back.
    l.ClickPage(2);
    l.ClickPage(8);
    ASSERT_EQ(l.fx.browser.startedProcesses.size(), 1u);
    // The browser is started once, with its path quoted and followed by the address.
    EXPECT_EQ(l.fx.browser.startedProcesses[0], std::string("\"") + app::settings::browserPath + "\" " + address);
    EXPECT_TRUE(l.VisiblePagePictures().empty());
    EXPECT_TRUE(l.get("imgMainLogo").Visible());
    EXPECT_FALSE(l.get("lbl_button").Visible());
  }
}

TEST(HoverTest, MenuEntriesChangeColourButTheLockedEntryStaysWhite) {
  Launcher l;
  l.Create();
  ui::Control& db = l.get("lbl_menu1");
  // While the database page is locked, hovering over its entry keeps the caption white.
  db.onMouseEnter(db);
  EXPECT_EQ(db.GetFont().color, ui::kWhite);
  l.state.canInstallDatabase = true;
  db.onMouseEnter(db);
  // Once the page is unlocked, hovering turns the caption to 255,125,125, and leaving restores
  // white.
  EXPECT_EQ(db.GetFont().color, (ui::Color{255, 125, 125}));
  db.onMouseLeave(db);
  EXPECT_EQ(db.GetFont().color, ui::kWhite);

  ui::Control& manual = l.get("lbl_menu7");
  manual.onMouseEnter(manual);
  EXPECT_EQ(manual.GetFont().color, (ui::Color{255, 125, 125}));

  ui::Control& reader = l.get("Label8");
  reader.onMouseEnter(reader);
  // The reader banner gives hover feedback by showing Image_Left8 instead of changing colour.
  EXPECT_TRUE(l.get("Image_Left8").Visible());
  reader.onMouseLeave(reader);
  EXPECT_FALSE(l.get("Image_Left8").Visible());

  ui::Control& faq = l.get("lbl_DbHelp");
  faq.onMouseEnter(faq);
  EXPECT_EQ(faq.GetFont().color, (ui::Color{255, 125, 125}));
  faq.onMouseLeave(faq);
  // After the pointer leaves, the FAQ link goes back to black, not white.
  EXPECT_EQ(faq.GetFont().color, ui::kBlack);
}

TEST(HoverTest, PointerMovesOverTheMenuDriveTheFeedback) {
  Launcher l;
  l.Create();
  l.form().MouseMove(100, 320);  // over lbl_menu7
  EXPECT_EQ(l.get("lbl_menu7").GetFont().color, (ui::Color{255, 125, 125}));
  l.form().MouseMove(100, 390);  // over Label8, the reader banner
  // Moving onto another entry resets the previous one, and leaving the window hides the banner
  // picture.
  EXPECT_EQ(l.get("lbl_menu7").GetFont().color, ui::kWhite);
  EXPECT_TRUE(l.get("Image_Left8").Visible());
  l.form().MouseLeftWindow();
  EXPECT_FALSE(l.get("Image_Left8").Visible());
}

TEST(NameTest, PagePictureNamesMatchRegardlessOfCaseButNeverWhenShorter) {
  Launcher l;
  // Controls added before Create: image_center is moved to left 225 and hidden as a page picture,
  // IMAGE_CENTE (one letter short) keeps its place and stays visible, and image_left is hidden.
  l.form().Add("image_center", ui::Kind::Picture).SetBounds({5, 5, 10, 10});
  l.form().Add("IMAGE_CENTE", ui::Kind::Picture).SetBounds({5, 5, 10, 10});
  l.form().Add("image_left", ui::Kind::Picture).SetBounds({5, 5, 10, 10});
  l.Create();
  EXPECT_EQ(l.get("image_center").Bounds().left, 225);
  EXPECT_FALSE(l.get("image_center").Visible());
  EXPECT_EQ(l.get("IMAGE_CENTE").Bounds().left, 5);
  EXPECT_TRUE(l.get("IMAGE_CENTE").Visible());
  EXPECT_FALSE(l.get("image_left").Visible());
}

TEST(CloseAreaTest, Label13ClosesTheWindow) {
  Launcher l;
  l.Create();
  // Clicking Label13 closes the window, which shows up as the check library display being hidden
  // last.
  l.Click("Label13");
  EXPECT_EQ(l.fx.checkLibrary.calls.back().kind, fakes::FakeCheckLibrary::Kind::Hide);
}

}  // namespace
