// Checks of the window host against a small hand-built form, run under
// Windows or Wine: what is painted where, what the child windows hold, and
// that user input reaches the model. Prints one line per check; the exit
// code is the number of failed checks.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "ui/form.h"
#include "win32/services/text.h"
#include "win32/window_host.h"

namespace {

// Counts every failed check across all tests; Run compares it before and after each test, and
// wWinMain returns it as the exit code.
int failures = 0;
// Set by Run before each test, so that each FAIL line names the test it came from.
std::string currentTest;

// A failed check is only counted and printed; the test goes on, so one test can print several FAIL
// lines.
void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++failures;
  std::printf("FAIL %s: %s\n", currentTest.c_str(), what.c_str());
}

// Each channel is compared on its own, so a tolerance of 0 demands the exact colour. Example:
// RGB(190,180,183) against 183,183,183 with tolerance 24 gives differences 7, 3 and 0, all within
// range, so the result is true.
bool Near(COLORREF actual, ui::Color expected, int tolerance) {
  return std::abs(GetRValue(actual) - expected.r) <= tolerance && std::abs(GetGValue(actual) - expected.g) <= tolerance &&
         std::abs(GetBValue(actual) - expected.b) <= tolerance;
}

std::string Describe(COLORREF c) {
  return "RGB(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
         std::to_string(GetBValue(c)) + ")";
}

// Three rounds of draining the queue, 20 ms apart, so that messages posted while others are
// handled (a repaint, the host's deferred rich-text flush) are handled too before a check looks.
void Pump() {
  MSG msg;
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(20);
  }
}

// Repaints the window and its children now.
void Refresh(HWND window) {
  // RDW_UPDATENOW paints at once rather than queueing WM_PAINT, and RDW_ALLCHILDREN includes the
  // child windows.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump();
}

// A client pixel as the screen shows it, after a repaint.
COLORREF Sample(HWND window, int x, int y) {
  // The pixel is read from the window's own device context, so it matches what the host painted
  // only while the window is visible and uncovered.
  HDC dc = GetDC(window);
  const COLORREF color = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return color;
}

// Repaints before every sample; checks that read many pixels call Refresh once and then Sample,
// which avoids a repaint per pixel.
COLORREF PixelAt(HWND window, int x, int y) {
  Refresh(window);
  return Sample(window, x, y);
}

// A pixel of a picture as the decoder delivers it.
ui::Color PicturePixel(const ui::Picture& picture, int x, int y) {
  // Looks the picture up as an RT_RCDATA resource, as the host does, and decodes it independently
  // of the host's picture store. A missing resource gives a default colour.
  const std::wstring name = win32::Widen(app::pictures::ResourceName(picture.id));
  HRSRC resource = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10));
  if (resource == nullptr) return {};
  int width = 0;
  int height = 0;
  HBITMAP bitmap = win32::DecodeImage(LockResource(LoadResource(nullptr, resource)),
                                      SizeofResource(nullptr, resource), width, height);
  HDC dc = CreateCompatibleDC(nullptr);
  // The old object is selected back before the DC and the bitmap are deleted, so the bitmap is no
  // longer selected anywhere when it goes.
  HGDIOBJ old = SelectObject(dc, bitmap);
  const COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// The channel differences are summed: 183,183,183 against 150,160,170 gives 33 + 23 + 13 = 69,
// which is over 60, so the two differ.
bool Differ(ui::Color a, ui::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
}

// A form with one of each kind, in a window of its own, shown.
struct Fixture {
  // The form is declared before the host, and the host before the controls, because members are
  // built in declaration order and each needs the ones before it.
  ui::Form form{"Frm_Test"};
  win32::WindowHost host{form, GetModuleHandleW(nullptr)};
  std::vector<std::string> errors;
  std::vector<std::string> events;

