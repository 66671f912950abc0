/*
 * Keeps a small text console in memory and shows it in a window of its own. Trace text enters
 * through ShowDebugText, which makes the window if needed; Append then writes it at the cursor,
 * scrolls by moving the start of the ring, and has the changed rows repainted. One static Console
 * holds text, cursor, cell size and window handle for all these functions. The window class must
 * be registered before a window can be created, and the cell size is known only once WM_CREATE has
 * been handled.
 */
#include "app/debug_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/kernel/text.h"
#include "platform/user/user.h"
#include "resources/app_ids.h"
#include "resources/program_text.h"
#include "shell/shell_state.h"

namespace {

constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr const char* kClassName = "StdioWndClass";

struct Console {
  // Each line holds at most 80 characters; a 0 ends it early.
  std::array<std::array<char32_t, kColumns + 1>, kRows> lines{};
  int top = 0;  // the ring line shown first
  // The cursor, counted from the top shown line and not from the start of the ring. The row stays
  // within 0 to 24; column 80 means that the line is full.
  int row = 0;
  int column = 0;
  // The cell size is 0 until Prepare has measured the font; painting and size limits test the
  // height for that.
  int cellWidth = 0;
  int cellHeight = 0;
  COLORREF background = RGB(255, 255, 255);
  COLORREF text = RGB(0, 0, 0);
  bool prepared = false;
  HWND window = nullptr;
  bool quitOnClose = false;
};

Console& TheConsole() {
  static Console console;
  return console;
}

// Maps a shown row to its place in the ring: with top 20, row 7 is line (20 + 7) % 25 = 2. The row
// must not be negative.
auto& Line(Console& c, int row) { return c.lines[static_cast<std::size_t>((c.top + row) % kRows)]; }

void ReadColors(Console& c) {
  c.background = GetSysColor(COLOR_WINDOW);
  c.text = GetSysColor(COLOR_WINDOWTEXT);
}

void Prepare(HWND window, Console& c) {
  // Runs once per process, so a window opened again after closing still shows the earlier text.
  if (c.prepared) return;
  c.prepared = true;
  c.lines = {};
  c.top = c.row = c.column = 0;
  HDC dc = GetDC(window);
  SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  ReleaseDC(window, dc);
  c.cellWidth = metrics.tmMaxCharWidth;
  c.cellHeight = metrics.tmHeight + metrics.tmExternalLeading;
  ReadColors(c);
}

// The 25 lines end at the bottom of the client area: the first lies this far from its top (above
// it when the window is lower than 25 lines).
int FirstLineY(HWND window, const Console& c) {
  RECT client;
  GetClientRect(window, &client);
  // With cells 16 pixels high, a client area of 500 gives 100, and one of 300 gives -100, which
  // hides the oldest lines and keeps the newest in view.
  return client.bottom - kRows * c.cellHeight;
}

void Paint(HWND window, Console& c) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc && c.cellHeight > 0) {
    // One logical unit becomes one character cell, with the origin at the first line, so TextOut
    // below takes a column and a row instead of pixels.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExt(dc, 1, 1);
    SetViewportExt(dc, c.cellWidth, c.cellHeight);
    SetViewportOrg(dc, 0, FirstLineY(window, c));
    SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, c.background);
    SetTextColor(dc, c.text);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    POINT corners[2] = {{paint.rcPaint.left, paint.rcPaint.top}, {paint.rcPaint.right, paint.rcPaint.bottom}};
    DPtoLP(dc, corners, 2);
    // The mapping rounds to the nearest cell; a cell more on each side covers every pixel asked for.
    const int firstRow = std::max(0, corners[0].y - 1);
    const int lastRow = std::min(kRows - 1, corners[1].y + 1);
    // May come out as 80 when the area lies right of the text; the loop then adds nothing and no
    // text is drawn.
    const int firstColumn = std::clamp(corners[0].x - 1, 0, kColumns);
    for (int row = firstRow; row <= lastRow; ++row) {
      const auto& line = Line(c, row);
      std::string text;
      for (int col = firstColumn; col < kColumns && line[static_cast<std::size_t>(col)] != 0; ++col)
        AppendUtf8(text, line[static_cast<std::size_t>(col)]);
      if (!text.empty()) TextOut(dc, firstColumn, row, text);
    }
  }
  EndPaint(window, &paint);
}

