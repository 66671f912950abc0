// A printer for the tests: the driver "TESTPWG" whose destination says what the test lets it say
// and writes each job's PWG raster document into a file, the way the print system would send it.
// It can refuse jobs and fail after a number of bytes, and it notes what happened to its jobs.
#pragma once

#include <cstddef>
#include <string>

#include "platform/printer/destination.h"

struct TestPrinter {
  DestinationFacts facts;
  std::string file;  // each job's document, replacing the last one
  bool refuseJobs = false;
  long failAfter = -1;       // the job's bytes stop arriving after this many (-1: never)
  bool refuseAtEnd = false;  // the job fails when its document is complete

  int jobsCreated = 0;
  int jobsFinished = 0;
  int jobsCancelled = 0;
  std::string lastTitle;
  std::string lastPort;
  MediaSize lastMedia;
  ColorMode lastMode = ColorMode::kGray;
  std::size_t bytesWritten = 0;
};

// Letter (8.5 x 11 inch) with quarter-inch side margins, so that at 300 dpi the printable area is
// 2400 x 3300; A4 and A5 with margins of their own; 150, 300 and 600 dpi; black, gray and
// colour; defaults letter, 300 dpi, colour.
DestinationFacts TestPrinterFacts();

// Registers the driver "TESTPWG" (once per process) and returns its printer, reset to the facts
// above and a document file "printed.pwg" in the test's folder.
TestPrinter& UseTestPrinter();
// Makes it WIN.INI's default printer: device=Test Printer,TESTPWG,port
void MakeTestPrinterDefault(const std::string& port = "port1");
