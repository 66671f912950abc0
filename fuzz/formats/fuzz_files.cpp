/*
 * Builds a private temporary folder and the process-wide settings on the first path request, then
 * overwrites one input file there for each run.
 */
#include "fuzz/formats/fuzz_files.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/message_box.h"

namespace {

std::string g_folder;
std::string g_input;

void RemoveFolder() {
  ::unlink(g_input.c_str());
  ::unlink((g_folder + "/WIN.INI").c_str());
  ::rmdir(g_folder.c_str());
}

int Silent(HWND, std::string_view, std::string_view, UINT style) { return DefaultMessageBoxButton(style); }

std::string MakeFolder() {
  char pattern[] = "/tmp/quillon-fuzz-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  const std::string folder = g_folder = pattern;
  // Registered after both global strings were constructed, so it runs before their destructors and
  // can still read the paths.
  std::atexit(RemoveFolder);
  ::setenv("TMPDIR", folder.c_str(), 1);
  ::setenv("QUILLON_WININI", (folder + "/WIN.INI").c_str(), 1);
  std::fclose(std::fopen((folder + "/WIN.INI").c_str(), "w"));
  // Enough for any image a few kilobytes of input can describe, small enough to keep a fuzzer
  // from taking the machine's memory.
  SetMemoryPoolSize(256u << 20);
  SetMessageBoxPresenter(Silent);
  InitPDF();
  return folder;
}

}  // namespace

const std::string& FuzzInputPath(const char* extension) {
  // Only the first call's extension counts; later calls return the same path whatever they pass.
  if (g_input.empty()) g_input = MakeFolder() + "/input." + extension;
  return g_input;
}

void WriteFuzzInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  // An empty input skips fwrite, as data may then be null; "wb" has already cut the file to zero
  // bytes.
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}
