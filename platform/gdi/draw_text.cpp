/*
 * Lays text out in a rectangle and draws it line by line, or only measures it. The text is decoded
 * to code points, split into paragraphs with the prefixes taken out, wrapped if asked, and then
 * each line is placed and handed to DrawTextRun. Layout works in device units: the rectangle is
 * converted on entry and the results are converted back on return. While drawing, the DC's clip
 * may be narrowed to the rectangle, and it is put back at the end.
 */
#include "platform/gdi/draw_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_rect.h"
#include "platform/gdi/text.h"

namespace {

struct Line {
  std::u32string text;
  // Index into text, counted after the prefixes are gone; -1 for no underline.
  int underline = -1;
};

// Splits into paragraphs at line feeds and takes the "&" prefixes out.
std::vector<Line> Paragraphs(const std::u32string& text, UINT format) {
  // Starting with one line gives empty text the height of a line.
  std::vector<Line> lines(1);
  // Shared by all paragraphs: the first prefix in the whole text gets the underline, later ones
  // are just removed.
  bool underlined = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (!(format & DT_SINGLELINE) && c == U'\n') {
      lines.emplace_back();
      continue;
    }
    if (!(format & DT_SINGLELINE) && c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    if (!(format & DT_NOPREFIX) && c == U'&') {
      // Steps onto the character after the prefix, which is then pushed as text: "Sa&ve" becomes
      // "Save" with underline 2. A lone "&" at the very end disappears.
      if (++i >= text.size()) break;
      if (text[i] != U'&' && !underlined) {
        lines.back().underline = static_cast<int>(lines.back().text.size());
        underlined = true;
      }
    }
    lines.back().text.push_back(text[i]);
  }
  return lines;
}

// Breaks a paragraph into lines no wider than maxWidth, between words.
void WrapInto(std::vector<Line>& out, const Line& paragraph, Font& font, int maxWidth) {
  const std::u32string& text = paragraph.text;
  std::size_t start = 0;
  // The body runs at least once, so an empty paragraph still yields a blank line.
  do {
    std::size_t end = text.size();
    if (font.TextWidth(std::u32string_view(text).substr(start)) > maxWidth) {
      std::size_t lastBreak = std::u32string::npos;
      for (std::size_t i = start; i < text.size(); ++i) {
        // A space at the very start is no break, since breaking there would give an empty line and
        // no progress.
        if (text[i] != U' ' || i == start) continue;
        if (font.TextWidth(std::u32string_view(text).substr(start, i - start)) > maxWidth) break;
        lastBreak = i;
      }
      // Not even the first word fits, so the line runs to the next space, or to the end of the
      // paragraph.
      if (lastBreak == std::u32string::npos) lastBreak = text.find(U' ', start + 1);
      if (lastBreak != std::u32string::npos) end = lastBreak;
    }
    Line line{text.substr(start, end - start), -1};
    // Rebased to this line: underline 8 in a line that starts at 6 becomes 2. A value outside the
    // line leaves it at -1.
    const int at = paragraph.underline - static_cast<int>(start);
    if (paragraph.underline >= 0 && at >= 0 && at < static_cast<int>(line.text.size())) line.underline = at;
    out.push_back(std::move(line));
    start = end;
    while (start < text.size() && text[start] == U' ') ++start;
  } while (start < text.size());
}

}  // namespace

int DrawText(HDC dc, std::string_view text, RECT* rect, UINT format) {
  if (!LiveDC(dc, "DrawText") || !rect) return 0;
  Font& font = *dc->font;
  const FontMetrics& metrics = font.Metrics();
  const RECT box = dc->mapping.ToDevice(*rect);

  std::vector<Line> lines;
  for (const Line& paragraph : Paragraphs(CodePoints(text), format)) {
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      WrapInto(lines, paragraph, font, box.right - box.left);
    } else {
      lines.push_back(paragraph);
    }
  }
  const int lineHeight = metrics.height + ((format & DT_EXTERNALLEADING) ? metrics.externalLeading : 0);
  const int height = lineHeight * static_cast<int>(lines.size());

  // Comes before the surface test, so a DC without a surface can still measure.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, font.TextWidth(line.text));
    const POINT corner = dc->mapping.ToLogical(POINT{box.left + widest, box.top + height});
    rect->right = corner.x;
    rect->bottom = corner.y;
    return dc->mapping.HeightToLogical(height);
  }
  if (!dc->surface) return dc->mapping.HeightToLogical(height);

  int y = box.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      // A box 30 high and a line of 16 leave 7 above the text; a line taller than the box sticks
      // out on both sides.
      y = box.top + (box.bottom - box.top - lineHeight) / 2;
    } else if (format & DT_BOTTOM) {
      y = box.bottom - lineHeight;
    }
  }
  const bool savedClipped = dc->clipped;
  const RECT savedClip = dc->clip;
  if (!(format & DT_NOCLIP)) {
    // Intersecting keeps the text inside a clip already set; without one, the old rectangle
    // carries no meaning and the box stands alone.
    dc->clip = savedClipped ? RectIntersection(savedClip, box) : box;
    dc->clipped = true;
  }
  for (const Line& line : lines) {
    const int width = font.TextWidth(line.text);
    int x = box.left;
    if (format & DT_CENTER) {
      x = box.left + (box.right - box.left - width) / 2;
    } else if (format & DT_RIGHT) {
      x = box.right - width;
    }
    DrawTextRun(dc, POINT{x, y}, line.text, line.underline);
    y += lineHeight;
  }
  dc->clipped = savedClipped;
  dc->clip = savedClip;
  return dc->mapping.HeightToLogical(height);
}
