// The cost of a drawn frame of each menu of the menu scene, at 1280 x 720: each screen shown alone
// and each popup over the location map, as the game opens them, so that a screen that draws
// slower than the busiest battle shows up here. Beside them, what a start without kept art pays
// once: the painting of the desk objects' icons, and a briefing's first opening from the map,
// which paints its icon and draws the frame that shows it, and should fit in one frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "assets/BattleScene.h"
#include "assets/DeskIcons.h"
#include "assets/StartScenes.h"
#include "battle/GameScenes.h"
#include "content/AllBriefing.h"
#include "content/Briefing.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "framework/BaseMenu.h"
#include "framework/MenuController.h"
#include "ui/map/LevelSelectMenu.h"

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
constexpr int ICON_ROUNDS = 3;
constexpr int BRIEFING_OPENS = 5;
// Levels whose icons show each sort of figure: the bed with its pickup, a cage with its captive,
// a boss, a walker with its lit wick.
const std::vector<std::int64_t> BRIEFING_LEVELS{0, 5, 9, 13};
// Names a folder to write each briefing measured into, as briefing-<level number>.png, to see
// what is measured.
constexpr const char* SCREENSHOT_VARIABLE = "ROOTMIRE_BENCH_SCREENSHOTS";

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

// Every desk object's icon painted from nothing, as the map and the briefings load them; the
// icons are let go after each iteration, so that the next paints them again.
void BM_DeskIconsFirstPaint(benchmark::State& state) {
  bench::HeadlessGame game(1280, 720, SEED);
  DeskIcons::Register();
  for (auto _ : state) {
    for (int desk = 0; desk < DESK_OBJECT_COUNT; ++desk)
      benchmark::DoNotOptimize(engine::Texture::Load(Briefing::IconPath(desk)).get());
    state.PauseTiming();
    engine::Texture::UnloadUnused();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_DeskIconsFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(ICON_ROUNDS)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// A briefing opened from the map in a menu scene just loaded, whose briefing has shown no icon yet:
// the map's press, which paints the icon, and the drawn frame that shows the briefing.
void BM_BriefingFirstOpen(benchmark::State& state) {
  bench::HeadlessGame game(1280, 720, SEED);
  StartScenes::Register();
  BattleScene::Register();
  const auto number = static_cast<int>(state.range(0));
  const auto desk = static_cast<std::size_t>(AllBriefing::Get(number).lectures.front().deskObject);
  state.SetLabel(Briefing::TEXTURE_NAMES()[desk]);
  game.backend().SetDrawEveryFrame(true);
  for (auto _ : state) {
    state.PauseTiming();
    if (!OpenMenu(game, MenuController::MAP_MENU, state)) return;
    // The last scene's briefing let its icon go while the frame last drawn still held it; nothing
    // holds it now.
    engine::Texture::UnloadUnused();
    auto* map = MenuController::GetMenu<LevelSelectMenu>(MenuController::MAP_MENU);
    const char* folder = std::getenv(SCREENSHOT_VARIABLE);
    if (folder) game.backend().RequestCapture();
    state.ResumeTiming();
    map->PlayLevel(number);
    game.Step();
    if (folder) {
      state.PauseTiming();
      game.backend().SaveCapture(std::string(folder) + "/briefing-" + std::to_string(number) + ".png");
      state.ResumeTiming();
    }
  }
}

BENCHMARK(BM_BriefingFirstOpen)
    ->ArgsProduct({BRIEFING_LEVELS})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BRIEFING_OPENS)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

}  // namespace
