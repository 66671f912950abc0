/*
 * Builds the picture files the tests open, queues user input for a ProgramDriver, and compares the
 * main window's pixels with the expected image. The colour functions tie the ends together: the
 * same function of x and y fills a written file and later tells ShowsImage what should be on the
 * screen. The dialog helpers only queue steps, so a test calls them before RunProgram, which runs
 * WinMain and returns its result. The mouse helpers instead put events into the presenter at once,
 * so they belong inside a step that runs while the program does.
 */
#include "tests/app/viewer_support.h"

#include <sstream>

#include "app/win_main.h"
#include "document/view_state.h"
#include "platform/kernel/module.h"
#include "platform/screen/headless_presenter.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "shell/shell_state.h"
#include "tests/image/fixtures/pdf_fixture.h"
#include "tests/support/test_files.h"

namespace {

// Appends the low count bytes of value, lowest first: 54 with a count of 4 becomes 54, 0, 0, 0.
void PutLittle(Bytes& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Dots per inch divided by 0.0254: 300 gives 11811.02 and 150 gives 5905.5, rounded up.
constexpr std::uint32_t kPixelsPerMetre300 = 11811;
constexpr std::uint32_t kPixelsPerMetre150 = 5906;

// Samples are nested as row, plane, then x, with a single plane here. The palette stays empty, so
// WritePalettePdf has to add it before encoding.
PdfFixture EightBitFixture(int type, int width, int height, const std::function<int(int x, int y)>& value) {
  PdfFixture fixture;
  fixture.width = width;
  fixture.height = height;
  fixture.bits = 8;
  fixture.type = type;
  fixture.planes = 1;
  fixture.compression = 1;
  fixture.samples.assign(static_cast<std::size_t>(height), {});
  for (int y = 0; y < height; ++y) {
    std::vector<int> row(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = value(x, y);
    fixture.samples[static_cast<std::size_t>(y)].push_back(std::move(row));
  }
  return fixture;
}

}  // namespace

// The casts keep only the low byte, so the colours wrap: at (30, 0) red is 270 - 256 = 14.
COLORREF PictureColour(int x, int y) {
  return RGB(static_cast<BYTE>(x * 9 + y * 3), static_cast<BYTE>(y * 7 + x),
             static_cast<BYTE>(x * 5 + y * 11));
}

void WritePictureBitmap(const std::string& path, int width, int height) {
  WriteBitmap(path, width, height, PictureColour);
}

void WriteBitmap(const std::string& path, int width, int height,
                 const std::function<COLORREF(int x, int y)>& colour) {
  // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  Bytes bytes = {'B', 'M'};
  // The pixels start after 54 bytes, a 14-byte file header and a 40-byte info header. For 40 x 24
  // pixels the file size is 54 + 120 * 24 = 2934.
  PutLittle(bytes, static_cast<std::uint32_t>(54 + rowBytes * height), 4);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, 54, 4);
  PutLittle(bytes, 40, 4);
  PutLittle(bytes, static_cast<std::uint32_t>(width), 4);
  // A positive height declares the rows as stored from the bottom up, which the pixel loop has to
  // match.
  PutLittle(bytes, static_cast<std::uint32_t>(height), 4);
  PutLittle(bytes, 1, 2);
  PutLittle(bytes, 24, 2);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, static_cast<std::uint32_t>(rowBytes * height), 4);
  PutLittle(bytes, kPixelsPerMetre300, 4);
  PutLittle(bytes, kPixelsPerMetre150, 4);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, 0, 4);
  // Bottom row first, blue, green, red.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      bytes.push_back(GetBValue(c));
      bytes.push_back(GetGValue(c));
      bytes.push_back(GetRValue(c));
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) bytes.push_back(0);
  }
  WriteFileBytes(path, bytes);
}

// Gives 0 to 199 for coordinates that are not negative: (47, 31) gives 668 % 200 = 68.
int PaletteIndex(int x, int y) { return (x * 3 + y * 17) % 200; }

COLORREF PaletteColour(int index) {
  return RGB(static_cast<BYTE>(index), static_cast<BYTE>(255 - index), static_cast<BYTE>(index / 2));
}

void WritePalettePdf(const std::string& path, int width, int height) {
  PdfFixture fixture = EightBitFixture(2, width, height, PaletteIndex);
  for (int k = 0; k < 256; ++k) {
    const COLORREF c = PaletteColour(k);
    fixture.palette.push_back({GetRValue(c), GetGValue(c), GetBValue(c)});
  }
  WriteFileBytes(path, EncodePdfFixture(fixture));
}

void WriteGrayPdf(const std::string& path, int width, int height, int level) {
  WriteFileBytes(path,
                 EncodePdfFixture(EightBitFixture(1, width, height, [level](int, int) { return level; })));
}

int RunProgram(std::string_view commandLine) {
  return WinMain(ProgramInstance(), nullptr, commandLine, SW_SHOWNORMAL);
}

