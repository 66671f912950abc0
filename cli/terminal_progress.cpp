#include "cli/terminal_progress.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/kernel/format_text.h"
#include "resources/program_text.h"
#include "resources/shell_ids.h"

namespace {

constexpr int kStep = 10;
bool g_drawn = false;

// Asked once: the answer does not change while the tool runs, and the progress procedure is
// called for every line.
bool ToTerminal() {
  static const bool terminal = ::isatty(STDERR_FILENO) != 0;
  return terminal;
}

}  // namespace

int TerminalProgress(int line, int total) {
  const int n = line + 1;
  if (total <= 0 || !ToTerminal() || (n % kStep != 0 && n != total)) return 1;
  const long long percent = static_cast<long long>(n) * 100 / total;
  std::fprintf(stderr, "\r%s  %s ", FormatText(ProgramText(kLineOfText, 80), n, total).c_str(),
               FormatText(ProgramText(kPercentText, 80), percent).c_str());
  g_drawn = true;
  return 1;
}

void EndTerminalProgress() {
  if (g_drawn) std::fputc('\n', stderr);
  g_drawn = false;
}
