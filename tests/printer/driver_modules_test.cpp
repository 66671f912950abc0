// Driver libraries by name: loading counts, the handle of a loaded library, its exports; the print
// system's driver as a shared library beside the programs, and what it takes from them.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/printer_dc.h"
#include "platform/kernel/module.h"
#include "platform/printer/device_mode.h"
#include "platform/printer/print_system.h"
#include "tests/support/test_files.h"

namespace {

int g_calls = 0;
void Entry() { ++g_calls; }

TEST(DriverModulesTest, LoadingCountsAndFindsExportsByExactName) {
  RegisterLibraryModule("SAMPLE", {{"ENTRY", Entry}});
  EXPECT_EQ(GetModuleHandle("SAMPLE"), nullptr) << "registered is not loaded";
  HINSTANCE first = LoadLibrary("sample.drv");
  ASSERT_NE(first, nullptr);
  HINSTANCE second = LoadLibrary("/some/folder/SAMPLE.DRV");
  EXPECT_EQ(first, second);
  EXPECT_EQ(GetModuleHandle("Sample"), first);
  FARPROC entry = GetProcAddress(first, "ENTRY");
  ASSERT_NE(entry, nullptr);
  entry();
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(GetProcAddress(first, "entry"), nullptr);
  EXPECT_EQ(GetProcAddress(first, "OTHER"), nullptr);
  FreeLibrary(first);
  EXPECT_EQ(GetModuleHandle("SAMPLE"), first) << "one load is left";
  FreeLibrary(second);
  EXPECT_EQ(GetModuleHandle("SAMPLE"), nullptr);
  FreeLibrary(second);  // one free too many changes nothing
  EXPECT_EQ(LoadLibrary("SAMPLE.DRV"), first) << "the handle stays the module's";
  EXPECT_EQ(LoadLibrary("NONE.DRV"), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "ENTRY"), nullptr);
  EXPECT_EQ(GetProcAddress(ProgramInstance(), "ENTRY"), nullptr);
}

// A library that no program registered is the file of its name beside the program, whose exports
// are its entries; a folder in the name does not lead elsewhere.
TEST(DriverModulesTest, AnUnregisteredLibraryIsTheFileOfItsNameBesideTheProgram) {
  EXPECT_EQ(GetModuleHandle("CUPS"), nullptr);
  HINSTANCE driver = LoadLibrary("/nowhere/CUPS.drv");
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(LoadLibrary("cups.DRV"), driver);
  EXPECT_EQ(GetModuleHandle("Cups"), driver);
  for (const char* entry : {kExtDeviceModeEntry, kPageDeviceEntry, kDefaultDeviceEntry})
    EXPECT_NE(GetProcAddress(driver, entry), nullptr) << entry;
  EXPECT_EQ(GetProcAddress(driver, "pagedevice"), nullptr);
  EXPECT_EQ(GetProcAddress(driver, "_Z17CupsDefaultDevicev"), nullptr)
      << "the library keeps its own procedures";
  std::string device = "none";
  reinterpret_cast<DefaultDeviceEntry>(GetProcAddress(driver, kDefaultDeviceEntry))(device);
  EXPECT_EQ(device, "") << "the tests' CUPS client finds no scheduler";
  const auto extDeviceMode = reinterpret_cast<EXTDEVICEMODEPROC>(GetProcAddress(driver, kExtDeviceModeEntry));
  EXPECT_EQ(extDeviceMode(nullptr, driver, nullptr, "Office", "Office", nullptr, nullptr, 0),
            static_cast<int>(sizeof(DEVMODE)));
  EXPECT_LT(extDeviceMode(nullptr, driver, nullptr, "Office", "Office", nullptr, nullptr, DM_COPY), 0)
      << "no such destination";
  FreeLibrary(driver);
  FreeLibrary(driver);
  EXPECT_EQ(GetModuleHandle("CUPS"), nullptr);
  EXPECT_EQ(LoadLibrary("CUPS.DRV"), driver) << "the handle stays the library's";
  FreeLibrary(driver);
  EXPECT_EQ(LoadLibrary("../bin/NONE.DRV"), nullptr);
}

// The driver calls the platform of the program that loads it. Bound at once at the start of each
// program, a procedure that a program lacks would end it with "undefined symbol".
TEST(DriverModulesTest, EveryProgramHasWhatThePrinterDriverCalls) {
  const std::string preload =
      std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 LD_BIND_NOW=1 ") +
      "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD='" + QUILLON_CUPS_DRIVER + "' ";
  const struct {
    const char* program;
    const char* says;
  } programs[] = {{QUILLON_CLI, "quillon-cli (Quillon für Windows) 1.0\n"}, {QUILLON_PROGRAM, "quillon: "}};
  for (const auto& p : programs) {
    std::string out;
    RunCommand(preload + "'" + p.program + "' --version 2>&1", &out);
    EXPECT_TRUE(out.starts_with(p.says)) << p.program << ":\n" << out;
  }
}

}  // namespace
