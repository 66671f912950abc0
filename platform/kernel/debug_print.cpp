/*
 * Passes trace texts to one replaceable sink and returns FALSE when none is connected.
 */
#include "platform/kernel/debug_print.h"

#include <cstdint>

#include "platform/kernel/text.h"

namespace {
DebugSink g_sink = nullptr;
}

void SetDebugSink(DebugSink sink) { g_sink = sink; }

bool DebugSinkConnected() { return g_sink != nullptr; }

void TraceInvalidHandle(std::string_view call, const void* handle) {
  DebugPrint("%s: invalid handle %lx\n", call, reinterpret_cast<std::uintptr_t>(handle));
}

BOOL DebugPrintText(std::string_view text) {
  if (!g_sink) return FALSE;
  // The limit is applied here because callers can reach this function without DebugPrint.
  return g_sink(Utf8Truncate(text, 127));
}
