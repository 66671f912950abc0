// Reads the input as a settings file: the lookups of every kind, twice (the second answered from
// what the first read), and must agree with each other.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kernel/profile.h"

namespace {

std::string g_file;

// Aborts on a broken rule, so that the fuzzer reports the input as a crash.
void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz_profile: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/fuzz-profile-XXXXXX";
  const char* folder = ::mkdtemp(pattern);
  Check(folder != nullptr, "no folder");
  // Only the name is made here; the file itself appears with the first input.
  g_file = std::string(folder) + "/SETTINGS.INI";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // O_TRUNC drops the previous input, whose tail would otherwise remain behind a shorter one.
  const int fd = ::open(g_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Check(fd >= 0 && ::write(fd, data, size) == static_cast<ssize_t>(size), "write");
  ::close(fd);
  for (const char* section : {"Quillon for Windows", "a", ""}) {
    for (const char* key : {"ScanFullOfsX", "a", "=", ""}) {
      std::string first, second;
      GetPrivateProfileString(section, key, "none", first, 256, g_file);
      GetPrivateProfileString(section, key, "none", second, 256, g_file);
      // Nothing writes the file between the two calls, so a difference can only come from the
      // lookup.
      Check(first == second, "two lookups differ");
      const int number = GetPrivateProfileInt(section, key, 77, g_file);
      // The bounds are those of a signed 16-bit integer, whatever number the input spells out.
      Check(number >= -32768 && number <= 32767, "integer out of range");
      // This result and the rectangle below go unchecked: the calls need only return on any bytes.
      ReadProfileFloat(section, key, 1.5, g_file);
      RECT rect{};
      ReadProfileRect(section, key, rect, g_file);
    }
  }
  return 0;
}
