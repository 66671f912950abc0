// The directory and drive routines over the [drives] mapping of the test's own WIN.INI.
#include "formats/drive_routines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>

#include "tests/support/test_files.h"

namespace {

// A failed getcwd gives an empty string, which avoids building a std::string from a null pointer
// and makes the comparison with a test folder fail.
std::string Cwd() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

class DriveRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"c", "c/Sub", "SCANS-2024-ARCHIVE"}) ::mkdir(TestPath(folder).c_str(), 0700);
    // Drives count from A as 1, so C is 3, D is 4 and E is 5. E is mapped to a folder that is
    // never made, while F has no entry.
    WriteFileText(TestPath("WIN.INI"), "[drives]\nC=" + TestPath("c") +
                                           "\nD=" + TestPath("SCANS-2024-ARCHIVE") +
                                           "\nE=" + TestPath("missing") + "\n");
    // The tests start below the folder of C:, so drive 0, the current one, is 3.
    ASSERT_EQ(::chdir(TestPath("c/Sub").c_str()), 0);
  }
};

TEST_F(DriveRoutinesTest, ValidDriveLeavesTheCurrentDirectory) {
  EXPECT_EQ(ValidDrive(0), 3);
  // Drive 5 is mapped to a missing folder, 6 and 1 are unmapped, and 27 lies past Z; they all give
  // 0.
  struct Case {
    int drive;
    int result;
  } cases[] = {{4, 4}, {3, 3}, {5, 0}, {6, 0}, {1, 0}, {27, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ValidDrive(c.drive), c.result) << c.drive;
    EXPECT_EQ(Cwd(), TestPath("c/Sub")) << c.drive;
  }
}

TEST_F(DriveRoutinesTest, ChangeDirectoryFollowsDrivesAndNames) {
  EXPECT_EQ(ChangeDirectory("D:"), 1);
  EXPECT_EQ(Cwd(), TestPath("SCANS-2024-ARCHIVE"));
  EXPECT_EQ(ValidDrive(0), 4);
  // Each drive keeps its own current directory.
  EXPECT_EQ(ChangeDirectory("c:"), 1);
  EXPECT_EQ(Cwd(), TestPath("c/Sub"));
  // A drive that does not exist leaves drive and directory as they were.
  for (const char* bad : {"F:", "E:", "F:\\X", "NOWHERE", "C:\\NOWHERE"}) {
    EXPECT_EQ(ChangeDirectory(bad), 0) << bad;
    EXPECT_EQ(Cwd(), TestPath("c/Sub")) << bad;
  }
  // The backslash asks for the root of the drive, not for its current directory.
  EXPECT_EQ(ChangeDirectory("D:\\"), 1);
  EXPECT_EQ(Cwd(), TestPath("SCANS-2024-ARCHIVE"));
  // Capitals find the folder of other letter case; the drive letter leads to its folder.
  EXPECT_EQ(ChangeDirectory("C:\\SUB"), 1);
  EXPECT_EQ(Cwd(), TestPath("c/Sub"));
  EXPECT_EQ(ChangeDirectory(".."), 1);
  EXPECT_EQ(Cwd(), TestPath("c"));
  // The last part of the name is dropped and need not exist; a bare name, as below, succeeds
  // without moving.
  EXPECT_EQ(ChangeToDirectoryOf("D:\\PICTURE.PDF"), 1);
  EXPECT_EQ(Cwd(), TestPath("SCANS-2024-ARCHIVE"));
  EXPECT_EQ(ChangeToDirectoryOf("PICTURE.PDF"), 1);
  EXPECT_EQ(Cwd(), TestPath("SCANS-2024-ARCHIVE"));
}

TEST_F(DriveRoutinesTest, VolumeLabelsAreTheFolderNames) {
  std::string label = "stale";
  GetVolumeLabel(label, 4);
  // The label is cut to 11 characters.
  EXPECT_EQ(label, "SCANS-2024-");
  GetVolumeLabel(label, 0);
  EXPECT_EQ(label, "c");
  GetVolumeLabel(label, 6);
  // A drive without a folder must clear the label left by the call before.
  EXPECT_EQ(label, "");
  GetVolumeLabel(label, 17);
  EXPECT_EQ(label, "");
  // The root folder, C: unless mapped, has no name.
  WriteFileText(TestPath("WIN.INI"), "");
  GetVolumeLabel(label, 3);
  EXPECT_EQ(label, "");
}

TEST_F(DriveRoutinesTest, DiskSpaceIsTheFileSystemOfTheFolder) {
  struct statvfs info {};
  ASSERT_EQ(::statvfs(TestPath("c").c_str(), &info), 0);
  // Both factors are widened before multiplying, so large disks don't overflow a narrower type.
  const std::uint64_t total = static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
  const std::uint64_t available = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
  EXPECT_EQ(DiskTotalBytes(3), total);
  EXPECT_EQ(DiskTotalBytes(0), total);
  // Other processes write to the same file system meanwhile.
  EXPECT_NEAR(static_cast<double>(DiskFreeBytes(4)), static_cast<double>(available),
              static_cast<double>(total) / 100.0);
  EXPECT_LE(DiskFreeBytes(3), total);
  // Drives without a folder report 0 bytes.
  for (int missing : {1, 5, 6, 27, 40}) {
    EXPECT_EQ(DiskTotalBytes(missing), 0u) << missing;
    EXPECT_EQ(DiskFreeBytes(missing), 0u) << missing;
  }
}

TEST_F(DriveRoutinesTest, FileSizeOrMinusOne) {
  WriteFileBytes(TestPath("c/Sub/file.bin"), Bytes(1234, 7));
  EXPECT_EQ(GetFileSize("FILE.BIN"), 1234);
  EXPECT_EQ(GetFileSize(TestPath("c/Sub/file.bin")), 1234);
  EXPECT_EQ(GetFileSize("C:\\SUB\\FILE.BIN"), 1234);
  // An empty file has size 0, so failure needs another value.
  EXPECT_EQ(GetFileSize("missing.bin"), -1);
}

}  // namespace
