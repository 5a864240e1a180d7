// Start-up of the main window: language, product, layout and stacking.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "app/stored_form.h"
#include "launcher_fixture.h"

using testing_launcher::Launcher;

namespace {

// Expected window caption, the same for every language case.
const char* const kCaption = "Program Install Manager       [START.MUL.1.0.02 15.04.06]";

// Turns a paint or child order into names, so a whole order can be compared with one EXPECT_EQ.
std::vector<std::string> Names(const std::vector<ui::Control*>& order) {
  std::vector<std::string> out;
  for (const ui::Control* c : order) out.push_back(c->Name());
  return out;
}

TEST(StartupTest, ReadsTheSettingFromTheExecutablesFolderNotTheCurrentDirectory) {
  Launcher l;
  // The current directory differs from the executable's folder; the single ini read must still use
  // the executable's folder, D:\Disc.
  l.fx.files.currentDirectory = "C:\\Users\\someone";
  l.SetProduct("ORVEX");
  l.Create();
  // Start-up reads setup.ini exactly once, from section type and key machinename, with the default
  // from the settings.
  ASSERT_EQ(l.fx.ini.reads.size(), 1u);
  EXPECT_EQ(l.fx.ini.reads[0].path, "D:\\Disc\\setup.ini");
  EXPECT_EQ(l.fx.ini.reads[0].section, "type");
  EXPECT_EQ(l.fx.ini.reads[0].key, "machinename");
  EXPECT_EQ(l.fx.ini.reads[0].defaultValue, app::settings::defaultMachineName);
  EXPECT_EQ(l.state.productName, "ORVEX");
}

TEST(StartupTest, AnExecutableAtADriveRootReadsSetupIniThere) {
  Launcher l;
  // An executable folder that already ends in a backslash gets no second one before setup.ini.
  l.fx.files.exeFolder = "E:\\";
  l.Create();
  EXPECT_EQ(l.fx.ini.reads.at(0).path, "E:\\setup.ini");
}

struct ProductCase {
  const char* setting;  // nullptr: no setup.ini
  const char* productName;
  const char* logo;
  const char* welcome;
  bool modulesEntry;
  // Database type expected right after start-up: 0 for the product with extra modules, 2 for the
  // others.
  int databaseType;
};

class ProductStartupTest : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ProductStartupTest, SelectsLogosMenuAndDatabaseKind) {
  const ProductCase& p = GetParam();
  Launcher l;
  // A null setting leaves setup.ini out entirely, so the default product applies.
  if (p.setting != nullptr) l.SetProduct(p.setting);
  l.Create();
  EXPECT_EQ(l.state.productName, p.productName);
  EXPECT_EQ(l.get("imgLogo").GetPicture().id, p.logo);
  // The logo and welcome picture bounds are the same for every product.
  EXPECT_EQ(l.get("imgLogo").Bounds(), (ui::Rect{19, 42, 180, 100}));
  EXPECT_EQ(l.get("imgMainLogo").GetPicture().id, p.welcome);
  EXPECT_EQ(l.get("imgMainLogo").Bounds(), (ui::Rect{225, 46, 546, 428}));
  EXPECT_TRUE(l.get("imgMainLogo").Visible());
  EXPECT_EQ(l.get("lbl_menu10").Visible(), p.modulesEntry);
  EXPECT_EQ(l.state.databaseType, p.databaseType);
  // In every case, start-up leaves the database page locked.
  EXPECT_FALSE(l.state.canInstallDatabase);
  const bool meridan = std::string(p.productName) == "MERIDAN";
  // Only the product with extra modules gets the three module setup file names; the others keep
  // empty entries.
  EXPECT_EQ(l.state.moduleSetupFiles[0], meridan ? "setup_talo.exe" : "");
  EXPECT_EQ(l.state.moduleSetupFiles[1], meridan ? "setup_td520.exe" : "");
  EXPECT_EQ(l.state.moduleSetupFiles[2], meridan ? "setup_kv35.exe" : "");
  // The holders keep their pictures: they are copied, not moved.
  EXPECT_EQ(l.get("imgPelandisNet").GetPicture().id, "logo_meridan.jpg");
  EXPECT_EQ(l.get("imgKV35Main").GetPicture().id, "welcome_kv35.bmp");
  EXPECT_TRUE(l.fx.dialogs.shown.empty());
}

