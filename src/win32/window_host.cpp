#include "win32/window_host.h"

#include <commctrl.h>
#include <richedit.h>
#include <windowsx.h>

#include <algorithm>
#include <cwchar>

#include "ui/rich_text_mirror.h"
#include "win32/services/text.h"

namespace win32 {

namespace {

// The class is named after the window class of the form it hosts.
constexpr wchar_t kWindowClass[] = L"TFrm_Start";
constexpr wchar_t kPanelClass[] = L"CorvaneStartPanel";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = 0;
constexpr UINT kFlushMessage = WM_APP + 1;
constexpr UINT_PTR kSubclassId = 1;
constexpr int kFirstChildId = 100;
// Gulim, the Korean system's own face.
const std::string kHangulFamily = "굴림";

COLORREF ToColorRef(ui::Color c) { return RGB(c.r, c.g, c.b); }

// Font sizes in the model are character heights in pixels at 96 dpi; the
// RichEdit control wants points in twips.
LONG HeightToTwips(int pixels) {
  const int points = (pixels * 72 + 48) / 96;
  return points * 20;
}

// The panel is a bare surface the check library draws its display into;
// its ground colour sits in the window's extra bytes.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtrW(hwnd, 0)));
      FillRect(reinterpret_cast<HDC>(wParam), &rc, brush);
      DeleteObject(brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// The RichEdit control lives in a system DLL; load it by full path so that
// no copy beside the program (on a disc anyone can master) is picked up.
const wchar_t* LoadRichEditClass() {
  static const wchar_t* className = [] () -> const wchar_t* {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring system(folder, length);
    if (LoadLibraryExW((system + L"\\Msftedit.dll").c_str(), nullptr, 0) != nullptr) return MSFTEDIT_CLASS;
    if (LoadLibraryExW((system + L"\\riched20.dll").c_str(), nullptr, 0) != nullptr) return RICHEDIT_CLASSW;
    return nullptr;
  }();
  return className;
}

}  // namespace

WindowHost::WindowHost(ui::Form& form, HINSTANCE instance) : form_(form), instance_(instance) {
  measureDc_ = CreateCompatibleDC(nullptr);
}

WindowHost::~WindowHost() {
  if (form_.Host() == this) form_.SetHost(nullptr);
  if (form_.Measurer() == this) form_.SetMeasurer(nullptr);
  if (window_ != nullptr) DestroyWindow(window_);
  if (backDc_ != nullptr) {
    SelectObject(backDc_, backOldBitmap_);
    DeleteDC(backDc_);
  }
  if (backBitmap_ != nullptr) DeleteObject(backBitmap_);
  if (pictureDc_ != nullptr) DeleteDC(pictureDc_);
  if (measureDc_ != nullptr) DeleteDC(measureDc_);
  for (auto& [color, brush] : brushes_) DeleteObject(brush);
}

std::vector<std::string> WindowHost::Create(const std::vector<ui::Picture>& pictures) {
  std::vector<std::string> failures = pictures_.Load(instance_, pictures);

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance_;
  wc.hIcon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                           GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
  wc.hIconSm = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                             LR_DEFAULTCOLOR));
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);

  WNDCLASSEXW panel{};
  panel.cbSize = sizeof(panel);
  panel.lpfnWndProc = PanelProc;
  panel.cbWndExtra = sizeof(LONG_PTR);
  panel.hInstance = instance_;
  panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  panel.lpszClassName = kPanelClass;
  RegisterClassExW(&panel);

  caption_ = form_.Caption();
  clientSize_ = form_.ClientSize();
  RECT outer{0, 0, clientSize_.width, clientSize_.height};
  AdjustWindowRectEx(&outer, kWindowStyle, FALSE, kWindowExStyle);
  window_ = CreateWindowExW(kWindowExStyle, kWindowClass, Widen(caption_).c_str(), kWindowStyle, 0, 0,
                            outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance_, this);
  if (window_ == nullptr) {
    failures.push_back("The main window cannot be created");
    return failures;
  }

  for (const auto& control : form_.Controls()) {
    if (control->IsChildWindow()) EnsureChild(*control);
  }
  SyncChildOrder();
  form_.SetHost(this);
  form_.SetMeasurer(this);
  return failures;
}

