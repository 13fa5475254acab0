#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { INFO = 0, WARNING = 1, ERROR = 2 };

// Messages go to standard error and, when a log file is set (window mode), to that file too.
// Each message is one line: "[info] ", "[warning] " or "[error] " and the text as it stands, save
// that each byte of a control character in it (C0 or C1: a line break, a terminal's escape, U+009B)
// is written as "\xNN", so that no text a message carries can break the line or drive the terminal.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Outside text (a stored record, a name read from a file) as a message quotes it: in double
// quotes, with control characters, quotes and backslashes escaped so that the message stays one
// line, and cut after MAX_QUOTED_LENGTH bytes (never inside a character) with the full length noted.
inline constexpr std::size_t MAX_QUOTED_LENGTH = 200;
std::string QuoteForLog(std::string_view text);

// Tests and tools can watch every message; an empty sink removes the watcher. The sink belongs to
// the run: ResetRunState removes it, so a test's watcher never outlives the test.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);
// Writes a copy of every message to this file (appending), each line led by the UTC time; an empty
// path stops it. The file is private and never opened through a symbolic link; it holds the last
// megabyte or so, the three before it kept as "<file>.1" to "<file>.3". Answers false (and logs
// why) when the file cannot be opened.
bool SetLogFile(std::string_view path);
// Whether name (without its folder) is that of the log file called file or of one of its older files.
bool IsLogFileName(std::string_view file, std::string_view name);
// Standard error is quiet in tests; the sink and the file still see everything.
void SetLogToStderr(bool enabled);

}  // namespace engine
