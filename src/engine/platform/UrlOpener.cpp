/*
 * Checks an address, starts the opener program with it as a child process and returns without
 * waiting. The process ids of started programs stay in _running until waitpid has collected them,
 * which happens at the next OpenURL, in WaitForPrograms or on destruction.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "engine/platform/WebAddress.h"

extern char** environ;

namespace engine::platform {

namespace {

// The opener gets standard input, output and error and nothing else of the game's files.
constexpr int FIRST_CLOSED_FILE = 3;

}  // namespace

UrlOpener& UrlOpener::Get() {
  if (!_installed) _installed = std::make_unique<XdgUrlOpener>();
  return *_installed;
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
  _installed = std::move(opener);
}

XdgUrlOpener::XdgUrlOpener(std::string program) : _program(std::move(program)) {}

XdgUrlOpener::~XdgUrlOpener() {
  // This does not block: a program that is still running simply goes on.
  CollectEnded();
}

bool XdgUrlOpener::OpenURL(const std::string& url) {
  // An ended child stays in the system's process table until it is waited for, so each call clears
  // away the earlier ones.
  CollectEnded();
  if (!WebAddress::Parse(url)) {
    LogWarning("Not a web address, not opened: " + url.substr(0, WebAddress::MAX_LENGTH));
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, FIRST_CLOSED_FILE);
  // The argument array takes pointers to writable characters, hence the copies, which must live
  // until the spawn call returns.
  std::string program = _program;
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The spawn call returns its error number instead of setting errno. Success means only that the
  // program was started, not that a page was shown.
  if (error != 0) {
    LogWarning("Cannot start " + _program + ": " + std::strerror(error));
    return false;
  }
  _running.push_back(child);
  return true;
}

void XdgUrlOpener::WaitForPrograms() {
  for (const pid_t child : _running) {
    // A signal can interrupt the wait, which is then repeated; any other failure ends it for this
    // child.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  _running.clear();
}

void XdgUrlOpener::CollectEnded() {
  // Zero means still running and keeps the entry. Both an ended child and one that can no longer
  // be waited for leave the list.
  std::erase_if(_running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace engine::platform