void WindowHost::Show(int showCommand) {
  Flush();
  if (!shown_) {
    RECT outer;
    GetWindowRect(window_, &outer);
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int x = work.left + ((work.right - work.left) - width) / 2;
    const int y = work.top + ((work.bottom - work.top) - height) / 2;
    // A window larger than the work area keeps its caption on screen.
    SetWindowPos(window_, nullptr, std::max<int>(x, work.left), std::max<int>(y, work.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    shown_ = true;
  }
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
}

int WindowHost::RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

void WindowHost::Run(const std::function<void()>& handler) {
  form_.Dispatch(handler);
  // The handler may have changed rich text; show it before the next message
  // (a caller reading the control right after the click sees the new text).
  Flush();
}

// ---------------------------------------------------------------- FormHost

void WindowHost::ControlChanged(ui::Control& control) {
  if (window_ == nullptr) return;
  if (control.IsChildWindow()) {
    SyncChild(EnsureChild(control));
    SyncChildOrder();
    return;
  }
  // Painting from the back buffer makes a whole repaint cheap, and a label's
  // old and new places then never need to be worked out.
  InvalidateRect(window_, nullptr, FALSE);
}

void WindowHost::FormChanged() {
  if (window_ == nullptr) return;
  if (form_.Caption() != caption_) {
    caption_ = form_.Caption();
    SetWindowTextW(window_, Widen(caption_).c_str());
  }
  if (!(form_.ClientSize() == clientSize_)) {
    clientSize_ = form_.ClientSize();
    ApplyClientSize();
  }
  InvalidateRect(window_, nullptr, FALSE);
}

void WindowHost::ApplyClientSize() {
  RECT outer{0, 0, clientSize_.width, clientSize_.height};
  AdjustWindowRectEx(&outer, kWindowStyle, FALSE, kWindowExStyle);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::uintptr_t WindowHost::NativeHandleOf(ui::Control& control) {
  if (window_ == nullptr || !control.IsChildWindow()) return 0;
  return reinterpret_cast<std::uintptr_t>(EnsureChild(control).hwnd);
}

void WindowHost::FocusMoved(ui::Control& control) {
  if (window_ == nullptr) return;
  if (!control.IsChildWindow()) {
    SetFocus(window_);
    return;
  }
  Child& child = EnsureChild(control);
  lastFocus_ = child.hwnd;
  if (GetFocus() != child.hwnd) SetFocus(child.hwnd);
}

void WindowHost::CloseRequested() {
  if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
}

ui::Size WindowHost::Measure(const ui::Font& font, const std::string& text) {
  HGDIOBJ old = SelectObject(measureDc_, fonts_.Get(font));
  TEXTMETRICW metrics{};
  GetTextMetricsW(measureDc_, &metrics);
  // A label breaks its text at line breaks only (as it is painted), so the
  // extent is that of the widest line by the number of lines; an empty text
  // is still one line high.
  ui::Size size{0, 0};
  const std::wstring wide = Widen(text);
  std::size_t lineStart = 0;
  while (true) {
    std::size_t lineEnd = wide.find_first_of(L"\r\n", lineStart);
    const std::size_t length = (lineEnd == std::wstring::npos ? wide.size() : lineEnd) - lineStart;
    if (length > 0) {
      SIZE extent{};
      GetTextExtentPoint32W(measureDc_, wide.c_str() + lineStart, static_cast<int>(length), &extent);
      size.width = std::max<int>(size.width, extent.cx);
    }
    size.height += metrics.tmHeight;
    if (lineEnd == std::wstring::npos) break;
    if (wide[lineEnd] == L'\r' && lineEnd + 1 < wide.size() && wide[lineEnd + 1] == L'\n') ++lineEnd;
    lineStart = lineEnd + 1;
  }
  SelectObject(measureDc_, old);
  return size;
}

// ------------------------------------------------------------ child windows

WindowHost::Child& WindowHost::EnsureChild(ui::Control& control) {
  for (auto& child : children_) {
    if (child->control == &control) return *child;
  }
  auto child = std::make_unique<Child>();
  child->control = &control;
  const ui::Rect& b = control.Bounds();
  const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstChildId + children_.size()));
  const DWORD common = WS_CHILD | WS_CLIPSIBLINGS;
  HWND hwnd = nullptr;
  switch (control.GetKind()) {
    case ui::Kind::RichText: {
      const wchar_t* className = LoadRichEditClass();
      // Read-only, no border, no scroll bars; without a horizontal scroll
      // style the lines wrap at the control's width.
      const DWORD style = common | WS_TABSTOP | ES_MULTILINE | ES_READONLY;
      hwnd = CreateWindowExW(0, className != nullptr ? className : L"EDIT", L"", style, b.left, b.top, b.width,
                             b.height, window_, id, instance_, nullptr);
      child->plainEdit = className == nullptr;
      if (hwnd != nullptr && className != nullptr) {
        SendMessageW(hwnd, EM_SETTARGETDEVICE, 0, 0);
        SendMessageW(hwnd, EM_SETEVENTMASK, 0, 0);
        SendMessageW(hwnd, EM_HIDESELECTION, TRUE, 0);
      }
      break;
    }
    case ui::Kind::Panel:
      hwnd = CreateWindowExW(0, kPanelClass, L"", common | WS_CLIPCHILDREN, b.left, b.top, b.width, b.height,
                             window_, id, instance_, nullptr);
      break;
    case ui::Kind::RadioButton:
      // Not an automatic radio button: the model owns the check state.
      hwnd = CreateWindowExW(0, L"BUTTON", Widen(control.Caption()).c_str(),
                             common | WS_TABSTOP | BS_RADIOBUTTON, b.left, b.top, b.width, b.height, window_, id,
                             instance_, nullptr);
      break;
    case ui::Kind::PushButton:
    default:
      hwnd = CreateWindowExW(0, L"BUTTON", Widen(control.Caption()).c_str(), common | WS_TABSTOP | BS_PUSHBUTTON,
                             b.left, b.top, b.width, b.height, window_, id, instance_, nullptr);
      break;
  }
  child->hwnd = hwnd;
  if (hwnd != nullptr) SetWindowSubclass(hwnd, ChildProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  children_.push_back(std::move(child));
  Child& created = *children_.back();
  SyncChild(created);
  return created;
}

WindowHost::Child* WindowHost::ChildOf(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  for (auto& child : children_) {
    if (child->hwnd == hwnd) return child.get();
  }
  return nullptr;
}

void WindowHost::SyncChild(Child& child) {
  if (child.hwnd == nullptr) return;
  const ui::Control& c = *child.control;
  const bool first = !child.synced;
  child.synced = true;

  if (first || !(c.Bounds() == child.bounds)) {
    child.bounds = c.Bounds();
    SetWindowPos(child.hwnd, nullptr, child.bounds.left, child.bounds.top, child.bounds.width, child.bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const bool fontChanged = first || !(c.GetFont() == child.font);
  if (fontChanged) {
    child.font = c.GetFont();
    if (c.GetKind() == ui::Kind::RadioButton || c.GetKind() == ui::Kind::PushButton) {
      SendMessageW(child.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(child.font)), TRUE);
    }
  }
  const bool backgroundChanged = first || !(c.Background() == child.background);
  child.background = c.Background();

  switch (c.GetKind()) {
    case ui::Kind::RichText:
      if (backgroundChanged && !child.plainEdit) {
        SendMessageW(child.hwnd, EM_SETBKGNDCOLOR, 0, ToColorRef(child.background));
      }
      if (fontChanged || c.Text() != child.text || c.Formats() != child.formats ||
          !(c.DefaultFormat() == child.defaultFormat)) {
        // Mirrored once the handler that changes it is done: a page fill
        // formats the text phrase by phrase.
        child.textPending = true;
        if (!flushPosted_) flushPosted_ = PostMessageW(window_, kFlushMessage, 0, 0) != FALSE;
      }
      break;
    case ui::Kind::Panel:
      if (backgroundChanged) {
        SetWindowLongPtrW(child.hwnd, 0, static_cast<LONG_PTR>(ToColorRef(child.background)));
        InvalidateRect(child.hwnd, nullptr, TRUE);
      }
      break;
    case ui::Kind::RadioButton:
    case ui::Kind::PushButton:
    default:
      if (first || c.Caption() != child.caption) {
        child.caption = c.Caption();
        SetWindowTextW(child.hwnd, Widen(child.caption).c_str());
      }
      if (c.GetKind() == ui::Kind::RadioButton && (first || c.Checked() != child.checked)) {
        child.checked = c.Checked();
        SendMessageW(child.hwnd, BM_SETCHECK, child.checked ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      if (!first && (backgroundChanged || fontChanged)) InvalidateRect(child.hwnd, nullptr, TRUE);
      break;
  }

  if (first || c.Visible() != child.visible) {
    child.visible = c.Visible();
    ShowWindow(child.hwnd, child.visible ? SW_SHOWNA : SW_HIDE);
  }
}

void WindowHost::SyncChildOrder() {
  const std::vector<ui::Control*>& order = form_.ChildOrder();
  if (order == childOrder_) return;
  childOrder_ = order;
  // Each one put on top in turn, bottom first, leaves the last on top.
  for (ui::Control* control : order) {
    Child& child = EnsureChild(*control);
    if (child.hwnd != nullptr) {
      SetWindowPos(child.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

void WindowHost::Flush() {
  for (auto& child : children_) {
    if (child->textPending) MirrorRichText(*child);
  }
}

void WindowHost::MirrorRichText(Child& child) {
  child.textPending = false;
  const ui::Control& c = *child.control;
  child.text = c.Text();
  child.formats = c.Formats();
  child.defaultFormat = c.DefaultFormat();
  const ui::MirroredRichText mirrored = ui::MirrorRichText(child.text, child.formats, child.defaultFormat);
  const std::wstring text(mirrored.text.begin(), mirrored.text.end());
  HWND hwnd = child.hwnd;
  if (child.plainEdit) {
    // Without a RichEdit control the text at least can be read.
    SetWindowTextW(hwnd, Widen(child.text).c_str());
    return;
  }

  // Turning redrawing back on also makes a window visible, so a hidden box
  // is filled without touching it.
  const bool visible = IsWindowVisible(hwnd) != FALSE;
  if (visible) SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
  CHARFORMAT2W base{};
  base.cbSize = sizeof(base);
  base.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_CHARSET;
  // Any character set, so that Hangul in a Latin face comes from a linked font.
  base.bCharSet = DEFAULT_CHARSET;
  const std::wstring face = fonts_.FaceFor(child.font.family);
  wcsncpy(base.szFaceName, face.c_str(), LF_FACESIZE - 1);
  base.yHeight = HeightToTwips(child.font.height);
  base.crTextColor = ToColorRef(child.defaultFormat.color);
  base.dwEffects = child.defaultFormat.bold ? CFE_BOLD : 0;
  SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&base));

  SETTEXTEX settings{ST_DEFAULT, 1200 /* UTF-16 */};
  SendMessageW(hwnd, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&settings), reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&base));

  for (const ui::RichTextRun& run : mirrored.runs) {
    if (run.format == child.defaultFormat) continue;
    CHARRANGE range{static_cast<LONG>(run.start), static_cast<LONG>(run.start + run.length)};
    SendMessageW(hwnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2W format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR | CFM_BOLD;
    format.crTextColor = ToColorRef(run.format.color);
    format.dwEffects = run.format.bold ? CFE_BOLD : 0;
    SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  }
  // The system's RichEdit picks a Hangul face for Hangul by itself; not
  // every RichEdit does, so the host names one.
  const std::vector<std::pair<std::size_t, std::size_t>> eastAsian = ui::EastAsianStretches(mirrored.text);
  if (!eastAsian.empty()) {
    CHARFORMAT2W hangul{};
    hangul.cbSize = sizeof(hangul);
    hangul.dwMask = CFM_FACE | CFM_CHARSET;
    hangul.bCharSet = HANGEUL_CHARSET;
    wcsncpy(hangul.szFaceName, fonts_.FaceFor(kHangulFamily).c_str(), LF_FACESIZE - 1);
    for (const auto& [start, length] : eastAsian) {
      CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(start + length)};
      SendMessageW(hwnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
      SendMessageW(hwnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&hangul));
    }
  }
  // No selection and the top of the text in view: the box is read, never edited.
  CHARRANGE none{0, 0};
  SendMessageW(hwnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&none));
  SendMessageW(hwnd, EM_HIDESELECTION, TRUE, 0);
  SendMessageW(hwnd, WM_VSCROLL, SB_TOP, 0);
  if (visible) {
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
  }
}

// ------------------------------------------------------------------ painting

HBRUSH WindowHost::BrushOf(ui::Color color) {
  const COLORREF ref = ToColorRef(color);
  auto it = brushes_.find(ref);
  if (it != brushes_.end()) return it->second;
  HBRUSH brush = CreateSolidBrush(ref);
  brushes_.emplace(ref, brush);
  return brush;
}

void WindowHost::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window_, &ps);
  RECT client;
  GetClientRect(window_, &client);
  const ui::Size size{client.right, client.bottom};
  if (size.width > 0 && size.height > 0) {
    if (backDc_ == nullptr) {
      backDc_ = CreateCompatibleDC(dc);
      pictureDc_ = CreateCompatibleDC(dc);
    }
    if (backBitmap_ == nullptr || !(size == backSize_)) {
      HBITMAP bitmap = CreateCompatibleBitmap(dc, size.width, size.height);
      HGDIOBJ old = SelectObject(backDc_, bitmap);
      if (backBitmap_ == nullptr) {
        backOldBitmap_ = old;
      } else {
        DeleteObject(backBitmap_);
      }
      backBitmap_ = bitmap;
      backSize_ = size;
    }
    // Only what needs painting is drawn, and copied once, so labels over
    // pictures never flicker.
    const RECT& dirty = ps.rcPaint;
    SaveDC(backDc_);
    IntersectClipRect(backDc_, dirty.left, dirty.top, dirty.right, dirty.bottom);
    FillRect(backDc_, &dirty, BrushOf(form_.GetColor()));
    SetBkMode(backDc_, TRANSPARENT);
    for (const ui::Control* control : form_.PaintedOrder()) {
      if (!control->Visible()) continue;
      if (control->GetKind() == ui::Kind::Picture) {
        PaintPicture(backDc_, *control);
      } else {
        PaintLabel(backDc_, *control);
      }
    }
    RestoreDC(backDc_, -1);
    BitBlt(dc, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, backDc_, dirty.left,
           dirty.top, SRCCOPY);
  }
  EndPaint(window_, &ps);
}

void WindowHost::PaintPicture(HDC dc, const ui::Control& control) {
  const PictureStore::Bitmap* bitmap = pictures_.Find(control.GetPicture().id);
  const ui::Rect& b = control.Bounds();
  if (bitmap == nullptr || b.width <= 0 || b.height <= 0) return;
  HGDIOBJ old = SelectObject(pictureDc_, bitmap->handle);
  if (control.Stretch()) {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, b.left, b.top, b.width, b.height, pictureDc_, 0, 0, bitmap->width, bitmap->height, SRCCOPY);
  } else {
    // Unscaled from the top-left corner, cut off at the control's edges.
    BitBlt(dc, b.left, b.top, std::min(b.width, bitmap->width), std::min(b.height, bitmap->height), pictureDc_, 0,
           0, SRCCOPY);
  }
  SelectObject(pictureDc_, old);
}

void WindowHost::PaintLabel(HDC dc, const ui::Control& control) {
  if (control.Caption().empty()) return;
  const ui::Rect& b = control.Bounds();
  if (b.width <= 0 || b.height <= 0) return;
  const std::wstring text = Widen(control.Caption());
  RECT rect{b.left, b.top, b.left + b.width, b.top + b.height};
  HGDIOBJ old = SelectObject(dc, fonts_.Get(control.GetFont()));
  SetTextColor(dc, ToColorRef(control.GetFont().color));
  UINT flags = DT_NOPREFIX | DT_TOP | DT_EXPANDTABS;
  flags |= control.Alignment() == ui::Align::Center ? DT_CENTER : DT_LEFT;
  // Without word wrap a label still breaks at the line breaks in its text.
  if (control.WordWrap()) flags |= DT_WORDBREAK;
  // Without DT_NOCLIP the text is cut off at the label's edges.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, flags);
  SelectObject(dc, old);
}

HCURSOR WindowHost::CursorOf(const ui::Control* control) const {
  if (control != nullptr && control->GetCursor() == ui::Cursor::Hand) return LoadCursorW(nullptr, IDC_HAND);
  return LoadCursorW(nullptr, IDC_ARROW);
}

// ------------------------------------------------------------------- focus

void WindowHost::FocusFirstChild() {
  if (lastFocus_ != nullptr && IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_)) {
    SetFocus(lastFocus_);
    return;
  }
  // The first visible control that takes the keyboard focus, in creation
  // order, as a freshly activated form does.
  for (const auto& control : form_.Controls()) {
    const ui::Kind kind = control->GetKind();
    if (kind != ui::Kind::RichText && kind != ui::Kind::PushButton && kind != ui::Kind::RadioButton) continue;
    if (!control->Visible()) continue;
    Child& child = EnsureChild(*control);
    if (child.hwnd != nullptr) {
      SetFocus(child.hwnd);
      return;
    }
  }
}

