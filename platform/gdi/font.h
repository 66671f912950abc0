// The two fonts of the system, as FreeType renders them from files loaded by path (Debian's
// fontconfig hides bitmap fonts): the system font is the Helvetica Bold 12-pixel face of the X11
// 75-dpi fonts, the system fixed font Terminus Bold 8 x 16. A character a face lacks, or a face
// that is not installed, comes from DejaVu. Glyphs are drawn one bit per pixel, unblended, as
// the palette display needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/kernel/win_types.h"

struct FontFiles {
  std::string path;
  int strikeHeight = 0;  // the bitmap strike to use, by pixel height (0: the face's first)
  std::string fallbackPath;
  int fallbackPixels = 0;  // the scalable fallback's pixel size
  bool fixedPitch = false;
};

FontFiles SystemFontFiles();
FontFiles SystemFixedFontFiles();

struct Glyph {
  int advance = 0;
  int left = 0;  // from the pen position to the bitmap's first column
  int top = 0;   // from the baseline up to the bitmap's first row
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;  // width x height, 1 where the glyph covers the pixel
};

struct FontMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;  // the letters a-z and A-Z on average, rounded
  int maxCharWidth = 0;  // the widest character of Latin-1
  bool fixedPitch = false;
};

class Font : public HFONT__ {
 public:
  // The faces load at first use, so that making DCs costs nothing.
  explicit Font(FontFiles files);
  ~Font() override;

  const FontMetrics& Metrics();
  // Control characters have no ink and no width. A fixed-pitch font gives every character the
  // same advance.
  const Glyph& GlyphFor(char32_t c);
  int TextWidth(std::u32string_view text);

 private:
  struct Faces;

  void Load();
  Glyph Render(char32_t c);

  FontFiles files_;
  std::unique_ptr<Faces> faces_;
  FontMetrics metrics_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};
