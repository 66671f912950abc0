// One header reader on any bytes (the extension FUZZ_EXTENSION chooses it): facts or a message,
// never a crash.
#include <cstdint>

#include "formats/file_facts.h"
#include "fuzz/formats/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = FuzzInputPath(FUZZ_EXTENSION);
  WriteFuzzInput(path, data, size);
  ReadFileInfo(nullptr, path);
  return 0;
}
