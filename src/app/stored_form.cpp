/*
 * Holds the stored description of every window control, one row per control, and maps each style
 * to its font. The TFrm_Start constructor walks StoredControls twice: once to create and style the
 * controls, once to bind events by each row's events group. Row order is therefore also creation
 * order. Many stored places lie outside the 800 x 520 client area, and the start-up layout later
 * moves, sizes or hides most of them. Rows with a tag feed handlers that read Tag(): menu pages,
 * module numbers 1 to 3, and the two radio buttons 1 and 2.
 */
#include "app/stored_form.h"

#include <array>

#include "app/pictures.h"

namespace app {
namespace {

using ui::Align;
using ui::Cursor;
using ui::Kind;
namespace pic = pictures;

// In the label rows, each menu label carries its page number as Tag and shares the Menu events. At
// creation, FormCreate replaces their stored captions with catalogue text in the interface
// language. Label8 has no caption and overlaps Image_Left8, so page 8 is reached by clicking that
// area. Label99 (tag 99), lbl_button and Label11 all use the Action events. The three lblSetup
// rows carry module numbers 1 to 3 but are created in the order 2, 3, 1.
constexpr Kind L = Kind::Label;
// The seven page pictures are stored stretched, and all start right of the 800-pixel client width.
// The start-up layout moves them to 225, 46, turns stretch off and auto size on, so each shows at
// 547 x 427. The eight holder rows at tops 552 and 608 lie below the 520-pixel client height.
// Their pictures are only copied into imgLogo and imgMainLogo according to the product, and
// imgPelandisNet with imgPelandisNetMain serve kMeridan.
constexpr Kind P = Kind::Picture;
// Centred rows are the button-style labels, the module captions, lblTitle and lblResult; all
// others are left-aligned.
constexpr Align Left = Align::Left;
constexpr Align Mid = Align::Center;
// Hand marks the rows the user clicks. This includes the picture faces imgIcon, imgButton,
// imgButton_1 and imgSetup1 to 3, which have no events of their own; their labels carry the
// handlers.
constexpr Cursor Hand = Cursor::Hand;
constexpr Cursor Dflt = Cursor::Default;

// The creation order fixes the stacking of the controls that the start-up
// layout never raises (menu labels under the page pictures, the module
// buttons under the page pictures, ...), and the order in which the name
// test meets the page pictures: 7, 4, 2, 1, 99, 10, 10_eng.
// Child windows keep their own order, from the bottom: btnTemp,
// pnlDBInstallCheck, rbLocalDB, rbRemoteDB, rhComment.
const std::array kStored = std::to_array<StoredControl>({
  // name                  kind               tag  place {l, t, w, h}      shown  text                     style            align cursor picture                   auto   stretch events
  {"Image0",               P,                  0, {0, 0, 800, 520},       false, "",                      Style::None,     Left, Dflt, &pic::background,         false, false, Events::None},
  {"Image_Left8",          P,                  8, {0, 367, 225, 56},      true,  "",                      Style::None,     Left, Dflt, &pic::readerHighlight,    false, false, Events::None},
  {"lbl_menu1",            L,                  1, {27, 190, 201, 24},     true,  "데이터베이스 엔진 설치", Style::Menu,     Left, Hand, nullptr,                  false, false, Events::Menu},
  {"lbl_menu2",            L,                  2, {27, 221, 201, 24},     true,  "KV35 Manager Install",  Style::Menu,     Left, Hand, nullptr,                  false, false, Events::Menu},
  {"lbl_menu4",            L,                  4, {27, 283, 201, 24},     true,  "USB 드라이버",           Style::Menu,     Left, Hand, nullptr,                  false, false, Events::Menu},
  {"lbl_menu7",            L,                  7, {27, 313, 201, 24},     true,  "매뉴얼",                 Style::Menu,     Left, Hand, nullptr,                  false, false, Events::Menu},
  {"Label8",               L,                  8, {22, 374, 201, 48},     true,  "",                      Style::None,     Left, Hand, nullptr,                  false, false, Events::Menu},
  {"Label13",              L,                  0, {700, 15, 77, 26},      true,  "",                      Style::None,     Left, Hand, nullptr,                  false, false, Events::CloseArea},
  {"Label12",              L,                  0, {650, 479, 125, 26},    true,  "",                      Style::None,     Left, Hand, nullptr,                  false, false, Events::WebSite},
  {"lbl_menu99",           L,                 99, {27, 158, 201, 24},     true,  "설치 환경 검사",         Style::Menu,     Left, Hand, nullptr,                  false, false, Events::Menu},
  {"imgLogo",              P,                  0, {1007, 3, 33, 33},      true,  "",                      Style::None,     Left, Dflt, nullptr,                  false, false, Events::None},
  {"imgMainLogo",          P,                  0, {1007, 37, 33, 33},     true,  "",                      Style::None,     Left, Dflt, nullptr,                  false, false, Events::None},
  {"lbl_menu10",           L,                 10, {26, 344, 201, 24},     true,  "추가 모듈",              Style::Menu,     Left, Hand, nullptr,                  false, false, Events::Menu},
  {"Image_Center7",        P,                  0, {903, 101, 100, 100},   true,  "",                      Style::None,     Left, Dflt, &pic::manualPage,         false, true,  Events::None},
  {"Image_Center4",        P,                  0, {801, 303, 100, 100},   true,  "",                      Style::None,     Left, Dflt, &pic::pageTemplate,       false, true,  Events::None},
  {"Image_Center2",        P,                  0, {801, 101, 100, 100},   true,  "",                      Style::None,     Left, Dflt, &pic::pageTemplate,       false, true,  Events::None},
  {"Image_Center1",        P,                  0, {801, 0, 100, 100},     true,  "",                      Style::None,     Left, Dflt, &pic::pageTemplate,       false, true,  Events::None},
  {"Image_Center99",       P,                  0, {903, 203, 100, 100},   true,  "",                      Style::None,     Left, Dflt, &pic::pageTemplate,       false, true,  Events::None},
  {"Image_Center10",       P,                  0, {904, 402, 100, 100},   true,  "",                      Style::None,     Left, Dflt, &pic::modulesPage,        false, true,  Events::None},
  {"Image_Center10_eng",   P,                  0, {904, 506, 100, 100},   true,  "",                      Style::None,     Left, Dflt, &pic::modulesPage,        false, true,  Events::None},
  {"lblTitle",             L,                  0, {904, 335, 0, 0},       false, "lblTitle",              Style::Title,    Mid,  Dflt, nullptr,                  true,  false, Events::None},
  {"imgIcon",              P,                  0, {1007, 105, 34, 32},    true,  "",                      Style::None,     Left, Hand, &pic::pageIcon,           false, false, Events::None},
  {"lblSubTitleComment",   L,                  0, {904, 354, 0, 0},       false, "lblSubTitleComment",    Style::Subtitle, Left, Dflt, nullptr,                  true,  false, Events::None},
  {"btnTemp",              Kind::PushButton,   0, {904, 376, 70, 24},     true,  "btnTemp",               Style::Default,  Left, Dflt, nullptr,                  false, false, Events::None},
  {"pnlDBInstallCheck",    Kind::Panel,        0, {1008, 216, 33, 41},    true,  "",                      Style::None,     Left, Dflt, nullptr,                  false, false, Events::None},
  {"rbLocalDB",            Kind::RadioButton,  1, {594, 124, 69, 23},     false, "Local DB",              Style::Default,  Left, Dflt, nullptr,                  false, false, Events::Radio},
  {"rbRemoteDB",           Kind::RadioButton,  2, {672, 124, 87, 23},     false, "Remote DB",             Style::Default,  Left, Dflt, nullptr,                  false, false, Events::Radio},
  {"rhComment",            Kind::RichText,     0, {1009, 183, 35, 29},    true,  "",                      Style::Guidance, Left, Cursor::Arrow, nullptr,         false, false, Events::Guidance},
  {"Label11",              L,                  0, {479, 296, 99, 26},     false, "Label11",               Style::None,     Left, Hand, nullptr,                  false, false, Events::Action},
  {"lblSetup2",            L,                  2, {1013, 448, 97, 13},    true,  "lblSetup2",             Style::Small,    Mid,  Hand, nullptr,                  false, false, Events::ModuleSetup},
  {"lblSetup3",            L,                  3, {1013, 504, 97, 13},    true,  "lblSetup3",             Style::Small,    Mid,  Hand, nullptr,                  false, false, Events::ModuleSetup},
  {"lblSetup1",            L,                  1, {1013, 392, 97, 13},    true,  "lblSetup1",             Style::Small,    Mid,  Hand, nullptr,                  false, false, Events::ModuleSetup},
  {"imgPelandis",          P,                  0, {32, 552, 50, 50},      true,  "",                      Style::None,     Left, Dflt, &pic::logoPelandis,       false, false, Events::None},
  {"imgPelandisNet",       P,                  0, {88, 552, 49, 49},      true,  "",                      Style::None,     Left, Dflt, &pic::logoMeridan,        false, false, Events::None},
  {"imgKV35",              P,                  0, {144, 552, 50, 50},     true,  "",                      Style::None,     Left, Dflt, &pic::logoKv35,           false, false, Events::None},
  {"imgORVEX",             P,                  0, {200, 552, 50, 50},     true,  "",                      Style::None,     Left, Dflt, &pic::logoOrvex,          false, false, Events::None},
  {"imgPelandisMain",      P,                  0, {32, 608, 50, 50},      true,  "",                      Style::None,     Left, Dflt, &pic::welcomePelandis,    false, false, Events::None},
  {"imgPelandisNetMain",   P,                  0, {88, 608, 50, 50},      true,  "",                      Style::None,     Left, Dflt, &pic::welcomeMeridan,     false, false, Events::None},
  {"imgKV35Main",          P,                  0, {144, 608, 50, 50},     true,  "",                      Style::None,     Left, Dflt, &pic::welcomeKv35,        false, false, Events::None},
  {"imgORVEXMain",         P,                  0, {200, 608, 50, 50},     true,  "",                      Style::None,     Left, Dflt, &pic::welcomeOrvex,       false, false, Events::None},
  {"imgSetup1",            P,                  0, {1044, 407, 33, 33},    true,  "",                      Style::None,     Left, Hand, &pic::buttonFace,         false, false, Events::None},
  {"imgSetup2",            P,                  0, {1044, 463, 33, 33},    true,  "",                      Style::None,     Left, Hand, &pic::buttonFace,         false, false, Events::None},
  {"imgSetup3",            P,                  0, {1044, 519, 33, 33},    true,  "",                      Style::None,     Left, Hand, &pic::buttonFace,         false, false, Events::None},
  {"imgButton_1",          P,                  0, {1047, 71, 33, 33},     true,  "",                      Style::None,     Left, Hand, &pic::buttonFace,         false, false, Events::None},
  {"lbl_button_1",         L,                  0, {548, 432, 97, 13},     false, "lbl_button_1",          Style::Button,   Mid,  Hand, nullptr,                  false, false, Events::NativeClient},
  {"imgButton",            P,                  0, {1007, 71, 33, 33},     true,  "",                      Style::None,     Left, Hand, &pic::buttonFace,         false, false, Events::None},
  {"lbl_button",           L,                  0, {652, 432, 97, 13},     false, "lbl_button",            Style::Button,   Mid,  Hand, nullptr,                  false, false, Events::Action},
  {"Label99",              L,                 99, {904, 304, 97, 13},     false, "Label99",               Style::Button,   Mid,  Hand, nullptr,                  false, false, Events::Action},
  {"lblResult",            L,                  0, {904, 320, 0, 0},       false, "lblResult",             Style::Result,   Mid,  Dflt, nullptr,                  true,  false, Events::None},
  {"lbl_DbHelp",           L,                  0, {247, 455, 158, 13},    false, "lbl_DbHelp",            Style::Small,    Left, Hand, nullptr,                  false, false, Events::DbHelp},
});

}  // namespace

// This is a span over the static table, valid for the whole run. Only lblTitle, lblSubTitleComment
// and lblResult are stored auto-sized, and the layout later turns the subtitle's auto size off for
// a fixed 440 x 45 wrapping box. Rows stored hidden, such as Image0 and the action labels, are
// shown by the layout or by page clicks.
std::span<const StoredControl> StoredControls() { return kStored; }

// Heights are in pixels. The start-up layout treats 13 as 10 pt at 96 pixels per inch, so 11 is
// about 8 pt, 12 is 9 pt and 16 is 12 pt.
ui::Font FontOf(Style style) {
  switch (style) {
    // Menu labels start white; hovering sets kHoverColor, and leaving sets white again.
    case Style::Menu: return {"MS Sans Serif", 13, true, ui::kWhite};
    // The Button style serves lbl_button, lbl_button_1 and Label99.
    case Style::Button: return {"Arial", 12, true, ui::kWindowText};
    case Style::Small: return {"MS Sans Serif", 11, true, ui::kWindowText};
    case Style::Title: return {"Times New Roman", 16, true, ui::Color{0, 0, 128}};
    case Style::Subtitle: return {"Arial", 13, true, ui::kWindowText};
    // The result line uses a Korean-script family.
    case Style::Result: return {"굴림", 12, true, ui::kWindowText};
    // This matches the font the start-up layout sets again on rhComment: Arial at 13 pixels, with
    // the flag clear.
    case Style::Guidance: return {"Arial", 13, false, ui::kWindowText};
    // None and Default share the fallback below.
    case Style::None:
    case Style::Default: break;
  }
  // This is the fallback for None, Default and any value outside the listed styles: 11 pixels,
  // flag clear, window-text colour.
  return {"MS Sans Serif", 11, false, ui::kWindowText};
}

}  // namespace app
