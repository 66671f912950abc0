// Ownership of the two buffered streams of image/file_streams.h for one reader or writer, so that
// every way out of an operation closes its input and abandons an output it did not finish.
#pragma once

#include <cstdint>
#include <string>

#include "base/result_code.h"
#include "formats/format_results.h"
#include "image/file_streams.h"

// File positions of the streams are signed 32-bit numbers: no file may grow beyond them.
constexpr std::uint64_t kLargestOutputFile = 0x7FFFFFFF;

class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() {
    if (open_) InClose();
  }
  bool Open(const std::string& path) { return open_ = InOpen(path); }

 private:
  bool open_ = false;
};

// Until Close succeeds the new contents live beside the target, which stays as it was.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() {
    if (open_) OutAbandon();
  }
  bool Create(const std::string& target) { return open_ = OutCreate(target); }
  // Writes what waits in the buffer and puts the file in place of the target: a write that the
  // disk refuses gives 1004, a failed close 1006, and in both cases the target stays as it was.
  ResultCode Finish() {
    OutFlush();
    if (OutFailed()) return format_result::kWriteFailed;
    open_ = false;
    if (OutClose()) return result::kOk;
    OutAbandon();
    return format_result::kCloseFailed;
  }

 private:
  bool open_ = false;
};
