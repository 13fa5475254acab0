// The cost of a drawn frame of each menu of the menu scene, at 1280 x 720: each screen shown alone
// and each popup over the location map, as the game opens them, so that a screen that draws
// slower than the busiest battle shows up here.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "HeadlessGame.h"
#include "assets/BattleScene.h"
#include "assets/StartScenes.h"
#include "battle/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/BaseMenu.h"
#include "framework/MenuController.h"

namespace {

using namespace rootmire;

constexpr std::uint64_t SEED = 20;
// Long enough for a popup to scale in and a screen's own animations to start.
constexpr int WARM_UP_FRAMES = 60;
constexpr int MEASURED_FRAMES = 120;
constexpr int REPETITIONS = 3;
// The menus of the menu scene's registry, counted: a menu added or taken away is reported, and
// this number follows it.
constexpr int MENUS = 17;

// The menu scene on the map, with the menu at index opened as the game opens it; null, with the
// reason in state, when the scene has not the menus counted above.
BaseMenu* OpenMenu(bench::HeadlessGame& game, int index, benchmark::State& state) {
  MenuController::startMenuIndex = MenuController::MAP_MENU;
  if (!engine::SceneManager::LoadScene(GameScenes::INTERFACE))
    bench::HeadlessGame::Fail("MenuBench", "no menu scene");
  game.Step();
  const auto& menus = MenuController::list();
  if (static_cast<int>(menus.size()) != MENUS) {
    const std::string why =
        "the menu scene has " + std::to_string(menus.size()) + " menus, not " + std::to_string(MENUS);
    state.SkipWithError(why.c_str());
    return nullptr;
  }
  BaseMenu* menu = menus[static_cast<std::size_t>(index)].get();
  if (index != MenuController::MAP_MENU) menu->Open();
  for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) game.Step();
  return menu;
}

void BM_MenuFrameSoftware(benchmark::State& state) {
  bench::HeadlessGame game(1280, 720, SEED);
  StartScenes::Register();
  BattleScene::Register();
  const BaseMenu* menu = OpenMenu(game, static_cast<int>(state.range(0)), state);
  if (!menu) return;
  state.SetLabel(menu->gameObject()->name);
  game.backend().SetDrawEveryFrame(true);
  for (auto _ : state) game.Step();
}

BENCHMARK(BM_MenuFrameSoftware)
    ->DenseRange(0, MENUS - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(MEASURED_FRAMES)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

}  // namespace
