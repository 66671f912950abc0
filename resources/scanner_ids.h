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

// "CommunicationBox": the scanner's port. Each button sets its connection setting to one value.
inline constexpr int kConnectionLpt1 = 9201;  // ScanDevice 5 ... LPT4 8
inline constexpr int kConnectionLpt2 = 9202;
inline constexpr int kConnectionLpt3 = 9203;
inline constexpr int kConnectionLpt4 = 9204;
inline constexpr int kConnectionNorva = 9205;    // ScanDeviceType 1
inline constexpr int kConnectionToshiba = 9206;  // ScanDeviceType 4
inline constexpr int kConnectionPs2Isa = 9207;   // ScanDeviceType 2
inline constexpr int kConnectionPs2Mc = 9208;    // ScanDeviceType 3
inline constexpr int kConnectionCom1 = 9209;     // ScanDevice 1 ... COM4 4
inline constexpr int kConnectionCom2 = 9210;
inline constexpr int kConnectionCom3 = 9211;
inline constexpr int kConnectionCom4 = 9212;
inline constexpr int kConnectionParityNone = 9213;  // ScanParity 1, 2, 3
inline constexpr int kConnectionParityEven = 9214;
inline constexpr int kConnectionParityOdd = 9215;
inline constexpr int kConnectionOneStopBit = 9216;  // ScanStopBits 1, 2
inline constexpr int kConnectionTwoStopBits = 9217;
inline constexpr int kConnectionBaudRateList = 9218;  // shown, never read
inline constexpr int kConnectionHelpButton = 9219;
inline constexpr UINT kBaudRatesText = 9220;  // the list's entries, "|"-separated, 9600 the second
