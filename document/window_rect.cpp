/*
 * Cuts the size to the screen before shifting the position, since otherwise the shift could make x
 * or y negative.
 */
#include "document/window_rect.h"

#include "platform/user/system_metrics.h"

void ClampWindowRect(int& x, int& y, int& cx, int& cy) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (cx > width) cx = width;
  if (cy > height) cy = height;
  if (x + cx > width) x = width - cx;
  if (y + cy > height) y = height - cy;
}
