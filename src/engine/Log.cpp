#include "engine/Log.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "engine/Clock.h"
#include "engine/Reset.h"

namespace engine {

namespace {

// Where messages go. The file and the stderr switch are settings of the process (the application
// sets them once); only the sink is run state.
struct LogState {
  std::mutex mutex;
  LogSink sink;
  std::ofstream file;
  bool toStderr = true;
};

LogState& State() {
  static LogState state;
  return state;
}

const bool RESET_REGISTERED = OnReset([] { SetLogSink({}); });

std::string_view LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::INFO:
      return "[info] ";
    case LogLevel::WARNING:
      return "[warning] ";
    case LogLevel::ERROR:
      return "[error] ";
  }
  return "[?] ";
}

void Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  LogSink sink;
  {
    std::lock_guard lock(state.mutex);
    if (state.toStderr) std::cerr << LevelTag(level) << message << '\n';
    if (state.file.is_open()) {
      state.file << Clock::UtcNow().ToString() << ' ' << LevelTag(level) << message << '\n';
      // Flushed per line so that the file holds everything up to a crash.
      state.file.flush();
    }
    sink = state.sink;
  }
  // Called outside the lock: a sink may itself log.
  if (sink) sink(level, message);
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

void AppendEscaped(std::string& out, char c) {
  constexpr char HEX[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  if (c == '"' || c == '\\') {
    out += '\\';
    out += c;
  } else if (byte < 0x20 || byte == 0x7F) {
    out += "\\x";
    out += HEX[byte >> 4];
    out += HEX[byte & 0xF];
  } else {
    out += c;
  }
}

}  // namespace

std::string QuoteForLog(std::string_view text) {
  std::size_t kept = std::min(text.size(), MAX_QUOTED_LENGTH);
  while (kept > 0 && kept < text.size() && IsContinuationByte(text[kept])) --kept;
  std::string out = "\"";
  for (const char c : text.substr(0, kept)) AppendEscaped(out, c);
  out += '"';
  if (kept < text.size()) out += " (cut, " + std::to_string(text.size()) + " bytes in all)";
  return out;
}

void Log(std::string_view message) {
  Write(LogLevel::INFO, message);
}
void LogWarning(std::string_view message) {
  Write(LogLevel::WARNING, message);
}
void LogError(std::string_view message) {
  Write(LogLevel::ERROR, message);
}

void SetLogSink(LogSink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}

bool SetLogFile(std::string_view path) {
  LogState& state = State();
  {
    std::lock_guard lock(state.mutex);
    state.file.close();
    state.file.clear();
    if (path.empty()) return true;
    state.file.open(std::string(path), std::ios::out | std::ios::app);
    if (state.file.is_open()) return true;
  }
  LogError("Log: cannot open the log file " + std::string(path));
  return false;
}

void SetLogToStderr(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

}  // namespace engine
