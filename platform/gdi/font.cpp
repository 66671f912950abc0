#include "platform/gdi/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <utility>

namespace {

constexpr int kFirstPrintable = 0x20;
constexpr int kLastLatin1 = 0xFF;
// The cell of the system fixed font, for text when no font file loads.
constexpr int kMissingAscent = 13;
constexpr int kMissingDescent = 3;
constexpr int kMissingWidth = 8;

// One FreeType library for all faces; each font holds a share so that the library outlives
// every face, whatever order the stock objects go in at exit.
class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~Library() {
    if (library_) FT_Done_FreeType(library_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  FT_Library get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

// The static pointer is weak so that the fonts alone keep the library alive: it closes with the
// last font, and a font loaded later opens a new one.
std::shared_ptr<Library> SharedLibrary() {
  static std::weak_ptr<Library> shared;
  auto library = shared.lock();
  if (!library) {
    library = std::make_shared<Library>();
    shared = library;
  }
  return library;
}

// Converts 26.6 fixed point (64 units to the pixel) to whole pixels, rounding up: 64 gives 1 and
// 65 gives 2.
int RoundUp26_6(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

FT_Face OpenFace(FT_Library library, const std::string& path) {
  FT_Face face = nullptr;
  if (!library || path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
  // Render looks glyphs up by Unicode code point, so a face without a Unicode map is closed and
  // treated as not installed.
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  return face;
}

// Picks the bitmap strike of the wanted height, or the pixel size of a scalable face.
bool SizeFace(FT_Face face, int strikeHeight, int pixels) {
  // Scalable faces use pixels and ignore strikeHeight; bitmap faces do the reverse. A bitmap face
  // without the wanted strike fails here, and Load then closes it.
  if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if (strikeHeight == 0 || face->available_sizes[i].height == strikeHeight)
      return FT_Select_Size(face, i) == 0;
  }
  return false;
}

Glyph GlyphFromSlot(FT_GlyphSlot slot) {
  Glyph glyph;
  // Adding 32, half a pixel in 26.6 units, rounds to the nearest pixel: 480 (7.5 pixels) becomes
  // 8.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.ink.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
  for (int y = 0; y < glyph.height; ++y) {
    // Rows are pitch bytes apart, which can be more than the pixels need, so the offset must not
    // be worked out from the width.
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      // Mono bitmaps pack eight pixels to a byte, leftmost in the high bit: x = 10 is bit 5 of
      // row[1]. Otherwise a byte holds one pixel's coverage, and half or more counts as ink.
      const bool set =
          bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 : row[x] >= 128;
      glyph.ink[static_cast<std::size_t>(y * glyph.width + x)] = set ? 1 : 0;
    }
  }
  return glyph;
}

}  // namespace

struct Font::Faces {
  std::shared_ptr<Library> library;
  // The primary face and its fallback; either may be missing.
  std::vector<FT_Face> chain;

