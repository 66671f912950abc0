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
