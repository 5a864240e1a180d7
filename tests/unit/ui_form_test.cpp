// The form's stacking orders, hit testing, mouse tracking, radio group,
// focus and the handler dispatcher.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui_test_host.h"

namespace {

using ui::Control;
using ui::Form;
using ui::Kind;
using ui::Rect;

// Turns a stacking order into names so that whole orders compare in one EXPECT.
std::vector<std::string> Names(const std::vector<Control*>& order) {
  std::vector<std::string> names;
  for (const Control* control : order) names.push_back(control->Name());
  return names;
}

// Adds a control and sets its bounds; the returned reference points at the control the form holds.
Control& AddAt(Form& form, const std::string& name, Kind kind, Rect bounds) {
  Control& control = form.Add(name, kind);
  control.SetBounds(bounds);
  return control;
}

// ---- stacking --------------------------------------------------------------

TEST(UiFormStacking, AddKeepsCreationOrderAndStacksEachKindInItsOwnOrder) {
  // Controls() keeps the order of addition for every kind. Labels and pictures are also listed in
  // PaintedOrder, and the other kinds in ChildOrder, each in the order they were added.
  Form form("f");
  form.Add("a", Kind::Label);
  form.Add("r", Kind::RichText);
  form.Add("b", Kind::Picture);
  form.Add("p", Kind::Panel);
  form.Add("c", Kind::Label);
  form.Add("rb", Kind::RadioButton);
  form.Add("btn", Kind::PushButton);

  std::vector<std::string> creation;
  for (const auto& control : form.Controls()) creation.push_back(control->Name());
  EXPECT_EQ(creation, (std::vector<std::string>{"a", "r", "b", "p", "c", "rb", "btn"}));
  EXPECT_EQ(Names(form.PaintedOrder()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Names(form.ChildOrder()), (std::vector<std::string>{"r", "p", "rb", "btn"}));
}

TEST(UiFormStacking, OnlyLabelsAndPicturesArePainted) {
  const struct {
    Kind kind;
    bool child;
  } cases[] = {{Kind::Label, false},      {Kind::Picture, false},    {Kind::RichText, true},
               {Kind::Panel, true},       {Kind::RadioButton, true}, {Kind::PushButton, true}};
  // Each kind is checked through IsChildWindow: only Label and Picture report false.
  Form form("f");
  int n = 0;
  for (const auto& c : cases) {
    Control& control = form.Add("c" + std::to_string(n++), c.kind);
    EXPECT_EQ(control.IsChildWindow(), c.child) << control.Name();
  }
}

TEST(UiFormStacking, RaiseAndLowerMoveWithinTheControlsOwnOrderOnly) {
  Form form("f");
  Control& a = form.Add("a", Kind::Label);
  form.Add("b", Kind::Picture);
  Control& c = form.Add("c", Kind::Label);
  Control& r = form.Add("r", Kind::RichText);
  form.Add("p", Kind::Panel);

  // BringToFront moves a control to the end of its own order and SendToBack moves it to the start.
  // The other order is left untouched.
  form.BringToFront(a);
  EXPECT_EQ(Names(form.PaintedOrder()), (std::vector<std::string>{"b", "c", "a"}));
  form.SendToBack(c);
  EXPECT_EQ(Names(form.PaintedOrder()), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(Names(form.ChildOrder()), (std::vector<std::string>{"r", "p"}));

  // Raising a child window reorders only ChildOrder; PaintedOrder stays c, b, a.
  form.BringToFront(r);
  EXPECT_EQ(Names(form.ChildOrder()), (std::vector<std::string>{"p", "r"}));
  EXPECT_EQ(Names(form.PaintedOrder()), (std::vector<std::string>{"c", "b", "a"}));

  // Raising what is already on top, or lowering what is at the bottom,
  // neither duplicates nor loses it.
  form.BringToFront(a);
  form.SendToBack(c);
  EXPECT_EQ(Names(form.PaintedOrder()), (std::vector<std::string>{"c", "b", "a"}));

  // Creation order never moves.
  EXPECT_EQ(form.Controls().front().get(), &a);
}

TEST(UiFormStacking, RaiseLowerAndAddTellTheHost) {
  // The host is attached before the controls are added, so each Add reports "changed <name>" (a,
  // b, r). The two moves of a and the one of r follow.
  Form form("f");
  uitest::RecordingHost host;
  form.SetHost(&host);
  Control& a = form.Add("a", Kind::Label);
  form.Add("b", Kind::Label);
  Control& r = form.Add("r", Kind::RichText);
  form.BringToFront(a);
  form.SendToBack(a);
  form.BringToFront(r);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"changed a", "changed b", "changed r", "changed a", "changed a",
                                                  "changed r"}));
}

