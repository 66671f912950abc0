/*
 * Checks how layers are composed into a frame and how part of a frame is written as a PNG.
 * Composed pixels are read straight from the frame. The PNG is decoded by PIL in a separate Python
 * process, so a mistake in the writer cannot be hidden by a matching one in a reader of our own.
 */
#include <gtest/gtest.h>

#include "platform/gdi/system_palette.h"
#include "platform/screen/compositor.h"
#include "platform/screen/png_writer.h"
#include "tests/support/test_files.h"

namespace {

TEST(Screen, LayersComposeBottomFirstAndIndexedOnesThroughThePalette) {
  Frame frame(8, 4);
  Surface background(8, 4, PixelFormat::kRgb32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) background.SetPixel(x, y, 0x112233);
  Surface top(3, 2, PixelFormat::kRgb32);
  top.SetPixel(0, 0, 0xFF0000);
  Surface indexed(2, 2, PixelFormat::kIndex8);
  indexed.SetPixel(1, 1, 255);  // the palette's last static colour: white
  const SystemPalette palette;
  // The 3 by 2 layer at (6, 3) covers x 6 to 8 and y 3 to 4, of which only (6, 3) and (7, 3) lie
  // in the 8 by 4 frame. The 2 by 2 layer at (-1, -1) contributes just its pixel (1, 1), which
  // lands on (0, 0).
  const Layer layers[] = {{&background, 0, 0}, {&top, 6, 3}, {&indexed, -1, -1}};
  ComposeFrame(frame, layers, palette, RECT{0, 0, 8, 4});
  EXPECT_EQ(frame.At(7, 0), 0x112233u);
  EXPECT_EQ(frame.At(6, 3), 0xFF0000u);  // a layer hanging over the edge is cut there
  EXPECT_EQ(frame.At(7, 3), 0x000000u);
  EXPECT_EQ(frame.At(0, 0), 0xFFFFFFu);  // index 255 through the palette
  // Only the area asked for is redrawn.
  frame.At(3, 2) = 0;
  ComposeFrame(frame, layers, palette, RECT{0, 0, 2, 2});
  EXPECT_EQ(frame.At(3, 2), 0u);
  // The rectangle reaches past the frame's width of 8, so it has to be cut there as well.
  // Inverting turns 0x11, 0x22, 0x33 into 0xEE, 0xDD, 0xCC.
  InvertFrameRect(frame, RECT{7, 0, 9, 1});
  EXPECT_EQ(frame.At(7, 0), 0xEEDDCCu);
}

TEST(Screen, ScreenshotsAreReadBackByAnotherReader) {
  Frame frame(5, 3);
  frame.At(4, 2) = 0x0080FF;
  frame.At(1, 0) = 0xABCDEF;
  const std::string path = TestPath("shot.png");
  ASSERT_TRUE(WritePng(path, frame, RECT{1, 0, 5, 3}));
  std::string out;
  // The saved area starts at column 1, so frame pixel (1, 0) is image pixel (0, 0) and (4, 2) is
  // (3, 2). The colour 0xABCDEF reads back as 171, 205, 239.
  ASSERT_EQ(RunCommand("/usr/bin/python3 -c \"from PIL import Image; i = Image.open('" + path +
                           "'); print(i.size, i.mode, i.getpixel((0, 0)), i.getpixel((3, 2)))\"",
                       &out),
            0);
  EXPECT_EQ(out, "(4, 3) RGB (171, 205, 239) (0, 128, 255)\n");
  // An empty rectangle has no pixels to write, and the call reports failure.
  EXPECT_FALSE(WritePng(path, frame, RECT{3, 3, 3, 3}));
}

}  // namespace
