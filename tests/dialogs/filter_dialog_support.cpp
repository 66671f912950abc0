/*
 * Supplies the filter dialog tests with input files, settings and scripted steps, and turns the
 * settings held by the program into command line arguments. Test images come from a formula, so a
 * test can work out any sample again with TestSample instead of reading the file. One table ties
 * each listed filter to its menu item and caption, and the functions that open a filter and wait
 * for its end both rely on it. Functions that take a driver only queue steps; those that look into
 * a dialog read the active window at once.
 */
#include "tests/dialogs/filter_dialog_support.h"

#include <gtest/gtest.h>

#include "filters/filter_choices.h"
#include "filters/filter_settings.h"
#include "platform/user/user.h"
#include "tests/app/viewer_support.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/test_files.h"

namespace {

struct FilterNames {
  FilterKind kind;
  std::string_view menuItem;
  std::string_view caption;
};

// Menu items carry their ampersand and dots because ChooseMenu is given them as they stand.
// Captions are compared whole, and one differs from its menu item by a hyphen.
constexpr FilterNames kNames[] = {
    {FilterKind::kPalette, "&Palettensubstitution...", "Palettensubstitution"},
    {FilterKind::kPal2RGBGray, "&RGB/Graustufensubstitution...", "RGB-/Graustufensubstitution"},
    {FilterKind::kColourDepth, "Farb&tiefe...", "Farbtiefe"},
    {FilterKind::kGray, "&Graufilter...", "Graufilter"},
    {FilterKind::kColourSeparation, "&Farbauszug...", "Farbauszug"},
    {FilterKind::kMatrix, "&Matrixfilter...", "Matrixfilter"},
    {FilterKind::kHalftone, "&Halbtonfilter...", "Halbtonfilter"},
    {FilterKind::kBright, "Helligkeit und &Kontrast...", "Helligkeit und Kontrast"},
};

const FilterNames& NamesOf(FilterKind kind) {
  for (const FilterNames& names : kNames)
    if (names.kind == kind) return names;
  // A kind missing from the table gets the names of the first entry, the palette filter, so a new
  // filter needs its own row.
  return kNames[0];
}

HWND Item(int id) { return ProgramDriver::Control(id); }

}  // namespace

// The product x * y makes the step along a row differ from row to row. At (2, 1) in plane 1 with 4
// bits the sum is 14 + 13 + 5 + 2 = 34, and 34 % 16 gives 2.
int TestSample(int x, int y, int plane, int bits) {
  return (x * 7 + y * 13 + plane * 5 + x * y) % (1 << bits);
}

void WriteTestPdf(const std::string& name, int type, int bits, int width, int height,
                  const PaletteEntries& palette) {
  PdfFixture image;
  image.width = width;
  image.height = height;
  image.bits = bits;
  image.type = type;
  image.planes = type == kImageRGB ? 3 : 1;
  image.compression = 1;
  image.palette = palette;
  image.samples.assign(static_cast<std::size_t>(height), {});
  for (int y = 0; y < height; ++y)
    for (int p = 0; p < image.planes; ++p) {
      std::vector<int> row(static_cast<std::size_t>(width));
      for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = TestSample(x, y, p, bits);
      // Samples are ordered by row, then plane, then x, so the planes of a row must be added in
      // rising order.
      image.samples[static_cast<std::size_t>(y)].push_back(std::move(row));
    }
  WriteFileBytes(TestPath(name), EncodePdfFixture(image));
}

PaletteEntries FullPalette(int bits) {
  PaletteEntries entries;
  // Green always has its lowest bit set and blue always has it clear, so cutting that bit would
  // change an entry. Entry 2 is 253, 3, 74. Red falls by one each time, which keeps all entries
  // distinct up to 8 bits.
  for (int k = 0; k < (1 << bits); ++k)
    entries.push_back({static_cast<std::uint8_t>(255 - k), static_cast<std::uint8_t>(k | 1),
                       static_cast<std::uint8_t>((k * 37) & 0xFE)});
  return entries;
}

// Replaces the whole file, so settings from an earlier call are gone.
void WriteSettings(const std::vector<std::string>& lines) {
  std::string text = "[Quillon for Windows]\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFileText(TestPath("bin/QUILLON.INI"), text);
}

std::string WrittenSetting(const std::string& key) {
  // The line break put in front lets a key on the first line match too, and ensures that only
  // whole keys at the start of a line do. The value begins after the break, the key and the equals
  // sign, hence 3 + key.size(). Sections are not told apart; the first match counts.
  const std::string text = "\r\n" + ReadFileText(TestPath("bin/QUILLON.INI"));
  const std::size_t at = text.find("\r\n" + key + "=");
  if (at == std::string::npos) return {};
  const std::size_t begin = at + 3 + key.size();
  return text.substr(begin, text.find("\r\n", begin) - begin);
}

std::string_view FilterMenuItem(FilterKind kind) { return NamesOf(kind).menuItem; }
std::string_view FilterCaption(FilterKind kind) { return NamesOf(kind).caption; }

void WaitForCaption(ProgramDriver& driver, std::string caption) {
  driver.When("the window " + caption,
              [caption] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == caption; });
}

void OpenFilter(ProgramDriver& driver, FilterKind kind) {
  driver.ChooseMenu({"&Filter", FilterMenuItem(kind)});
  WaitForCaption(driver, std::string(FilterCaption(kind)));
}

void WaitForFilterEnd(ProgramDriver& driver) {
  driver.When("the end of the filter run", [] {
    // The caller does not say which filter ran, so no dialog of the table may be left, nor the
    // window of the running operation.
    for (const FilterNames& names : kNames)
      if (ProgramDriver::TopLevelWindow(names.caption)) return false;
    return ProgramDriver::TopLevelWindow("Filter Operation") == nullptr;
  });
}

void Quit(ProgramDriver& driver) {
  // The main window is activated first so that the menu choice goes to it.
  driver.Then([] { SetActiveWindow(FindWindow("TrevantWndClass", "")); }).ChooseMenu({"&Datei", "&Beenden"});
}

int ListBoxSelection(int id) { return static_cast<int>(SendMessage(Item(id), LB_GETCURSEL, 0, 0)); }

bool Enabled(int id) { return Item(id) && IsWindowEnabled(Item(id)); }

bool Checked(int id) { return Item(id) && IsDlgButtonChecked(GetParent(Item(id)), id) != 0; }

std::string SettingsArguments(FilterKind kind) {
  FilterSettings& settings = ProgramFilterSettings();
  std::string arguments;
  for (const char* name : DialogKeys(kind)) {
    // Each name from DialogKeys must be known to FindFilterKey, as the result is used without a
    // check. A key with an integer member gives one number; any other is written as the matrix
    // coefficients joined by commas, such as 0,1,0.
    const FilterKey* key = FindFilterKey(name);
    std::string value;
    if (key->integer) {
      // A kernel of the user's is no preset the list could choose.
      if (std::string_view(name) == "MatStdFilter" && settings.MatStdFilter < 0) continue;
      value = std::to_string(key->integer(settings));
    } else {
      for (int c : settings.matrix.coefficients) value += (value.empty() ? "" : ",") + std::to_string(c);
    }
    arguments += std::string(" --set ") + name + "=" + value;
  }
  return arguments;
}
