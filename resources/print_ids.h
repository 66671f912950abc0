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