TEST(UiFormStacking, ControlOfAnotherFormIsRefused) {
  // A control of another form is refused with invalid_argument even when this form holds one of
  // the same name. The form's own order keeps its single entry.
  Form form("f");
  Form other("g");
  Control& stranger = other.Add("x", Kind::Label);
  form.Add("x", Kind::Label);
  EXPECT_THROW(form.BringToFront(stranger), std::invalid_argument);
  EXPECT_THROW(form.SendToBack(stranger), std::invalid_argument);
  EXPECT_EQ(form.PaintedOrder().size(), 1u);
}

TEST(UiFormStacking, NamesAreUniqueAndFoundExactly) {
  Form form("f");
  Control& a = form.Add("lbl_menu1", Kind::Label);
  // A duplicate name throws and nothing is added. Find is exact and case-sensitive, returning
  // nullptr on a miss, while Get throws out_of_range.
  EXPECT_THROW(form.Add("lbl_menu1", Kind::Picture), std::invalid_argument);
  EXPECT_EQ(form.Controls().size(), 1u);
  EXPECT_EQ(form.Find("lbl_menu1"), &a);
  EXPECT_EQ(&form.Get("lbl_menu1"), &a);
  EXPECT_EQ(form.Find("lbl_menu10"), nullptr);
  EXPECT_EQ(form.Find("LBL_MENU1"), nullptr);
  EXPECT_THROW(form.Get("lbl_menu10"), std::out_of_range);
}

// ---- hit testing -----------------------------------------------------------

TEST(UiFormHitTest, TopmostVisiblePaintedControlTakesThePoint) {
  // "above" is added later and so paints over "below" where they overlap at 75,75. At 125,25
  // neither covers the point: it is right of below and above the top of above.
  Form form("f");
  Control& below = AddAt(form, "below", Kind::Picture, {0, 0, 100, 100});
  Control& above = AddAt(form, "above", Kind::Label, {50, 50, 100, 100});

  EXPECT_EQ(form.HitTest(75, 75), &above);
  EXPECT_EQ(form.HitTest(25, 25), &below);
  EXPECT_EQ(form.HitTest(125, 25), nullptr);

  // Lowering "above" hands the overlap to "below". Hidden controls are skipped, and Show makes a
  // control hittable again.
  form.SendToBack(above);
  EXPECT_EQ(form.HitTest(75, 75), &below);
  form.BringToFront(above);
  above.Hide();
  EXPECT_EQ(form.HitTest(75, 75), &below);
  below.Hide();
  EXPECT_EQ(form.HitTest(75, 75), nullptr);
  above.Show();
  EXPECT_EQ(form.HitTest(75, 75), &above);
}

TEST(UiFormHitTest, ChildWindowsAreNeverHit) {
  // Child windows are never returned, even when they cover a painted control. At 150,150 only
  // children are present, so the result is nullptr.
  Form form("f");
  Control& painted = AddAt(form, "painted", Kind::Label, {0, 0, 100, 100});
  const Kind childKinds[] = {Kind::RichText, Kind::Panel, Kind::RadioButton, Kind::PushButton};
  int n = 0;
  for (Kind kind : childKinds) AddAt(form, "child" + std::to_string(n++), kind, {0, 0, 200, 200});
  EXPECT_EQ(form.HitTest(10, 10), &painted);
  EXPECT_EQ(form.HitTest(150, 150), nullptr);
}

