// A filter dialog and the save dialog worked by real keys in the real window on an X server: Tab
// and Shift+Tab between the fields (a number typed and left by Shift+Tab is taken and kept within
// its range), the arrow in the closed format list (the name follows the format), and Esc. The
// window shows each dialog pixel for pixel as the headless desktop does after the same keys.
#include <gtest/gtest.h>

#include "filters/filter_settings.h"
#include "formats/convert_settings.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "resources/filters_ids.h"
#include "resources/formats_ids.h"
#include "tests/app/real_window.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/filter_dialog_support.h"
#include "tests/support/test_files.h"

namespace {

struct Reference {
  Frame gray;
  Frame save;
};

Reference Dialogs() {
  Reference reference;
  RunReference([&reference](ProgramDriver& driver) {
    OpenThroughDialog(driver, "BILD.BMP");
    driver.PressWith(VK_MENU, 'F').Type("g");
    WaitForCaption(driver, "Graufilter");
    driver.Press(VK_TAB).Press(VK_TAB).Type("150").PressWith(VK_SHIFT, VK_TAB).Then([&reference] {
      EXPECT_EQ(ProgramFilterSettings().GrayBlue, 100);
      EXPECT_EQ(ProgramDriver::ControlText(kGrayBlue), "100");
      EXPECT_EQ(GetDlgCtrlID(GetFocus()), kGrayGreen);
      reference.gray = ComposeDesktop();
    });
    driver.Press(VK_ESCAPE);
    driver.PressWith(VK_MENU, VK_F2);
    WaitForCaption(driver, "Datei speichern unter ...");
    for (int k = 0; k < 7; ++k) driver.Press(VK_TAB);
    driver.Press(VK_UP).PressWith(VK_SHIFT, VK_TAB).Then([&reference] {
      EXPECT_EQ(ProgramConvertSettings().ConvertFormat, 0);
      EXPECT_EQ(ProgramDriver::ControlText(kSaveName), "BILD.PDF");
      EXPECT_EQ(GetDlgCtrlID(GetFocus()), kSaveHelpButton);
      reference.save = ComposeDesktop();
    });
    driver.Press(VK_ESCAPE).ChooseMenu({"&Datei", "&Beenden"});
  });
  return reference;
}

TEST(RealDialogKeys, TabShiftTabAndTheArrowsWorkInAFilterDialogAndTheSaveDialog) {
  if (!UseRealDesktop()) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
  WritePictureBitmap(TestPath("BILD.BMP"), 60, 40);
  const Reference reference = Dialogs();
  ASSERT_FALSE(reference.gray.pixels.empty());
  ASSERT_FALSE(reference.save.pixels.empty());
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";
  ASSERT_TRUE(OpenInRealWindow(program, "BILD.BMP"));

  Keys(program.window, "alt+f g");
  ASSERT_TRUE(TitleAfterWaiting(program, "Graufilter"));
  Keys(program.window, "Tab Tab");
  TypeText(program.window, "150");
  Keys(program.window, "shift+Tab");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.gray), 0u) << "the gray filter's dialog";
  Keys(program.window, "Escape");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - BILD.BMP (Original)"));

  Keys(program.window, "alt+F2");
  ASSERT_TRUE(TitleAfterWaiting(program, "Datei speichern unter ..."));
  Keys(program.window, "Tab Tab Tab Tab Tab Tab Tab Up shift+Tab");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.save), 0u) << "the save dialog";
  Keys(program.window, "Escape");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - BILD.BMP (Original)"));
  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);
}

}  // namespace
