/*
 * Works out which entries a filter dialog offers for a given image, and applies a pick or a typed
 * number to the caller's FilterSettings. The list functions derive their lengths from the pixel
 * bits or the palette; OpenFilterDialog fits stored indices to those lists, and OfferedRange turns
 * them into the limits that ChooseInDialog and TypeInDialog enforce. Bit depths are stored as list
 * indices from zero, so index 4 means 5 bits. Some choices alter others, such as a preset
 * replacing the matrix, so the order in which keys are set matters.
 */
#include "filters/filter_choices.h"

#include <algorithm>
#include <cstring>

#include "filters/colour_reduction.h"
#include "filters/matrix_filter.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/text.h"

namespace {

constexpr int kListItems = 8;

// For lists that end at the image's own limit: the last entry is also the highest index kept on
// opening.
DialogList Limited(UINT label, UINT items, int count) { return {label, items, count, count - 1}; }

int PaletteDepth(const PDFImage& image) {
  // The pointer holds only while the handle is locked, so the depth is computed before the unlock.
  const auto* entries = static_cast<const BYTE(*)[3]>(GlobalLock(image.palette));
  const int depth = EffectivePaletteDepth(entries, image.paletteSize);
  GlobalUnlock(image.palette);
  return depth;
}

constexpr const char* kPaletteKeys[] = {"PalPalBits", "PalMemBits", "PaletteSub"};
constexpr const char* kRGBGrayKeys[] = {"RGBGraytoRGB", "RGBGrayColors"};
constexpr const char* kDepthKeys[] = {"ColDepthColors"};
constexpr const char* kGrayKeys[] = {"GrayRed", "GrayGreen", "GrayBlue"};
constexpr const char* kSeparationKeys[] = {"ColSepRed", "ColSepGreen", "ColSepBlue"};
constexpr const char* kMatrixKeys[] = {"MatStdFilter", "Matrix", "MatDenominator", "MatBright"};
constexpr const char* kHalftoneKeys[] = {"Dithering"};
constexpr const char* kBrightKeys[] = {"BrightFilter", "BrightFilterSteps", "BrightBright", "BrightContrast",
                                       "BrightLinear", "BrightTresholt",    "BrightInvert"};

// Ignores case, so keys match however they are capitalised.
bool Is(std::string_view key, const char* name) { return lstrcmpi(key, name) == 0; }

// A stored list index as the dialog keeps it when its list is (re)filled.
int LimitedIndex(int index, const DialogList& list) { return std::clamp(index, 0, list.openingLimit); }

// Stores a value into a matrix field; a change drops the preset.
void EditMatrixField(FilterSettings& settings, int& field, int value) {
  // Writing the value already there is no edit, so a selected preset survives it.
  if (field == value) return;
  field = value;
  settings.MatStdFilter = -1;
}

}  // namespace

DialogList ColourDepthList(const PDFImage& image) {
  switch (image.type) {
    case kImageRGB:
      // All eight depths are offered, but the opening limit is the image's own depth: 15 bits per
      // pixel give 5 per component, so a stored index above 4 drops to 4.
      return {kDepthRGBText, kColourCountsText, kListItems, std::min(PixelBits(image) / 3, kListItems) - 1};
    case kImageGray:
      return {kDepthGrayText, kGrayCountsText, kListItems, std::min(PixelBits(image), kListItems) - 1};
    default:
      return Limited(kDepthPaletteText, kColourCountsText, PaletteDepth(image));
  }
}

// Reads the palette for either target, so the image must have one; the target changes only the
// texts, not the length.
DialogList RGBGrayList(const PDFImage& image, bool toRGB) {
  const int depth = PaletteDepth(image);
  return toRGB ? Limited(kTargetColoursText, kColourCountsText, depth)
               : Limited(kTargetGraysText, kGrayCountsText, depth);
}

DialogList PossibleColoursList(const PDFImage& image) {
  if (image.type == kImageRGB)
    return Limited(kPossibleColoursText, kColourCountsText, std::min(PixelBits(image) / 3, kListItems));
  return Limited(kPossibleGraysText, kGrayCountsText, std::min(PixelBits(image), kListItems));
}

DialogList SimultaneousColoursList(const PDFImage& image, int possibleIndex) {
  const int possible = possibleIndex + 1;
  // Three components of n bits can tell apart 3n bits of colours, capped at 8: index 1 means 2
  // bits and gives 6 entries, index 2 already gives all 8.
  if (image.type == kImageRGB)
    return Limited(kSimultaneousColoursText, kGrayCountsText, std::min(3 * possible, kListItems));
  return Limited(kSimultaneousGraysText, kGrayCountsText, possible);
}

bool PaletteAlgorithmNeeded(const PDFImage& image, int palPalBits, int palMemBits) {
  // Both arguments are indices, one below the bit count. With palPalBits 1 (2 bits per component)
  // an RGB pixel has 6 bits, index 5 = 3 x 1 + 2; at that value no algorithm is needed.
  return image.type == kImageRGB ? palMemBits != 3 * palPalBits + 2 : palMemBits != palPalBits;
}

UINT CurveStepsLabel(int kind) {
  if (kind == 0) return 0;
  return kind == 1 ? kCurveLevelsText : kCurvePeriodsText;
}