TEST(UiFormHitTest, BoundsIncludeLeftAndTopEdgesButNotRightAndBottom) {
  Form form("f");
  Control& control = AddAt(form, "c", Kind::Label, {10, 20, 30, 40});
  // The bounds are half-open: x from 10 up to 39 and y from 20 up to 59 hit, while 40, 60, 9 and
  // 19 miss.
  const struct {
    int x, y;
    bool hit;
  } cases[] = {{10, 20, true},  {39, 59, true},  {39, 20, true},  {10, 59, true},
               {40, 20, false}, {10, 60, false}, {9, 20, false},  {10, 19, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(form.HitTest(c.x, c.y), c.hit ? &control : nullptr) << c.x << "," << c.y;
  }
}

TEST(UiFormHitTest, ControlsWithoutHandlersStillTakeThePoint) {
  // The later "plain" picture is on top and takes the point. Having an onClick does not make
  // "clickable" win.
  Form form("f");
  Control& clickable = AddAt(form, "clickable", Kind::Label, {0, 0, 100, 100});
  clickable.onClick = [](Control&) {};
  Control& plain = AddAt(form, "plain", Kind::Picture, {0, 0, 100, 100});
  EXPECT_EQ(form.HitTest(50, 50), &plain);
}

// A button built from a face picture and a caption label 13 pixels high
// over its upper part: only the strip under the label answers a click.
struct ButtonFixture : ::testing::Test {
  Form form{"f"};
  Control& face = AddAt(form, "imgButton", Kind::Picture, {652, 432, 97, 24});
  Control& caption = AddAt(form, "lbl_button", Kind::Label, {652, 436, 97, 13});
  int clicks = 0;

  // Only the face gets the hand cursor; the click handler sits on the caption above it.
  void SetUp() override {
    face.SetCursor(ui::Cursor::Hand);
    caption.onClick = [this](Control&) { ++clicks; };
  }
  // Sends move, press and release at one point, so each click also updates the hover.
  void Click(int x, int y) {
    form.MouseMove(x, y);
    form.MouseDown(x, y);
    form.MouseUp(x, y);
  }
};

TEST_F(ButtonFixture, ClickOnTheFaceOutsideTheCaptionStripDoesNothing) {
  // The face spans rows 432 to 455 and the caption spans rows 436 to 448. These points lie above
  // the strip (433), below it (450) or on the face's last row (455); 748 is its last column at row
  // 432.
  for (auto [x, y] : {std::pair{700, 433}, std::pair{700, 450}, std::pair{652, 455}, std::pair{748, 432}}) {
    EXPECT_EQ(form.HitTest(x, y), &face) << x << "," << y;
    Click(x, y);
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonFixture, ClickOnTheCaptionStripReachesTheCaption) {
  // The first row (436), the last row (448) and the last column (748) of the caption strip each
  // count one click.
  for (auto [x, y] : {std::pair{700, 436}, std::pair{652, 448}, std::pair{748, 440}}) Click(x, y);
  EXPECT_EQ(clicks, 3);
}

// ---- mouse -----------------------------------------------------------------

struct MouseFixture : ::testing::Test {
  // Three 10x10 squares sit in a row with gaps between them. Only a and b get handlers.
  Form form{"f"};
  Control& a = AddAt(form, "a", Kind::Label, {0, 0, 10, 10});
  Control& b = AddAt(form, "b", Kind::Label, {20, 0, 10, 10});
  Control& quiet = AddAt(form, "quiet", Kind::Picture, {40, 0, 10, 10});
  std::vector<std::string> events;

  void SetUp() override {
    for (Control* control : {&a, &b}) {
      control->onMouseEnter = [this](Control& c) { events.push_back("enter " + c.Name()); };
      control->onMouseLeave = [this](Control& c) { events.push_back("leave " + c.Name()); };
      control->onClick = [this](Control& c) { events.push_back("click " + c.Name()); };
    }
  }
};

TEST_F(MouseFixture, MovesProduceLeaveOfTheOldThenEnterOfTheNew) {
  // A move within a is silent. Entering b first leaves a, and empty space only leaves.
  // MouseLeftWindow leaves the hovered control and clears the hover, so calling it twice adds
  // nothing.
  form.MouseMove(5, 5);
  form.MouseMove(6, 6);
  form.MouseMove(25, 5);
  form.MouseMove(100, 100);
  form.MouseMove(1, 1);
  form.MouseLeftWindow();
  form.MouseLeftWindow();
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "leave a", "enter b", "leave b",
                                              "enter a", "leave a"}));
  EXPECT_EQ(form.Hovered(), nullptr);
}

