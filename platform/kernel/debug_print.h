// Trace texts. They go to the debug message window, which the shell connects in debug mode;
// until then a trace does nothing and reports that nothing showed it.
#pragma once

#include <string_view>

#include "platform/kernel/format_text.h"
#include "platform/kernel/win_types.h"

// The receiver of trace texts; returns whether it could show the text.
using DebugSink = BOOL (*)(std::string_view text);
void SetDebugSink(DebugSink sink);
bool DebugSinkConnected();
BOOL DebugPrintText(std::string_view text);

// A call was given a handle that names nothing of its kind (never made, already freed or
// destroyed, or another kind of handle): the call fails, and this says so in the trace.
void TraceInvalidHandle(std::string_view call, const void* handle);

// Formats with the wvsprintf rules into at most 127 characters. Traces sit in inner loops, so
// nothing is formatted while nobody shows them.
template <class... Args>
BOOL DebugPrint(std::string_view format, const Args&... args) {
  if (!DebugSinkConnected()) return FALSE;
  return DebugPrintText(FormatText(format, args...));
}
