// The ids of resources/scanner.rc.
#pragma once

#include "platform/kernel/win_types.h"

inline constexpr UINT kScannerOperationText = 490;  // the watch box caption
inline constexpr UINT kScannerInitFailedText = 493;
inline constexpr UINT kScannerIdentityFailedText = 494;
inline constexpr UINT kNotNorvaScannerText = 495;
inline constexpr UINT kNewerScannerText = 496;  // its class letter and level
inline constexpr UINT kScanFailedText = 499;
inline constexpr UINT kInitialisingText = 500;
inline constexpr UINT kIdentifyingText = 501;
inline constexpr UINT kNoScannerPortText = 525;
