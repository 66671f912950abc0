// quillon: the program in a real window. The desktop is an SDL window on the user's display;
// one copy runs per settings file.
#include <cstdio>
#include <string>

#include "app/instance_lock.h"
#include "app/shell_settings.h"
#include "app/win_main.h"
#include "emulator/emulator_ports.h"
#include "platform/gdi/display.h"
#include "platform/kernel/module.h"
#include "platform/printer/print_system.h"
#include "platform/screen/sdl_presenter.h"
#include "platform/user/desktop.h"
#include "platform/user/window.h"
#include "resources/program_resources.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"

int main(int argc, char** argv) {
  UseProgramResources();
  RegisterEmulatorPorts();
  UsePrintSystem();
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
  HINSTANCE previous = TakeInstanceLock(SettingsFilePath(ProgramText(kSettingsSectionText, 40)));
  // A second copy ends before it shows anything.
  if (previous) return WinMain(ProgramInstance(), previous, commandLine, SW_SHOWNORMAL);
  SdlPresenter presenter(CurrentDisplayConfig().width, CurrentDisplayConfig().height,
                         CurrentDisplayConfig().scale);
  if (!presenter.Open()) {
    std::fprintf(stderr, "quillon: %s\n", presenter.Error().c_str());
    return 1;
  }
  OpenDesktop(presenter);
  const int result = WinMain(ProgramInstance(), nullptr, commandLine, SW_SHOWNORMAL);
  CloseDesktop();
  return result;
}