// The setting is matched without regard to case, since a mixed-case name selects the upper-case
// product, but otherwise exactly: a trailing space or a missing file falls back to the default
// product.
INSTANTIATE_TEST_SUITE_P(
    Products, ProductStartupTest,
    ::testing::Values(ProductCase{"ORVEX", "ORVEX", "logo_orvex.bmp", "welcome_orvex.bmp", false, 2},
                      ProductCase{"pElAnDiS", "PELANDIS", "logo_pelandis.bmp", "welcome_pelandis.bmp", false, 2},
                      ProductCase{"MERIDAN", "MERIDAN", "logo_meridan.jpg", "welcome_meridan.jpg", true, 0},
                      ProductCase{"KV 35 Manager", "KV 35 Manager", "logo_kv35.bmp", "welcome_kv35.bmp", false, 2},
                      ProductCase{"PELANDIS ", "KV 35 Manager", "logo_kv35.bmp", "welcome_kv35.bmp", false, 2},
                      ProductCase{nullptr, "KV 35 Manager", "logo_kv35.bmp", "welcome_kv35.bmp", false, 2}));

TEST(StartupTest, AnEmptySettingSelectsTheKv35Manager) {
  Launcher l;
  // An empty value is not an error: the default product is chosen and no dialog appears.
  l.fx.ini.Set("D:\\Disc\\setup.ini", "type", "machinename", "");
  l.Create();
  EXPECT_EQ(l.state.productName, "KV 35 Manager");
  EXPECT_TRUE(l.fx.dialogs.shown.empty());
}

TEST(StartupTest, ADamagedSettingIsReportedAndTheWindowStillComesUpForTheKv35Manager) {
  Launcher l;
  // A value that cannot be parsed as an integer shows one error dialog with the asserted text, and
  // start-up then continues with the default product.
  l.fx.ini.Set("D:\\Disc\\setup.ini", "type", "machinename", "1F4G0A");
  l.Create();
  ASSERT_EQ(l.fx.dialogs.shown.size(), 1u);
  EXPECT_EQ(l.fx.dialogs.shown[0].kind, fakes::FakeDialogs::Kind::Error);
  EXPECT_EQ(l.fx.dialogs.shown[0].text, "'$4G' is not a valid integer value.");
  EXPECT_EQ(l.state.productName, "KV 35 Manager");
  EXPECT_EQ(l.state.databaseType, 2);
  // The size of 800x520, the background colour, double buffering and the visible backdrop show
  // that the rest of start-up still ran after the error.
  EXPECT_EQ(l.form().ClientSize(), (ui::Size{800, 520}));
  EXPECT_EQ(l.form().GetColor(), (ui::Color{7, 42, 98}));
  EXPECT_TRUE(l.get("Image0").Visible());
  EXPECT_FALSE(l.get("Image_Left8").Visible());
  EXPECT_EQ(l.get("imgLogo").GetPicture().id, "logo_kv35.bmp");
  EXPECT_EQ(l.get("lbl_menu2").Caption(), "KV 35 Manager Install");
  EXPECT_TRUE(l.form().DoubleBuffered());
}

struct LanguageCase {
  const char* systemLanguage;
  // true makes the fake locale query throw, which must still end in English without any dialog.
  bool throws;
  const char* ui;
  const char* manual;
  const char* kv35;
  const char* menu99;
};

class LanguageStartupTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageStartupTest, ChoosesScreenAndManualLanguage) {
  const LanguageCase& c = GetParam();
  Launcher l;
  l.SetLanguage(c.systemLanguage);
  if (c.throws) l.fx.locale.throwMessage = "no locale";
  l.Create();
  EXPECT_EQ(l.state.uiLanguage, c.ui);
  EXPECT_EQ(l.state.manualLanguage, c.manual);
  // The default product's name is translated along with the screen language.
  EXPECT_EQ(l.state.productName, c.kv35);
  EXPECT_EQ(l.get("lbl_menu99").Caption(), c.menu99);
  EXPECT_EQ(l.form().Caption(), kCaption);
  EXPECT_TRUE(l.fx.dialogs.shown.empty());
}