// ------------------------------------------------------------ window procs

LRESULT CALLBACK WindowHost::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowHost* host = nullptr;
  if (message == WM_NCCREATE) {
    host = static_cast<WindowHost*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    host->window_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
  } else {
    host = reinterpret_cast<WindowHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }
  if (host == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return host->HandleMessage(message, wParam, lParam);
}

LRESULT WindowHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE: {
      if (!trackingMouse_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
        trackingMouse_ = TrackMouseEvent(&track) != FALSE;
      }
      const int x = GET_X_LPARAM(lParam);
      const int y = GET_Y_LPARAM(lParam);
      Run([&] { form_.MouseMove(x, y); });
      return 0;
    }
    case WM_MOUSELEAVE:
      trackingMouse_ = false;
      Run([&] { form_.MouseLeftWindow(); });
      return 0;
    case WM_LBUTTONDOWN: {
      // Held until release, so that the release reaches the same form even
      // outside the window; the model decides whether it was a click.
      SetCapture(window_);
      const int x = GET_X_LPARAM(lParam);
      const int y = GET_Y_LPARAM(lParam);
      Run([&] { form_.MouseDown(x, y); });
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      // The second press of a double click is no new press: a double click
      // clicks once, so an installer is never started twice by it.
      SetCapture(window_);
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() == window_) ReleaseCapture();
      const int x = GET_X_LPARAM(lParam);
      const int y = GET_Y_LPARAM(lParam);
      Run([&] { form_.MouseUp(x, y); });
      return 0;
    }
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
        POINT pt;
        GetCursorPos(&pt);
        ScreenToClient(window_, &pt);
        SetCursor(CursorOf(form_.HitTest(pt.x, pt.y)));
        return TRUE;
      }
      break;
    case WM_COMMAND: {
      Child* child = ChildOf(reinterpret_cast<HWND>(lParam));
      if (child == nullptr || HIWORD(wParam) != BN_CLICKED) break;
      ui::Control& control = *child->control;
      if (control.GetKind() == ui::Kind::RadioButton) {
        Run([&] { form_.SelectRadio(control); });
      } else if (control.GetKind() == ui::Kind::PushButton && control.onClick) {
        ui::Control::Handler handler = control.onClick;
        Run([&] { handler(control); });
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      Child* child = ChildOf(reinterpret_cast<HWND>(lParam));
      if (child == nullptr || child->control->GetKind() != ui::Kind::RadioButton) break;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, ToColorRef(child->control->GetFont().color));
      SetBkColor(dc, ToColorRef(child->control->Background()));
      return reinterpret_cast<LRESULT>(BrushOf(child->control->Background()));
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus) && ChildOf(focus) != nullptr) lastFocus_ = focus;
        return 0;
      }
      break;
    case WM_SETFOCUS:
      FocusFirstChild();
      return 0;
    case kFlushMessage:
      flushPosted_ = false;
      Flush();
      return 0;
    case WM_CLOSE:
      Run([&] {
        if (form_.onClose) {
          std::function<void()> handler = form_.onClose;
          handler();
        }
      });
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY: {
      // The model outlives the window: it must not reach a dead one.
      HWND hwnd = window_;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      window_ = nullptr;
      children_.clear();
      childOrder_.clear();
      if (form_.Host() == this) form_.SetHost(nullptr);
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK WindowHost::ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR hostData) {
  auto* host = reinterpret_cast<WindowHost*>(hostData);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, ChildProc, kSubclassId);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  Child* child = host->ChildOf(hwnd);
  if (child == nullptr) return DefSubclassProc(hwnd, message, wParam, lParam);
  return host->HandleChildMessage(*child, message, wParam, lParam);
}

LRESULT WindowHost::HandleChildMessage(Child& child, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND hwnd = child.hwnd;
  switch (message) {
    case WM_SETCURSOR:
      // The guidance text is read, not edited: never the text cursor.
      if (child.control->GetKind() == ui::Kind::RichText && LOWORD(lParam) == HTCLIENT) {
        SetCursor(CursorOf(child.control));
        return TRUE;
      }
      break;
    case WM_SETFOCUS: {
      const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
      lastFocus_ = hwnd;
      ui::Control& control = *child.control;
      // The model may move the focus on at once (the guidance box hands it
      // to the unseen button), so this comes after the control has it.
      Run([&] { form_.FocusReceived(control); });
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace win32
