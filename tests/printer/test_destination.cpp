/*
 * Stands in for a printer by writing each job to a file. UseTestPrinter registers a driver that
 * makes a FileDestination, which creates a FileJob per job. All of them share one TestPrinter:
 * tests set its switches and facts, and the jobs leave their counts and titles there.
 */
#include "tests/printer/test_destination.h"

#include <cstdio>
#include <memory>

#include "platform/kernel/ini_file.h"
#include "platform/kernel/profile.h"
#include "platform/printer/printer_driver.h"
#include "tests/support/test_files.h"

namespace {

TestPrinter& ThePrinter() {
  static TestPrinter printer;
  return printer;
}

class FileJob final : public PrintJob {
 public:
  explicit FileJob(TestPrinter& printer) : printer_(printer) {}
  // Closes a file left open by a job that was neither finished nor cancelled, without counting it.
  ~FileJob() override {
    if (file_) std::fclose(file_);
  }

  bool StartDocument() override {
    file_ = std::fopen(printer_.file.c_str(), "wb");
    return file_ != nullptr;
  }

  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    if (!file_) return false;
    // A block that would cross the limit is refused whole: with 19000 bytes written and a limit of
    // 20000, a block of 2000 adds nothing. bytesWritten runs on over all jobs since the last
    // reset.
    if (printer_.failAfter >= 0 &&
        printer_.bytesWritten + count > static_cast<std::size_t>(printer_.failAfter))
      return false;
    printer_.bytesWritten += count;
    return std::fwrite(bytes, 1, count, file_) == count;
  }

  bool Finish() override {
    // Closing flushes the buffered bytes, so its result decides too whether the document arrived.
    // The pointer is cleared so that the destructor does not close it again.
    const bool closed = file_ && std::fclose(file_) == 0;
    file_ = nullptr;
    const bool taken = closed && !printer_.refuseAtEnd;
    if (taken) ++printer_.jobsFinished;
    return taken;
  }

  void Cancel() override {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    ++printer_.jobsCancelled;
  }

 private:
  TestPrinter& printer_;
  std::FILE* file_ = nullptr;
};

class FileDestination final : public Destination {
 public:
  explicit FileDestination(TestPrinter& printer) : printer_(printer) {}
  // Returns the shared facts themselves, so a test can change them without registering the driver
  // again.
  const DestinationFacts& Facts() const override { return printer_.facts; }
  std::unique_ptr<PrintJob> CreateJob(const std::string& title, const MediaSize& media,
                                      ColorMode mode) override {
    // A refused job leaves the counts and the last title, media and mode untouched.
    if (printer_.refuseJobs) return nullptr;
    ++printer_.jobsCreated;
    printer_.lastTitle = title;
    printer_.lastMedia = media;
    printer_.lastMode = mode;
    return std::make_unique<FileJob>(printer_);
  }

 private:
  TestPrinter& printer_;
};

}  // namespace

DestinationFacts TestPrinterFacts() {
  DestinationFacts facts;
  // Sizes and margins are in hundredths of a millimetre: 21590 / 2540 is 8.5 inches and 635 a
  // quarter inch.
  facts.media = {
      MediaSize{"na_letter_8.5x11in", 21590, 27940, 635, 0, 635, 0},
      MediaSize{"iso_a4_210x297mm", 21000, 29700, 400, 500, 400, 500},
      MediaSize{"iso_a5_148x210mm", 14800, 21000, 300, 300, 300, 300},
  };
  facts.defaultMedia = "na_letter_8.5x11in";
  facts.resolutions = {Resolution{150, 150}, Resolution{300, 300}, Resolution{600, 600}};
  facts.defaultResolution = Resolution{300, 300};
  facts.modes = {ColorMode::kBlack, ColorMode::kGray, ColorMode::kColor};
  facts.defaultMode = ColorMode::kColor;
  return facts;
}

TestPrinter& UseTestPrinter() {
  static bool registered = false;
  if (!registered) {
    RegisterPrinterDriver("TESTPWG", [](const std::string& port) -> std::unique_ptr<Destination> {
      ThePrinter().lastPort = port;
      return std::make_unique<FileDestination>(ThePrinter());
    });
    registered = true;
  }
  TestPrinter& printer = ThePrinter();
  // Assigns into the existing object, so pointers and references from earlier calls stay valid and
  // see the reset values.
  printer = TestPrinter{};
  printer.facts = TestPrinterFacts();
  printer.file = TestPath("printed.pwg");
  return printer;
}

// Only writes the setting; the driver it names is registered by UseTestPrinter.
void MakeTestPrinterDefault(const std::string& port) {
  WriteFileText(WinIniPath(), "[windows]\ndevice=Test Printer,TESTPWG," + port + "\n");
}