// Only Korean gives a Korean screen. Japanese gives an English screen but a Japanese manual. Any
// other language, an empty one or a failing lookup gives English for both.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageStartupTest,
    ::testing::Values(LanguageCase{"Korean", false, "KOREAN", "KOREAN", "KV 35 매니저", "설치 환경 검사"},
                      LanguageCase{"Japanese", false, "ENGLISH", "JAPANESE", "KV 35 Manager", "Check Environment"},
                      LanguageCase{"German", false, "ENGLISH", "ENGLISH", "KV 35 Manager", "Check Environment"},
                      LanguageCase{"", false, "ENGLISH", "ENGLISH", "KV 35 Manager", "Check Environment"},
                      LanguageCase{"Korean", true, "ENGLISH", "ENGLISH", "KV 35 Manager", "Check Environment"}));

TEST(StartupTest, CataloguesCaptionsInBothLanguages) {
  Launcher en;
  en.SetProduct("MERIDAN");
  en.Create();
  Launcher ko;
  ko.SetLanguage("Korean");
  ko.SetProduct("MERIDAN");
  ko.Create();
  // Each row lists a control name, its English caption and its Korean caption; the module and
  // Native Client captions are the same in both, and Label11 is empty.
  const std::vector<std::vector<std::string>> expected = {
      {"lbl_menu99", "Check Environment", "설치 환경 검사"},
      {"lbl_menu1", "Database Install", "데이터베이스 엔진 설치"},
      {"lbl_menu2", "MERIDAN Install", "MERIDAN 설치"},
      {"lbl_menu4", "USB Driver", "USB 드라이버"},
      {"lbl_menu7", "Manual", "메뉴얼"},
      {"lbl_menu10", "Additional modules", "추가 모듈"},
      {"lbl_DbHelp", "Database Install FAQ", "데이터 베이스 설치 FAQ"},
      {"Label99", "Env. Check", "환경검사"},
      {"lbl_button", "INSTALL", "설치"},
      {"lbl_button_1", "Native Client", "Native Client"},
      {"lblSetup1", "TALO Module", "TALO Module"},
      {"lblSetup2", "TD520 Module", "TD520 Module"},
      {"lblSetup3", "KV35 Module", "KV35 Module"},
      {"Label11", "", ""},
  };
  for (const auto& row : expected) {
    EXPECT_EQ(en.get(row[0]).Caption(), row[1]) << row[0];
    EXPECT_EQ(ko.get(row[0]).Caption(), row[2]) << row[0];
  }
}

TEST(StoredFormTest, WithoutTheStartupLayoutTheWindowKeepsItsStoredForm) {
  Launcher l;  // FormCreate never ran
  // These values come from the stored form before start-up runs: 805x523, button-face colour, and
  // menu captions that start-up replaces.
  EXPECT_EQ(l.form().ClientSize(), (ui::Size{805, 523}));
  EXPECT_EQ(l.form().GetColor(), ui::kButtonFace);
  EXPECT_FALSE(l.get("Image0").Visible());
  EXPECT_TRUE(l.get("Image_Left8").Visible());
  EXPECT_EQ(l.get("lbl_menu2").Caption(), "KV35 Manager Install");
  EXPECT_EQ(l.get("lbl_menu7").Caption(), "매뉴얼");
  // Image_Center1 sits off the right edge at 801 and stays stretched until start-up lays it out.
  EXPECT_EQ(l.get("Image_Center1").Bounds(), (ui::Rect{801, 0, 100, 100}));
  EXPECT_TRUE(l.get("Image_Center1").Stretch());
  EXPECT_EQ(l.get("rhComment").Background(), (ui::Color{237, 237, 237}));
  EXPECT_FALSE(l.form().DoubleBuffered());
  EXPECT_TRUE(l.get("imgLogo").GetPicture().Empty());
}

