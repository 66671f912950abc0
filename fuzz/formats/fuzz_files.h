// The readers under fuzzing take file names: each input is written to a file in a private
// folder, with a WIN.INI and a memory figure of the fuzzer's own, and message boxes silenced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The path of the input file, with the extension that chooses the reader; made once.
const std::string& FuzzInputPath(const char* extension);
// Replaces the input file's contents.
void WriteFuzzInput(const std::string& path, const std::uint8_t* data, std::size_t size);
