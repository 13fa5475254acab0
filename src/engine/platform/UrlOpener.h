#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Reset.h"

namespace engine::platform {

// The device's address opener: shows a web address in the user's browser. The desktop's opener
// is XdgUrlOpener; tests install fakes.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // False, with a log line, when the address is refused or cannot be handed on.
  virtual bool OpenURL(const std::string& url) = 0;

  // The installed opener; the desktop's, made on first use, when none was installed.
  static UrlOpener& Get();
  // Replaces the opener (null: the desktop's again).
  static void Install(std::unique_ptr<UrlOpener> opener);

 private:
  static inline std::unique_ptr<UrlOpener> _installed;
  static inline const bool _reset = OnReset([] { _installed.reset(); });
};

// Hands http and https addresses to the desktop's opener program (xdg-open). The program is
// started directly with the address as its one argument, never through a shell, so that no
// character of the address can become a command; every other scheme is refused.
class XdgUrlOpener final : public UrlOpener {
 public:
  static constexpr const char* PROGRAM = "xdg-open";

  // program: searched on the PATH like a command name; tests give their own.
  explicit XdgUrlOpener(std::string program = PROGRAM);
  ~XdgUrlOpener() override;

  bool OpenURL(const std::string& url) override;
  // Waits until every program started so far has ended; the opener itself only collects the
  // ones that have ended, so the game never waits for a browser.
  void WaitForPrograms();

 private:
  void CollectEnded();

  std::string _program;
  std::vector<pid_t> _running;
};

}  // namespace engine::platform
