/*
 * Fetches through LoadString, whose size counts the terminator, hence the added one.
 */
#include "resources/program_text.h"

#include "platform/kernel/module.h"
#include "platform/kernel/resources.h"

std::string ProgramText(UINT id, int maxLength) {
  std::string text;
  LoadString(ProgramInstance(), id, text, maxLength + 1);
  return text;
}
