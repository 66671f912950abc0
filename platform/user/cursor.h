// Cursors and icons: the system's own (IDC_, IDI_) and the program's, from the resource script.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/kernel/win_types.h"

inline constexpr std::string_view IDC_ARROW = "#32512";
inline constexpr std::string_view IDC_IBEAM = "#32513";
inline constexpr std::string_view IDC_WAIT = "#32514";
inline constexpr std::string_view IDC_SIZE = "#32640";
inline constexpr std::string_view IDC_SIZENWSE = "#32642";
inline constexpr std::string_view IDC_SIZENESW = "#32643";
inline constexpr std::string_view IDC_SIZEWE = "#32644";
inline constexpr std::string_view IDC_SIZENS = "#32645";

inline constexpr std::string_view IDI_APPLICATION = "#32512";
inline constexpr std::string_view IDI_HAND = "#32513";
inline constexpr std::string_view IDI_QUESTION = "#32514";
inline constexpr std::string_view IDI_EXCLAMATION = "#32515";
inline constexpr std::string_view IDI_ASTERISK = "#32516";

// instance nullptr loads the system's; the same name always gives the same handle.
HCURSOR LoadCursor(HINSTANCE instance, std::string_view name);
HICON LoadIcon(HINSTANCE instance, std::string_view name);
// Returns the previous cursor; nullptr hides the cursor.
HCURSOR SetCursor(HCURSOR cursor);
// Draws the icon with its upper-left corner at x, y.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// The icon as a picture: width, height and 0xAARRGGBB pixels row by row (alpha 0 where it is
// transparent), as the desktop's own icon files want it.
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
IconPicture IconPixels(HICON icon);