void OpenFilterDialog(FilterKind kind, FilterSettings& settings, const PDFImage& image) {
  switch (kind) {
    case FilterKind::kPalette:
      // Stored values are overwritten here, not clamped. PalPalBits comes first because the second
      // list is built from it.
      settings.PalPalBits = PossibleColoursList(image).openingLimit;
      settings.PalMemBits = SimultaneousColoursList(image, settings.PalPalBits).openingLimit;
      break;
    case FilterKind::kColourDepth:
      settings.ColDepthColors = LimitedIndex(settings.ColDepthColors, ColourDepthList(image));
      break;
    case FilterKind::kPal2RGBGray:
      settings.RGBGrayColors =
          LimitedIndex(settings.RGBGrayColors, RGBGrayList(image, settings.RGBGraytoRGB == 0));
      break;
    default:
      break;
  }
}

std::span<const char* const> DialogKeys(FilterKind kind) {
  switch (kind) {
    case FilterKind::kPalette:
      return kPaletteKeys;
    case FilterKind::kPal2RGBGray:
      return kRGBGrayKeys;
    case FilterKind::kColourDepth:
      return kDepthKeys;
    case FilterKind::kGray:
      return kGrayKeys;
    case FilterKind::kColourSeparation:
      return kSeparationKeys;
    case FilterKind::kMatrix:
      return kMatrixKeys;
    case FilterKind::kHalftone:
      return kHalftoneKeys;
    case FilterKind::kBright:
      return kBrightKeys;
  }
  return {};
}

ChoiceRange KeyRange(std::string_view key) {
  // The key must be one that FindFilterKey knows, since the entry is used without a check.
  const FilterKey* entry = FindFilterKey(key);
  // The preset list always has a selection; "none" is only what a field edit leaves stored.
  return {Is(key, "MatStdFilter") ? 0 : entry->low, entry->high};
}

ChoiceRange OfferedRange(const FilterSettings& settings, const PDFImage& image, std::string_view key) {
  // Starts from the key's fixed range; only the upper end of the image-dependent keys is replaced.
  ChoiceRange range = KeyRange(key);
  if (Is(key, "PalPalBits"))
    range.high = PossibleColoursList(image).count - 1;
  else if (Is(key, "PalMemBits"))
    range.high = SimultaneousColoursList(image, settings.PalPalBits).count - 1;
  else if (Is(key, "ColDepthColors"))
    range.high = ColourDepthList(image).count - 1;
  else if (Is(key, "RGBGrayColors"))
    range.high = RGBGrayList(image, settings.RGBGraytoRGB == 0).count - 1;
  return range;
}

std::optional<ChoiceRange> ChooseInDialog(FilterSettings& settings, const PDFImage& image,
                                          std::string_view key, int value) {
  const ChoiceRange range = OfferedRange(settings, image, key);
  // A refused value returns the permitted range and leaves the settings untouched; an empty result
  // means it was stored.
  if (value < range.low || value > range.high) return range;

  const FilterKey* entry = FindFilterKey(key);
  int& field = entry->integer(settings);
  if (Is(key, "PalPalBits")) {
    field = value;
    // Fewer possible colours can shorten the second list: on an RGB image, going to index 1 leaves
    // 6 entries, so a PalMemBits of 7 becomes 5. A smaller value stays, and raising PalPalBits
    // does not raise it again.
    settings.PalMemBits = std::min(settings.PalMemBits, SimultaneousColoursList(image, value).count - 1);
  } else if (Is(key, "MatStdFilter")) {
    // Written directly, because EditMatrixField would set the preset back to -1. The range starts
    // at 0 here, so the stored -1 never reaches the preset table as an index.
    field = value;
    settings.matrix = MatrixPresets()[static_cast<std::size_t>(value)];
  } else if (Is(key, "MatDenominator") || Is(key, "MatBright")) {
    EditMatrixField(settings, field, value);
  } else if (Is(key, "RGBGraytoRGB")) {
    field = value;
    settings.RGBGrayColors = LimitedIndex(settings.RGBGrayColors, RGBGrayList(image, value == 0));
  } else if (Is(key, "BrightFilter")) {
    field = value;
    // Choosing a curve clears its adjustments, even when the same curve is picked again;
    // BrightFilterSteps is kept.
    settings.BrightBright = settings.BrightContrast = settings.BrightLinear = settings.BrightTresholt = 0;
    settings.BrightInvert = 0;
  } else {
    field = value;
  }
  return std::nullopt;
}

std::optional<ChoiceRange> ChooseMatrix(FilterSettings& settings, const int (&coefficients)[9]) {
  // All nine are checked before any is written, so a refused matrix changes nothing.
  for (int c : coefficients)
    if (c < kMatrixCoefficientLow || c > kMatrixCoefficientHigh)
      return ChoiceRange{kMatrixCoefficientLow, kMatrixCoefficientHigh};
  for (int k = 0; k < 9; ++k) EditMatrixField(settings, settings.matrix.coefficients[k], coefficients[k]);
  return std::nullopt;
}

int TypeInDialog(FilterSettings& settings, const PDFImage& image, std::string_view key, int typed) {
  const ChoiceRange range = OfferedRange(settings, image, key);
  const int value = std::clamp(typed, range.low, range.high);
  // The result can be ignored: the value was clamped to the same range that ChooseInDialog checks.
  // The caller gets back the number actually stored, which may differ from the typed one.
  ChooseInDialog(settings, image, key, value);
  return value;
}

// k must be 0 to 8; it is not checked.
int TypeMatrixCoefficient(FilterSettings& settings, int k, int typed) {
  const int value = std::clamp(typed, kMatrixCoefficientLow, kMatrixCoefficientHigh);
  EditMatrixField(settings, settings.matrix.coefficients[k], value);
  return value;
}
