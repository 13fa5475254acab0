#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Reset.h"
#include "engine/Text.h"

namespace engine {

namespace {

// The name of the log file's i-th older file.
std::string KeptName(std::string_view file, int i) {
  return std::string(file) + "." + std::to_string(i);
}

// The log file holds the last messages only: once it passes MAX_BYTES it becomes "<file>.1", the
// older ones move up to "<file>.KEPT_FILES" and the oldest is dropped. A line longer than
// MAX_LINE_BYTES is cut, so that no file outgrows its bound by much.
class LogFile {
 public:
  static constexpr std::size_t MAX_BYTES = 1 << 20;
  static constexpr int KEPT_FILES = 3;
  static constexpr std::size_t MAX_LINE_BYTES = 8 << 10;

  ~LogFile() { Close(); }

  // False, with the reason in *error, when the file cannot be opened.
  bool Open(std::string_view path, std::string* error) {
    Close();
    _path = path;
    if (Reopen(error)) return true;
    _path.clear();
    return false;
  }

  void Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
    _path.clear();
  }

  bool IsOpen() const { return _fd >= 0; }

  // Written at once with one call, so that the file holds everything up to a crash.
  void Write(std::string line) {
    if (line.size() > MAX_LINE_BYTES) line.resize(MAX_LINE_BYTES);
    line += '\n';
    if (_size + line.size() > MAX_BYTES && _size > 0) Rotate();
    if (_fd < 0) return;
    const ssize_t written = ::write(_fd, line.data(), line.size());
    if (written > 0) _size += static_cast<std::size_t>(written);
  }

 private:
  bool Reopen(std::string* error) {
    _fd = files::OpenPrivate(_path, O_WRONLY | O_APPEND | O_CREAT, error);
    struct stat info {};
    _size = _fd >= 0 && ::fstat(_fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    return _fd >= 0;
  }

  void Rotate() {
    ::close(_fd);
    _fd = -1;
    for (int i = KEPT_FILES - 1; i >= 1; --i) std::rename(Numbered(i).c_str(), Numbered(i + 1).c_str());
    std::rename(_path.c_str(), Numbered(1).c_str());
    Reopen(nullptr);
  }

  std::string Numbered(int i) const { return KeptName(_path, i); }

  std::string _path;
  int _fd = -1;
  std::size_t _size = 0;
};

// Where messages go. The file and the stderr switch are settings of the process (the application
// sets them once); only the sink is run state.
struct LogState {
  std::mutex mutex;
  LogSink sink;
  LogFile file;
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

// The UTF-8 form of the C1 controls U+0080 to U+009F: C2 80 to C2 9F. A terminal takes U+009B as
// the one-character form of ESC [, so they are as much controls as the C0 ones.
constexpr unsigned char C1_LEAD = 0xC2;
constexpr unsigned char C1_FIRST = 0x80;
constexpr unsigned char C1_LAST = 0x9F;

// Whether one well-formed character is a control: C0, DEL or C1.
bool IsControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  if (character.size() != 2 || lead != C1_LEAD) return false;
  const auto next = static_cast<unsigned char>(character[1]);
  return next >= C1_FIRST && next <= C1_LAST;
}

void AppendHex(std::string& out, char c) {
  constexpr char HEX[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  out += "\\x";
  out += HEX[byte >> 4];
  out += HEX[byte & 0xF];
}

// Appends text, each byte of its control characters as "\xNN" and every other byte through append.
// A byte that starts no well-formed UTF-8 sequence is escaped too, alone, since a terminal may take
// it for a control (a lone 0x9B is its CSI); the byte after it may start a sequence.
template <typename Append>
void AppendEscapingControls(std::string& out, std::string_view text, Append append) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = text::WellFormedLength(text, at);
    const std::string_view character = text.substr(at, std::max<std::size_t>(length, 1));
    if (length == 0 || IsControl(character)) {
      for (const char c : character) AppendHex(out, c);
    } else {
      for (const char c : character) append(out, c);
    }
    at += character.size();
  }
}

// The message with its control characters escaped: one line, whatever text it carries.
std::string OneLine(std::string_view message) {
  std::string line;
  line.reserve(message.size());
  AppendEscapingControls(line, message, [](std::string& out, char c) { out += c; });
  return line;
}

void Write(LogLevel level, std::string_view message) {
  const std::string line = OneLine(message);
  LogState& state = State();
  LogSink sink;
  {
    std::lock_guard lock(state.mutex);
    if (state.toStderr) std::cerr << LevelTag(level) << line << '\n';
    if (state.file.IsOpen())
      state.file.Write(Clock::UtcNow().ToString() + ' ' + std::string(LevelTag(level)) + line);
    sink = state.sink;
  }
  // Called outside the lock: a sink may itself log.
  if (sink) sink(level, line);
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A byte of a quoted text that is no control: quotes and backslashes are escaped.
void AppendQuoted(std::string& out, char c) {
  if (c == '"' || c == '\\') out += '\\';
  out += c;
}

}  // namespace

std::string QuoteForLog(std::string_view text) {
  std::size_t kept = std::min(text.size(), MAX_QUOTED_LENGTH);
  while (kept > 0 && kept < text.size() && IsContinuationByte(text[kept])) --kept;
  std::string out = "\"";
  AppendEscapingControls(out, text.substr(0, kept), AppendQuoted);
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
  std::string error;
  {
    std::lock_guard lock(state.mutex);
    state.file.Close();
    if (path.empty() || state.file.Open(path, &error)) return true;
  }
  LogError("Log: cannot open the log file " + std::string(path) + ": " + error);
  return false;
}

bool IsLogFileName(std::string_view file, std::string_view name) {
  for (int i = 1; i <= LogFile::KEPT_FILES; ++i) {
    if (name == KeptName(file, i)) return true;
  }
  return name == file;
}

void SetLogToStderr(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

}  // namespace engine
