/*
 * Imitates a full disk with the process's file size limit.
 */
#include "support/FullDisk.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace rootmire::test {

void LimitFileSizes(std::size_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit cannot be raised again without privileges, so it is set in a child. A failed fork or a
// child killed by a signal also answers false.
bool OnAFullDisk(std::size_t bytes, const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    LimitFileSizes(bytes);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rootmire::test