  // The controls are added in this order, which is their creation order; the stacking checks in
  // TestPainting rely on the icon coming before the face.
  ui::Control& background = form.Add("imgBackground", ui::Kind::Picture);
  ui::Control& face = form.Add("imgFace", ui::Kind::Picture);
  ui::Control& caption = form.Add("lblCaption", ui::Kind::Label);
  ui::Control& hiddenCover = form.Add("imgHiddenCover", ui::Kind::Picture);
  ui::Control& stretched = form.Add("imgStretched", ui::Kind::Picture);
  ui::Control& local = form.Add("rbLocal", ui::Kind::RadioButton);
  ui::Control& remote = form.Add("rbRemote", ui::Kind::RadioButton);
  ui::Control& panel = form.Add("pnlPanel", ui::Kind::Panel);
  ui::Control& rich = form.Add("rhRich", ui::Kind::RichText);
  ui::Control& button = form.Add("btnSink", ui::Kind::PushButton);

  // Every property is set before host.Create, so the window and its child windows are built from a
  // fully configured model.
  Fixture() {
    form.SetColor({7, 42, 98});
    form.SetClientSize({400, 300});
    form.SetCaption("Host \xED\x85\x8C\xEC\x8A\xA4\xED\x8A\xB8");  // "Host 테스트"
    background.SetPicture(app::pictures::pageIcon);  // 60 x 60
    background.SetBounds({0, 0, 60, 60});
    background.Hide();
    face.SetPicture(app::pictures::buttonFace);  // 97 x 24, grey 1-pixel border
    face.SetBounds({20, 100, 97, 24});
    // The caption strip covers rows 105 to 117 inside the face's rows 100 to 123, which leaves
    // face rows below it that TestMouse clicks on.
    caption.SetBounds({20, 105, 97, 13});
    caption.SetCaption("OK");
    caption.SetAlignment(ui::Align::Center);
    caption.SetCursor(ui::Cursor::Hand);
    caption.onClick = [this](ui::Control&) { events.push_back("caption click"); };
    hiddenCover.SetPicture(app::pictures::logoOrvex);
    // Spans 0..179 by 90..189, over the face and over the ground at 150,95, where TestPainting
    // expects only the ground colour because this picture is hidden.
    hiddenCover.SetBounds({0, 90, 180, 100});
    hiddenCover.Hide();
    stretched.SetPicture(app::pictures::buttonFace);
    stretched.SetStretch(true);
    // 194 x 48 is exactly twice the face's 97 x 24.
    stretched.SetBounds({200, 200, 194, 48});
    local.SetCaption("Local DB");
    local.SetBounds({200, 10, 90, 23});
    local.onClick = [this](ui::Control& c) { events.push_back("radio " + c.Name()); };
    remote.SetCaption("Remote DB");
    remote.SetBounds({295, 10, 95, 23});
    // Both buttons share one handler; it records c.Name(), so the events show which button was
    // clicked.
    remote.onClick = local.onClick;
    panel.SetBounds({200, 40, 190, 60});
    panel.SetBackground({255, 255, 255});
    rich.SetBounds({10, 140, 180, 120});
    rich.SetFont({"Arial", 13, false, ui::kBlack});
    rich.Hide();
    // Hands the focus straight on to the button; TestFocus expects the focus to end up there.
    rich.onFocus = [this](ui::Control&) { form.SetFocus(button); };
    // Beyond the 400 x 300 client area, so it is never seen but can still take the focus.
    button.SetBounds({500, 500, 70, 24});  // outside the client area
    // Set before Create, so that errors raised while the window is built are collected as well.
    form.SetErrorReporter([this](const std::string& text) { errors.push_back(text); });
    // Pictures that fail to load are returned rather than reported, so they are added to the same
    // list.
    const std::vector<std::string> pictureErrors = host.Create(app::pictures::All());
    for (const std::string& e : pictureErrors) errors.push_back(e);
    host.Show(SW_SHOWNORMAL);
    Pump();
  }
  // Gives a null handle for a control that is not a child window, or once the main window is gone.
  HWND Child(const ui::Control& c) { return reinterpret_cast<HWND>(host.NativeHandleOf(const_cast<ui::Control&>(c))); }
};