TEST_F(MouseFixture, AControlWithoutHandlersStillTakesTheHover) {
  // "quiet" has no handlers but still becomes the hovered control. Leaving it fires nothing, and
  // moving on to b fires only "enter b".
  form.MouseMove(5, 5);
  form.MouseMove(45, 5);
  EXPECT_EQ(form.Hovered(), &quiet);
  form.MouseMove(25, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "leave a", "enter b"}));
  EXPECT_EQ(form.Hovered(), &b);
}

TEST_F(MouseFixture, RaisingAControlOverThePointerMovesTheHoverAtTheNextMove) {
  // cover starts below a. Raising it fires no event by itself; the next move hit-tests again,
  // giving leave a and then enter cover.
  Control& cover = AddAt(form, "cover", Kind::Label, {0, 0, 10, 10});
  cover.onMouseEnter = [this](Control& c) { events.push_back("enter " + c.Name()); };
  form.SendToBack(cover);
  form.MouseMove(5, 5);
  form.BringToFront(cover);
  form.MouseMove(5, 6);
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "leave a", "enter cover"}));
}

TEST_F(MouseFixture, ClickNeedsPressAndReleaseOnTheSameControl) {
  // A click needs press and release on the same visible control with a handler. Of all these
  // pairs, only the first qualifies.
  form.MouseDown(5, 5);
  form.MouseUp(6, 6);  // a, same control
  form.MouseDown(5, 5);
  form.MouseUp(25, 5);  // pressed a, released on b
  form.MouseDown(25, 5);
  form.MouseUp(5, 5);  // pressed b, released on a
  form.MouseDown(100, 100);
  form.MouseUp(5, 5);  // pressed on nothing
  form.MouseUp(5, 5);  // release without press
  form.MouseDown(45, 5);
  form.MouseUp(45, 5);  // no handler: nothing
  form.MouseDown(25, 5);
  b.Hide();
  // b is hidden between press and release, so the release finds no control at 25,5 and nothing
  // clicks.
  form.MouseUp(25, 5);  // b vanished under the pointer
  form.MouseDown(25, 5);
  form.MouseUp(25, 5);  // b hidden: nothing there
  EXPECT_EQ(events, (std::vector<std::string>{"click a"}));
}

TEST_F(MouseFixture, AHandlerMayReplaceItselfWhileRunning) {
  int later = 0;
  // The handler replaces itself and then keeps running on the captured state. The old body
  // finishes once, and the second click runs the new one.
  a.onClick = [this, &later](Control& sender) {
    sender.onClick = [&later](Control&) { ++later; };
    events.push_back("first " + sender.Name());
  };
  form.MouseDown(5, 5);
  form.MouseUp(5, 5);
  form.MouseDown(5, 5);
  form.MouseUp(5, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"first a"}));
  EXPECT_EQ(later, 1);
}

TEST_F(MouseFixture, AFailingHandlerIsReportedAndTheNextEventStillArrives) {
  std::vector<std::string> reports;
  // Exceptions from the click and leave handlers are reported with a full stop added. Event
  // delivery goes on: "enter b" still fires and the hover moves to b.
  form.SetErrorReporter([&reports](const std::string& text) { reports.push_back(text); });
  a.onMouseLeave = [](Control&) { throw std::runtime_error("Leave failed"); };
  a.onClick = [](Control&) { throw std::runtime_error("Click failed"); };
  form.MouseMove(5, 5);
  form.MouseDown(5, 5);
  form.MouseUp(5, 5);
  form.MouseMove(25, 5);
  EXPECT_EQ(reports, (std::vector<std::string>{"Click failed.", "Leave failed."}));
  EXPECT_EQ(events, (std::vector<std::string>{"enter a", "enter b"}));
  EXPECT_EQ(form.Hovered(), &b);
}

// ---- radio group -----------------------------------------------------------

struct RadioFixture : ::testing::Test {
  Form form{"f"};
  uitest::RecordingHost host;
  Control& local = form.Add("rbLocalDB", Kind::RadioButton);
  Control& remote = form.Add("rbRemoteDB", Kind::RadioButton);
  Control& label = form.Add("lbl", Kind::Label);
  std::vector<std::string> clicks;

