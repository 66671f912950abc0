/*
 * Builds test images and works out, apart from the drawing code, which pixels a paint of them
 * should leave. TestImage writes the bits of a PixelValue function into the image's lines, and
 * KindColor turns the same value into the expected colour. ScreenModel then maps that colour to a
 * surface value, by way of SystemModel on the palette display. StretchAxis and BandedRows tell
 * which source pixel lands where, and PaintMatches compares the result with a Screen. UseDisplay
 * has to come before a Screen is made, because the surface takes the pixel format in force at that
 * time.
 */
#include "tests/display/display_test_support.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/system_palette.h"
#include "platform/kernel/global_memory.h"

namespace {

// The squared distance is enough for comparing and needs no root. Its largest value, 3 x 255 x 255
// = 195075, fits an int.
int Distance(COLORREF a, COLORREF b) {
  const int dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b),
            db = GetBValue(a) - GetBValue(b);
  return dr * dr + dg * dg + db * db;
}

// The planes of a line follow one another, each padded to 4 bytes, with bit k of the value in
// plane k and the leftmost pixel in the top bit. At width 10 a plane takes 4 bytes, so bit 2 of
// pixel 9 is mask 0x40 in byte 2 x 4 + 1 = 9.
void SetLine(const PDFImage& image, BYTE* line, int y, const PixelValue& value) {
  const int m = image.bits * image.planes;
  const int planeBytes = ((image.width + 31) / 32) * 4;
  // The loop below only sets bits, so whatever the buffer held from earlier lines has to be
  // cleared first.
  std::fill(line, line + m * planeBytes, BYTE{0});
  for (int x = 0; x < image.width; ++x) {
    const std::uint32_t v = value(x, y);
    for (int k = 0; k < m; ++k)
      if ((v >> k) & 1) line[k * planeBytes + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
  }
}

std::string Hex(std::uint32_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << value;
  return text.str();
}

}  // namespace

// Depends on nothing but its arguments, so the value written into an image can be computed again
// when its colour is checked. For m of 32 the mask is skipped, since shifting a 32-bit value by 32
// is undefined.
std::uint32_t Noise(int x, int y, int m) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return m >= 32 ? h : h & ((1u << m) - 1);
}

const std::vector<COLORREF>& TestPalette(int m) {
  // A map keeps its elements in place when others are added, so a reference returned for one m
  // stays valid after palettes for other m are made.
  static std::map<int, std::vector<COLORREF>> palettes;
  std::vector<COLORREF>& colors = palettes[m];
  if (!colors.empty()) return colors;
  const int n = 1 << m;
  for (int k = 0; k < n; ++k) {
    // Red rises from 0 to 255 and differs for each k up to 8 bits, which keeps the colours
    // distinct. For m = 4 and k = 1 the spread is 17, giving red 17, green 200 - 10 = 190 and blue
    // 128. The test of n avoids a division by zero.
    const int spread = n > 1 ? k * 255 / (n - 1) : 0;
    colors.push_back(RGB(static_cast<BYTE>(spread), static_cast<BYTE>(200 - spread * 150 / 255),
                         static_cast<BYTE>((k * 97 + 31) % 256)));
  }
  return colors;
}

COLORREF KindColor(const ImageKind& kind, std::uint32_t value) {
  if (kind.type == kImageGray) {
    // The step is 255 for 1 bit, 17 for 4 bits and 1 for 8 bits, so the highest value comes out as
    // full white.
    const int step = 255 / ((1 << kind.m) - 1);
    const BYTE level = static_cast<BYTE>(static_cast<int>(value) * step);
    return RGB(level, level, level);
  }
  if (kind.type == kImagePalette) return TestPalette(kind.m)[value];
  const int b = kind.m / 3;
  const std::uint32_t mask = (1u << b) - 1;
  const std::uint32_t red = (value >> (2 * b)) & mask, green = (value >> b) & mask, blue = value & mask;
  if (kind.m <= 8) {
    // With 2 bits a channel the mask is 3 and the step 85, so the levels are 0, 85, 170 and 255.
    const std::uint32_t step = 255 / mask;
    return RGB(static_cast<BYTE>(red * step), static_cast<BYTE>(green * step),
               static_cast<BYTE>(blue * step));
  }
  // Wider colours sit in the top bits of each byte.
  const int shift = 8 - b;
  // With 5 bits a channel the shift is 3 and the highest value 31 becomes 248, not 255. With 8
  // bits the shift is 0.
  return RGB(static_cast<BYTE>(red << shift), static_cast<BYTE>(green << shift),
             static_cast<BYTE>(blue << shift));
}

std::vector<COLORREF> KindPalette(const ImageKind& kind) {
  std::vector<COLORREF> colors;
  if (kind.m <= 8) {
    // The position in the palette equals the pixel value, as in a DIB's colour table.
    for (std::uint32_t v = 0; v < (1u << kind.m); ++v) colors.push_back(KindColor(kind, v));
    return colors;
  }
  // The levels are sevenths and thirds of 255, rounded. Blue runs fastest in the loops, so the
  // entry for level numbers r, g and b has index 32r + 4g + b.
  const BYTE levels[8] = {0, 36, 73, 109, 146, 182, 219, 255};
  const BYTE blues[4] = {0, 85, 170, 255};
  for (BYTE red : levels)
    for (BYTE green : levels)
      for (BYTE blue : blues) colors.push_back(RGB(red, green, blue));
  return colors;
}

