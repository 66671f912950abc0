// The topic view of the help window: the title, then the topic's lines wrapped at blanks to the
// view's width, on a grid of lines of the system font. Links are green and underlined as in the
// help of Windows 3.0; the link that Tab chose is shown highlighted. The view scrolls by lines.
#include "platform/user/help_view.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/dc_modes.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/lines.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/sys_colors.h"
#include "platform/gdi/text.h"
#include "platform/user/control_support.h"
#include "platform/user/cursor.h"
#include "platform/user/def_window_proc.h"
#include "platform/user/drawing.h"
#include "platform/user/focus.h"
#include "platform/user/keyboard.h"
#include "platform/user/message_queue.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"
#include "platform/user/window_record.h"

namespace {

constexpr int kMargin = 8;
constexpr COLORREF kLinkColour = RGB(0, 128, 0);
constexpr std::string_view kItemMark = "- ";
constexpr std::string_view kLinkCursor = "HelpLinkCursor";  // a hand, in platform.rc

// A stretch of one run on one line: drawn from (x, line), its text measured without the blanks
// that end it.
struct Piece {
  std::string text;
  int line = 0;
  int x = 0;
  int width = 0;
  int link = -1;  // the index of the link among the topic's links, -1 for plain text
};

struct ViewState : WindowExtension {
  HelpTopic topic;
  std::vector<unsigned> linkTargets;  // by link index
  std::vector<Piece> pieces;
  int lines = 0;
  int ruleLine = 1;  // the blank line below the title, which a rule crosses
  int lineHeight = 16;
  int top = 0;      // the first line shown
  int chosen = -1;  // the link Tab chose
  int laidOutWidth = -1;
};

ViewState& State(HWND window) { return ControlState<ViewState>(window); }

int VisibleLines(HWND window, const ViewState& state) {
  RECT client;
  GetClientRect(window, &client);
  return std::max(1, (client.bottom - kMargin) / state.lineHeight);
}

// The words of a run, each with the blanks that follow it, so that a line breaks after them.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    end = end == std::string_view::npos ? text.size() : text.find_first_not_of(' ', end);
    if (end == std::string_view::npos) end = text.size();
    words.emplace_back(text.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

std::string TrimEnd(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

// Lays out the title and the lines at width; each paragraph starts a line, and an item of a list
// wraps onto lines indented below its text.
void LayOut(ViewState& state, int width) {
  state.pieces.clear();
  state.linkTargets.clear();
  HDC dc = MeasuringDC();
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  state.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  const int right = std::max(width - kMargin, kMargin + 1);
  int line = 0;
  const auto place = [&](const std::vector<HelpRun>& runs, int indent, int hanging) {
    int x = indent;
    for (const HelpRun& run : runs) {
      const int link = run.link ? static_cast<int>(state.linkTargets.size()) : -1;
      if (run.link) state.linkTargets.push_back(run.link);
      for (const std::string& word : Words(run.text)) {
        const int wordWidth = TextWidth(dc, TrimEnd(word));
        if (x + wordWidth > right && x > hanging) {
          ++line;
          x = hanging;
        }
        Piece* last = state.pieces.empty() ? nullptr : &state.pieces.back();
        if (last && last->line == line && last->link == link && last->x + TextWidth(dc, last->text) == x) {
          last->text += word;
        } else {
          state.pieces.push_back({word, line, x, 0, link});
          last = &state.pieces.back();
        }
        last->width = TextWidth(dc, TrimEnd(last->text));
        x += TextWidth(dc, word);
      }
    }
    ++line;
  };
  place({{state.topic.title, 0}}, kMargin, kMargin);
  state.ruleLine = line++;
  for (const std::string& text : state.topic.lines) {
    const bool item = text.rfind(kItemMark, 0) == 0;
    place(SplitRuns(text), kMargin, item ? kMargin + TextWidth(dc, kItemMark) : kMargin);
  }
  DeleteDC(dc);
  state.lines = line;
  state.laidOutWidth = width;
}

// Lays the topic out for the client's width, with the scroll bar shown when it is taller than
// the view (showing the bar narrows the client, so the text is laid out again for it).
void Fit(HWND window, ViewState& state) {
  for (int pass = 0; pass < 2; ++pass) {
    RECT client;
    GetClientRect(window, &client);
    if (client.right != state.laidOutWidth) LayOut(state, client.right);
    const int hidden = std::max(0, state.lines - VisibleLines(window, state));
    state.top = std::clamp(state.top, 0, hidden);
    SetScrollRange(window, SB_VERT, 0, hidden, TRUE);
    SetScrollPos(window, SB_VERT, state.top, TRUE);
  }
}

void ScrollTo(HWND window, ViewState& state, int top) {
  const int hidden = std::max(0, state.lines - VisibleLines(window, state));
  top = std::clamp(top, 0, hidden);
  if (top == state.top) return;
  state.top = top;
  SetScrollPos(window, SB_VERT, top, TRUE);
  InvalidateRect(window, nullptr, TRUE);
}

void Paint(HWND window, HDC dc) {
  ViewState& state = State(window);
  RECT client;
  GetClientRect(window, &client);
  FillSys(dc, client, COLOR_WINDOW);
  PrepareControlDC(dc);
  SetBkMode(dc, TRANSPARENT);
  const bool focused = GetFocus() == window;
  // A rule between the title and the text, in the blank line after the title.
  const int rule = kMargin / 2 + (state.ruleLine - state.top) * state.lineHeight + state.lineHeight / 2;
  HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ previous = SelectObject(dc, shadow);
  MoveTo(dc, kMargin, rule);
  LineTo(dc, client.right - kMargin, rule);
  SelectObject(dc, previous);
  DeleteObject(shadow);
  for (const Piece& piece : state.pieces) {
    const int y = kMargin / 2 + (piece.line - state.top) * state.lineHeight;
    if (y + state.lineHeight <= 0 || y >= client.bottom) continue;
    COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);
    if (piece.link >= 0) {
      colour = kLinkColour;
      if (piece.link == state.chosen) {
        const RECT mark{piece.x - 1, y, piece.x + piece.width + 1, y + state.lineHeight};
        FillSys(dc, mark, focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
        if (focused) colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
      }
      HPEN pen = CreatePen(PS_SOLID, 1, colour);
      HGDIOBJ old = SelectObject(dc, pen);
      MoveTo(dc, piece.x, y + state.lineHeight - 2);
      LineTo(dc, piece.x + piece.width, y + state.lineHeight - 2);
      SelectObject(dc, old);
      DeleteObject(pen);
    }
    SetTextColor(dc, colour);
    TextOut(dc, piece.x, y, piece.text);
  }
}

// The link under a point of the client area, -1 for none.
int LinkAt(const ViewState& state, int x, int y) {
  for (const Piece& piece : state.pieces) {
    const int top = kMargin / 2 + (piece.line - state.top) * state.lineHeight;
    if (piece.link >= 0 && x >= piece.x && x < piece.x + piece.width && y >= top &&
        y < top + state.lineHeight)
      return piece.link;
  }
  return -1;
}

// Tab and Shift+Tab go round the links, and the view scrolls to the one chosen.
void ChooseNext(HWND window, ViewState& state, bool backwards) {
  const int count = static_cast<int>(state.linkTargets.size());
  if (count == 0) return;
  if (state.chosen < 0)
    state.chosen = backwards ? count - 1 : 0;
  else
    state.chosen = (state.chosen + (backwards ? count - 1 : 1)) % count;
  for (const Piece& piece : state.pieces) {
    if (piece.link != state.chosen) continue;
    if (piece.line < state.top) ScrollTo(window, state, piece.line);
    if (piece.line >= state.top + VisibleLines(window, state))
      ScrollTo(window, state, piece.line - VisibleLines(window, state) + 1);
    break;
  }
  InvalidateRect(window, nullptr, TRUE);
}

void Follow(HWND window, const ViewState& state, int link) {
  if (link < 0 || link >= static_cast<int>(state.linkTargets.size())) return;
  SendMessage(GetParent(window), kHelpFollowLink, state.linkTargets[static_cast<std::size_t>(link)], 0);
}

bool KeyDown(HWND window, ViewState& state, WPARAM key) {
  const int page = VisibleLines(window, state);
  switch (key) {
    case VK_TAB:
      ChooseNext(window, state, GetKeyState(VK_SHIFT) < 0);
      return true;
    case VK_RETURN:
      Follow(window, state, state.chosen);
      return true;
    case VK_UP:
      ScrollTo(window, state, state.top - 1);
      return true;
    case VK_DOWN:
      ScrollTo(window, state, state.top + 1);
      return true;
    case VK_PRIOR:
      ScrollTo(window, state, state.top - page);
      return true;
    case VK_NEXT:
      ScrollTo(window, state, state.top + page);
      return true;
    case VK_HOME:
      ScrollTo(window, state, 0);
      return true;
    case VK_END:
      ScrollTo(window, state, state.lines);
      return true;
    case VK_ESCAPE:
      DestroyWindow(GetParent(window));
      return true;
    default:
      return false;
  }
}

void Scroll(HWND window, ViewState& state, WPARAM code, int thumb) {
  const int page = VisibleLines(window, state);
  switch (code) {
    case SB_LINEUP:
      return ScrollTo(window, state, state.top - 1);
    case SB_LINEDOWN:
      return ScrollTo(window, state, state.top + 1);
    case SB_PAGEUP:
      return ScrollTo(window, state, state.top - page);
    case SB_PAGEDOWN:
      return ScrollTo(window, state, state.top + page);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      return ScrollTo(window, state, thumb);
    case SB_TOP:
      return ScrollTo(window, state, 0);
    case SB_BOTTOM:
      return ScrollTo(window, state, state.lines);
    default:
      return;
  }
}

}  // namespace

LRESULT HelpViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kHelpShowTopic: {
      ViewState& state = State(window);
      state.topic = *reinterpret_cast<const HelpTopic*>(lParam);
      state.top = 0;
      state.chosen = -1;
      state.laidOutWidth = -1;
      SetWindowText(window, state.topic.title);
      Fit(window, state);
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    }
    case WM_SIZE:
      Fit(window, State(window));
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_PAINT:
      return PaintControl(window, [window](HDC dc) { Paint(window, dc); });
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_VSCROLL:
      Scroll(window, State(window), wParam, static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))));
      return 0;
    case WM_KEYDOWN:
      if (KeyDown(window, State(window), wParam)) return 0;
      return DefWindowProc(window, message, wParam, lParam);
    case WM_CHAR:
      return 0;
    case WM_SYSCHAR:
      // Alt and a letter: the mnemonic of one of the help window's buttons.
      return SendMessage(GetParent(window), message, wParam, lParam);
    case WM_LBUTTONDOWN: {
      SetFocus(window);
      ViewState& state = State(window);
      const auto point = static_cast<std::uintptr_t>(lParam);
      const int link = LinkAt(state, static_cast<SHORT>(LOWORD(point)), static_cast<SHORT>(HIWORD(point)));
      if (link >= 0) {
        state.chosen = link;
        Follow(window, state, link);
      }
      return 0;
    }
    case WM_MOUSEMOVE: {
      const auto point = static_cast<std::uintptr_t>(lParam);
      const bool overLink =
          LinkAt(State(window), static_cast<SHORT>(LOWORD(point)), static_cast<SHORT>(HIWORD(point))) >= 0;
      SetCursor(LoadCursor(nullptr, overLink ? kLinkCursor : IDC_ARROW));
      return 0;
    }
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
