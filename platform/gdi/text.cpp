/*
 * Draws text runs and reports their measurements. TextOut decodes the string, maps the reference
 * point to device units, shifts it to the cell corner and leaves the drawing to DrawTextRun, which
 * paints an opaque background first and then the glyphs along one baseline. Widths and font
 * metrics are in device pixels; GetTextExtent and GetTextMetrics convert them to logical units for
 * the caller.
 */
#include "platform/gdi/text.h"

#include "platform/gdi/blit.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_rect.h"
#include "platform/kernel/text.h"

namespace {

constexpr BYTE kFirstChar = 0x20;
constexpr BYTE kLastChar = 0xFF;
constexpr int kAspect = 96;

// The reference point of TextOut as the top left corner of the text's cells.
POINT CellCorner(HDC dc, POINT device, int width, const FontMetrics& metrics) {
  const UINT horizontal = dc->textAlign & kTextAlignHorizontal;
  const UINT vertical = dc->textAlign & kTextAlignVertical;
  // Left and top alignment need no shift, as the point is already the corner. Centring divides as
  // integers, so a width of 15 moves the text 7 pixels.
  if (horizontal == TA_CENTER) {
    device.x -= width / 2;
  } else if (horizontal == TA_RIGHT) {
    device.x -= width;
  }
  if (vertical == TA_BASELINE) {
    device.y -= metrics.ascent;
  } else if (vertical == TA_BOTTOM) {
    device.y -= metrics.height;
  }
  return device;
}

void DrawGlyph(Surface& surface, const RECT& clip, const Glyph& glyph, int penX, int baseline,
               std::uint32_t pixel) {
  const int left = penX + glyph.left;
  // glyph.top counts upward from the baseline: baseline 20 and top 9 start the glyph at row 11.
  const int top = baseline - glyph.top;
  const RECT area = RectIntersection(RECT{left, top, left + glyph.width, top + glyph.height}, clip);
  for (int y = area.top; y < area.bottom; ++y) {
    // Ink holds one byte per pixel in rows of glyph.width, indexed from the unclipped corner, so a
    // glyph cut at its left or top edge still shows the right part.
    const std::uint8_t* ink = glyph.ink.data() + static_cast<std::size_t>((y - top) * glyph.width);
    for (int x = area.left; x < area.right; ++x) {
      if (ink[x - left]) surface.SetPixel(x, y, pixel);
    }
  }
}

}  // namespace

std::u32string CodePoints(std::string_view text) {
  std::u32string decoded;
  // DecodeUtf8 moves i past what it read, which is what ends the loop.
  for (std::size_t i = 0; i < text.size();) decoded.push_back(DecodeUtf8(text, i));
  return decoded;
}

// Needs a DC with a surface, which TextOut checks before calling.
void DrawTextRun(HDC dc, POINT deviceTopLeft, std::u32string_view text, int underline) {
  Font& font = *dc->font;
  const FontMetrics& metrics = font.Metrics();
  const int width = font.TextWidth(text);
  // The DC origin turns device coordinates into surface coordinates, which the clip and the pixels
  // below use.
  const POINT corner{deviceTopLeft.x + dc->origin.x, deviceTopLeft.y + dc->origin.y};
  if (dc->bkMode == OPAQUE) {
    const Brush background(BS_SOLID, dc->bkColor);
    ApplyRasterOp(dc, RECT{corner.x, corner.y, corner.x + width, corner.y + metrics.height},
                  RasterOp::kPattern, &background);
  }
  const RECT clip = SurfaceClip(dc);
  const std::uint32_t pixel = LogicalColorPixel(dc, dc->textColor);
  const int baseline = corner.y + metrics.ascent;
  int penX = corner.x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = font.GlyphFor(text[i]);
    DrawGlyph(*dc->surface, clip, glyph, penX, baseline, pixel);
    // An underline of -1 matches no index. The line is one pixel high, just below the baseline,
    // and as wide as the character's advance.
    if (static_cast<int>(i) == underline) {
      const RECT line = RectIntersection(RECT{penX, baseline + 1, penX + glyph.advance, baseline + 2}, clip);
      for (int x = line.left; x < line.right; ++x) dc->surface->SetPixel(x, line.top, pixel);
    }
    penX += glyph.advance;
  }
}

BOOL TextOut(HDC dc, int x, int y, std::string_view text) {
  if (!LiveDC(dc, "TextOut")) return FALSE;
  // Without a surface there is nowhere to draw, and the call still counts as a success.
  if (!dc->surface) return TRUE;
  const std::u32string decoded = CodePoints(text);
  const int width = dc->font->TextWidth(decoded);
  const POINT corner = CellCorner(dc, dc->mapping.ToDevice(POINT{x, y}), width, dc->font->Metrics());
  DrawTextRun(dc, corner, decoded, -1);
  return TRUE;
}

DWORD GetTextExtent(HDC dc, std::string_view text) {
  if (!LiveDC(dc, "GetTextExtent")) return 0;
  const int width = dc->font->TextWidth(CodePoints(text));
  const int height = dc->font->Metrics().height;
  // Each extent is cut to 16 bits, with the width in the low word.
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(dc->mapping.WidthToLogical(width)),
                                     static_cast<WORD>(dc->mapping.HeightToLogical(height))));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* out) {
  if (!LiveDC(dc, "GetTextMetrics") || !out) return FALSE;
  const FontMetrics& m = dc->font->Metrics();
  const Mapping& map = dc->mapping;
  *out = TEXTMETRIC{};
  // Fields not set below, such as tmItalic and tmOverhang, keep the zero from the reset above.
  out->tmHeight = map.HeightToLogical(m.height);
  out->tmAscent = map.HeightToLogical(m.ascent);
  out->tmDescent = map.HeightToLogical(m.descent);
  out->tmInternalLeading = map.HeightToLogical(m.internalLeading);
  out->tmExternalLeading = map.HeightToLogical(m.externalLeading);
  out->tmAveCharWidth = map.WidthToLogical(m.aveCharWidth);
  out->tmMaxCharWidth = map.WidthToLogical(m.maxCharWidth);
  out->tmWeight = FW_BOLD;
  out->tmFirstChar = kFirstChar;
  out->tmLastChar = kLastChar;
  out->tmDefaultChar = '?';
  out->tmBreakChar = ' ';
  out->tmPitchAndFamily = m.fixedPitch ? FF_MODERN : static_cast<BYTE>(FF_SWISS | TMPF_FIXED_PITCH);
  out->tmCharSet = ANSI_CHARSET;
  out->tmDigitizedAspectX = kAspect;
  out->tmDigitizedAspectY = kAspect;
  return TRUE;
}