TestImage::TestImage(const ImageKind& kind, int width, int height, int bufferLines, const PixelValue& value)
    : kind_(kind), value_(value) {
  image_.width = width;
  image_.height = height;
  image_.xRes = 300;
  image_.yRes = 200;
  image_.type = kind.type;
  // For RGB kinds m counts all three planes: 24 means 8 bits in each of 3 planes.
  image_.bits = kind.type == kImageRGB ? kind.m / 3 : kind.m;
  image_.planes = kind.type == kImageRGB ? 3 : 1;
  image_.compression = kCompressNone;
  if (CreatePDF(image_, "") != 0) throw std::runtime_error("CreatePDF failed");
  if (kind.type == kImagePalette) {
    auto* entries = static_cast<BYTE*>(GlobalLock(image_.palette));
    const std::vector<COLORREF>& colors = TestPalette(kind.m);
    for (std::size_t k = 0; k < colors.size(); ++k) {
      entries[3 * k] = GetRValue(colors[k]);
      entries[3 * k + 1] = GetGValue(colors[k]);
      entries[3 * k + 2] = GetBValue(colors[k]);
    }
    GlobalUnlock(image_.palette);
  }
  const auto producer = [this](PDFImage& image, int first) -> ResultCode {
    image.firstLine = first;
    image.lastLine = std::min(first + image.bufferLines, image.height) - 1;
    for (int y = first; y <= image.lastLine; ++y) SetLine(image, image.linePointers[y - first], y, value_);
    return 0;
  };
  if (FillPDF(image_, bufferLines, producer) != 0) throw std::runtime_error("FillPDF failed");
}

TestImage::~TestImage() { ClosePDF(image_); }

COLORREF TestImage::Color(int x, int y) const { return KindColor(kind_, value_(x, y)); }

SystemModel::SystemModel() : colors_(256, RGB(0, 0, 0)), inUse_(256, false) {
  const auto colors = SystemPalette::StaticColors();
  const auto indices = SystemPalette::StaticIndices();
  for (std::size_t k = 0; k < colors.size(); ++k) {
    colors_[indices[k]] = colors[k];
    inUse_[indices[k]] = true;
  }
}

// Entry k of the result is the system index given to entries[k]. Colours left from an earlier call
// cannot match, because only entries in use are searched. Of 256 distinct colours that are not
// static, the first 236 fill 10 to 245 and the last 20 share the nearest entries.
std::vector<std::uint8_t> SystemModel::RealizeForeground(const std::vector<COLORREF>& entries) {
  for (int i = 10; i < 246; ++i) inUse_[static_cast<std::size_t>(i)] = false;
  std::vector<std::uint8_t> translation;
  int next = 10;
  for (COLORREF color : entries) {
    int index = -1;
    for (int i = 0; i < 256 && index < 0; ++i)
      if (inUse_[static_cast<std::size_t>(i)] && colors_[static_cast<std::size_t>(i)] == color) index = i;
    if (index < 0 && next < 246) {
      index = next++;
      colors_[static_cast<std::size_t>(index)] = color;
      inUse_[static_cast<std::size_t>(index)] = true;
    }
    if (index < 0) index = NearestInUse(color);
    translation.push_back(static_cast<std::uint8_t>(index));
  }
  return translation;
}

// The static entries stay in use from the constructor on, so a match is always found and best does
// not stay at -1.
std::uint8_t SystemModel::NearestInUse(COLORREF color) const {
  int best = -1;
  for (int i = 0; i < 256; ++i) {
    if (!inUse_[static_cast<std::size_t>(i)]) continue;
    if (best < 0 || Distance(colors_[static_cast<std::size_t>(i)], color) <
                        Distance(colors_[static_cast<std::size_t>(best)], color))
      best = i;
  }
  return static_cast<std::uint8_t>(best);
}

int NearestIndex(const std::vector<COLORREF>& colors, COLORREF color) {
  int best = 0;
  for (std::size_t k = 1; k < colors.size(); ++k)
    if (Distance(colors[k], color) < Distance(colors[static_cast<std::size_t>(best)], color))
      best = static_cast<int>(k);
  return best;
}

ScreenModel::ScreenModel(bool paletteDevice, const std::vector<COLORREF>& palette)
    : paletteDevice_(paletteDevice), palette_(palette) {
  // The model is a fresh one, so the translation holds only for a display whose system palette is
  // fresh too, as after UseDisplay. On true colour it stays empty, and Pixel returns before
  // reading it.
  if (paletteDevice) translation_ = SystemModel().RealizeForeground(palette);
}