// Ends at the Return key without waiting, so a test can answer a question that comes up during the
// opening.
void StartOpeningThroughDialog(ProgramDriver& driver, const std::string& name) {
  driver.Press(VK_F3)
      .When("the open dialog",
            [] { return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei öffnen ..."; })
      .Type(name)
      .Press(VK_RETURN);
}

// Waits for the absence of the window, so it has to follow the steps that start the operation.
void WaitForFileOperation(ProgramDriver& driver) {
  driver.When("the end of the file operation",
              [] { return ProgramDriver::TopLevelWindow("Datei Operation") == nullptr; });
}

void OpenThroughDialog(ProgramDriver& driver, const std::string& name) {
  StartOpeningThroughDialog(driver, name);
  WaitForFileOperation(driver);
}

// Any message box ends the wait; the text check then tells whether it was the save question.
ProgramDriver& AnswerSaveQuestion(ProgramDriver& driver, int answer) {
  return driver.When("the save question", [] { return !ProgramDriver::MessageBoxText().empty(); })
      .Expect([] {
        EXPECT_EQ(ProgramDriver::MessageBoxText(),
                  "Sie haben die aktuelle Datei bearbeitet.\nSoll Sie gesichert werden?");
      })
      .Answer(answer);
}

void SaveAsThroughDialog(ProgramDriver& driver, const std::string& name, std::optional<int> format,
                         const std::vector<int>& clicks) {
  driver.PressWith(VK_MENU, VK_F2).When("the save dialog", [] {
    return ProgramDriver::Text(ProgramDriver::ActiveWindow()) == "Datei speichern unter ...";
  });
  // The format is the number of steps down from the top of the list. Home comes first so that the
  // count does not depend on the entry selected before.
  if (format) {
    driver.PressWith(VK_MENU, 'F').Press(VK_HOME);
    for (int i = 0; i < *format; ++i) driver.Press(VK_DOWN);
  }
  driver.PressWith(VK_MENU, 'N').Type(name);
  for (int id : clicks) driver.Click(id);
  driver.Press(VK_RETURN);
  WaitForFileOperation(driver);
}

// The time is static, so it keeps rising across calls and tests in one process. The cast is
// unchecked and needs the headless presenter to be the desktop's.
void MouseNow(InputEvent::Kind kind, POINT at) {
  // Later than anything the driver has queued, and far apart, so that no two clicks make a
  // double click.
  static std::uint32_t time = 100'000'000;
  time += 1000;
  InputEvent event;
  event.kind = kind;
  event.x = at.x;
  event.y = at.y;
  event.timeMs = time;
  static_cast<HeadlessPresenter*>(DesktopPresenter())->Queue(event);
}

void ClickNow(POINT screen) {
  MouseNow(InputEvent::Kind::kMouseMove, screen);
  MouseNow(InputEvent::Kind::kButtonDown, screen);
  MouseNow(InputEvent::Kind::kButtonUp, screen);
}

// The button stays down over two moves, to the midpoint and then to the end, before it is released
// there.
void DragNow(POINT from, POINT to) {
  MouseNow(InputEvent::Kind::kMouseMove, from);
  MouseNow(InputEvent::Kind::kButtonDown, from);
  MouseNow(InputEvent::Kind::kMouseMove, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
  MouseNow(InputEvent::Kind::kMouseMove, to);
  MouseNow(InputEvent::Kind::kButtonUp, to);
}

::testing::AssertionResult ShowsImage(const std::function<COLORREF(int x, int y)>& colour, int width,
                                      int height) {
  HWND main = Shell().mainWindow;
  RECT client;
  GetClientRect(main, &client);
  const int sx = GetScrollPos(main, SB_HORZ);
  const int sy = GetScrollPos(main, SB_VERT);
  const int zoom = MainView().zoom;
  // The image pixel behind a client pixel, by the stretch rule of the display.
  const auto behind = [zoom](int scroll, int at) { return scroll + (zoom >= 1 ? at / zoom : at * -zoom); };
  // Takes every fifth pixel and the last one, so the far edge is checked too: an extent of 48
  // gives 0, 5, up to 45, then 47.
  const auto sample = [](int extent) {
    std::vector<int> at;
    for (int i = 0; i < extent; i += 5) at.push_back(i);
    at.push_back(extent - 1);
    return at;
  };
  for (int cy : sample(client.bottom))
    for (int cx : sample(client.right)) {
      const int x = behind(sx, cx);
      const int y = behind(sy, cy);
      // When reduced, a client pixel stands for a block of image pixels and counts as inside only
      // if the whole block fits. At zoom -3 and width 100, unscrolled, client pixel 33 starts at
      // image pixel 99, but its block ends at 102, so white is expected.
      const bool inside = x < width && y < height && (zoom >= 1 || (cx + 1) * -zoom + sx <= width) &&
                          (zoom >= 1 || (cy + 1) * -zoom + sy <= height);
      // What another window covers is not the main window's to show.
      POINT screen{cx, cy};
      ClientToScreen(main, &screen);
      if (WindowFromPoint(screen) != main) continue;
      const COLORREF wanted = inside ? colour(x, y) : RGB(255, 255, 255);
      const COLORREF shown = ProgramDriver::ClientPixel(main, cx, cy);
      if (shown != wanted) {
        std::ostringstream out;
        out << std::hex << "client pixel (" << std::dec << cx << ", " << cy << ") at zoom " << zoom
            << ", scrolled to " << sx << ", " << sy << " shows " << std::hex << shown << " instead of "
            << wanted;
        return ::testing::AssertionFailure() << out.str();
      }
    }
  return ::testing::AssertionSuccess();
}
