// The cost of the busiest battle the game can show, on the level text beside this file: its logic
// stepped headless, its full frame drawn in software at two screen sizes in 1, 2 and 4 bands of
// rows at once, the battle's own screens drawn over it, and the time from process start to the
// first drawn frame of a battle and of the game's first scene.
//
// The level names every enemy kind, a boss and every decoration; kinds that have no template yet
// are skipped by the timeline and join the benchmark on their own once they land.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "HeadlessGame.h"
#include "assets/BattleScene.h"
#include "battle/Boom.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/PathClass.h"
#include "data/AllLevels.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "enemies/JumpEnemy.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "framework/BaseMenu.h"

extern char** environ;

namespace {

using namespace rootmire;

constexpr const char* LEVEL_FILE = ROOTMIRE_BENCH_DIR "/levels/busiest.txt";
// Played as the first level of the first location, over that location's backdrop.
constexpr int LEVEL_NUMBER = 0;
constexpr std::uint64_t SEED = 20;
// The frames stepped before measuring, until the crowd stands on the board: the opening list
// releases a walker every fifth of a second.
constexpr int WARM_UP_FRAMES = 12 * 60;
// Measured frames per repetition: five seconds of play, before the first walkers reach the beds
// (the level's walkers go at half speed for that, and its leaping gorillas at a quarter).
constexpr int MEASURED_FRAMES = 300;
constexpr int REPETITIONS = 5;

// The player's touches: every half second the next plant is pressed, dragged toward the right
// half of the board for a fifth of a second and released.
constexpr int VOLLEY_FRAMES = 30;
constexpr int DRAG_FRAMES = 12;
constexpr int PLANT_SLOTS = 3;

// Names a PNG file to write the battle to as its measured frames begin, to see what is measured.
constexpr const char* SCREENSHOT_VARIABLE = "ROOTMIRE_BENCH_SCREENSHOT";

std::string ReadLevelText() {
  std::ifstream file(LEVEL_FILE);
  std::ostringstream text;
  text << file.rdbuf();
  if (text.str().empty()) {
    bench::HeadlessGame::Fail("BattleBench", (std::string("cannot read ") + LEVEL_FILE).c_str());
  }
  return text.str();
}

// The busiest battle, built as the briefing would open it and stepped until the crowd stands.
class BusiestBattle {
 public:
  BusiestBattle(int width, int height, bool drawn, int bands = 1) : _game(width, height, SEED) {
    // Nobody closes a tutorial picture here: none may hold the battle.
    GameMenu::tutorials = false;
    BattleScene::Register();
    if (!BattleScene::Open(LEVEL_NUMBER)) Fail("the battle does not open");
    // The backdrop is built, then loads the battle on top: the level text goes in before the
    // controller's first frame reads it.
    for (int frame = 0; frame < 4 && !GameLogic::instance(); ++frame) _game.Step();
    if (!GameLogic::instance()) Fail("no level controller");
    std::vector<std::string>& levels = GameLogic::instance()->allLevels->location1;
    levels.resize(CONST::LEVEL_COUNT);
    levels[LEVEL_NUMBER] = ReadLevelText();
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) Step();
    _game.backend().SetDrawEveryFrame(drawn);
    _game.backend().SetDrawingBands(bands);
    if (const char* file = std::getenv(SCREENSHOT_VARIABLE)) {
      _game.backend().RequestCapture();
      Step();
      _game.backend().SaveCapture(file);
    }
  }

  void Step() {
    Touch();
    _game.Step();
    ++_frame;
  }
  // A frame without the player's touches, which would press the buttons of a screen over it.
  void StepUntouched() { _game.Step(); }

  static double walkers() { return static_cast<double>(JumpEnemy::all().size()); }
  static double enemies() { return static_cast<double>(BaseEnemy::all().size()); }
  static double explosions() { return static_cast<double>(Boom::all().size()); }

 private:
  [[noreturn]] static void Fail(const char* why) { bench::HeadlessGame::Fail("BattleBench", why); }

