// The settings lookups of one run of the command-line tool's info (84) on settings files of 1,
// 10 and 100 MB: once with the file unchanged (answered from what was read), once with the file
// changed before every round (read again once per round), beside one plain read of the file.
//
// Files live in $TMPDIR (else /tmp) and stay in the page cache.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kernel/profile.h"

namespace {

constexpr int kLookups = 84;
constexpr const char* kSection = "Quillon for Windows";

std::string SettingsFile(long megabytes) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string path =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-settings-" + std::to_string(megabytes) + ".ini";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "[Other]\r\n";
  const std::string filler(60, 'x');
  for (long written = 0; written < megabytes << 20; written += 72)
    out << "F" << written % 1000000 << "=" << filler << "\r\n";
  out << "[" << kSection << "]\r\nValue=7\r\n";
  return path;
}

void Lookups(const std::string& path, benchmark::State& state) {
  for (int i = 0; i < kLookups; ++i)
    if (GetPrivateProfileInt(kSection, "Value", 0, path) != 7) state.SkipWithError("lookup failed");
}

void BM_LookupsUnchanged(benchmark::State& state) {
  const std::string path = SettingsFile(state.range(0));
  Lookups(path, state);  // the one read
  for (auto _ : state) Lookups(path, state);
  ::unlink(path.c_str());
}

void BM_LookupsAfterAChange(benchmark::State& state) {
  const std::string path = SettingsFile(state.range(0));
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
  for (auto _ : state) {
    // Another program's edit: a comment line more.
    if (::write(fd, ";\r\n", 3) != 3) state.SkipWithError("write failed");
    Lookups(path, state);
  }
  ::close(fd);
  ::unlink(path.c_str());
}

void BM_PlainRead(benchmark::State& state) {
  const std::string path = SettingsFile(state.range(0));
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
  }
  ::unlink(path.c_str());
}

BENCHMARK(BM_LookupsUnchanged)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupsAfterAChange)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
