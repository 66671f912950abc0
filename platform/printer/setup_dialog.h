// The printer driver's setup dialog ("PrinterSetupBox" of the platform's resources): the paper,
// resolution and colour mode of the printer's pages, chosen from what the destination says it
// takes.
#pragma once

#include <string>
#include <string_view>

#include "platform/printer/destination.h"
#include "platform/printer/page_setup.h"

// Controls of the dialog.
constexpr int kSetupPrinterName = 200;
constexpr int kSetupMedia = 201;
constexpr int kSetupResolution = 202;
constexpr int kSetupColor = 203;

// Shows the dialog, modal on owner, starting from setup. IDOK, with the user's choice in setup;
// IDCANCEL with setup unchanged.
int RunSetupDialog(HWND owner, std::string_view printer, const DestinationFacts& facts, PageSetup& setup);

// How the lists show a choice: "A4 (210 x 297 mm)", "600 dpi" or "600 x 300 dpi", "Graustufen".
std::string MediaText(const MediaSize& media);
std::string ResolutionText(const Resolution& resolution);
std::string ColorModeText(ColorMode mode);
