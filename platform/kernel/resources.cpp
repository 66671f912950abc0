/*
 * Looks up a program string by its number and cuts it to what the caller's buffer would hold.
 */
#include "platform/kernel/resources.h"

#include "platform/kernel/resource_script.h"
#include "platform/kernel/text.h"

int LoadString(HINSTANCE /*instance*/, UINT id, std::string& text, int bufferSize) {
  const auto& strings = ProgramResources().strings;
  const auto found = strings.find(id);
  if (found == strings.end() || bufferSize <= 0) {
    text.clear();
    return 0;
  }
  // One place is kept for a terminating zero, so bufferSize 1 gives an empty text and 0.
  text = Utf8Truncate(found->second, static_cast<std::size_t>(bufferSize - 1));
  return static_cast<int>(Utf8Length(text));
}