  // The Adds run in the member initialisers before SetUp, so attaching the host last keeps their
  // notifications out of host.calls. Each click records the group as that handler sees it.
  void SetUp() override {
    for (Control* radio : {&local, &remote}) {
      radio->onClick = [this](Control& sender) {
        // The handler sees the group already updated.
        clicks.push_back(sender.Name() + (local.Checked() ? " L" : " -") + (remote.Checked() ? "R" : "-"));
      };
    }
    form.SetHost(&host);
  }
};

TEST_F(RadioFixture, SelectingChecksItUnchecksTheOthersAndRunsItsClick) {
  EXPECT_FALSE(local.Checked());
  EXPECT_FALSE(remote.Checked());
  // SelectRadio checks the button, unchecks the rest and then runs its onClick, so each handler
  // sees the updated group. Both buttons are reported to the host.
  form.SelectRadio(local);
  EXPECT_TRUE(local.Checked());
  EXPECT_FALSE(remote.Checked());
  form.SelectRadio(remote);
  EXPECT_FALSE(local.Checked());
  EXPECT_TRUE(remote.Checked());
  EXPECT_EQ(clicks, (std::vector<std::string>{"rbLocalDB L-", "rbRemoteDB -R"}));
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "changed rbLocalDB"), host.calls.end());
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "changed rbRemoteDB"), host.calls.end());
}

TEST_F(RadioFixture, SelectingTheSelectedOneDoesNothingAtAll) {
  form.SelectRadio(local);
  host.calls.clear();
  clicks.clear();
  // Reselecting the checked button notifies nobody and runs no click.
  form.SelectRadio(local);
  EXPECT_TRUE(local.Checked());
  EXPECT_FALSE(remote.Checked());
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(RadioFixture, AFailingClickReachesTheCallerNotTheErrorBox) {
  std::vector<std::string> reports;
  form.SetErrorReporter([&reports](const std::string& text) { reports.push_back(text); });
  // SelectRadio does not go through the error reporter: the click's exception reaches the caller,
  // and the check has already been applied.
  remote.onClick = [](Control&) { throw std::runtime_error("no"); };
  EXPECT_THROW(form.SelectRadio(remote), std::runtime_error);
  EXPECT_TRUE(remote.Checked());
  EXPECT_TRUE(reports.empty());
}

TEST_F(RadioFixture, OnlyRadioButtonsCanBeSelected) {
  // Any kind other than RadioButton throws invalid_argument and stays unchecked.
  EXPECT_THROW(form.SelectRadio(label), std::invalid_argument);
  EXPECT_FALSE(label.Checked());
}

// ---- focus -----------------------------------------------------------------

TEST(UiFormFocus, ProgramFocusTellsTheHostAndHostFocusRunsTheHandler) {
  Form form("f");
  uitest::RecordingHost host;
  form.SetHost(&host);
  Control& rich = form.Add("rhComment", Kind::RichText);
  Control& button = form.Add("btnTemp", Kind::PushButton);
  int richFocus = 0;
  int buttonFocus = 0;
  // The guidance box hands the focus on at once, as the program does.
  rich.onFocus = [&](Control&) {
    ++richFocus;
    form.SetFocus(button);
  };
  button.onFocus = [&](Control&) { ++buttonFocus; };
  // Clears the Add notifications so that only focus requests remain.
  host.calls.clear();

  // SetFocus records the focus and asks the host ("focus <name>") but runs no handler.
  // FocusReceived runs onFocus, and here that moves the focus on to the button without running the
  // button's handler.
  form.SetFocus(rich);
  EXPECT_EQ(form.Focused(), &rich);
  EXPECT_EQ(richFocus, 0);  // runs only once the host reports the focus
  form.FocusReceived(rich);
  EXPECT_EQ(richFocus, 1);
  EXPECT_EQ(form.Focused(), &button);
  EXPECT_EQ(buttonFocus, 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"focus rhComment", "focus btnTemp"}));
}

TEST(UiFormFocus, AFailingFocusHandlerIsReported) {
  Form form("f");
  Control& rich = form.Add("rhComment", Kind::RichText);
  std::vector<std::string> reports;
  form.SetErrorReporter([&reports](const std::string& text) { reports.push_back(text); });
  rich.onFocus = [](Control&) { throw std::runtime_error("focus"); };
  // The focus is recorded even when the handler throws, and the error is reported as "focus.".
  form.FocusReceived(rich);
  EXPECT_EQ(form.Focused(), &rich);
  EXPECT_EQ(reports, (std::vector<std::string>{"focus."}));
}

