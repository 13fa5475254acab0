/*
 * Runs the game as a child process, with its error output on a pipe and its standard output
 * dropped. Once the child has been waited for, _status keeps its exit code, and no signal is sent
 * or wait made after that, since the system may give the process id to another process.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "support/FullDisk.h"

namespace rootmire::test {

namespace {

constexpr int EXIT_EXEC_FAILED = 127;
constexpr int SIGNAL_EXIT_BASE = 128;

// A signal is reported the way shells do it: SIGKILL, number 9, gives 137.
int ExitCode(int status) {
  return WIFSIGNALED(status) ? SIGNAL_EXIT_BASE + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, std::size_t fileSizeLimit) {
  std::vector<std::string> words = {ROOTMIRE_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers are taken once words is complete, as growing it would move the strings. All of
  // this is built before the fork because the child must not allocate.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  // Both ends close at exec; only the copy made on standard error stays open in the game.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("GameProcess: no pipe");
  // Only calls that are safe between fork and exec run in the child.
  _pid = ::fork();
  if (_pid == 0) {
    if (fileSizeLimit > 0) LimitFileSizes(fileSizeLimit);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(EXIT_EXEC_FAILED);
  }
  ::close(pipeEnds[1]);
  _errors = pipeEnds[0];
  if (_pid < 0) throw std::runtime_error("GameProcess: no fork");
}

GameProcess::~GameProcess() {
  if (!_status) {
    Kill();
    Wait();
  }
  ::close(_errors);
}

// Returns a last line without a line break as well, then nothing once the pipe ends or reading
// fails.
std::optional<std::string> GameProcess::ReadLine() {
  while (true) {
    const std::size_t end = _pending.find('\n');
    if (end != std::string::npos) {
      std::string line = _pending.substr(0, end);
      _pending.erase(0, end + 1);
      return line;
    }
    char buffer[4096];
    const ssize_t count = ::read(_errors, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (_pending.empty()) return std::nullopt;
      return std::exchange(_pending, {});
    }
    _pending.append(buffer, static_cast<std::size_t>(count));
  }
}

void GameProcess::Kill() {
  if (!_status) ::kill(_pid, SIGKILL);
}

bool GameProcess::Stop() {
  if (_status) return false;
  ::kill(_pid, SIGSTOP);
  int status = 0;
  // WUNTRACED also reports a stop, so true means the child is really halted. If it ended first,
  // this wait has collected it and its code must be kept.
  while (::waitpid(_pid, &status, WUNTRACED) < 0) {
    if (errno != EINTR) {
      _status = -1;
      return false;
    }
  }
  if (WIFSTOPPED(status)) return true;
  _status = ExitCode(status);
  return false;
}

void GameProcess::Continue() {
  if (!_status) ::kill(_pid, SIGCONT);
}

bool GameProcess::Ended() {
  if (_status) return true;
  int status = 0;
  const pid_t ended = ::waitpid(_pid, &status, WNOHANG);
  if (ended == _pid) _status = ExitCode(status);
  // The child can no longer be waited for, so its code is unknown and -1 marks it as ended.
  if (ended < 0 && errno != EINTR) _status = -1;
  return _status.has_value();
}

int GameProcess::Wait() {
  while (!_status) {
    int status = 0;
    if (::waitpid(_pid, &status, 0) < 0) {
      if (errno == EINTR) continue;
      _status = -1;
    } else {
      _status = ExitCode(status);
    }
  }
  return *_status;
}

GameRun RunGameProgram(const std::vector<std::string>& arguments, std::size_t fileSizeLimit) {
  GameProcess process(arguments, fileSizeLimit);
  GameRun run;
  while (const std::optional<std::string> line = process.ReadLine()) run.errors += *line + "\n";
  // Waiting comes after the pipe is drained; a game blocked on a full pipe would never end.
  run.code = process.Wait();
  return run;
}

pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // The child has ended and been collected, so its id names no process until the system uses it
  // again.
  return child;
}

}  // namespace rootmire::test
