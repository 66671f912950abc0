// The trace texts printed while a capture lives (what the debug message window would show).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  const std::vector<std::string>& Texts() const;
  // Those that start with a routine's name.
  std::vector<std::string> Texts(std::string_view routine) const;
  bool Contains(const std::string& text) const;
};
