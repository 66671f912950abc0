// Opens and loads the input as a PDF file, and closes it again. The memory figure holds 256 lines
// of the image, or for inputs of odd length only a few, so that taller images go through the
// buffer file (and no input spends its time allocating lines it has no data for). After each
// input nothing may be left over: no memory, no open file, no temporary file.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "image/pdf_image.h"
#include "platform/kernel/global_memory.h"

namespace {

// For the header and palette, before the lines are sized.
constexpr DWORD kMemoryFigure = 1u << 20;

std::string g_folder;
std::string g_runtime;
std::string g_input;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz_pdf_open_load: %s\n", what);
  std::abort();
}

int FilesInFolder() {
  int count = 0;
  if (DIR* dir = ::opendir(g_folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
    ::closedir(dir);
  }
  return count;
}

// The lowest free descriptor moves when one is left open.
int LowestFreeDescriptor() {
  const int fd = ::dup(0);
  ::close(fd);
  return fd;
}

// A memory figure that holds `lines` lines besides what loading reserves.
void LeaveRoomFor(const PDFImage& image, int lines) {
  const DWORD held = MemoryPoolSize() - GetFreeSpace(0);
  const DWORD reserve = 2 * static_cast<DWORD>(PDFFileLineBytes(image) + 8192) +
                        (image.compression == kCompressLZW ? 65234u : 0u);
  SetMemoryPoolSize(held + reserve +
                    static_cast<DWORD>(lines) * static_cast<DWORD>(PDFLineBytes(image) + 22));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/quillon-fuzz-pdf-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  g_folder = pattern;
  g_input = g_folder + "/input.pdf";
  ::setenv("TMPDIR", g_folder.c_str(), 1);
  ::setenv("QUILLON_WININI", (g_folder + "/WIN.INI").c_str(), 1);
  // The record of the process's temporary files lives in a runtime folder of its own, apart from
  // the temporary folder whose files are counted.
  char runtime[] = "/tmp/quillon-fuzz-run-XXXXXX";
  if (!::mkdtemp(runtime)) std::abort();
  g_runtime = runtime;
  ::setenv("XDG_RUNTIME_DIR", g_runtime.c_str(), 1);
  std::atexit([] { std::system(("rm -rf '" + g_folder + "' '" + g_runtime + "'").c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (std::FILE* file = std::fopen(g_input.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  SetMemoryPoolSize(kMemoryFigure);
  const int descriptor = LowestFreeDescriptor();

  PDFImage image;
  if (OpenPDF(image, g_input) == 0) {
    Check(image.state == kPDFOpened, "an opened image is in state 1");
    LeaveRoomFor(image, size % 2 == 1 ? 3 + static_cast<int>(size / 2 % 5) : 256);
    if (LoadPDF(image, 32767) == 0) {
      Check(image.state == kPDFComplete, "a loaded image is in state 2");
      Check(BrowsePDF(image, [](PDFImage&) { return ResultCode{0}; }) == 0, "a loaded image can be browsed");
    } else {
      Check(image.state == kPDFOpened && image.bufferLines == 0 && image.lineHandles == nullptr &&
                image.usesBufferFile == 0,
            "a failed load leaves the image in state 1 without a buffer");
      Check(FilesInFolder() == 1, "a failed load leaves no buffer file");
    }
  } else {
    Check(image.state == kPDFFree && image.palette == nullptr, "a refused file leaves the image free");
  }
  ClosePDF(image);
  Check(GetFreeSpace(0) == MemoryPoolSize(), "all memory is given back");
  Check(LowestFreeDescriptor() == descriptor, "no file is left open");
  Check(FilesInFolder() == 1, "no temporary file is left");
  return 0;
}
