/*
 * Runs an IPP printer through a shell script and reads back the documents it received. The
 * constructor starts it and takes its address and spool folder from the script's output; the
 * destructor stops it by the same folder. A failed start does not throw but leaves its reason in
 * problem_.
 */
#include "tests/printer/ipp_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/test_files.h"

namespace {

std::string Script() { return SourcePath("tests/printer/ipp-test-printer.sh"); }

// The key must begin a line: "SPOOL=/a" gives "/a" for SPOOL. Without such a line the result is
// empty.
std::string ValueAfter(const std::string& output, const std::string& key) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

}  // namespace

// Tries whether this user may create network and mount namespaces.
bool CanStartIppTestPrinter() { return RunCommand("unshare -n -m true 2>/dev/null") == 0; }

IppTestPrinter::IppTestPrinter() : folder_(TestPath("ipp-printer")) {
  std::string output;
  const int status = RunCommand("'" + Script() + "' start '" + folder_ + "' 2>&1", &output);
  if (status != 0) {
    problem_ = "the test printer did not start: " + output;
    return;
  }
  uri_ = ValueAfter(output, "PRINTER_URI");
  spool_ = ValueAfter(output, "SPOOL");
  if (uri_.empty()) problem_ = "the test printer named no address: " + output;
}

IppTestPrinter::~IppTestPrinter() { RunCommand("'" + Script() + "' stop '" + folder_ + "'"); }

std::vector<std::string> IppTestPrinter::Documents() const {
  std::vector<std::string> documents;
  for (const std::string& name : FolderEntries(spool_))
    if (name.size() > 4 && name.substr(name.size() - 4) == ".pwg") documents.push_back(spool_ + "/" + name);
  // The names begin with the job number.
  std::sort(documents.begin(), documents.end(), [](const std::string& a, const std::string& b) {
    // Compared as numbers, because as text job 10 would come before job 9.
    return std::stoi(a.substr(a.rfind('/') + 1)) < std::stoi(b.substr(b.rfind('/') + 1));
  });
  return documents;
}

PwgPage IppTestPrinter::OnlyPage() const {
  const std::vector<std::string> documents = Documents();
  EXPECT_EQ(documents.size(), 1u);
  const std::vector<PwgPage> pages = documents.empty() ? std::vector<PwgPage>{} : ReadPwgPages(documents[0]);
  EXPECT_EQ(pages.size(), 1u);
  return pages.empty() ? PwgPage{} : pages[0];
}