// Needs no fixture and runs before any window exists.
void TestPicturesDecode() {
  // Each picture the window carries decodes at the size the form expects:
  // baseline and progressive JPEG and 24-bit BMP alike.
  for (const ui::Picture& picture : app::pictures::All()) {
    const std::wstring name = win32::Widen(app::pictures::ResourceName(picture.id));
    HRSRC resource = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10));
    Check(resource != nullptr, picture.id + " is not embedded");
    // Skips the decode after a failed lookup, because the resource handle would be null.
    if (resource == nullptr) continue;
    const void* data = LockResource(LoadResource(nullptr, resource));
    // A decoder exception becomes a failed check, so one bad picture does not end the whole run.
    try {
      int width = 0;
      int height = 0;
      HBITMAP bitmap = win32::DecodeImage(data, SizeofResource(nullptr, resource), width, height);
      Check(width == picture.width && height == picture.height,
            picture.id + " decodes to " + std::to_string(width) + "x" + std::to_string(height));
      DeleteObject(bitmap);
    } catch (const std::exception& e) {
      Check(false, picture.id + ": " + e.what());
    }
  }
}

void TestWindowFrame(Fixture& f) {
  HWND window = f.host.Handle();
  RECT client;
  GetClientRect(window, &client);
  Check(client.right == 400 && client.bottom == 300, "client area is not the form's 400x300");
  f.form.SetClientSize({420, 310});
  GetClientRect(window, &client);
  Check(client.right == 420 && client.bottom == 310, "client area does not follow the form's new size");
  // Restores the original size, because the later tests sample fixed client coordinates.
  f.form.SetClientSize({400, 300});
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  Check((style & WS_THICKFRAME) == 0 && (style & WS_MAXIMIZEBOX) == 0, "window can be resized or maximised");
  Check((style & WS_MINIMIZEBOX) != 0 && (style & WS_SYSMENU) != 0, "window lacks minimise box or system menu");
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  Check(std::wstring(text) == L"Host \uD14C\uC2A4\uD2B8", "caption is not the form's caption in UTF-16");
  // The message is built only when there are errors, and it names the first one.
  Check(f.errors.empty(), f.errors.empty() ? "" : "error reported: " + f.errors.front());
}

