#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace rootmire::test {

// Keeps every message written to the engine's log while it lives, for assertions on log lines.
// Standard error stays quiet meanwhile. One capture at a time: a new one replaces the sink.
class LogCapture {
 public:
  struct Line {
    engine::LogLevel level = engine::LogLevel::INFO;
    std::string message;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return _lines; }
  // Lines that contain text (at that level).
  int Count(std::string_view text) const;
  int Count(engine::LogLevel level, std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  bool Contains(engine::LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
};

}  // namespace rootmire::test
