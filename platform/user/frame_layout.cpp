// Where the parts of a window's frame lie, from its style and rectangle alone.
#include "platform/user/frame_layout.h"

#include "platform/user/rect.h"
#include "platform/user/system_metrics.h"
#include "platform/user/window.h"
#include "platform/user/window_list.h"

namespace {

// The rows share one border line below them: two rows of 18 with a border of 1 make 37. Without
// rows the line goes too.
int MenuBarHeight(int rows) {
  return rows > 0 ? rows * GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYBORDER) : 0;
}

}  // namespace

// WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a plain non-zero
// test would also accept a window with only a border.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

bool HasThickFrame(DWORD style) { return (style & WS_THICKFRAME) != 0; }

// WS_DLGFRAME together with WS_BORDER means a caption, so by itself that pair gives no dialog
// frame; the extended style does so in any case.
bool HasDialogFrame(DWORD style, DWORD exStyle) {
  return (exStyle & WS_EX_DLGMODALFRAME) || ((style & WS_DLGFRAME) && !(style & WS_BORDER));
}

// The tests run in order of precedence: minimized beats everything, then thick, dialog and thin
// frames. A thick frame with WS_BORDER set is therefore measured as thick.
int FrameThickness(DWORD style, DWORD exStyle, bool vertical) {
  if (style & WS_MINIMIZE) return 0;
  if (HasThickFrame(style)) return GetSystemMetrics(vertical ? SM_CYFRAME : SM_CXFRAME);
  if (HasDialogFrame(style, exStyle)) return GetSystemMetrics(vertical ? SM_CYDLGFRAME : SM_CXDLGFRAME);
  // Overlapped windows always have at least a thin frame.
  if ((style & WS_BORDER) || !(style & (WS_CHILD | WS_POPUP)))
    return GetSystemMetrics(vertical ? SM_CYBORDER : SM_CXBORDER);
  return 0;
}

FrameInsets NonClientInsets(DWORD style, DWORD exStyle, int menuRows) {
  FrameInsets insets;
  // A minimized window has no insets at all, even with a menu or scroll bars in its style.
  if (style & WS_MINIMIZE) return insets;
  insets.left = insets.right = FrameThickness(style, exStyle, false);
  insets.top = insets.bottom = FrameThickness(style, exStyle, true);
  // With a caption metric of 20 and a border of 1 this adds 19: the strip of 18 that CaptionRect
  // returns and the line below it. MenuBarRect starts at the same offset.
  if (HasCaption(style)) insets.top += GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
  insets.top += MenuBarHeight(menuRows);
  // A bar's outer line lies on the frame, so it takes one pixel less than its width.
  if (style & WS_VSCROLL) insets.right += GetSystemMetrics(SM_CXVSCROLL) - 1;
  if (style & WS_HSCROLL) insets.bottom += GetSystemMetrics(SM_CYHSCROLL) - 1;
  return insets;
}

// Only the size of the window's rectangle matters, as the result is relative to its top left
// corner: a 200 by 100 window with a frame of 4 gives {4, 4, 196, 96}. The window must be live.
RECT InsideFrame(HWND window) {
  HWND__* w = Live(window);
  const int fx = FrameThickness(w->style, w->exStyle, false);
  const int fy = FrameThickness(w->style, w->exStyle, true);
  return RECT{fx, fy, w->rect.right - w->rect.left - fx, w->rect.bottom - w->rect.top - fy};
}

RECT CaptionRect(HWND window) {
  if (!HasCaption(Live(window)->style)) return RECT{};
  const RECT inside = InsideFrame(window);
  const int height = GetSystemMetrics(SM_CYCAPTION) - 2 * GetSystemMetrics(SM_CYBORDER);
  return RECT{inside.left, inside.top, inside.right, inside.top + height};
}

RECT CaptionButtonRect(HWND window, LRESULT which) {
  HWND__* w = Live(window);
  const RECT caption = CaptionRect(window);
  // No caption means no boxes, whatever the style bits for them say.
  if (IsRectEmpty(&caption)) return RECT{};
  const int size = GetSystemMetrics(SM_CXSIZE);
  switch (which) {
    case HTSYSMENU:
      return (w->style & WS_SYSMENU) ? RECT{caption.left, caption.top, caption.left + size, caption.bottom}
                                     : RECT{};
    case HTZOOM:
      return (w->style & WS_MAXIMIZEBOX)
                 ? RECT{caption.right - size, caption.top, caption.right, caption.bottom}
                 : RECT{};
    case HTREDUCE: {
      // The minimize box moves into the corner when there is no maximize box. With the caption
      // ending at 196 and boxes of 18, it spans 160 to 178 beside a maximize box and 178 to 196
      // alone.
      const int right = (w->style & WS_MAXIMIZEBOX) ? caption.right - size : caption.right;
      return (w->style & WS_MINIMIZEBOX) ? RECT{right - size, caption.top, right, caption.bottom} : RECT{};
    }
    default:
      return RECT{};
  }
}

RECT MenuBarRect(HWND window) {
  HWND__* w = Live(window);
  if (!w || w->menuRows == 0) return RECT{};
  const RECT inside = InsideFrame(window);
  const int top = inside.top +
                  (HasCaption(w->style) ? GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER) : 0);
  // Covers the rows only; the border line that MenuBarHeight adds for the insets lies just below.
  return RECT{inside.left, top, inside.right, top + w->menuRows * GetSystemMetrics(SM_CYMENU)};
}

void AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) { AdjustWindowRectEx(rect, style, menu, 0); }

// Turns a client rectangle into the window rectangle around it. A menu counts as one row here, so
// a bar that wraps onto more rows needs more height than this gives. Scroll bar styles add their
// room through the insets.
void AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
  const FrameInsets insets = NonClientInsets(style, exStyle, menu ? 1 : 0);
  rect->left -= insets.left;
  rect->top -= insets.top;
  rect->right += insets.right;
  rect->bottom += insets.bottom;
}