  // The destructor body runs before the members are destroyed, so the faces are closed while this
  // font's share still keeps the library open.
  ~Faces() {
    for (FT_Face face : chain) FT_Done_Face(face);
  }
};

FontFiles SystemFontFiles() {
  return FontFiles{"/usr/share/fonts/X11/75dpi/helvB12.pcf.gz", 0,
                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 12, false};
}

FontFiles SystemFixedFontFiles() {
  return FontFiles{"/usr/share/fonts/opentype/terminus/terminus-bold.otb", 16,
                   "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 14, true};
}

Font::Font(FontFiles files) : files_(std::move(files)) {}

Font::~Font() = default;

void Font::Load() {
  // faces_ has to be set before the measuring below, because GlyphFor calls Load again as long as
  // it is null.
  faces_ = std::make_unique<Faces>();
  faces_->library = SharedLibrary();
  const FT_Library library = faces_->library->get();
  struct Candidate {
    const std::string& path;
    int strikeHeight;
    int pixels;
  };
  // The order is the order of preference: Render asks the faces in turn, and the first one that
  // opens supplies the metrics, which is the fallback if the primary is missing.
  const Candidate candidates[] = {{files_.path, files_.strikeHeight, 0},
                                  {files_.fallbackPath, 0, files_.fallbackPixels}};
  for (const Candidate& candidate : candidates) {
    FT_Face face = OpenFace(library, candidate.path);
    if (!face) continue;
    if (SizeFace(face, candidate.strikeHeight, candidate.pixels)) {
      faces_->chain.push_back(face);
    } else {
      FT_Done_Face(face);
    }
  }

  metrics_.fixedPitch = files_.fixedPitch;
  if (faces_->chain.empty()) {
    // Without fonts the text is invisible, but it still takes room, so that layouts built on
    // the metrics (dialog units, character cells) keep their shape.
    metrics_.ascent = kMissingAscent;
    metrics_.descent = kMissingDescent;
    metrics_.height = kMissingAscent + kMissingDescent;
    metrics_.aveCharWidth = metrics_.maxCharWidth = kMissingWidth;
    return;
  }
  const FT_Size_Metrics& size = faces_->chain.front()->size->metrics;
  // For example, ascender 736 and descender -144 give 12 + 3 = 15 pixels. FreeType's descender is
  // negative below the baseline, hence the sign change. With y_ppem 12 the internal leading is 3,
  // and a line height of 1024 (16 pixels) leaves 1 external.
  metrics_.ascent = RoundUp26_6(size.ascender);
  metrics_.descent = RoundUp26_6(-size.descender);
  metrics_.height = metrics_.ascent + metrics_.descent;
  metrics_.internalLeading = std::max(0, metrics_.height - static_cast<int>(size.y_ppem));
  metrics_.externalLeading = std::max(0, RoundUp26_6(size.height) - metrics_.height);

  // A fixed-pitch font's cell is the widest of its own characters; every glyph then takes it.
  int widest = 0;
  // maxCharWidth is still 0 here, so Render leaves the natural advances alone even for a
  // fixed-pitch font. The glyphs cached by this loop are therefore widened afterwards, while later
  // ones get the cell width in Render.
  for (char32_t c = kFirstPrintable; c <= kLastLatin1; ++c) widest = std::max(widest, GlyphFor(c).advance);
  metrics_.maxCharWidth = widest;
  if (files_.fixedPitch) {
    for (auto& [c, glyph] : glyphs_) glyph.advance = c < kFirstPrintable ? 0 : widest;
  }
  int letters = 0;
  for (char32_t c = 'a'; c <= 'z'; ++c) letters += GlyphFor(c).advance + GlyphFor(c - 'a' + 'A').advance;
  // Dividing by 26 gives the width of an average lower and upper case pair, and adding 1 before
  // halving rounds: a total of 400 gives 15, then 8.
  metrics_.aveCharWidth = (letters / 26 + 1) / 2;
}

const FontMetrics& Font::Metrics() {
  if (!faces_) Load();
  return metrics_;
}

const Glyph& Font::GlyphFor(char32_t c) {
  if (!faces_) Load();
  auto found = glyphs_.find(c);
  // Failed renders are cached as well. References to the map's elements survive later insertions,
  // so a returned glyph stays valid as the cache grows.
  if (found == glyphs_.end()) found = glyphs_.emplace(c, Render(c)).first;
  return found->second;
}

Glyph Font::Render(char32_t c) {
  if (c < kFirstPrintable) return Glyph{};
  if (faces_->chain.empty()) {
    Glyph room;
    room.advance = kMissingWidth;
    return room;
  }
  FT_Face chosen = nullptr;
  FT_UInt index = 0;
  for (FT_Face face : faces_->chain) {
    index = FT_Get_Char_Index(face, c);
    if (index != 0) {
      chosen = face;
      break;
    }
  }
  // A character no face has shows the last face's box for missing glyphs.
  if (!chosen) chosen = faces_->chain.back();
  // When no face had the character, index is still 0, which is FreeType's missing glyph.
  if (FT_Load_Glyph(chosen, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return Glyph{};
  Glyph glyph = GlyphFromSlot(chosen->glyph);
  if (files_.fixedPitch && metrics_.maxCharWidth > 0) glyph.advance = metrics_.maxCharWidth;
  return glyph;
}

int Font::TextWidth(std::u32string_view text) {
  int width = 0;
  for (char32_t c : text) width += GlyphFor(c).advance;
  return width;
}
