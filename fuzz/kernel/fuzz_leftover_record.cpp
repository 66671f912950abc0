// Takes the input as the record of a gone process and lets the next start go through it: a record
// is read and parsed whatever it holds, and only files of the kinds the file calls make may go. A
// file of another kind stands beside them and must stay, whatever the record says of it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/kernel/process_files.h"

namespace {

std::string g_folder;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz_leftover_record: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/fuzz-leftovers-XXXXXX";
  const char* folder = ::mkdtemp(pattern);
  Check(folder != nullptr, "no folder");
  g_folder = folder;
  ::setenv("XDG_RUNTIME_DIR", g_folder.c_str(), 1);
  ::setenv("TMPDIR", g_folder.c_str(), 1);
  ::mkdir((g_folder + "/quillon-files").c_str(), 0700);
  for (const char* name : {"/~RB1.TMP", "/keep.txt"}) {
    std::FILE* file = std::fopen((g_folder + name).c_str(), "w");
    Check(file != nullptr, "no file");
    std::fclose(file);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string record = g_folder + "/quillon-files/1.0";
  std::FILE* out = std::fopen(record.c_str(), "wb");
  Check(out != nullptr, "no record");
  std::fwrite(data, 1, size, out);
  std::fclose(out);
  RemoveLeftoverFiles([](const Leftover& leftover) {
    Check(leftover.path == g_folder + "/~RB1.TMP", "a file of another kind offered");
    return LeftoverChoice::kDiscard;
  });
  struct stat info {};
  Check(::stat((g_folder + "/keep.txt").c_str(), &info) == 0, "a file of another kind removed");
  // The record may have named the temporary file rightly; it is made anew for the next input.
  if (std::FILE* file = std::fopen((g_folder + "/~RB1.TMP").c_str(), "a")) std::fclose(file);
  ::unlink(record.c_str());
  return 0;
}
