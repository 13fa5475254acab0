// The game as the benchmark programs run it: a headless application of a given screen size with
// preferences in memory, the player's services as the game gives them, a fixed clock and seed,
// the animation stage and a silent log, stepped at 60 frames per second. Header-only, since
// every .cpp here is a benchmark program of its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/PlayerServiceWiring.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/backend/HeadlessBackend.h"

namespace bench {

class HeadlessGame {
 public:
  static constexpr float STEP = 1.0f / 60.0f;

  HeadlessGame(int width, int height, std::uint64_t seed) : _backend(width, height) {
    engine::SetLogToStderr(false);
    engine::Prefs::OpenInMemory();
    rootmire::GiveServices();
    engine::Clock::SetFixed(engine::DateTime::FromDate(2026, 3, 14, 9, 30, 0));
    engine::Random::InitState(seed);
    _backend.Attach(_app);
    engine::InstallAnimationStage(_app);
  }
  ~HeadlessGame() { engine::Prefs::Close(); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void Step() { _app.Step(STEP); }
  engine::HeadlessBackend& backend() { return _backend; }

  // Ends the program when the game cannot be set up as the benchmark needs it.
  [[noreturn]] static void Fail(const char* program, const char* why) {
    std::fprintf(stderr, "%s: %s\n", program, why);
    std::exit(EXIT_FAILURE);
  }

 private:
  engine::Application _app;
  engine::HeadlessBackend _backend;
};

}  // namespace bench
