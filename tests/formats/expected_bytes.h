// Building the bytes a file must hold, field by field, in either byte order.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/test_files.h"

// Appends the n-byte number value, least significant byte first, or most significant first.
inline void PutNumber(Bytes& out, std::uint64_t value, int n, bool bigEndian = false) {
  for (int i = 0; i < n; ++i) {
    const int byte = bigEndian ? n - 1 - i : i;
    out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
  }
}

inline void PutText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// The position of the first byte where two files differ, for failure messages.
inline std::string FirstDifference(const Bytes& actual, const Bytes& expected) {
  for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i)
    if (actual[i] != expected[i])
      return "first difference at byte " + std::to_string(i) + ": " + std::to_string(actual[i]) +
             " instead of " + std::to_string(expected[i]);
  return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
}
