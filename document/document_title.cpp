/*
 * Builds the main window's title from a document name and a step count, and sets it once that
 * window exists.
 */
#include "document/document_title.h"

#include "platform/kernel/format_text.h"
#include "platform/user/window.h"
#include "resources/document_ids.h"
#include "resources/program_text.h"
#include "shell/shell_state.h"

namespace {

constexpr int kTextLength = 40;

}  // namespace

std::string DocumentTitle(std::string_view name, int step) {
  if (name.empty()) return Shell().title;
  // "C:\A\TEST.PDF" gives "TEST.PDF"; a name without any separator is used whole.
  const std::size_t cut = name.find_last_of("\\/:");
  const std::string_view file = cut == std::string_view::npos ? name : name.substr(cut + 1);
  return Shell().shortName + " - " + std::string(file) +
         (step == 0 ? ProgramText(kOriginalText, kTextLength)
                    : FormatText(ProgramText(kStepText, kTextLength), step));
}

void SetDocumentTitle(std::string_view name, int step) {
  if (Shell().mainWindow) SetWindowText(Shell().mainWindow, DocumentTitle(name, step));
}
