// What the tests of the viewer share: image files written here byte by byte (so that the
// program's readers are checked against a second reading of the formats), the colour every pixel
// of them has, the program's run, and looks at what its windows show.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/kernel/win_types.h"
#include "platform/testing/program_driver.h"

// The colour of pixel (x, y) of the test pictures: every pixel differs from its neighbours.
COLORREF PictureColour(int x, int y);
// A 24-bit Windows bitmap of the picture, 300 x 150 dpi.
void WritePictureBitmap(const std::string& path, int width, int height);
// The same of any picture.
void WriteBitmap(const std::string& path, int width, int height,
                 const std::function<COLORREF(int x, int y)>& colour);
// An 8-bit palette PDF file whose palette entry k is (k, 255 - k, k / 2) and whose pixel (x, y)
// is entry PaletteIndex(x, y), one of the first 200: on the 256-colour display each of them
// finds a system entry of its own.
void WritePalettePdf(const std::string& path, int width, int height);
int PaletteIndex(int x, int y);
COLORREF PaletteColour(int index);
// An 8-bit gray PDF file of one level everywhere.
void WriteGrayPdf(const std::string& path, int width, int height, int level);

// WinMain on the driver's desktop; returns its exit code.
int RunProgram(std::string_view commandLine = "");

// The open dialog by its key (F3), the name typed into it and Enter; the program is then opening
// the file, and long operations let a script act while they run.
void StartOpeningThroughDialog(ProgramDriver& driver, const std::string& name);
// Waits until no watch box of a file operation is shown.
void WaitForFileOperation(ProgramDriver& driver);
// Both: the file is open (or its failure is being reported) when the next step runs.
void OpenThroughDialog(ProgramDriver& driver, const std::string& name);
// Waits for the question whether the changed document is to be saved, and answers it.
ProgramDriver& AnswerSaveQuestion(ProgramDriver& driver, int answer);
// "Speichern unter" by its keys (Alt+F2): the format chosen in the list by the keys (a number of
// the format table; none: the list as it is, so that the name's extension names the format), the
// name typed, the options clicked, and Enter; then waits for the file operation's end.
void SaveAsThroughDialog(ProgramDriver& driver, const std::string& name,
                         std::optional<int> format = std::nullopt, const std::vector<int>& clicks = {});

// Mouse input queued when the step runs, at places only known then (the driver's own mouse
// steps take places known when the script is written). Screen coordinates.
void ClickNow(POINT screen);
void DragNow(POINT from, POINT to);
// One event: a button going down or up, or the mouse moving, for a drag looked at half way.
void MouseNow(InputEvent::Kind kind, POINT screen);

// Whether the main window's client area shows the image at the zoom and scroll position: each
// sampled client pixel that no other window covers has the colour of the image pixel behind it.
// The first difference is told.
::testing::AssertionResult ShowsImage(const std::function<COLORREF(int x, int y)>& colour, int width,
                                      int height);