void TestPainting(Fixture& f) {
  HWND window = f.host.Handle();
  // 150,50 lies outside every control, so only the form's ground can show there.
  const COLORREF ground = PixelAt(window, 150, 50);
  Check(Near(ground, {7, 42, 98}, 0), "form ground is " + Describe(ground));
  // The hidden picture on top of the face must not show; the face's border does.
  const COLORREF border = PixelAt(window, 20, 100);
  Check(Near(border, {183, 183, 183}, 24), "button face border at 20,100 is " + Describe(border));
  const COLORREF hiddenArea = PixelAt(window, 150, 95);
  Check(Near(hiddenArea, {7, 42, 98}, 0), "a hidden picture is painted: " + Describe(hiddenArea));
  // The label is transparent: the face shows around its text, and its text is dark.
  const COLORREF besideText = PixelAt(window, 25, 110);
  // 25,110 lies inside the centred label but left of its short text, so the face's light interior
  // should show through.
  Check(Near(besideText, {255, 255, 255}, 24), "label background is not transparent: " + Describe(besideText));
  bool darkText = false;
  Refresh(window);
  // Searches a 30 x 13 block around the middle of the label for any pixel with a red value below
  // 100; both loops stop at the first one found.
  for (int x = 55; x < 85 && !darkText; ++x) {
    for (int y = 105; y < 118 && !darkText; ++y) darkText = GetRValue(Sample(window, x, y)) < 100;
  }
  Check(darkText, "label text is not painted over the face");
  // Stretched to twice its size: its grey border reaches every edge of its bounds.
  Refresh(window);
  // These are the midpoints of the left, right, top and bottom edges: 393 = 200 + 194 - 1 and 247
  // = 200 + 48 - 1.
  for (const POINT p : {POINT{200, 224}, POINT{393, 224}, POINT{296, 200}, POINT{296, 247}}) {
    const COLORREF edge = Sample(window, p.x, p.y);
    Check(Near(edge, {183, 183, 183}, 40),
          "stretched picture edge at " + std::to_string(p.x) + "," + std::to_string(p.y) + " is " + Describe(edge));
  }

  // Stacking: the icon, created first, lies below the face until raised.
  const ui::Color faceCorner = PicturePixel(app::pictures::buttonFace, 0, 0);
  const ui::Color iconCorner = PicturePixel(app::pictures::pageIcon, 0, 0);
  // Guards the fixture itself: if the two corners looked alike, the stacking checks below would
  // pass whatever the order.
  Check(Differ(faceCorner, iconCorner), "fixture: icon and face corners look alike");
  // Puts the icon's corner on the face's corner at 20,100.
  f.background.SetBounds({20, 100, 60, 60});
  f.background.Show();
  Check(Near(PixelAt(window, 20, 100), faceCorner, 24), "a picture created earlier covers one created later");
  f.form.BringToFront(f.background);
  Check(Near(PixelAt(window, 20, 100), iconCorner, 24), "the raised picture is not on top");
  f.form.SendToBack(f.background);
  Check(Near(PixelAt(window, 20, 100), faceCorner, 24), "the lowered picture is not below");
  f.background.Hide();
  // 60,150 lay under the icon but below the face, which ends at row 123, so only the ground may
  // remain once the icon is hidden.
  Check(Near(PixelAt(window, 60, 150), {7, 42, 98}, 0), "a hidden picture leaves its pixels behind");
}

// Messages are sent rather than produced with real input, so no mouse is needed; SendMessageW
// returns only after the handlers have run.
void TestMouse(Fixture& f) {
  HWND window = f.host.Handle();
  f.events.clear();
  // 60,110 lies inside the caption strip.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 110));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(60, 110));
  Check(f.events.size() == 1 && f.events[0] == "caption click", "a click on the label does not reach its handler");
  // A double click is one click.
  f.events.clear();
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 110));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(60, 110));
  // The class's CS_DBLCLKS turns the second press into WM_LBUTTONDBLCLK, which the host only
  // captures on, so only the first down-and-up pair counts as a click.
  SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(60, 110));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(60, 110));
  Check(f.events.size() == 1, "a double click ran the click handler " + std::to_string(f.events.size()) + " times");
  Check((GetClassLongPtrW(window, GCL_STYLE) & CS_DBLCLKS) != 0, "the window does not tell double clicks apart");
  // The face around the caption strip takes the mouse but has no handler.
  f.events.clear();
  // 60,121 lies on the face below the caption strip.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 121));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(60, 121));
  Check(f.events.empty(), "a click on the face outside the caption ran a handler");
  // The pointer: a hand over the label, the arrow over the bare form.
  const auto cursorAt = [&](HWND target, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    SetCursorPos(p.x, p.y);
    Pump();
    SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  Check(cursorAt(window, 60, 110) == LoadCursorW(nullptr, IDC_HAND), "the pointer over a hand label is not a hand");
  Check(cursorAt(window, 150, 50) == LoadCursorW(nullptr, IDC_ARROW), "the pointer over the form is not the arrow");
  f.rich.Show();
  Pump();
  // 100,200 lies inside the rich text box at 10..189 by 140..259; the point is converted with the
  // main window's coordinates.
  Check(cursorAt(f.Child(f.rich), 100, 200) == LoadCursorW(nullptr, IDC_ARROW),
        "the pointer over the rich text box is not the arrow");
  f.rich.Hide();
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(60, 110));
  Check(f.form.Hovered() == &f.caption, "moving over the label does not make it hovered");
  SendMessageW(window, WM_MOUSELEAVE, 0, 0);
  Check(f.form.Hovered() == nullptr, "leaving the window keeps a control hovered");
}