TEST(StoredFormTest, TagsPointersAndHandlersAreBoundToTheRightControls) {
  Launcher l;
  // Each menu entry and the reader banner gets click, enter and leave handlers and a hand cursor.
  for (const char* name : {"lbl_menu99", "lbl_menu1", "lbl_menu2", "lbl_menu4", "lbl_menu7", "lbl_menu10", "Label8"}) {
    const ui::Control& c = l.get(name);
    EXPECT_TRUE(c.onClick && c.onMouseEnter && c.onMouseLeave) << name;
    EXPECT_EQ(c.GetCursor(), ui::Cursor::Hand) << name;
  }
  // Tags hold page or choice numbers: 8 for the reader entry and its picture, 99 for the check
  // caption, 1 and 2 for the radios, and 3 for the third module.
  EXPECT_EQ(l.get("Label8").Tag(), 8);
  EXPECT_EQ(l.get("Image_Left8").Tag(), 8);
  EXPECT_EQ(l.get("Label99").Tag(), 99);
  EXPECT_EQ(l.get("rbLocalDB").Tag(), 1);
  EXPECT_EQ(l.get("rbRemoteDB").Tag(), 2);
  EXPECT_EQ(l.get("lblSetup3").Tag(), 3);
  for (const char* name : {"lbl_button", "Label11", "Label99", "lbl_button_1", "lblSetup1", "lblSetup2", "lblSetup3",
                           "lbl_DbHelp", "Label12", "Label13", "rbLocalDB", "rbRemoteDB"}) {
    EXPECT_TRUE(static_cast<bool>(l.get(name).onClick)) << name;
  }
  EXPECT_TRUE(static_cast<bool>(l.get("rhComment").onFocus));
  EXPECT_EQ(l.get("rhComment").GetCursor(), ui::Cursor::Arrow);
  // Button faces and pictures have no click handler, so only their caption labels react; imgButton
  // and imgIcon still show a hand cursor.
  for (const char* name : {"imgButton", "imgIcon", "imgSetup1", "Image0", "imgLogo", "lblTitle"}) {
    EXPECT_FALSE(static_cast<bool>(l.get(name).onClick)) << name;
  }
  EXPECT_EQ(l.get("imgButton").GetCursor(), ui::Cursor::Hand);
  EXPECT_EQ(l.get("imgIcon").GetCursor(), ui::Cursor::Hand);
}

TEST(StartupLayoutTest, StackingOrdersAfterStartup) {
  Launcher l;
  l.Create();
  // Painted back to front: the backdrop first, then the menu, logos, picture holders, module faces
  // and page pictures, with the page's buttons, result and heading on top.
  const std::vector<std::string> painted = {
      "Image0",          "Image_Left8",   "lbl_menu1",          "lbl_menu2",      "lbl_menu4",     "lbl_menu7",
      "Label8",          "Label13",       "Label12",            "lbl_menu99",     "imgLogo",       "imgMainLogo",
      "lbl_menu10",      "lblSetup2",     "lblSetup3",          "lblSetup1",      "imgPelandis",   "imgPelandisNet",
      "imgKV35",         "imgORVEX",      "imgPelandisMain",    "imgPelandisNetMain", "imgKV35Main", "imgORVEXMain",
      "imgSetup1",       "imgSetup2",     "imgSetup3",          "Image_Center7",  "Image_Center4", "Image_Center2",
      "Image_Center1",   "Image_Center99", "Image_Center10",    "Image_Center10_eng", "lbl_DbHelp", "Label11",
      "imgButton",       "imgButton_1",   "lbl_button",         "lbl_button_1",   "Label99",       "imgIcon",
      "lblResult",       "lblTitle",      "lblSubTitleComment"};
  EXPECT_EQ(Names(l.form().PaintedOrder()), painted);
  // The order of the windowed children is checked separately from the paint order.
  const std::vector<std::string> children = {"btnTemp", "pnlDBInstallCheck", "rbLocalDB", "rbRemoteDB", "rhComment"};
  EXPECT_EQ(Names(l.form().ChildOrder()), children);
}

