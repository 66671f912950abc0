#include "platform/gdi/sys_colors.h"

#include <array>
#include <cstdint>

namespace {

// Every colour of the scheme is one of the static colours, so the palette display shows it
// exactly.
constexpr std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> kScheme = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(192, 192, 192),  // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

std::uintptr_t BrushValue(HBRUSH brush) { return reinterpret_cast<std::uintptr_t>(brush); }

}  // namespace

COLORREF GetSysColor(int index) {
  return index >= 0 && index < static_cast<int>(kScheme.size()) ? kScheme[static_cast<std::size_t>(index)]
                                                                : RGB(0, 0, 0);
}

bool IsSysColorBrush(HBRUSH brush) { return BrushValue(brush) >= 1 && BrushValue(brush) <= kScheme.size(); }

COLORREF SysColorOfBrush(HBRUSH brush) { return GetSysColor(static_cast<int>(BrushValue(brush)) - 1); }
