#include "engine/Log.h"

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

}  // namespace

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
