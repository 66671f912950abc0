// The result codes of the format writers (the file-format family of result codes).
#pragma once

#include "base/result_code.h"

namespace format_result {
constexpr ResultCode kImageNotComplete = result::kFormats + 1;  // the image is not in the complete state
constexpr ResultCode kNotCreated = result::kFormats + 2;        // the output file could not be created
constexpr ResultCode kImageUnreadable = result::kFormats + 3;   // a line of the image could not be read
constexpr ResultCode kWriteFailed = result::kFormats + 4;
constexpr ResultCode kCloseFailed = result::kFormats + 6;
constexpr ResultCode kNoMemory = result::kFormats + 8;  // no work buffer
constexpr ResultCode kCancelled = result::kFormats + 9;
constexpr ResultCode kTooManyBits = result::kFormats + 10;     // more than 24 bits per pixel
constexpr ResultCode kTooManyColours = result::kFormats + 32;  // more colours than the format holds
}  // namespace format_result