TEST(StartupLayoutTest, PlacesAndVisibilityAfterStartup) {
  Launcher l;
  l.Create();
  struct Expect {
    const char* name;
    ui::Rect place;
    bool visible;
  };
  // Rects read left, top, width, height: imgButton at top 432 with height 24 spans y 432 to 455,
  // as the click test states.
  const Expect table[] = {
      {"Image0", {0, 0, 800, 520}, true},
      {"Image_Left8", {0, 367, 225, 56}, false},
      {"Image_Center99", {225, 46, 547, 427}, false},
      {"Image_Center1", {225, 46, 547, 427}, false},
      {"Image_Center10_eng", {225, 46, 547, 427}, false},
      {"imgIcon", {240, 85, 60, 60}, false},
      {"lblSubTitleComment", {310, 110, 440, 45}, false},
      {"pnlDBInstallCheck", {247, 154, 506, 273}, false},
      {"rhComment", {249, 159, 500, 264}, false},
      {"rbLocalDB", {594, 124, 69, 23}, false},
      {"Label11", {479, 296, 99, 26}, false},
      {"imgSetup1", {328, 240, 97, 24}, false},
      {"imgSetup2", {463, 240, 97, 24}, false},
      {"imgSetup3", {585, 240, 97, 24}, false},
      {"lblSetup1", {328, 245, 97, 13}, false},
      {"lblSetup3", {585, 245, 97, 13}, false},
      {"imgButton_1", {548, 432, 97, 24}, false},
      {"lbl_button_1", {548, 436, 97, 13}, false},
      {"imgButton", {652, 432, 97, 24}, false},
      {"lbl_button", {652, 436, 97, 13}, false},
      {"Label99", {652, 436, 97, 13}, false},
      {"lbl_DbHelp", {247, 455, 158, 13}, false},
      {"btnTemp", {904, 376, 70, 24}, true},
      {"Label13", {700, 15, 77, 26}, true},
      {"Label12", {650, 479, 125, 26}, true},
  };
  for (const Expect& e : table) {
    EXPECT_EQ(l.get(e.name).Bounds(), e.place) << e.name;
    EXPECT_EQ(l.get(e.name).Visible(), e.visible) << e.name;
  }
  EXPECT_EQ(l.get("lblTitle").Bounds().left, 240);
  EXPECT_EQ(l.get("lblTitle").Bounds().top, 65);
  EXPECT_EQ(l.get("lblResult").Bounds().left, 247);
  EXPECT_EQ(l.get("lblResult").Bounds().top, 435);
  EXPECT_TRUE(l.get("lblSubTitleComment").WordWrap());
  EXPECT_FALSE(l.get("lblSubTitleComment").AutoSize());
  EXPECT_EQ(l.get("rhComment").Background(), ui::kWhite);
  EXPECT_EQ(l.get("rhComment").GetFont().family, "Arial");
  EXPECT_EQ(l.get("rhComment").GetFont().height, 13);
  // After start-up these page pictures are not stretched, unlike in the stored form.
  for (const char* name : {"Image_Center1", "Image_Center7", "Image_Center10"}) {
    EXPECT_FALSE(l.get(name).Stretch()) << name;
  }
}

TEST(StartupLayoutTest, ClickOnAButtonFaceOutsideItsCaptionStripDoesNothing) {
  Launcher l;
  l.SetProduct("ORVEX");
  l.Create();
  l.ClickPage(2);
  ASSERT_TRUE(l.get("imgButton").Visible());
  // The face spans y 432-455, its caption only y 436-448.
  EXPECT_EQ(l.form().HitTest(660, 452), &l.get("imgButton"));
  l.form().MouseDown(660, 452);
  l.form().MouseUp(660, 452);
  EXPECT_TRUE(l.fx.shell.calls.empty());
  // Inside the caption strip the caption label is hit, and the click runs Setup.exe from the
  // disc's fscommand folder.
  EXPECT_EQ(l.form().HitTest(700, 440), &l.get("lbl_button"));
  l.form().MouseDown(700, 440);
  l.form().MouseUp(700, 440);
  ASSERT_EQ(l.fx.shell.calls.size(), 1u);
  EXPECT_EQ(l.fx.shell.calls[0].file, "D:\\Disc\\fscommand\\Setup.exe");
}

TEST(StartupLayoutTest, TheCheckButtonLiesAboveTheInstallButtonInTheSamePlace) {
  Launcher l;
  l.Create();
  const auto& order = l.form().PaintedOrder();
  // Index of a control in the paint order; a higher index is painted later, on top.
  auto pos = [&order](const std::string& name) {
    return std::find_if(order.begin(), order.end(), [&](const ui::Control* c) { return c->Name() == name; }) -
           order.begin();
  };
  // Label99 and lbl_button share the bounds 652,436,97,13, so the one painted later is the one
  // seen and clicked there.
  EXPECT_GT(pos("Label99"), pos("lbl_button"));
  EXPECT_GT(pos("lbl_button"), pos("imgButton"));
  EXPECT_GT(pos("lbl_button_1"), pos("imgButton_1"));
  EXPECT_GT(pos("Label8"), pos("Image_Left8"));
  EXPECT_GT(pos("Image_Center7"), pos("imgMainLogo"));
  EXPECT_GT(pos("Image_Center7"), pos("imgSetup3"));
}

}  // namespace