// ---- dispatcher ------------------------------------------------------------

struct CustomError {};

TEST(UiFormDispatch, EscapingErrorsBecomeTheirMessageWithAFullStop) {
  const struct {
    std::function<void()> handler;
    std::string shown;
  } cases[] = {
      {[] { throw std::runtime_error("'$ZZ' is not a valid integer value"); }, "'$ZZ' is not a valid integer value."},
      {[] { throw std::runtime_error("Already ends."); }, "Already ends."},
      {[] { throw std::runtime_error("Ends in dots..."); }, "Ends in dots..."},
      {[] { throw std::runtime_error("Question?"); }, "Question?."},
      {[] { throw std::runtime_error(""); }, ""},
      {[] { throw std::out_of_range("Control x not found"); }, "Control x not found."},
      {[] { throw 42; }, "Unknown error."},
      {[] { throw CustomError{}; }, "Unknown error."},
  };
  for (const auto& c : cases) {
    Form form("f");
    std::vector<std::string> reports;
    form.SetErrorReporter([&reports](const std::string& text) { reports.push_back(text); });
    form.Dispatch(c.handler);
    EXPECT_EQ(reports, std::vector<std::string>{c.shown});
  }
}

TEST(UiFormDispatch, AHandlerThatSucceedsReportsNothingAndRuns) {
  Form form("f");
  std::vector<std::string> reports;
  form.SetErrorReporter([&reports](const std::string& text) { reports.push_back(text); });
  int runs = 0;
  // A null handler is skipped without running anything or reporting.
  form.Dispatch([&runs] { ++runs; });
  form.Dispatch(nullptr);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(reports.empty());
}

TEST(UiFormDispatch, WithoutReporterOrWithAFailingReporterNothingEscapes) {
  Form form("f");
  // Without a reporter the error is dropped. A reporter that throws is called once and its own
  // exception does not escape Dispatch either.
  EXPECT_NO_THROW(form.Dispatch([] { throw std::runtime_error("lost"); }));
  int reported = 0;
  form.SetErrorReporter([&reported](const std::string&) {
    ++reported;
    throw std::runtime_error("box failed");
  });
  EXPECT_NO_THROW(form.Dispatch([] { throw std::runtime_error("x"); }));
  EXPECT_EQ(reported, 1);
}

// ---- the window itself -------------------------------------------------------

TEST(UiFormWindow, StoredDefaults) {
  // A new form stores its name and starts at 805x523, with the button-face colour and double
  // buffering off.
  Form form("Frm_Start");
  EXPECT_EQ(form.Name(), "Frm_Start");
  EXPECT_EQ(form.ClientSize(), (ui::Size{805, 523}));
  EXPECT_EQ(form.GetColor(), ui::kButtonFace);
  EXPECT_FALSE(form.DoubleBuffered());
}

TEST(UiFormWindow, EveryWindowPropertyTellsTheHost) {
  Form form("f");
  uitest::RecordingHost host;
  form.SetHost(&host);
  // Each of the four window setters tells the host "form" once and stores its value.
  form.SetCaption("ORVEX");
  form.SetColor({7, 42, 98});
  form.SetClientSize({800, 520});
  form.SetDoubleBuffered(true);
  EXPECT_EQ(host.calls, (std::vector<std::string>(4, "form")));
  EXPECT_EQ(form.Caption(), "ORVEX");
  EXPECT_EQ(form.GetColor(), (ui::Color{7, 42, 98}));
  EXPECT_EQ(form.ClientSize(), (ui::Size{800, 520}));
  EXPECT_TRUE(form.DoubleBuffered());
}

TEST(UiFormWindow, CloseAsksTheHostOrRunsTheCloseHandlerWithoutOne) {
  Form form("f");
  int closed = 0;
  form.onClose = [&closed] { ++closed; };
  // Without a host, Close runs onClose directly. With one, Close only sends "close" to the host,
  // and onClose does not run here.
  form.Close();
  EXPECT_EQ(closed, 1);

  uitest::RecordingHost host;
  form.SetHost(&host);
  form.Close();
  EXPECT_EQ(closed, 1);  // the host runs it once the window really closes
  EXPECT_EQ(host.calls, (std::vector<std::string>{"close"}));
}

}  // namespace
