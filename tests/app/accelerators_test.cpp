#include <gtest/gtest.h>

#include "platform/kernel/module.h"
#include "platform/testing/program_driver.h"
#include "resources/app_ids.h"
#include "tests/user/window_test_support.h"

namespace {

HACCEL g_table = nullptr;

std::optional<LRESULT> GreySave(HWND window, UINT message, WPARAM, LPARAM) {
  // As the main window does on WM_INITMENU while the document is unchanged.
  if (message == WM_INITMENU) EnableMenuItem(GetMenu(window), kSaveCommand, MF_GRAYED);
  return std::nullopt;
}

void Loop(HWND window) {
  MSG message;
  while (GetMessage(&message, nullptr, 0, 0)) {
    if (TranslateAccelerator(window, g_table, &message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

TEST(Accelerators, TheMenuGetsItsStatesFirstAndAGreyedItemSendsNothing) {
  ProgramDriver driver;
  RegisterRecorder(GreySave);
  g_table = LoadAccelerators(ProgramInstance(), "TrevantAccel");
  ASSERT_NE(g_table, nullptr);
  HWND window = MakeRecorder(WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 500, 400}, nullptr,
                             LoadMenu(ProgramInstance(), "TrevantMenu"));
  const std::size_t mark = SeenMessages().size();
  driver
      .Press(VK_F2)               // "Speichern", greyed: nothing
      .PressWith(VK_MENU, VK_F2)  // "Speichern unter"
      .Press(VK_F3)
      .PressWith(VK_MENU, VK_F1)   // help mode
      .PressWith(VK_SHIFT, VK_F1)  // shown as the key of "Hilfe über", but not bound
      .Press(VK_F7)
      .Then([&] { EnableWindow(window, FALSE); })
      .Press(VK_F4)  // a disabled window takes no command
      .Then([&] {
        EnableWindow(window, TRUE);
        PostQuitMessage(0);
      });
  Loop(window);
  EXPECT_TRUE(driver.Finished()) << driver.Problems();
  std::vector<std::pair<WPARAM, WORD>> commands;
  for (const Seen& seen : SeenSince(mark, window, WM_COMMAND))
    commands.emplace_back(seen.wParam, HIWORD(static_cast<std::uintptr_t>(seen.lParam)));
  EXPECT_EQ(commands,
            (std::vector<std::pair<WPARAM, WORD>>{
                {kSaveAsCommand, 1}, {kOpenCommand, 1}, {kHelpModeCommand, 1}, {kShowQuickViewCommand, 1}}));
  // Every translated key asked the menu first.
  EXPECT_EQ(SeenSince(mark, window, WM_INITMENU).size(), 5u);
  // F2's key never reached the window as a key.
  for (const Seen& seen : SeenSince(mark, window, WM_KEYDOWN)) EXPECT_NE(seen.wParam, VK_F2);
}

}  // namespace
