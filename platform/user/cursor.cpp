// Cursors and icons, made from the pixel art of the resource scripts, and the cursor shape.
#include "platform/user/cursor.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/gdi/color.h"
#include "platform/gdi/shapes.h"
#include "platform/screen/cursor_image.h"
#include "platform/screen/presenter.h"
#include "platform/user/platform_resources.h"
#include "platform/user/session.h"

// Turns rows of art characters into 32-bit pixels and keeps the cursors and icons made from them
// in one shared cache. LoadCursor and LoadIcon both go through Load, which tries the cache before
// it searches the resources and builds a picture. The cache owns the pictures; callers hold plain
// pointers into it, which stay valid because no entry is removed here. SetCursor hands a changed
// cursor's image to the presenter, while DrawIcon and IconPixels read an icon's stored pixels.
struct HCURSOR__ {
  CursorImage image;
};

struct HICON__ {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB; alpha 0 transparent
};

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
// The alpha byte is 1, neither transparent nor opaque, so code that tests for 0xFF does not take
// such a pixel for black.
constexpr std::uint32_t kInvert = 0x01000000;

// The sixteen colours of the display, by the characters of the pixel art.
std::uint32_t ArtColor(char c) {
  switch (c) {
    case 'K':
      return kOpaque | 0x000000;
    case 'W':
      return kOpaque | 0xFFFFFF;
    case 'S':
      return kOpaque | 0x808080;
    case 's':
      return kOpaque | 0xC0C0C0;
    case 'R':
      return kOpaque | 0x800000;
    case 'r':
      return kOpaque | 0xFF0000;
    case 'G':
      return kOpaque | 0x008000;
    case 'g':
      return kOpaque | 0x00FF00;
    case 'B':
      return kOpaque | 0x000080;
    case 'b':
      return kOpaque | 0x0000FF;
    case 'Y':
      return kOpaque | 0x808000;
    case 'y':
      return kOpaque | 0xFFFF00;
    case 'C':
      return kOpaque | 0x008080;
    case 'c':
      return kOpaque | 0x00FFFF;
    case 'M':
      return kOpaque | 0x800080;
    case 'm':
      return kOpaque | 0xFF00FF;
    case 'X':
      return kInvert;
    default:
      return 0;
  }
}

// Rows are joined without padding, so each must be as long as the first, which gives the width. At
// width 32, row 2, column 3 is found at index 67.
std::vector<std::uint32_t> Pixels(const PixelArtResource& art) {
  std::vector<std::uint32_t> pixels;
  for (const std::string& row : art.rows)
    for (char c : row) pixels.push_back(ArtColor(c));
  return pixels;
}

template <class Handle, class Make>
Handle Load(std::map<std::pair<bool, std::string>, std::unique_ptr<std::remove_pointer_t<Handle>>>& cache,
            HINSTANCE instance, std::string_view name,
            const std::map<std::string, PixelArtResource>& resources, Make make) {
  // The flag keeps system and program resources of the same name apart; all non-null instances
  // share one set of entries.
  const auto key = std::make_pair(instance != nullptr, ResourceKey(name));
  if (const auto found = cache.find(key); found != cache.end()) return found->second.get();
  const PixelArtResource* art = FindResource(resources, name);
  // A failed search is not cached, so the next call for that name searches again.
  if (!art) return nullptr;
  auto made = make(*art);
  // The pointer is taken before the move, which leaves the unique_ptr empty.
  Handle handle = made.get();
  cache.emplace(key, std::move(made));
  return handle;
}

struct Cursors {
  std::map<std::pair<bool, std::string>, std::unique_ptr<HCURSOR__>> cursors;
  // Icons need their own map because cursor and icon names overlap: IDC_ARROW and IDI_APPLICATION
  // are both "#32512".
  std::map<std::pair<bool, std::string>, std::unique_ptr<HICON__>> icons;
  HCURSOR current = nullptr;
};

Cursors& TheCursors() {
  static Cursors cursors;
  return cursors;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, std::string_view name) {
  return Load<HCURSOR>(TheCursors().cursors, instance, name, ResourcesOf(instance).cursors,
                       [](const PixelArtResource& art) {
                         auto cursor = std::make_unique<HCURSOR__>();
                         // Reading the width from the first row requires art with at least one
                         // row.
                         cursor->image.width = static_cast<int>(art.rows.front().size());
                         cursor->image.height = static_cast<int>(art.rows.size());
                         cursor->image.hotX = art.hotX;
                         cursor->image.hotY = art.hotY;
                         cursor->image.pixels = Pixels(art);
                         return cursor;
                       });
}

HICON LoadIcon(HINSTANCE instance, std::string_view name) {
  return Load<HICON>(TheCursors().icons, instance, name, ResourcesOf(instance).icons,
                     [](const PixelArtResource& art) {
                       auto icon = std::make_unique<HICON__>();
                       icon->width = static_cast<int>(art.rows.front().size());
                       icon->height = static_cast<int>(art.rows.size());
                       icon->pixels = Pixels(art);
                       return icon;
                     });
}

HCURSOR SetCursor(HCURSOR cursor) {
  Cursors& cursors = TheCursors();
  HCURSOR previous = cursors.current;
  if (cursor != previous) {
    cursors.current = cursor;
    if (Presenter* presenter = DesktopPresenter()) presenter->SetCursor(cursor ? &cursor->image : nullptr);
  }
  return previous;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  if (!dc || !icon) return FALSE;
  for (int row = 0; row < icon->height; ++row)
    for (int col = 0; col < icon->width; ++col) {
      const std::uint32_t pixel = icon->pixels[static_cast<std::size_t>(row * icon->width + col)];
      // Transparent and inverting pixels are both skipped, leaving what the DC already shows
      // there.
      if ((pixel >> 24) == 0xFF) SetPixel(dc, x + col, y + row, ColorFromRgbPixel(pixel & 0xFFFFFF));
    }
  return TRUE;
}

IconPicture IconPixels(HICON icon) {
  if (!icon) return {};
  // The pixels are copied, so clearing some below leaves the cached icon unchanged.
  IconPicture picture{icon->width, icon->height, icon->pixels};
  // The one pixel kind beyond colour and transparency inverts the screen; a picture has no
  // screen below it.
  for (std::uint32_t& pixel : picture.pixels)
    if ((pixel >> 24) != 0xFF) pixel = 0;
  return picture;
}
