// What each filter dialog offers for an image, and what it does with a choice: the lists limited by
// the image, the fields' ranges, the presets. The dialogs and the command-line tool share these
// rules, so that the tool accepts exactly what a dialog would offer.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "filters/filter_frame.h"
#include "filters/filter_settings.h"
#include "image/pdf_image.h"
#include "platform/kernel/win_types.h"
#include "resources/filters_ids.h"

// A list of a dialog for the image: its label, the text whose "|"-separated items it shows, how
// many of them, and the highest index the dialog keeps of the stored one when it opens.
struct DialogList {
  UINT label;
  UINT items;
  int count;
  int openingLimit;
};

// "ColDepthBox": all eight depths for RGB and gray images (opening at most at the image's depth),
// up to the palette's effective depth for palette images.
DialogList ColourDepthList(const PDFImage& image);
// "Pal2RGBGrayBox": up to the effective depth of the image's palette, counted in colours or grays.
DialogList RGBGrayList(const PDFImage& image, bool toRGB);
// "PaletteBox": the possible colours (or grays) the image can hold, and the simultaneous ones for
// the possible choice at list index possibleIndex.
DialogList PossibleColoursList(const PDFImage& image);
DialogList SimultaneousColoursList(const PDFImage& image, int possibleIndex);
// Whether the palette dialog's algorithm buttons are enabled: false when the palette can hold every
// possible colour.
bool PaletteAlgorithmNeeded(const PDFImage& image, int palPalBits, int palMemBits);
// The label of the bright dialog's steps field for a curve kind, 0 for the identity (unchanged).
UINT CurveStepsLabel(int kind);

// What a dialog does to the settings when it opens for the image: the palette dialog selects the
// last item of both lists; the colour depth and RGB/gray dialogs limit their list index to the
// items they offer (a negative index, which only a hand-edited file holds, becomes the first).
void OpenFilterDialog(FilterKind kind, FilterSettings& settings, const PDFImage& image);

// The keys a filter's dialog edits, in an order in which choosing them one after the other keeps
// every choice (a curve kind first, since choosing it resets the sliders; a preset before the
// fields).
std::span<const char* const> DialogKeys(FilterKind kind);

struct ChoiceRange {
  int low;
  int high;
};
// The range a dialog offers for one of its keys whatever the image (a list that the image limits
// offers at most this); for "Matrix" the range of each coefficient.
ChoiceRange KeyRange(std::string_view key);
// The range the open dialog offers for a key now, for the image and the choices made so far.
// key is one of the DialogKeys other than "Matrix".
ChoiceRange OfferedRange(const FilterSettings& settings, const PDFImage& image, std::string_view key);
// Makes a choice of the user in the open dialog, as the dialog makes it (a preset copies its
// kernel, a curve kind resets the sliders, a field edit of the kernel drops the preset, a target of
// the RGB/gray substitution limits its list). A value the dialog does not offer for the image
// changes nothing and gives the range it offers. key is one of the DialogKeys other than "Matrix".
std::optional<ChoiceRange> ChooseInDialog(FilterSettings& settings, const PDFImage& image,
                                          std::string_view key, int value);
// The nine coefficients typed into the matrix dialog's fields.
std::optional<ChoiceRange> ChooseMatrix(FilterSettings& settings, const int (&coefficients)[9]);

// A number typed into a dialog's field, as the field takes it when it loses the focus: clamped to
// the range the dialog offers, then chosen. Returns the value the field shows afterwards.
int TypeInDialog(FilterSettings& settings, const PDFImage& image, std::string_view key, int typed);
// A number typed into the matrix dialog's coefficient field k (0..8, row by row), clamped to what
// the field takes; a changed coefficient drops the preset. Returns the value the field shows.
int TypeMatrixCoefficient(FilterSettings& settings, int k, int typed);
