// The installed copy: cmake --install into a scratch prefix, run by a user who cannot write
// there, and the Debian package made of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/pdf_image.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/install/installed_copy.h"
#include "tests/support/test_files.h"

namespace {

// The tool as nobody finds its emulator beside itself (the path holds only the system's
// folders), scans from it and writes nothing into the prefix.
TEST(Installed, TheToolScansForAUserWhoCannotWriteIntoThePrefix) {
  if (!CanRunAsNobody()) GTEST_SKIP() << "needs root, to run the copy as the user nobody";
  const InstalledCopy copy = InstallCopy();
  ASSERT_FALSE(copy.prefix.empty()) << ReadFileText(TestPath("install.log"));
  EXPECT_NE(RunCommand(AsNobody(copy, "touch '" + copy.prefix + "/bin/x' 2>/dev/null")), 0)
      << "the prefix must not be the user's to write";

  std::string out;
  EXPECT_EQ(RunCommand(AsNobody(copy, "'" + copy.prefix + "/bin/quillon-cli' --version"), &out), 0);
  EXPECT_EQ(out, "quillon-cli (Quillon für Windows) 1.0\n");
  ASSERT_EQ(RunCommand(AsNobody(copy, "'" + copy.prefix + "/bin/quillon-cli' scan '" + copy.home +
                                          "/scan.pdf' --device 1 --resolution 50 2>&1"),
                       &out),
            0)
      << out;
  PDFImage image;
  ASSERT_EQ(OpenPDF(image, copy.home + "/scan.pdf"), 0);
  // The emulator's whole bed at 50 dpi.
  EXPECT_EQ(image.width, 416);
  EXPECT_EQ(image.height, 580);
  ClosePDF(image);
  EXPECT_EQ(WrittenIntoPrefix(copy), "");
}

// The installed programs do not link the print system's client: the tool loads the driver library
// from the prefix's lib/quillon when it prints, and a conversion loads nothing of it.
TEST(Installed, TheToolLoadsThePrinterDriverFromThePrefixWhenItPrints) {
  if (!CanRunAsNobody()) GTEST_SKIP() << "needs root, to run the copy as the user nobody";
  const InstalledCopy copy = InstallCopy();
  ASSERT_FALSE(copy.prefix.empty()) << ReadFileText(TestPath("install.log"));
  std::string linked;
  RunCommand("readelf -d '" + copy.prefix + "/bin/quillon' '" + copy.prefix + "/bin/quillon-cli'", &linked);
  EXPECT_NE(linked.find("libstdc++"), std::string::npos) << linked;
  EXPECT_EQ(linked.find("libcups"), std::string::npos) << linked;

  PdfFixture ramp;
  ramp.width = 16;
  ramp.height = 2;
  ramp.bits = 8;
  ramp.samples.assign(2, std::vector<std::vector<int>>(1, std::vector<int>(16, 128)));
  WriteFileBytes(copy.home + "/ramp.pdf", EncodePdfFixture(ramp));
  // Loading traced by the dynamic linker; no scheduler answers.
  const std::string tool = "env LD_DEBUG=files CUPS_SERVER='" + copy.home + "/run/none.sock' '" +
                           copy.prefix + "/bin/quillon-cli' ";
  const std::string driver = "calling init: " + copy.prefix + "/lib/quillon/cups.drv";
  std::string out;
  EXPECT_EQ(RunCommand(AsNobody(copy, tool + "convert '" + copy.home + "/ramp.pdf' '" + copy.home +
                                          "/ramp.bmp' 2>&1"),
                       &out),
            0)
      << out;
  EXPECT_EQ(out.find("cups"), std::string::npos) << out;
  EXPECT_NE(
      RunCommand(AsNobody(copy, tool + "print '" + copy.home + "/ramp.pdf' --printer Office 2>&1"), &out), 0);
  EXPECT_NE(out.find(driver), std::string::npos) << out;
  EXPECT_NE(out.find("Der Drucker Office ist nicht erreichbar"), std::string::npos) << out;
}

TEST(Installed, TheDebianPackageHoldsTheProgramsAndTheirDataAndNamesWhatTheyNeed) {
  const std::string folder = TestPath("package");
  ASSERT_EQ(RunCommand("cpack --config '" + std::string(QUILLON_BUILD_DIR) + "/CPackConfig.cmake' -B '" +
                       folder + "' >'" + TestPath("cpack.log") + "' 2>&1"),
            0)
      << ReadFileText(TestPath("cpack.log"));
  std::string package;
  RunCommand("ls '" + folder + "'/quillon_*.deb", &package);
  ASSERT_FALSE(package.empty());
  package.pop_back();
  const std::string root = TestPath("root");
  ASSERT_EQ(RunCommand("dpkg -x '" + package + "' '" + root + "'"), 0);

  std::string files;
  RunCommand("cd '" + root + "' && find . -type f | sort", &files);
  EXPECT_EQ(files,
            "./usr/bin/quillon\n"
            "./usr/bin/quillon-cli\n"
            "./usr/bin/quillon-scanner\n"
            "./usr/lib/quillon/cups.drv\n"
            "./usr/share/applications/quillon.desktop\n"
            "./usr/share/icons/hicolor/128x128/apps/quillon.png\n"
            "./usr/share/icons/hicolor/32x32/apps/quillon.png\n"
            "./usr/share/icons/hicolor/64x64/apps/quillon.png\n"
            "./usr/share/man/man1/quillon-cli.1.gz\n"
            "./usr/share/man/man1/quillon-scanner.1.gz\n"
            "./usr/share/man/man1/quillon.1.gz\n"
            "./usr/share/mime/packages/quillon.xml\n"
            "./usr/share/quillon/quillon.hlp\n");

  std::string depends;
  RunCommand("dpkg-deb -f '" + package + "' Depends", &depends);
  for (const char* needed : {"libsdl2-2.0-0", "libfreetype6", "libcups2", "libstdc++6", "xfonts-75dpi",
                             "fonts-terminus-otb", "fonts-dejavu-core"})
    EXPECT_NE(depends.find(needed), std::string::npos) << needed << " in " << depends;

  // The desktop opens BMP, DIB and the program's PDF files with it.
  const std::string entry = ReadFileText(root + "/usr/share/applications/quillon.desktop");
  for (const char* line : {"\nExec=quillon %f\n", "\nIcon=quillon\n",
                           "\nMimeType=image/bmp;image/x-bmp;image/x-ms-bmp;image/x-quillon-pdf;\n"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  // The unpacked programs run.
  std::string out;
  EXPECT_EQ(RunCommand("'" + root + "/usr/bin/quillon-cli' --version", &out), 0);
  EXPECT_EQ(out, "quillon-cli (Quillon für Windows) 1.0\n");
}

}  // namespace
