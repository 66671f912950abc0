/*
 * A capture's constructor empties one file-wide list and installs a sink that copies each trace
 * text into it; the destructor removes the sink. The list belongs to no object, so a second
 * capture wipes what the first one gathered.
 */
#include "tests/support/trace_capture.h"

#include <algorithm>

#include "platform/kernel/debug_print.h"

namespace {
std::vector<std::string> g_traces;
BOOL Capture(std::string_view text) {
  g_traces.emplace_back(text);
  return TRUE;
}
}  // namespace

TraceCapture::TraceCapture() {
  g_traces.clear();
  SetDebugSink(Capture);
}

TraceCapture::~TraceCapture() { SetDebugSink(nullptr); }

const std::vector<std::string>& TraceCapture::Texts() const { return g_traces; }

std::vector<std::string> TraceCapture::Texts(std::string_view routine) const {
  std::vector<std::string> texts;
  for (const std::string& text : g_traces)
    if (text.starts_with(routine)) texts.push_back(text);
  return texts;
}

bool TraceCapture::Contains(const std::string& text) const {
  return std::find(g_traces.begin(), g_traces.end(), text) != g_traces.end();
}
