// The filter dialogs in the real window on an X server, by keyboard as a user works: a photo
// opened, "Helligkeit und Kontrast" chosen from the menu, the brightness slider moved with the
// arrow keys, Start; then "Palettensubstitution" with "Minimaler Fehler" and 256 colours, Start;
// the result saved as BMP. The window shows each dialog pixel for pixel as the headless desktop
// does after the same keys, and the saved file is, for Pillow and byte for byte, what quillon-cli
// makes of the photo with the same two filters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "filters/filter_settings.h"
#include "platform/testing/program_driver.h"
#include "platform/user/desktop_picture.h"
#include "platform/user/user.h"
#include "tests/app/real_window.h"
#include "tests/app/viewer_support.h"
#include "tests/dialogs/filter_dialog_support.h"
#include "tests/formats/outside_readers.h"
#include "tests/support/cli_run.h"
#include "tests/support/test_files.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;
// Three arrows right and two pages: 3 + 2 x 10.
constexpr int kBrightness = 23;

BYTE Clamped(double value) { return static_cast<BYTE>(std::clamp(static_cast<int>(value), 0, 255)); }

// A photo of a house on a meadow under the evening sun: smooth light, a little grain, and a few
// hundred colours of 4 bits each, as a scan has them.
COLORREF PhotoColour(int x, int y) {
  double r, g, b;
  if (y < 70) {
    r = 70 + y * 1.6, g = 120 + y * 1.2, b = 235 - y * 0.3;
  } else {
    r = 50 + (y - 70) * 0.6 + 30 * std::sin(x / 17.0);
    g = 110 + 60 * std::sin(x / 23.0 + y / 11.0);
    b = 30 + (y - 70) * 0.4;
  }
  const double sun = std::hypot(x - 150, y - 30);
  if (sun < 18) r = 255, g = 230 - sun * 3, b = 120 - sun * 4;
  if (x >= 40 && x < 100 && y >= 80 && y < 125)
    r = 210 - (y - 80), g = 195 - (y - 80), b = 170 - (x - 40) * 0.5;
  if (x >= 40 && x < 100 && y >= 55 && y < 80 && y - 55 >= std::abs(x - 70) * 0.8)
    r = 170 - (x - 40) * 1.2, g = 50 + (y - 55), b = 40;
  const int grain = (x * 7 + y * 13) % 7 - 3;
  return RGB(Clamped(r + grain), Clamped(g + grain), Clamped(b + grain));
}

struct Reference {
  Frame bright;
  Frame palette;
};

void SaveShot(const char* name) {
  if (const char* folder = std::getenv("QUILLON_SCREENSHOTS"))
    ProgramDriver::SaveWindowShot(ProgramDriver::ActiveWindow(), std::string(folder) + "/" + name);
}

// The same keys on the headless desktop. When QUILLON_SCREENSHOTS names a folder, the two
// dialogs are saved there as pictures.
Reference Dialogs() {
  Reference reference;
  RunReference(
      [&reference](ProgramDriver& driver) {
        OpenThroughDialog(driver, "FOTO.BMP");
        driver.PressWith(VK_MENU, 'F').Type("k");
        WaitForCaption(driver, "Helligkeit und Kontrast");
        driver.Press(VK_RIGHT).Press(VK_RIGHT).Press(VK_RIGHT).Press(VK_NEXT).Press(VK_NEXT).Then(
            [&reference] {
              EXPECT_EQ(ProgramFilterSettings().BrightBright, kBrightness);
              reference.bright = ComposeDesktop();
              SaveShot("bright_dialog.png");
            });
        driver.Press(VK_RETURN);
        WaitForFilterEnd(driver);
        driver.PressWith(VK_MENU, 'F').Type("p");
        WaitForCaption(driver, "Palettensubstitution");
        driver.PressWith(VK_MENU, 'A').Press(VK_DOWN).Press(VK_DOWN).Then([&reference] {
          const FilterSettings& s = ProgramFilterSettings();
          EXPECT_EQ(s.PaletteSub, 3);
          EXPECT_EQ(s.PalMemBits, 7);
          reference.palette = ComposeDesktop();
          SaveShot("palette_dialog.png");
        });
        driver.Press(VK_RETURN);
        // The brightness step is not saved: No.
        driver.When("the save question", [] { return !ProgramDriver::MessageBoxText().empty(); })
            .PressWith(VK_MENU, 'N');
        WaitForFilterEnd(driver);
        SaveAsThroughDialog(driver, "ERGEBNIS.BMP");
        driver.ChooseMenu({"&Datei", "&Beenden"});
      },
      "ERGEBNIS.BMP");
  return reference;
}

class RealFilterDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UseRealDesktop()) GTEST_SKIP() << "needs an X server in DISPLAY (scripts/test starts one)";
    WriteBitmap(TestPath("FOTO.BMP"), kWidth, kHeight, PhotoColour);
  }
};

TEST_F(RealFilterDialogs, BrightnessThenPaletteByKeysGiveWhatTheCommandLineToolGives) {
  const Reference reference = Dialogs();
  ASSERT_FALSE(reference.bright.pixels.empty());
  ASSERT_FALSE(reference.palette.pixels.empty());
  RealProgram program = Launch({});
  ASSERT_FALSE(program.window.empty()) << "no window appeared";

  Keys(program.window, "F3");
  ASSERT_TRUE(TitleAfterWaiting(program, "Datei öffnen ..."));
  TypeText(program.window, "FOTO.BMP");
  Keys(program.window, "Return");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - FOTO.BMP (Original)"));

  Keys(program.window, "alt+f k");
  ASSERT_TRUE(TitleAfterWaiting(program, "Helligkeit und Kontrast"));
  Keys(program.window, "Right Right Right Next Next");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.bright), 0u) << "the brightness dialog";
  Keys(program.window, "Return");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - FOTO.BMP (Schritt 1)"));

  Keys(program.window, "alt+f p");
  ASSERT_TRUE(TitleAfterWaiting(program, "Palettensubstitution"));
  Keys(program.window, "alt+a Down Down");
  EXPECT_EQ(DifferenceAfterWaiting(program.window, reference.palette), 0u) << "the palette dialog";
  Keys(program.window, "Return");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon für Windows"));  // the save question
  Keys(program.window, "alt+n");
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - FOTO.BMP (Schritt 2)"));

  ASSERT_TRUE(SaveAsInRealWindow(program, "ERGEBNIS.BMP"));
  ASSERT_TRUE(TitleAfterWaiting(program, "Quillon - ERGEBNIS.BMP (Original)"));
  Keys(program.window, "alt+d b");
  EXPECT_EQ(ExitStatus(program), 0);

  // The same two filters by the command-line tool.
  CliRun run = RunCli("filter bright " + TestPath("FOTO.BMP") + " " + TestPath("HELL.PDF") +
                      " --set BrightBright=" + std::to_string(kBrightness));
  ASSERT_EQ(run.status, 0) << run.err;
  run = RunCli("filter palette " + TestPath("HELL.PDF") + " " + TestPath("CLI.BMP") + " --set PaletteSub=3");
  ASSERT_EQ(run.status, 0) << run.err;

  std::map<std::string, ReaderView> views = ReadWithPillow({TestPath("ERGEBNIS.BMP"), TestPath("CLI.BMP")});
  const ReaderView& shown = views[TestPath("ERGEBNIS.BMP")];
  const ReaderView& expected = views[TestPath("CLI.BMP")];
  ASSERT_TRUE(shown.error.empty()) << shown.error;
  ASSERT_TRUE(expected.error.empty()) << expected.error;
  ASSERT_EQ(shown.width, kWidth);
  ASSERT_EQ(shown.height, kHeight);
  EXPECT_EQ(shown.pixels, expected.pixels);
  // Brighter than the photo, in at most 256 colours.
  const Colour first = shown.pixels.front();
  EXPECT_GT(first[0] + first[1] + first[2],
            GetRValue(PhotoColour(0, 0)) + GetGValue(PhotoColour(0, 0)) + GetBValue(PhotoColour(0, 0)));
  EXPECT_EQ(ReadFileBytes(TestPath("ERGEBNIS.BMP")), ReadFileBytes(TestPath("CLI.BMP")));
}

}  // namespace