  // Slot k of the plants stands at cell (0.5, 2 + 2k); the aim sweeps the rows of the board.
  void Touch() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const int phase = _frame % VOLLEY_FRAMES;
    const int volley = _frame / VOLLEY_FRAMES;
    const int slot = volley % PLANT_SLOTS;
    auto pixels = [camera](float column, float row) {
      return camera->WorldToScreenPoint(PathClass::XYToCellCenter(column, row)).xy();
    };
    const engine::Vector2 plant = pixels(0.5f, 2.0f + 2.0f * static_cast<float>(slot));
    const engine::Vector2 aim = pixels(8.0f, static_cast<float>(volley % 8));
    if (phase == 0) {
      engine::Input::InjectTouch(0, engine::TouchPhase::BEGAN, plant);
    } else if (phase < DRAG_FRAMES) {
      const float share = static_cast<float>(phase) / DRAG_FRAMES;
      engine::Input::InjectTouch(0, engine::TouchPhase::MOVED, plant + (aim - plant) * share);
    } else if (phase == DRAG_FRAMES) {
      engine::Input::InjectTouch(0, engine::TouchPhase::ENDED, aim);
    }
  }

  bench::HeadlessGame _game;
  int _frame = 0;
};

void Battle(benchmark::State& state, int width, int height, bool drawn, int bands = 1) {
  BusiestBattle battle(width, height, drawn, bands);
  double walkers = 0, enemies = 0, explosions = 0;
  for (auto _ : state) {
    battle.Step();
    walkers += BusiestBattle::walkers();
    enemies += BusiestBattle::enemies();
    explosions += BusiestBattle::explosions();
  }
  // A battle lost while measured, with its continue popup or its end over it, is not the one
  // described.
  if (GameLogic::isEnd() || BaseMenu::activePopupMenu())
    state.SkipWithError("the battle was lost while it was measured");
  const auto frames = static_cast<double>(state.iterations());
  state.counters["walkers"] = walkers / frames;
  state.counters["enemies"] = enemies / frames;
  state.counters["explosions"] = explosions / frames;
}

void BM_BattleLogic(benchmark::State& state) {
  Battle(state, 1280, 720, false);
}
// Width, height and the bands of rows the frame is drawn in at once.
void BM_BattleFrameSoftware(benchmark::State& state) {
  Battle(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true,
         static_cast<int>(state.range(2)));
}

