/*
 * Turns the stored settings into the arguments of one engine call and passes that engine's result
 * code back unchanged. List indexes count from 0 while the engines take numbers of bits, so a
 * ColDepthColors of 7 asks for 8 bits.
 */
#include "filters/filter_engines.h"

#include "filters/bright_curve.h"
#include "filters/bright_filter.h"
#include "filters/colour_depth.h"
#include "filters/colour_separation.h"
#include "filters/gray_filter.h"
#include "filters/halftone_filter.h"
#include "filters/matrix_filter.h"
#include "filters/palette_substitution.h"
#include "filters/rgb_gray_substitution.h"

ResultCode RunFilterEngine(FilterKind kind, PDFImage& image, FilterSettings& s) {
  switch (kind) {
    case FilterKind::kPalette:
      return PaletteSubstPDF(image, s.PalPalBits + 1, s.PalMemBits + 1, s.PaletteSub);
    case FilterKind::kPal2RGBGray:
      // The setting holds 0 for the RGB target, hence the comparison.
      return Pal2RGBGrayPDF(image, s.RGBGraytoRGB == 0, s.RGBGrayColors + 1);
    case FilterKind::kColourDepth:
      return ColorDepthPDF(image, s.ColDepthColors + 1);
    case FilterKind::kGray:
      return GrayFilterPDF(image, s.GrayRed, s.GrayGreen, s.GrayBlue);
    case FilterKind::kColourSeparation:
      return ColorSepPDF(image, s.ColSepRed, s.ColSepGreen, s.ColSepBlue);
    case FilterKind::kMatrix:
      return MatrixFilterPDF(image, s.matrix);
    case FilterKind::kHalftone:
      return DitherPDF(image, s.Dithering);
    case FilterKind::kBright:
      return BrightFilterPDF(image, TransferCurveOf(s));
  }
  // Reached only with a value outside the enumeration; the image is left untouched.
  return filter_result::kNothingToDo;
}
