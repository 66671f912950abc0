// What the tests of the filter dialogs share: test images written as PDF files, the program run on
// them through the test driver, looks into the filter dialog on top, and runs of quillon-cli on the
// same files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "filters/filter_frame.h"
#include "platform/testing/program_driver.h"

using PaletteEntries = std::vector<std::array<std::uint8_t, 3>>;

// A PDF file (name in the test's folder) of the type with bits per sample (one sample plane, or
// three for RGB: blue, green, red), whose values visit every level of the depth unevenly. A
// palette image gets the entries given.
void WriteTestPdf(const std::string& name, int type, int bits, int width, int height,
                  const PaletteEntries& palette = {});
// The sample of plane p at pixel (x, y) of such a file.
int TestSample(int x, int y, int plane, int bits);
// 2^bits entries whose red, green and blue differ in their lowest bit: no fewer bits hold them.
PaletteEntries FullPalette(int bits);

// The settings file of the test's program, with these lines in the program's section.
void WriteSettings(const std::vector<std::string>& lines);
// The value of a key in the settings file the program wrote at exit; empty when it is missing.
std::string WrittenSetting(const std::string& key);

// The menu item of each filter ("&Palettensubstitution..." ...) and its dialog's caption.
std::string_view FilterMenuItem(FilterKind kind);
std::string_view FilterCaption(FilterKind kind);
// Chooses the filter from the menu and waits for its dialog.
void OpenFilter(ProgramDriver& driver, FilterKind kind);
// Waits until the active window has this caption.
void WaitForCaption(ProgramDriver& driver, std::string caption);
// Waits until the watch box of the filter is gone, and the dialog with it.
void WaitForFilterEnd(ProgramDriver& driver);
// Ends the program through its menu.
void Quit(ProgramDriver& driver);

// The position of the selected item of a list box of the active window, -1 for none.
int ListBoxSelection(int id);
bool Enabled(int id);
bool Checked(int id);

// The --set lines that make the dialog's settings of the filter as the program holds them now.
std::string SettingsArguments(FilterKind kind);
