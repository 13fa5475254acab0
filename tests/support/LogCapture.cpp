/*
 * Collects log messages through a sink that holds a pointer to this object, so the destructor
 * takes the sink away before the lines are gone.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace rootmire::test {

LogCapture::LogCapture() {
  engine::SetLogToStderr(false);
  engine::SetLogSink([this](engine::LogLevel level, std::string_view message) {
    _lines.push_back(Line{level, std::string(message)});
  });
}

LogCapture::~LogCapture() {
  engine::SetLogSink({});
  engine::SetLogToStderr(true);
}

// Counts lines, not occurrences: a message holding text twice adds one, and an empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [text](const Line& line) {
    return line.message.find(text) != std::string::npos;
  }));
}

int LogCapture::Count(engine::LogLevel level, std::string_view text) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [level, text](const Line& line) {
    return line.level == level && line.message.find(text) != std::string::npos;
  }));
}

}  // namespace rootmire::test
