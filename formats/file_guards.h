// Ownership of the two buffered streams of image/file_streams.h for one reader or writer, so that
// every way out of an operation closes its input and abandons an output it did not finish.
#pragma once

#include <cstdint>
#include <string>

#include "app/base/result_code.h"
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
  // Puts the file in place of the target; false when that or any write before it failed.
  bool Close() {
    open_ = false;
    if (OutClose()) return true;
    OutAbandon();
    return false;
  }

 private:
  bool open_ = false;
};
