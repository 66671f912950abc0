// The ids of resources/print.rc.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr UINT kPrinterOperationText = 426;  // the watch box caption
inline constexpr UINT kOutputToText = 427;          // "Ausgabe auf"
inline constexpr UINT kNoGrayPrinterText = 439;
inline constexpr UINT kNoColourPrinterText = 440;
inline constexpr UINT kLargerThanPaperText = 443;
inline constexpr UINT kBeyondMarginText = 444;
inline constexpr UINT kPrinterInitFailedText = 445;
// The printer refused the job or broke it off, or the page could not be drawn.
inline constexpr UINT kPrintFailedText = 446;
// A scale that leaves the image less than a printer pixel.
inline constexpr UINT kScaleTooSmallText = 447;

// The print dialog "PrintBox": the horizontal place with the left and right margins (each a field
// and its unit label), the vertical place with the top and bottom margins, the scale choices with
// the typed percentage, and the help button.
inline constexpr int kPrintAtLeft = 6501;  // "links"
inline constexpr int kPrintAtRight = 6502;
inline constexpr int kPrintCentredAcross = 6503;
inline constexpr int kPrintLeftField = 6504;
inline constexpr int kPrintLeftUnit = 6505;
inline constexpr int kPrintRightField = 6506;
inline constexpr int kPrintRightUnit = 6507;
inline constexpr int kPrintAtTop = 6508;  // "oben"
inline constexpr int kPrintAtBottom = 6509;
inline constexpr int kPrintCentredDown = 6510;
inline constexpr int kPrintTopField = 6511;
inline constexpr int kPrintTopUnit = 6512;
inline constexpr int kPrintBottomField = 6513;
inline constexpr int kPrintBottomUnit = 6514;
// The seven scale choices in the order of PrintSize 0 to 6.
inline constexpr int kPrintScale50 = 6515;
inline constexpr int kPrintScale71 = 6516;
inline constexpr int kPrintScale100 = 6517;
inline constexpr int kPrintScale141 = 6518;
inline constexpr int kPrintScale200 = 6519;
inline constexpr int kPrintFitted = 6520;      // "passend"
inline constexpr int kPrintTypedScale = 6521;  // with the field
inline constexpr int kPrintScaleField = 6522;
inline constexpr int kPrintHelpButton = 6523;
