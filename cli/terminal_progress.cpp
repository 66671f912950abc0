#include "cli/terminal_progress.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/kernel/format_text.h"
#include "platform/kernel/module.h"
#include "platform/kernel/resources.h"

namespace {

constexpr unsigned kLineText = 227;     // "Zeile %d von %d"
constexpr unsigned kPercentText = 228;  // "%d%%"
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
  std::string lineFormat, percentFormat;
  LoadString(ProgramInstance(), kLineText, lineFormat, 81);
  LoadString(ProgramInstance(), kPercentText, percentFormat, 81);
  const long long percent = static_cast<long long>(n) * 100 / total;
  std::fprintf(stderr, "\r%s  %s ", FormatText(lineFormat, n, total).c_str(),
               FormatText(percentFormat, percent).c_str());
  g_drawn = true;
  return 1;
}

void EndTerminalProgress() {
  if (g_drawn) std::fputc('\n', stderr);
  g_drawn = false;
}