// Both buttons are shown explicitly before the visibility check.
void TestRadioButtons(Fixture& f) {
  HWND local = f.Child(f.local);
  HWND remote = f.Child(f.remote);
  Check(local != nullptr && remote != nullptr, "radio buttons have no windows");
  f.local.Show();
  f.remote.Show();
  Pump();
  Check(IsWindowVisible(local) && IsWindowVisible(remote), "shown radio buttons are not visible");
  // The selection reaches the button only through the host's sync, because a plain BS_RADIOBUTTON
  // never checks itself.
  f.form.SelectRadio(f.local);
  Check(SendMessageW(local, BM_GETCHECK, 0, 0) == BST_CHECKED, "model selection not shown on the button");
  f.events.clear();
  // A user's click goes through the model, which unchecks the other one.
  SendMessageW(remote, BM_CLICK, 0, 0);
  Pump();
  Check(f.remote.Checked() && !f.local.Checked(), "a click on a radio button does not select it in the model");
  Check(SendMessageW(remote, BM_GETCHECK, 0, 0) == BST_CHECKED &&
            SendMessageW(local, BM_GETCHECK, 0, 0) == BST_UNCHECKED,
        "buttons do not show the model's selection after a click");
  Check(f.events.size() == 1 && f.events[0] == "radio rbRemote", "the click handler did not run once");
  // Clicking the selected one again changes nothing.
  SendMessageW(remote, BM_CLICK, 0, 0);
  Pump();
  Check(f.events.size() == 1, "clicking the selected radio button ran its handler again");
  // 389,12 lies inside the remote button's bounds (295..389), to the right of its text.
  const COLORREF ground = PixelAt(f.host.Handle(), 389, 12);
  Check(Near(ground, {255, 255, 255}, 0), "radio button ground is not white: " + Describe(ground));
}

