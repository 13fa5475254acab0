#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rootmire::test {

// The game program of this build, run as a process of its own, as a player starts it: its
// standard error is read line by line while it runs, and it can be killed at any moment.
class GameProcess {
 public:
  // fileSizeLimit, when not 0, is the largest file in bytes the process may write, so that a
  // test can fill the disk of this one process; writes beyond it fail.
  explicit GameProcess(const std::vector<std::string>& arguments, std::size_t fileSizeLimit = 0);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // The next line of standard error, without its line feed; empty once the process has closed it.
  std::optional<std::string> ReadLine();
  // Ends the process at once, as a crash or a power cut would (SIGKILL).
  void Kill();
  // Holds the process where it is (SIGSTOP), so that what it has done so far can be looked at,
  // and answers once it stands still; false when it had ended. Continue lets it go on (SIGCONT).
  bool Stop();
  void Continue();
  // Whether the process has ended, without waiting.
  bool Ended();
  // Waits for the end: the exit code, or 128 + the signal that ended the process.
  int Wait();

 private:
  pid_t _pid = -1;
  int _errors = -1;  // the read end of the pipe on the process's standard error
  std::string _pending;
  std::optional<int> _status;
};

// Runs the game to its end; the exit code and everything it wrote to standard error.
struct GameRun {
  int code = 0;
  std::string errors;
};
GameRun RunGameProgram(const std::vector<std::string>& arguments, std::size_t fileSizeLimit = 0);

// The id of a process that has ended (a child that exits at once), as a file may name its writer.
pid_t EndedProcessId();

}  // namespace rootmire::test
