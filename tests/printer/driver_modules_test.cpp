// Driver libraries by name: loading counts, the handle of a loaded library, its exports.
#include <gtest/gtest.h>

#include "platform/kernel/module.h"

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

}  // namespace
