// CV_DBInstallCheck.dll: checks whether this computer can take a database
// engine, and shows what it checked in a display that lives inside a window
// of the calling program. The rules themselves are in check_rules.h.
#include <windows.h>

#include <cstring>
#include <string>

#include "check_rules.h"
#include "child_display.h"
#include "system_facts.h"

namespace {

using checklib::CheckItem;
using checklib::CheckReport;
using checklib::MachineFacts;
using checklib::Verdict;

// Keeps the check library's state between its three exported calls and paints that state into a
// child display. GetDBInstallCheck picks the English or Korean texts, clears the checked flag and
// shows the display in the caller's window. GetDBCheckProcess reads the machine facts, evaluates
// them for the requested kind, stores a short answer and repaints. HideDBInstallCheck hides the
// display. PaintCheck reads g_state on every paint, so the drawing always follows whatever the
// last call left there; before any check, the requirement and result cells show before-check texts
// and hollow grey marks.
struct Texts {
  const wchar_t* title;
  const wchar_t* headItem;
  const wchar_t* headRequirement;
  const wchar_t* headResult;
  const wchar_t* items[checklib::kItemCount];
  const wchar_t* osBeforeCheck;
  const wchar_t* osLocalDb;
  const wchar_t* osExpress;
  const wchar_t* osUnknownKind;
  const wchar_t* bitnessRequirement;
  const wchar_t* memoryRequirement;
  const wchar_t* diskRequirement;
  const wchar_t* adminRequirement;
  const wchar_t* bits64;
  const wchar_t* bits32;
  const wchar_t* yes;
  const wchar_t* no;
  const wchar_t* beforeCheck;
  const wchar_t* kindLocalDb;
  const wchar_t* kindExpress;
  const wchar_t* kindUnknown;
  const wchar_t* can;
  const wchar_t* cannot;
  const wchar_t* faceName;
};

// Aggregate initialisation is positional, so entries must stay in Texts field order, and items
// must follow CheckItem order; a new field needs an entry at the same place in both tables.
const Texts kEnglish = {
    L"Installation environment check",
    L"Item",
    L"Requirement",
    L"Result",
    {L"Windows version", L"System type", L"Memory", L"Free disk space", L"Administrator rights"},
    L"LocalDB: 7 or later\nExpress: XP SP3 or later",
    L"Windows 7 (6.1) or later",
    L"Windows XP SP3 (5.1) or later",
    L"Unknown database kind",
    L"32-bit or 64-bit",
    L"1 GB or more",
    L"4 GB or more on the Windows drive",
    L"Required",
    L"64-bit",
    L"32-bit",
    L"Yes",
    L"No",
    L"Press \"Env. Check\" to check this computer.",
    L"SQL Server LocalDB",
    L"SQL Server Express",
    L"Database kind",
    L"can be installed.",
    L"cannot be installed.",
    L"Tahoma",
};

// Some texts carry a line break because DrawCell word-wraps and a 32-pixel row leaves room for two
// lines.
const Texts kKorean = {
    L"설치 환경 검사",
    L"항목",
    L"요구 사항",
    L"결과",
    {L"Windows 버전", L"시스템 종류", L"메모리", L"디스크 여유 공간", L"관리자 권한"},
    L"LocalDB: 7 이상\nExpress: XP SP3 이상",
    L"Windows 7 (6.1) 이상",
    L"Windows XP SP3 (5.1) 이상",
    L"알 수 없는 데이터베이스 종류",
    L"32비트 또는 64비트",
    L"1 GB 이상",
    L"Windows 드라이브에\n4 GB 이상",
    L"필요",
    L"64비트",
    L"32비트",
    L"예",
    L"아니요",
    L"\"환경검사\" 버튼을 눌러 이 컴퓨터를 검사하세요.",
    L"SQL Server LocalDB",
    L"SQL Server Express",
    L"데이터베이스 종류",
    L"설치할 수 있습니다.",
    L"설치할 수 없습니다.",
    L"굴림",
};

// The checked flag decides whether painting reads facts and report at all; answer is the buffer
// whose address GetDBCheckProcess hands to the caller.
struct State {
  const Texts* texts = &kEnglish;
  bool checked = false;
  MachineFacts facts;
  CheckReport report;
  // Holds at most 63 characters plus the terminator; zero-filled, so an answer read before any
  // check is empty.
  char answer[64] = {};
};

State g_state;

// Copies each char to a wchar_t one for one, which is right only for ASCII input such as
// std::to_string and FormatGigabytes produce.
std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Before a check there is one text listing both kinds' needs; afterwards the kind of the last
// check chooses, and any kind other than 1 or 2 gets the unknown-kind text.
const wchar_t* OsRequirement(const Texts& t) {
  if (!g_state.checked) return t.osBeforeCheck;
  switch (g_state.report.kind) {
    case static_cast<int>(checklib::DatabaseKind::LocalDb):
      return t.osLocalDb;
    case static_cast<int>(checklib::DatabaseKind::SqlExpress):
      return t.osExpress;
    default:
      return t.osUnknownKind;
  }
}

// Returns empty before a check so the result column stays blank; afterwards it formats the stored
// facts, e.g. 5.5 GiB free on C gives "5.5 GB (C:)".
std::wstring Outcome(const Texts& t, CheckItem item) {
  if (!g_state.checked) return L"";
  const MachineFacts& f = g_state.facts;
  switch (item) {
    case CheckItem::OsVersion:
      return Widen(checklib::FormatWindowsVersion(f));
    case CheckItem::Bitness:
      return f.is64BitWindows ? t.bits64 : t.bits32;
    case CheckItem::Memory:
      return Widen(checklib::FormatGigabytes(f.physicalMemoryBytes));
    case CheckItem::FreeDisk:
      return Widen(checklib::FormatGigabytes(f.systemDriveFreeBytes) + " (" + f.systemDriveLetter + ":)");
    case CheckItem::AdminRights:
      return f.isAdministrator ? t.yes : t.no;
  }
  return L"";
}

// Green for pass, red for fail, blue for info (only the bitness row); NotChecked falls through to
// grey, which the paint uses as an outline only.
COLORREF MarkColour(Verdict v) {
  switch (v) {
    case Verdict::Pass:
      return RGB(0, 150, 60);
    case Verdict::Fail:
      return RGB(220, 0, 0);
    case Verdict::Info:
      return RGB(0, 90, 200);
    case Verdict::NotChecked:
      break;
  }
  return RGB(170, 170, 170);
}

// Text in a cell, vertically centred; the cell may hold two lines.
void DrawCell(HDC dc, const std::wstring& text, RECT cell) {
  // DT_CALCRECT on a copy only measures and draws nothing; the real draw then starts half the
  // spare height down, e.g. a 16-pixel line in a 32-pixel row starts 8 pixels below the cell top.
  RECT measure = cell;
  DrawTextW(dc, text.c_str(), -1, &measure, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  const int textHeight = measure.bottom - measure.top;
  RECT place = cell;
  place.top = cell.top + ((cell.bottom - cell.top) - textHeight) / 2;
  DrawTextW(dc, text.c_str(), -1, &place, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// A negative height asks GDI for the character height in pixels rather than the cell height.
HFONT MakeFont(const Texts& t, int height, bool bold) {
  return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, t.faceName);
}

void PaintCheck(HDC dc, const RECT& client) {
  const Texts& t = *g_state.texts;
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &client, white);
  DeleteObject(white);

  HPEN border = CreatePen(PS_SOLID, 1, RGB(183, 183, 183));
  HGDIOBJ oldPen = SelectObject(dc, border);
  // The old pen and brush are kept for restoring at the end; the null brush makes Rectangle draw
  // only the border over the white fill.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, client.left, client.top, client.right, client.bottom);

  HFONT titleFont = MakeFont(t, 16, true);
  HFONT bodyFont = MakeFont(t, 13, false);
  HFONT boldFont = MakeFont(t, 13, true);
  // The old font is restored before the three fonts are deleted, since a GDI object must not be
  // deleted while selected.
  HGDIOBJ oldFont = SelectObject(dc, titleFont);
  SetBkMode(dc, TRANSPARENT);

  // Fixed pixel layout: columns at 10, 160 and 346, header from 40 to 62, five 32-pixel rows from
  // 62 to 222, summary from 230 down to 6 above the bottom.
  const int left = 10;
  const int right = client.right - 10;
  const int colRequirement = 160;
  const int colResult = 346;

  SetTextColor(dc, RGB(0, 0, 128));
  RECT title{left + 6, 10, right, 34};
  DrawCell(dc, t.title, title);

  RECT head{left, 40, right, 62};
  HBRUSH headGround = CreateSolidBrush(RGB(236, 240, 246));
  FillRect(dc, &head, headGround);
  DeleteObject(headGround);
  SelectObject(dc, boldFont);
  SetTextColor(dc, RGB(60, 60, 60));
  DrawCell(dc, t.headItem, RECT{left + 6, head.top, colRequirement - 4, head.bottom});
  DrawCell(dc, t.headRequirement, RECT{colRequirement, head.top, colResult - 6, head.bottom});
  DrawCell(dc, t.headResult, RECT{colResult, head.top, right, head.bottom});

  HPEN rule = CreatePen(PS_SOLID, 1, RGB(222, 222, 222));
  SelectObject(dc, rule);
  SelectObject(dc, bodyFont);
  const int rowHeight = 32;
  for (int i = 0; i < checklib::kItemCount; ++i) {
    const auto item = static_cast<CheckItem>(i);
    const int top = head.bottom + i * rowHeight;
    const int bottom = top + rowHeight;
    SetTextColor(dc, RGB(0, 0, 0));
    DrawCell(dc, t.items[i], RECT{left + 6, top, colRequirement - 4, bottom});

    // The initial value is only a default; the switch sets a text for every CheckItem.
    const wchar_t* requirement = t.adminRequirement;
    switch (item) {
      case CheckItem::OsVersion: requirement = OsRequirement(t); break;
      case CheckItem::Bitness: requirement = t.bitnessRequirement; break;
      case CheckItem::Memory: requirement = t.memoryRequirement; break;
      case CheckItem::FreeDisk: requirement = t.diskRequirement; break;
      case CheckItem::AdminRights: requirement = t.adminRequirement; break;
    }
    SetTextColor(dc, RGB(70, 70, 70));
    DrawCell(dc, requirement, RECT{colRequirement, top, colResult - 6, bottom});

    // Row index i doubles as the verdict index, matching the order in which Evaluate fills
    // verdicts.
    const Verdict verdict = g_state.checked ? g_state.report.verdicts[i] : Verdict::NotChecked;
    const int cy = (top + bottom) / 2;
    HPEN markPen = CreatePen(PS_SOLID, 1, MarkColour(verdict));
    // No brush for NotChecked, so the circle stays hollow.
    HBRUSH markBrush = verdict == Verdict::NotChecked ? nullptr : CreateSolidBrush(MarkColour(verdict));
    SelectObject(dc, markPen);
    SelectObject(dc, markBrush != nullptr ? static_cast<HGDIOBJ>(markBrush) : GetStockObject(NULL_BRUSH));
    Ellipse(dc, colResult, cy - 6, colResult + 12, cy + 6);
    // The rule pen and null brush go back in before the mark pen and brush are deleted; the rule
    // pen then draws the row separator.
    SelectObject(dc, rule);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    DeleteObject(markPen);
    if (markBrush != nullptr) DeleteObject(markBrush);
    SetTextColor(dc, verdict == Verdict::Fail ? RGB(200, 0, 0) : RGB(0, 0, 0));
    DrawCell(dc, Outcome(t, item), RECT{colResult + 18, top, right, bottom});

    // Drawn at bottom - 1 so the line stays inside its own row.
    MoveToEx(dc, left, bottom - 1, nullptr);
    LineTo(dc, right, bottom - 1);
  }

  const int summaryTop = head.bottom + checklib::kItemCount * rowHeight + 8;
  RECT summary{left + 6, summaryTop, right, client.bottom - 6};
  SelectObject(dc, boldFont);
  if (!g_state.checked) {
    SetTextColor(dc, RGB(90, 90, 90));
    DrawCell(dc, t.beforeCheck, summary);
  } else {
    std::wstring line;
    switch (g_state.report.kind) {
      case static_cast<int>(checklib::DatabaseKind::LocalDb): line = t.kindLocalDb; break;
      case static_cast<int>(checklib::DatabaseKind::SqlExpress): line = t.kindExpress; break;
      // An unknown kind shows the label with its number, e.g. "Database kind 7: cannot be
      // installed.", since Evaluate never allows an unknown kind.
      default: line = std::wstring(t.kindUnknown) + L" " + Widen(std::to_string(g_state.report.kind)); break;
    }
    line += L": ";
    line += g_state.report.canInstall ? t.can : t.cannot;
    SetTextColor(dc, g_state.report.canInstall ? RGB(0, 0, 255) : RGB(255, 0, 0));
    DrawCell(dc, line, summary);
  }

  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(titleFont);
  DeleteObject(bodyFont);
  DeleteObject(boldFont);
  DeleteObject(border);
  DeleteObject(rule);
}

// Built at library load with its window class name and PaintCheck as the paint callback.
checklib::ChildDisplay g_display(L"CV_DBInstallCheckDisplay", &PaintCheck);

}  // namespace

// Nothing may unwind out of these functions into the calling program, which
// knows nothing of C++ exceptions: a failure inside refuses the database
// rather than reporting success.
extern "C" {

void __stdcall GetDBInstallCheck(HWND parent, const char* language) {
  try {
    // The match is exact and case-sensitive; a null pointer or any other string gives English.
    g_state.texts = (language != nullptr && std::strcmp(language, "KOREAN") == 0) ? &kKorean : &kEnglish;
    // Every visit of the check page starts with empty outcomes, like the
    // caller's own result line.
    g_state.checked = false;
    g_display.Show(parent);
  } catch (...) {
  }
}

const char* __stdcall GetDBCheckProcess(int kind) {
  try {
    // Facts and report are stored and checked is set before Refresh, so the repaint shows the new
    // results.
    g_state.facts = checklib::ReadMachineFacts();
    g_state.report = checklib::Evaluate(kind, g_state.facts);
    g_state.checked = true;
    const std::string answer = checklib::FormatAnswer(g_state.facts, g_state.report.canInstall);
    // Truncates to 63 characters; a normal answer such as "10.0:1" is six.
    const size_t length =
        answer.size() < sizeof(g_state.answer) - 1 ? answer.size() : sizeof(g_state.answer) - 1;
    std::memcpy(g_state.answer, answer.data(), length);
    g_state.answer[length] = '\0';
    g_display.Refresh();
  } catch (...) {
    // No answer with two fields: the caller treats it as "cannot install".
    g_state.answer[0] = '\0';
  }
  // Always the same buffer, so the text the caller got is overwritten by its next call.
  return g_state.answer;
}

// Does not touch the checked state; only GetDBInstallCheck clears it.
void __stdcall HideDBInstallCheck(void) { g_display.Hide(); }

}  // extern "C"
