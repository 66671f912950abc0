// The ids of resources/app.rc: the main window's commands with the help topic of each, which a
// dialog of any layer names when it shows the topic of the command that opened it; the help
// mode's topics; the options dialog; the debug window.
#pragma once

#include "platform/kernel/win_types.h"

// The menu "TrevantMenu", in its order, and the help topics of its commands.
inline constexpr UINT kScanCommand = 1100;  // "&Scannen..."
inline constexpr DWORD kScanHelpContext = 11100;
inline constexpr UINT kOpenCommand = 1500;
inline constexpr DWORD kOpenHelpContext = 11500;
inline constexpr UINT kSaveCommand = 1600;
inline constexpr DWORD kSaveHelpContext = 11600;
inline constexpr UINT kSaveAsCommand = 1700;
inline constexpr DWORD kSaveAsHelpContext = 11700;
inline constexpr UINT kDiscardCommand = 1800;  // "&Verwerfen"
inline constexpr DWORD kDiscardHelpContext = 11800;
inline constexpr UINT kPrintCommand = 4001;
inline constexpr DWORD kPrintHelpContext = 13100;
inline constexpr UINT kPrinterSetupCommand = 4002;  // "Drucker&installation..."
inline constexpr DWORD kPrinterSetupHelpContext = 13200;
inline constexpr UINT kQuitCommand = 1900;  // "&Beenden"
inline constexpr DWORD kQuitHelpContext = 11900;
inline constexpr UINT kPaletteSubstitutionCommand = 2100;
inline constexpr DWORD kPaletteSubstitutionHelpContext = 12100;
inline constexpr UINT kRGBGraySubstitutionCommand = 2200;
inline constexpr DWORD kRGBGraySubstitutionHelpContext = 12200;
inline constexpr UINT kColourDepthCommand = 2300;
inline constexpr DWORD kColourDepthHelpContext = 12300;
inline constexpr UINT kGrayFilterCommand = 2400;
inline constexpr DWORD kGrayFilterHelpContext = 12400;
inline constexpr UINT kColourSeparationCommand = 2500;  // "&Farbauszug..."
inline constexpr DWORD kColourSeparationHelpContext = 12500;
inline constexpr UINT kHalftoneFilterCommand = 2700;
inline constexpr DWORD kHalftoneFilterHelpContext = 12700;
inline constexpr UINT kMatrixFilterCommand = 2600;
inline constexpr DWORD kMatrixFilterHelpContext = 12600;
inline constexpr UINT kBrightnessContrastCommand = 2800;
inline constexpr DWORD kBrightnessContrastHelpContext = 12800;
inline constexpr UINT kShowFileCommand = 5501;  // "&Datei anzeigen"
inline constexpr DWORD kShowFileHelpContext = 14100;
inline constexpr UINT kShowOverviewCommand = 5502;
inline constexpr DWORD kShowOverviewHelpContext = 14200;
inline constexpr UINT kShowQuickViewCommand = 5503;
inline constexpr DWORD kShowQuickViewHelpContext = 14300;
inline constexpr UINT kZoomOutCommand = 5512;  // "Darstellung ver&kleinern"
inline constexpr DWORD kZoomOutHelpContext = 14500;
inline constexpr UINT kZoomNormalCommand = 5513;
inline constexpr DWORD kZoomNormalHelpContext = 14600;
inline constexpr UINT kZoomInCommand = 5511;
inline constexpr DWORD kZoomInHelpContext = 14400;
inline constexpr UINT kOptionsCommand = 5001;  // "&Allgemein..."
inline constexpr DWORD kOptionsHelpContext = 15300;
inline constexpr UINT kScannerPortCommand = 5002;  // "&Scanneranschluß..."
inline constexpr DWORD kScannerPortHelpContext = 15200;
inline constexpr UINT kImageInfoCommand = 6001;  // "&Bild..."
inline constexpr DWORD kImageInfoHelpContext = 16100;
inline constexpr UINT kSystemInfoCommand = 6002;  // debug mode only, inserted before the next
inline constexpr DWORD kSystemInfoHelpContext = 16200;
inline constexpr UINT kDiskInfoCommand = 6003;  // "&Laufwerke..."
inline constexpr DWORD kDiskInfoHelpContext = 16300;
inline constexpr UINT kAboutCommand = 6009;
inline constexpr DWORD kAboutHelpContext = 16500;
inline constexpr UINT kHelpIndexCommand = 9001;
inline constexpr UINT kHelpOnHelpCommand = 9005;  // "&Hilfe verwenden"
inline constexpr UINT kHelpModeCommand = 9006;    // "&Hilfe über..."
// Commands without a menu item, each showing a topic.
inline constexpr UINT kHelpTopic1Command = 9002;
inline constexpr DWORD kHelpTopic1HelpContext = 19200;
inline constexpr UINT kHelpTopic2Command = 9003;
inline constexpr DWORD kHelpTopic2HelpContext = 19300;
inline constexpr UINT kHelpTopic3Command = 9004;
inline constexpr DWORD kHelpTopic3HelpContext = 19400;

// Help mode: the topics of the client area and of the parts of the frame.
inline constexpr DWORD kClientAreaHelpContext = 10001;
inline constexpr DWORD kMaximiseButtonHelpContext = 10002;
inline constexpr DWORD kMinimiseButtonHelpContext = 10003;
inline constexpr DWORD kSizeBoxHelpContext = 10005;
inline constexpr DWORD kSystemMenuHelpContext = 10006;
inline constexpr DWORD kCaptionHelpContext = 10007;
inline constexpr DWORD kBorderHelpContext = 10008;
inline constexpr UINT kNoHelpText = 109;

// "OptionsBox": the general options.
inline constexpr int kOptionsCloseMenu = 5114;  // "Scanmenü nach Full-Scan schließen"
inline constexpr int kOptionsCloseView = 5115;
// The three ScanQuickColor buttons, 0 to 2.
inline constexpr int kOptionsBlackAndWhite = 5101;
inline constexpr int kOptionsColour = 5102;
inline constexpr int kOptionsAsInScanDialog = 5103;
inline constexpr int kOptionsInitBeforeQuickScan = 5121;
inline constexpr int kOptionsInitBeforeFullScan = 5122;
inline constexpr int kOptionsMultitaskScan = 5117;
inline constexpr int kOptionsMultitaskFileIO = 5118;  // "beim Öffnen/Speichern/Filtern zulassen"
inline constexpr int kOptionsMultitaskPrint = 5119;
inline constexpr int kOptionsHelpButton = 5116;

// The debug mode's window titles and its menu item.
inline constexpr UINT kDebugTitleText = 29001;  // "Trevant Messages"
inline constexpr UINT kStdioTitleText = 29002;  // "STDIO"
inline constexpr UINT kSystemItemText = 29003;  // "System..."
