// Result codes: the outcome of every file, conversion, filter and image-store operation.
// 0 is success. The thousands digit names the family (0 image store and general, 1 file formats,
// 2 filters); a hundreds digit tells which step of a composite operation failed.
#pragma once

#include <cstdint>

using ResultCode = std::int16_t;

namespace result {
constexpr ResultCode kOk = 0;
constexpr ResultCode kOpenFailed = 1;
constexpr ResultCode kCreateFailed = 2;
constexpr ResultCode kReadFailed = 3;
constexpr ResultCode kWriteFailed = 4;
constexpr ResultCode kCloseSourceFailed = 5;
constexpr ResultCode kCloseTargetFailed = 6;
constexpr ResultCode kRenameFailed = 7;
constexpr ResultCode kNoMemory = 8;
constexpr ResultCode kCodingError = 9;
constexpr ResultCode kFormatError = 10;
constexpr ResultCode kWrongState = 11;
constexpr ResultCode kCancelled = 12;
constexpr ResultCode kNothingToDo = 13;
constexpr ResultCode kNoChange = 14;
constexpr ResultCode kWouldDestroy = 15;
constexpr ResultCode kFormatsDiffer = 16;
constexpr ResultCode kOutsideTarget = 17;
constexpr ResultCode kNoGrayImages = 18;
constexpr ResultCode kOnlyGrayImages = 19;
constexpr ResultCode kNoPaletteImages = 20;
constexpr ResultCode kOnlyPaletteImages = 21;
constexpr ResultCode kPaletteTooLarge = 22;
constexpr ResultCode kNotPDF = 23;
constexpr ResultCode kContentInvalid = 24;
// The temporary files of images: none could be made in the temporary folder (missing, not
// writable, full), or the buffer file could not be written.
constexpr ResultCode kTemporaryFolderFailed = 25;
constexpr ResultCode kBufferFileFailed = 26;

// Family bases: a file-format code is kFormats + n, a filter code kFilters + n.
constexpr ResultCode kFormats = 1000;
constexpr ResultCode kFilters = 2000;

// Step offsets of composite operations (a callback's code raised by 100, 200 or 300).
constexpr ResultCode kStep1 = 100;
constexpr ResultCode kStep2 = 200;
constexpr ResultCode kStep3 = 300;
}  // namespace result
