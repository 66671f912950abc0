#include "platform/user/system_metrics.h"

#include "platform/gdi/display.h"

namespace {

// The sizes of a Windows 3.0 VGA display; the desktop's size comes from the display settings.
// docs/ARCHITECTURE.md lists the same table.
struct Metric {
  int index;
  int value;
};

constexpr Metric kMetrics[] = {
    {SM_CXVSCROLL, 17},   {SM_CYHSCROLL, 17},   {SM_CYCAPTION, 20},  {SM_CXBORDER, 1},  {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 4},   {SM_CYDLGFRAME, 4},   {SM_CYVTHUMB, 17},   {SM_CXHTHUMB, 17}, {SM_CXICON, 32},
    {SM_CYICON, 32},      {SM_CXCURSOR, 32},    {SM_CYCURSOR, 32},   {SM_CYMENU, 18},   {SM_CYKANJIWINDOW, 0},
    {SM_MOUSEPRESENT, 1}, {SM_CYVSCROLL, 17},   {SM_CXHSCROLL, 17},  {SM_DEBUG, 0},     {SM_SWAPBUTTON, 0},
    {SM_CXMIN, 100},      {SM_CYMIN, 27},       {SM_CXSIZE, 18},     {SM_CYSIZE, 18},   {SM_CXFRAME, 4},
    {SM_CYFRAME, 4},      {SM_CXMINTRACK, 100}, {SM_CYMINTRACK, 27},
};

}  // namespace

int GetSystemMetrics(int index) {
  const DisplayConfig& display = CurrentDisplayConfig();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
      return display.width;
    case SM_CYSCREEN:
      return display.height;
    case SM_CYFULLSCREEN:
      // The client height of a maximised window without a menu.
      return display.height - GetSystemMetrics(SM_CYCAPTION);
    default:
      break;
  }
  for (const Metric& metric : kMetrics)
    if (metric.index == index) return metric.value;
  return 0;
}
