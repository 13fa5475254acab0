// The cost of a frame of the location map: its interface of 120 level buttons, figures, flags
// and bars over the background pieces, stepped headless and drawn in software, while a finger
// drags it sideways and back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "HeadlessGame.h"
#include "assets/BattleScene.h"
#include "assets/StartScenes.h"
#include "battle/GameScenes.h"
#include "data/CONST.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "framework/MenuController.h"
#include "ui/map/LevelSelectMenu.h"

namespace {

using namespace rootmire;

constexpr std::uint64_t SEED = 20;
// A player half-way through the first location: the map shows won, open and locked levels.
constexpr int LEVELS_WON = 15;
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 300;
constexpr int REPETITIONS = 5;
// A finger drags the map a third of the screen to the left and back, a second each way.
constexpr int SWEEP_FRAMES = 60;
constexpr float SWEEP = 420;
// Names a PNG file to write the map to after the drag's first frames (drawn from the kept picture
// moved across), to see what is measured.
constexpr const char* SCREENSHOT_VARIABLE = "ROOTMIRE_BENCH_SCREENSHOT";
constexpr int SCREENSHOT_FRAMES = 15;

class MapScreen {
 public:
  MapScreen(int width, int height, bool drawn)
      : _game(width, height, SEED), _height(static_cast<float>(height)) {
    StartScenes::Register();
    BattleScene::Register();
    for (int level = 0; level < LEVELS_WON; ++level)
      engine::Prefs::SetInt("points_0_" + std::to_string(level), CONST::STAR_PRICE[0][level][1]);
    MenuController::startMenuIndex = MenuController::MAP_MENU;
    if (!engine::SceneManager::LoadScene(GameScenes::INTERFACE)) Fail("no menu scene");
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) _game.Step();
    if (!MenuController::GetMenu<LevelSelectMenu>()) Fail("no map");
    _game.backend().SetDrawEveryFrame(drawn);
    _x = static_cast<float>(width) * 0.75f;
    if (const char* file = std::getenv(SCREENSHOT_VARIABLE)) {
      for (int frame = 0; frame < SCREENSHOT_FRAMES; ++frame) Step();
      _game.backend().RequestCapture();
      Step();
      _game.backend().SaveCapture(file);
    }
  }

  void Step() {
    const int phase = _frame % (2 * SWEEP_FRAMES);
    const float dx = (phase < SWEEP_FRAMES ? -SWEEP : SWEEP) / SWEEP_FRAMES;
    const engine::TouchPhase touch = phase % SWEEP_FRAMES == 0                  ? engine::TouchPhase::BEGAN
                                     : phase % SWEEP_FRAMES == SWEEP_FRAMES - 1 ? engine::TouchPhase::ENDED
                                                                                : engine::TouchPhase::MOVED;
    _x += dx;
    engine::Input::InjectTouch(0, touch, {_x, _height / 2});
    _game.Step();
    ++_frame;
  }

 private:
  [[noreturn]] static void Fail(const char* why) { bench::HeadlessGame::Fail("MapBench", why); }

  bench::HeadlessGame _game;
  float _height;
  float _x = 0;
  int _frame = 0;
};

void Map(benchmark::State& state, int width, int height, bool drawn) {
  MapScreen map(width, height, drawn);
  for (auto _ : state) map.Step();
}

void BM_MapLogic(benchmark::State& state) {
  Map(state, 1280, 720, false);
}
void BM_MapFrameSoftware(benchmark::State& state) {
  Map(state, 1280, 720, true);
}

BENCHMARK(BM_MapLogic)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(MEASURED_FRAMES)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MapFrameSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(MEASURED_FRAMES)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

}  // namespace
