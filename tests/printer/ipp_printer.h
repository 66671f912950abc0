// A real IPP Everywhere printer on loopback for one test (tests/printer/ipp-test-printer.sh:
// ippeveprinter with a D-Bus bus and an avahi of its own, avahi in a network namespace that holds
// only a loopback interface). It takes A4, Letter and A5 at 150, 300 and 600 dpi in black, gray
// and colour, and keeps every document it receives.
#pragma once

#include <string>
#include <vector>

#include "tests/printer/pwg_pages.h"

class IppTestPrinter {
 public:
  // Starts the printer in a folder of the test's own; problem() says why when it did not start.
  IppTestPrinter();
  ~IppTestPrinter();
  IppTestPrinter(const IppTestPrinter&) = delete;
  IppTestPrinter& operator=(const IppTestPrinter&) = delete;

  bool running() const { return !uri_.empty(); }
  const std::string& problem() const { return problem_; }
  const std::string& uri() const { return uri_; }
  // The PWG raster documents of the jobs received so far, oldest first.
  std::vector<std::string> Documents() const;
  // The one page of the one document received; a failure of the test when there is not exactly
  // one of each.
  PwgPage OnlyPage() const;

 private:
  std::string folder_;
  std::string uri_;
  std::string spool_;
  std::string problem_;
};

// Whether this machine lets a test make a network namespace (root, or user namespaces).
bool CanStartIppTestPrinter();