BENCHMARK(BM_BattleLogic)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(MEASURED_FRAMES)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleFrameSoftware)
    ->ArgsProduct({{1280}, {720}, {1, 2, 4}})
    ->ArgsProduct({{1920}, {1080}, {1, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(MEASURED_FRAMES)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// The battle's own screens over it, at 1280 x 720, opened as the battle opens them: the pause
// screen, the continue popup of a lost level (play goes on under it) and the end-of-level screen
// of a level lost for good.
enum class BATTLE_SCREEN { PAUSE = 0, CONTINUE = 1, END = 2 };
constexpr int SCREEN_WARM_UP_FRAMES = 60;  // for the screen to scale in and start counting
// Measured frames per repetition: fewer than the continue popup's countdown leaves after the
// warm-up, so that its figure is its own and not the end-of-level screen's that follows it.
constexpr int SCREEN_FRAMES = 100;
static_assert(SCREEN_WARM_UP_FRAMES + SCREEN_FRAMES <
              CONST::ADDITIONAL_LIFE_TIME * 60);  // 60 frames a second

void BM_BattleScreenSoftware(benchmark::State& state) {
  BusiestBattle battle(1280, 720, true);
  switch (static_cast<BATTLE_SCREEN>(state.range(0))) {
    case BATTLE_SCREEN::PAUSE:
      state.SetLabel("pause");
      GameLogic::instance()->gameMenu->Pause();
      break;
    case BATTLE_SCREEN::CONTINUE:
      state.SetLabel("continue");
      GameLogic::GameOver(false);
      break;
    case BATTLE_SCREEN::END:
      state.SetLabel("end of level");
      GameLogic::ForceLose();
      break;
  }
  for (int frame = 0; frame < SCREEN_WARM_UP_FRAMES; ++frame) battle.StepUntouched();
  for (auto _ : state) battle.StepUntouched();
  if (static_cast<BATTLE_SCREEN>(state.range(0)) == BATTLE_SCREEN::CONTINUE && GameLogic::isEnd())
    state.SkipWithError("the continue popup closed while it was measured");
}

BENCHMARK(BM_BattleScreenSoftware)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(SCREEN_FRAMES)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// ---- start-up ----

// What the game writes when it has drawn its first frame.
constexpr const char* FIRST_FRAME_LINE = "First frame drawn";
constexpr int STARTS = 10;

// A data folder of the benchmark's own, so that the player's is never touched; removed at exit.
class TemporaryFolder {
 public:
  TemporaryFolder() : _path((std::filesystem::temp_directory_path() / "rootmire-bench-XXXXXX").string()) {
    if (!mkdtemp(_path.data())) {
      std::perror("BattleBench: mkdtemp");
      std::exit(EXIT_FAILURE);
    }
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

const std::string& DataFolder() {
  static const TemporaryFolder folder;
  return folder.path();
}

// The game, started headless with its own data folder and the arguments after those; its
// standard error goes into the pipe's write end given. Answers the child, or -1.
pid_t StartGame(const std::vector<std::string>& extra, int errorPipe) {
  std::vector<std::string> arguments = {ROOTMIRE_GAME_PROGRAM, "--headless", "--seed", "1",
                                        "--data-dir",          DataFolder()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errorPipe, STDERR_FILENO);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// Reads the child's standard error to its end; answers the seconds from start until the line
// mark came, or a negative number when it never did.
double SecondsUntil(int errorPipe, std::chrono::steady_clock::time_point start, std::string_view mark) {
  double seconds = -1;
  std::string seen;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = ::read(errorPipe, buffer.data(), buffer.size())) > 0;) {
    seen.append(buffer.data(), static_cast<std::size_t>(count));
    if (seconds < 0 && seen.find(mark) != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds;
}

// Runs the game to its end; answers the seconds until it reported its first drawn frame (a
// negative number when it never did) and its peak resident memory in bytes.
struct Run {
  double secondsToFirstFrame = -1;
  double peakBytes = 0;
};

Run RunGame(const std::vector<std::string>& arguments) {
  Run run;
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = StartGame(arguments, pipe[1]);
  ::close(pipe[1]);
  if (child > 0) run.secondsToFirstFrame = SecondsUntil(pipe[0], start, FIRST_FRAME_LINE);
  ::close(pipe[0]);
  int status = 0;
  rusage usage{};
  constexpr double BYTES_PER_KIB = 1024;
  if (child > 0 && wait4(child, &status, 0, &usage) == child)
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * BYTES_PER_KIB;
  return run;
}

double SecondsToFirstFrame(const std::vector<std::string>& extra) {
  std::vector<std::string> arguments = {"--screenshot", DataFolder() + "/first.png"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return RunGame(arguments).secondsToFirstFrame;
}

void StartUp(benchmark::State& state, const std::vector<std::string>& arguments) {
  SecondsToFirstFrame(arguments);  // fills what the game keeps between runs
  for (auto _ : state) {
    const double seconds = SecondsToFirstFrame(arguments);
    if (seconds < 0) {
      state.SkipWithError("the game drew no frame");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

// The battle shows from its third frame: the backdrop, the battle loaded on top, its first step.
void BM_StartToFirstBattleFrame(benchmark::State& state) {
  StartUp(state, {"--level", std::to_string(LEVEL_NUMBER), "--frames", "3"});
}
// The first scene the game opens: the logos.
void BM_StartToFirstSceneFrame(benchmark::State& state) {
  StartUp(state, {"--frames", "1"});
}

BENCHMARK(BM_StartToFirstBattleFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(STARTS)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartToFirstSceneFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(STARTS)
    ->Repetitions(REPETITIONS)
    ->ReportAggregatesOnly(true);

// ---- memory ----

// The level numbers of the campaign's level texts: the introductory level, then every level
// of every location that has its text.
std::vector<int> CampaignLevels() {
  std::vector<int> numbers = {GameLogic::INTRO_LEVEL_NUMBER};
  for (int location = 0; location < CONST::ALL_LOCATION_COUNT; ++location) {
    for (int level = 0; level < CONST::LEVEL_COUNT; ++level) {
      if (std::filesystem::exists(engine::Resources::Path("levels/" + AllLevels::FileName(location, level))))
        numbers.push_back(GameLogic::LevelLocationNumber(level, location));
    }
  }
  return numbers;
}

// Every level of the campaign played headless for a minute and a half, each in a process of its
// own: the largest peak resident memory of them.
constexpr const char* BATTLE_SECONDS = "90";

void BM_CampaignPeakMemory(benchmark::State& state) {
  double peak = 0;
  double levels = 0;
  for (auto _ : state) {
    for (const int level : CampaignLevels()) {
      peak =
          std::max(peak, RunGame({"--level", std::to_string(level), "--seconds", BATTLE_SECONDS}).peakBytes);
      ++levels;
    }
  }
  constexpr double BYTES_PER_MB = 1e6;
  state.counters["peak_MB"] = peak / BYTES_PER_MB;
  state.counters["levels"] = levels / static_cast<double>(state.iterations());
}

BENCHMARK(BM_CampaignPeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
