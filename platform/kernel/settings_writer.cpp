/*
 * Builds a complete INI file as a replacement and swaps it in at the end. Opening resets the one
 * shared writer state, the typed Put calls format their value and pass through PutProfileString,
 * and closing commits or abandons according to the failure flag. That flag stays set once a write
 * falls short, so a caller may ignore single results and check only the close.
 */
#include "platform/kernel/settings_writer.h"

#include <cstdio>
#include <string>

#include "platform/kernel/files.h"
#include "platform/kernel/format_text.h"
#include "platform/kernel/ini_file.h"

namespace {

struct Writer {
  bool open = false;
  bool failed = false;
  // Kept apart from lastSection so that a first section with an empty name still gets its header.
  bool haveSection = false;
  std::string lastSection;
  Replacement replacement;
};
Writer g_writer;

bool Write(const std::string& text) {
  const auto n = static_cast<UINT>(text.size());
  if (_lwrite(g_writer.replacement.file, text.data(), n) == n) return true;
  g_writer.failed = true;
  return false;
}

}  // namespace

BOOL OpenSettingsWriter(std::string_view path) {
  if (g_writer.open) AbandonReplacement(g_writer.replacement);
  // Clears the failure flag and the last section, so nothing of an earlier file affects this one.
  g_writer = Writer{};
  g_writer.open = BeginReplacement(path, g_writer.replacement);
  return g_writer.open;
}

BOOL PutProfileString(std::string_view section, std::string_view key, std::string_view value) {
  if (!g_writer.open) return TRUE;
  if (!g_writer.haveSection || section != g_writer.lastSection) {
    if (!Write("\r\n[" + std::string(section) + "]\r\n")) return FALSE;
    g_writer.lastSection = std::string(section);
    g_writer.haveSection = true;
  }
  return Write(std::string(key) + "=" + std::string(value) + "\r\n");
}

BOOL PutProfileInt(std::string_view section, std::string_view key, int value) {
  return PutProfileString(section, key, FormatText("%d", value));
}

BOOL PutProfileFloat(std::string_view section, std::string_view key, double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return PutProfileString(section, key, text);
}

BOOL PutProfileInts(std::string_view section, std::string_view key, const int* values, int count) {
  std::string text;
  // The values 1, 2, 3 give "1,2,3"; a count of 0 leaves the value empty.
  for (int k = 0; k < count; ++k) text += (k ? "," : "") + FormatText("%d", values[k]);
  return PutProfileString(section, key, text);
}

BOOL PutProfileRect(std::string_view section, std::string_view key, const RECT& rect) {
  const int fields[4] = {rect.left, rect.top, rect.right, rect.bottom};
  return PutProfileInts(section, key, fields, 4);
}

BOOL CloseSettingsWriter() {
  if (!g_writer.open) return FALSE;
  g_writer.open = false;
  if (g_writer.failed) {
    AbandonReplacement(g_writer.replacement);
    return FALSE;
  }
  // Copied first, so that the name given to ForgetIniFile does not depend on what the commit
  // leaves in the replacement.
  const std::string target = g_writer.replacement.target;
  const BOOL committed = CommitReplacement(g_writer.replacement);
  ForgetIniFile(target);
  return committed;
}