void Append(Console& c, std::string_view text) {
  const int firstRow = c.row;
  // Counts the lines scrolled by this text. The ring's top moves only at the end, so until then
  // line positions add this count.
  int scrolled = 0;
  for (std::size_t i = 0; i < text.size();) {
    // The loop has no step of its own; DecodeUtf8 moves i past the character.
    const char32_t ch = DecodeUtf8(text, i);
    auto& line = c.lines[static_cast<std::size_t>((c.top + scrolled + c.row) % kRows)];
    switch (ch) {
      case U'\b':
        // Erases the character before the cursor, but does not go back to the previous line.
        if (c.column > 0) line[static_cast<std::size_t>(--c.column)] = 0;
        break;
      case U'\t':
        break;
      case U'\n': {
        c.column = 0;
        if (c.row > kRows - 2) {
          ++scrolled;
        } else {
          ++c.row;
        }
        // After scrolling, this place still holds the oldest line, which must be emptied before
        // new text goes in.
        c.lines[static_cast<std::size_t>((c.top + scrolled + c.row) % kRows)] = {};
        break;
      }
      case U'\r':
        // The line's text stays and is overwritten from the left, so a shorter text leaves the old
        // end standing.
        c.column = 0;
        break;
      default:
        // Characters beyond column 80 are dropped, not wrapped.
        if (c.column < kColumns) line[static_cast<std::size_t>(c.column++)] = ch;
        break;
    }
  }
  c.top = (c.top + scrolled) % kRows;
  // The text is already stored, so without a window only the drawing is skipped.
  if (!IsWindow(c.window) || c.cellHeight == 0) return;
  if (scrolled > 0) ScrollWindow(c.window, 0, -scrolled * c.cellHeight, nullptr, nullptr);
  // The rows from the first that changed down to the cursor's are drawn again at once.
  const int base = FirstLineY(c.window, c);
  RECT client;
  GetClientRect(c.window, &client);
  // Starting on row 24 and scrolling by 2, the first changed line now stands on row 22, so rows 22
  // to 24 are redrawn.
  const RECT changed{0, base + std::max(0, firstRow - scrolled) * c.cellHeight, client.right,
                     base + (c.row + 1) * c.cellHeight};
  InvalidateRect(c.window, &changed, TRUE);
  // Paints now, so that a trace is visible even if the program does not return to its message loop
  // soon.
  UpdateWindow(c.window);
}

}  // namespace

LRESULT STDIOWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Console& c = TheConsole();
  switch (message) {
    case WM_CREATE:
      Prepare(window, c);
      return 0;
    case WM_GETMINMAXINFO: {
      // This message can arrive before WM_CREATE, when no cell size is known; the default limits
      // then apply.
      if (c.cellHeight == 0) break;
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      const POINT most{
          2 * GetSystemMetrics(SM_CXFRAME) + kColumns * c.cellWidth,
          GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME) + kRows * c.cellHeight - 1};
      info->ptMaxSize = most;
      info->ptMaxTrackSize = most;
      return 0;
    }
    case WM_PAINT:
      Paint(window, c);
      return 0;
    case WM_CLOSE:
      // Closing the start-up window ends the program, so it closes the main window first: a
      // changed document is offered for saving (and may keep the program running), and the
      // settings are written as at any other end.
      if (c.quitOnClose && IsWindow(Shell().mainWindow)) {
        SendMessage(Shell().mainWindow, WM_CLOSE, 0, 0);
        // SendMessage returns after the main window has dealt with the close; if that window still
        // exists, this one stays open too.
        if (IsWindow(Shell().mainWindow)) return 0;
      }
      c.window = nullptr;
      break;
    case WM_DESTROY:
      // Destruction can also come without WM_CLOSE; the comparison keeps the handle of another
      // console window.
      if (c.window == window) c.window = nullptr;
      if (c.quitOnClose) PostQuitMessage(0);
      return 0;
    case WM_SYSCOLORCHANGE:
      ReadColors(c);
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

BOOL RegisterDebugClass(HINSTANCE instance) {
  if (!Shell().debugMode) return TRUE;
  if (!instance) return FALSE;
  WNDCLASS windowClass;
  // The lines hang from the bottom edge, so a change of height moves every row and needs a full
  // repaint.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = STDIOWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIcon(instance, "StdioIcon");
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kClassName;
  return RegisterClass(windowClass);
}

HWND CreateDebugWindow(std::string_view title, DWORD style, int x, int y, int width, int height, HWND parent,
                       bool quitOnClose) {
  Console& c = TheConsole();
  // An existing window keeps its title, place and quitOnClose; the arguments are ignored.
  if (IsWindow(c.window)) return c.window;
  c.quitOnClose = quitOnClose;
  c.window =
      CreateWindow(kClassName, title, style, x, y, width, height, parent, nullptr, Shell().instance, nullptr);
  return c.window;
}

std::string DebugWindowRow(int row) {
  Console& c = TheConsole();
  std::string text;
  if (row < 0 || row >= kRows) return text;
  for (char32_t ch : Line(c, row)) {
    if (ch == 0) break;
    AppendUtf8(text, ch);
  }
  return text;
}

BOOL ShowDebugText(std::string_view text) {
  Console& c = TheConsole();
  if (!Shell().debugMode) return FALSE;
  if (!IsWindow(c.window)) {
    // The last argument is false, so closing a window made on demand does not end the program.
    if (!CreateDebugWindow(ProgramText(kStdioTitleText, 40), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, false))
      return FALSE;
    ShowWindow(c.window, SW_SHOWNORMAL);
    UpdateWindow(c.window);
  }
  // Must follow the creation, since the first WM_CREATE empties the lines.
  Append(c, text);
  return TRUE;
}