void TestRichText(Fixture& f) {
  HWND rich = f.Child(f.rich);
  Check(rich != nullptr, "rich text box has no window");
  // "Ab\r\n한글 x": one CR in the control, a Hangul syllable is one character.
  const std::string text = "Ab\r\n\xED\x95\x9C\xEA\xB8\x80 x";
  f.rich.SetText(text);
  // Offsets count UTF-8 bytes: "Ab\r\n" takes bytes 0-3, each syllable three bytes (4-6 and 7-9),
  // the space byte 10 and "x" byte 11. In the control that becomes A=0, b=1, CR=2, syllables at 3
  // and 4, space at 5 and x at 6: seven characters.
  f.rich.FormatRange(4, 3, {181, 0, 0}, true);  // 한
  f.rich.FormatRange(11, 1, {0, 0, 160}, true);  // x
  // Mirrors the text now instead of waiting for the posted flush message.
  f.host.Flush();
  // The host turns redrawing off and on only for a visible box, which keeps a hidden box hidden
  // while it is filled.
  Check(!IsWindowVisible(rich), "filling a hidden rich text box showed it");
  f.rich.Show();
  Pump();
  Check(IsWindowVisible(rich), "shown rich text box is not visible");
  // GTL_NUMCHARS with code page 1200 counts UTF-16 characters, and GTL_PRECISE asks for the exact
  // count.
  GETTEXTLENGTHEX lengthQuery{GTL_NUMCHARS | GTL_PRECISE, 1200};
  const LRESULT length = SendMessageW(rich, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0);
  Check(length == 7, "control holds " + std::to_string(length) + " characters, not 7");
  // Selects one character and reads the format of that selection.
  const auto formatAt = [&](LONG position) {
    CHARRANGE range{position, position + 1};
    SendMessageW(rich, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    SendMessageW(rich, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
  };
  const CHARFORMAT2W plain = formatAt(0);
  const CHARFORMAT2W hangul = formatAt(3);
  // The second syllable has no run of its own, so it must be black and regular, yet still set in
  // the Hangul face.
  const CHARFORMAT2W afterHangul = formatAt(4);
  const CHARFORMAT2W last = formatAt(6);
  Check(plain.crTextColor == RGB(0, 0, 0) && (plain.dwEffects & CFE_BOLD) == 0, "plain text is not black regular");
  Check(hangul.crTextColor == RGB(181, 0, 0) && (hangul.dwEffects & CFE_BOLD) != 0,
        "formatted Hangul character is " + Describe(hangul.crTextColor));
  Check(afterHangul.crTextColor == RGB(0, 0, 0) && (afterHangul.dwEffects & CFE_BOLD) == 0,
        "format spills over the next character");
  Check(last.crTextColor == RGB(0, 0, 160) && (last.dwEffects & CFE_BOLD) != 0,
        "last character after the line break is " + Describe(last.crTextColor));
  Check(std::wstring(hangul.szFaceName) != std::wstring(plain.szFaceName),
        "Hangul is left in the Latin face, which has no glyphs for it");
  Check(std::wstring(afterHangul.szFaceName) != std::wstring(plain.szFaceName),
        "the second Hangul syllable is left in the Latin face");
  Check(std::wstring(last.szFaceName) == std::wstring(plain.szFaceName), "Latin text after Hangul changed face");
  // The font is 13 pixels high: (13 * 72 + 48) / 96 = 10 points in integer division, and 10 * 20 =
  // 200 twips.
  Check(std::wstring(plain.szFaceName).size() > 0 && plain.yHeight == 200,
        "guidance font is not 10 pt: " + std::to_string(plain.yHeight) + " twips");
  f.rich.SetBackground({239, 239, 239});
  Pump();
  // 180,250 lies inside the box, below its last line of text.
  const COLORREF ground = PixelAt(f.host.Handle(), 180, 250);
  Check(Near(ground, {239, 239, 239}, 0), "rich text ground is " + Describe(ground));
  // The box is read only: a typed key changes nothing.
  SendMessageW(rich, WM_CHAR, L'Z', 0);
  Check(SendMessageW(rich, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0) == 7,
        "typing changed the read-only box");
}

void TestFocus(Fixture& f) {
  HWND rich = f.Child(f.rich);
  HWND button = f.Child(f.button);
  f.rich.Show();
  // The window is brought to the foreground first, so that SetFocus has effect. The box's focus
  // then goes to the host, then to the model and its onFocus handler, and back to the host, which
  // moves it on to the button.
  SetForegroundWindow(f.host.Handle());
  SetFocus(rich);
  Pump();
  Check(GetFocus() == button, "focus stays in the rich text box instead of moving to the button");
  Check(f.form.Focused() == &f.button, "the model does not know the button has the focus");
}

void TestChildOrder(Fixture& f) {
  // Raise the panel over the rich text box, which lies where the panel is.
  f.panel.Show();
  f.rich.SetBounds({200, 40, 190, 60});
  f.form.BringToFront(f.panel);
  Pump();
  // GW_CHILD returns the child at the top of the z-order.
  HWND top = GetWindow(f.host.Handle(), GW_CHILD);
  Check(top == f.Child(f.panel), "the raised panel is not the topmost child window");
  f.form.BringToFront(f.rich);
  Pump();
  Check(GetWindow(f.host.Handle(), GW_CHILD) == f.Child(f.rich), "the raised rich text box is not on top");
  // Child windows cover painted controls.
  f.rich.SetText("");
  // Moved onto the face's corner with a magenta ground; without the child covering it, the face's
  // grey border would show at 22,101.
  f.rich.SetBounds({20, 100, 60, 30});
  f.rich.SetBackground({255, 0, 255});
  Pump();
  const COLORREF over = PixelAt(f.host.Handle(), 22, 101);
  Check(Near(over, {255, 0, 255}, 0), "a painted control shows through a child window: " + Describe(over));
}

void TestMeasure(Fixture& f) {
  // Measuring needs only the host's memory DC, so nothing here is painted.
  const ui::Font arial{"Arial", 12, true, ui::kBlack};
  const ui::Size empty = f.host.Measure(arial, "");
  const ui::Size one = f.host.Measure(arial, "Database");
  const ui::Size two = f.host.Measure(arial, "Database can be installed!");
  Check(empty.width == 0 && empty.height >= 12, "empty text must be 0 wide and one line high");
  Check(one.width > 0 && two.width > one.width && one.height == empty.height, "extents do not grow with the text");
  const ui::Size twoLines = f.host.Measure(arial, "Database can\r\nbe installed!");
  // "\r\n" counts as one line break, so the height is exactly two lines, and the width is that of
  // the wider line, "Database can".
  Check(twoLines.height == 2 * one.height && twoLines.width < two.width && twoLines.width > one.width,
        "a text with a line break is not measured as two lines");
  const ui::Size regular = f.host.Measure({"Arial", 12, false, ui::kBlack}, "Database can be installed!");
  Check(regular.width < two.width, "bold text is not wider than regular");
  // Checks only that a face named in UTF-8 yields a non-zero extent.
  const ui::Size hangul = f.host.Measure({"\xEA\xB5\xB4\xEB\xA6\xBC", 12, true, ui::kBlack}, "\xED\x95\x9C");
  Check(hangul.width > 0 && hangul.height >= 12, "a Hangul face yields no extent");
}

// Runs last because it destroys the window. Close posts WM_CLOSE, and the loop waits up to 200
// rounds of 5 ms for the WM_QUIT that the host posts on WM_DESTROY.
void TestClose(Fixture& f) {
  bool closed = false;
  f.form.onClose = [&closed] { closed = true; };
  f.form.Close();
  MSG msg;
  bool quit = false;
  for (int i = 0; i < 200 && !quit; ++i) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) quit = true;
      DispatchMessageW(&msg);
    }
    if (!quit) Sleep(5);
  }
  Check(closed, "closing did not run the form's close handler");
  Check(quit, "closing did not end the message loop");
  // The host clears its own window handle and the form's host when the window receives
  // WM_NCDESTROY.
  Check(f.host.Handle() == nullptr && f.form.Host() == nullptr, "the form still points at a destroyed window");
}

// A test passes when it added no failures, whatever it printed along the way.
void Run(const char* name, const std::function<void()>& test) {
  currentTest = name;
  const int before = failures;
  test();
  std::printf("%s %s\n", failures == before ? "PASS" : "FAIL", name);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Initialised before any window is created; OleUninitialize runs only after the fixture's block
  // has ended and its host has been destroyed.
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  Run("pictures decode", TestPicturesDecode);
  {
    // The block scope destroys the host, with its DCs and brushes, before the summary is printed.
    Fixture f;
    Run("window frame", [&] { TestWindowFrame(f); });
    Run("painting", [&] { TestPainting(f); });
    Run("mouse", [&] { TestMouse(f); });
    Run("radio buttons", [&] { TestRadioButtons(f); });
    Run("rich text", [&] { TestRichText(f); });
    Run("focus", [&] { TestFocus(f); });
    Run("child order", [&] { TestChildOrder(f); });
    Run("measure", [&] { TestMeasure(f); });
    Run("close", [&] { TestClose(f); });
  }
  std::printf("%d failed\n", failures);
  std::fflush(stdout);
  OleUninitialize();
  return failures;
}
