#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"

namespace rootmire::fuzz {

// A broken promise of the code under test: said on standard error with the text it concerns,
// then the run aborts, which the fuzzer reports as a crash and keeps the input of.
[[noreturn]] inline void Fail(std::string_view promise, std::string_view text) {
  std::fprintf(stderr, "FUZZ CHECK FAILED: %.*s\n%s\n", static_cast<int>(promise.size()), promise.data(),
               engine::QuoteForLog(text).c_str());
  std::abort();
}

inline void Check(bool kept, std::string_view promise, std::string_view text) {
  if (!kept) Fail(promise, text);
}

// Messages of the game under test would drown the fuzzer's own; they stay off standard error.
inline void QuietLog() {
  static const bool quiet = (engine::SetLogToStderr(false), true);
  static_cast<void>(quiet);
}

}  // namespace rootmire::fuzz