std::uint32_t ScreenModel::Pixel(COLORREF color) const {
  if (!paletteDevice_) return RgbPixelFromColor(color);
  if (const auto found = nearest_.find(color); found != nearest_.end()) return found->second;
  // The nearest colour is sought in the logical palette, not in the system palette. Only then is
  // its index translated, so a closer static colour that the palette lacks is not used.
  const std::uint32_t pixel = translation_[static_cast<std::size_t>(NearestIndex(palette_, color))];
  nearest_.emplace(color, pixel);
  return pixel;
}

void UseDisplay(bool paletteDevice) {
  DisplayConfig config;
  config.paletteDevice = paletteDevice;
  ConfigureDisplay(config);
}

// The product is formed in 64 bits so that large extents do not overflow. Stretching 16 pixels to
// 5 from start 0 takes 0, 3, 6, 9 and 12.
std::vector<int> StretchAxis(int start, int srcLength, int dstLength) {
  std::vector<int> axis;
  for (int i = 0; i < dstLength; ++i)
    axis.push_back(start + static_cast<int>(static_cast<long long>(i) * srcLength / dstLength));
  return axis;
}

int Zoomed(int extent, int zoom) { return zoom >= 2 ? extent * zoom : zoom <= -1 ? extent / -zoom : extent; }

// Rounding starts anew in each band, so the result can differ from one stretch over the whole
// length. For 20 rows in bands of 8 at zoom -8 the bands give 1, 1 and 0 rows, namely 0 and 8,
// where a single stretch would take 0 and 10. bandRows must be positive or the loop does not end.
std::vector<int> BandedRows(int start, int length, int bandRows, int zoom) {
  std::vector<int> rows;
  for (int done = 0; done < length; done += bandRows) {
    const int count = std::min(bandRows, length - done);
    const std::vector<int> band = StretchAxis(start + done, count, Zoomed(count, zoom));
    rows.insert(rows.end(), band.begin(), band.end());
  }
  return rows;
}

int ExpectedBandRows(const PDFImage& image, int zoom) {
  const int m = image.bits * image.planes;
  const int bitCount = m <= 1 ? 1 : m <= 4 ? 4 : m <= 8 ? 8 : 24;
  // The width is rounded up to 8 pixels and the row to 4 bytes, after m has been raised to 1, 4, 8
  // or 24 bits.
  const int rowBytes = (((image.width + 7) / 8 * 8) * bitCount + 31) / 32 * 4;
  int rows = std::min(32768 / rowBytes, image.bufferLines);
  if (zoom < 0) {
    // Rounds down to whole groups so that a full band shrinks without a remainder: 32 rows at zoom
    // -3 become 30. If not even one group fits, a single group is taken although it exceeds the
    // limit.
    rows -= rows % -zoom;
    if (rows == 0) rows = -zoom;
  }
  return rows;
}

Screen::Screen(int width, int height) : surface_(width, height, DisplayPixelFormat()) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface_.SetPixel(x, y, Background());
  dc_ = CreateSurfaceDC(surface_, 0, 0, surface_.Bounds());
}

// The destructor body runs before the members are destroyed, so the DC goes while its surface
// still exists.
Screen::~Screen() { DeleteDC(dc_); }

std::uint32_t Screen::Background() {
  // A static colour that no test palette holds, or a colour no colour rule makes.
  return DisplayPixelFormat() == PixelFormat::kIndex8 ? 5u : 0x00FE01FDu;
}

::testing::AssertionResult PaintMatches(const Surface& surface, const ExpectedPaint& paint,
                                        const std::function<std::uint32_t(int x, int y)>& sourcePixel) {
  // A default ExpectedPaint has no columns and rows, so every pixel counts as outside and must be
  // background. This is how tests check that nothing was drawn, and sourcePixel is not called
  // then.
  const int width = static_cast<int>(paint.columns.size());
  const int height = static_cast<int>(paint.rows.size());
  int wrong = 0;
  std::ostringstream report;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      const int i = x - paint.destX, j = y - paint.destY;
      const bool inside = i >= 0 && i < width && j >= 0 && j < height;
      const std::uint32_t expected = inside ? sourcePixel(paint.columns[static_cast<std::size_t>(i)],
                                                          paint.rows[static_cast<std::size_t>(j)])
                                            : Screen::Background();
      const std::uint32_t actual = surface.Pixel(x, y);
      if (actual == expected) continue;
      // All wrong pixels are counted, but only the first five are described, to keep the report
      // readable.
      if (++wrong <= 5) {
        report << "\n  pixel (" << x << ", " << y << "): " << Hex(actual) << ", expected " << Hex(expected);
        if (inside) {
          report << " from image pixel (" << paint.columns[static_cast<std::size_t>(i)] << ", "
                 << paint.rows[static_cast<std::size_t>(j)] << ")";
        } else {
          report << " (outside the destination)";
        }
      }
    }
  }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels wrong:" << report.str();
}

// GoogleTest finds this function through the namespace of its argument, so it stands at global
// scope beside ImageKind.
void PrintTo(const ImageKind& kind, std::ostream* out) { *out << kind.name; }
