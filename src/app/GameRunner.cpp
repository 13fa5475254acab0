#include "app/GameRunner.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/PlayerServiceWiring.h"
#include "assets/ArtCache.h"
#include "assets/BattleScene.h"
#include "assets/Scenes.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlAudio.h"
#include "engine/backend/SdlWindowBackend.h"
#include "engine/platform/VideoAds.h"
#include "services/Tovrek_Platform.h"

namespace rootmire {

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr const char* GAME_FILE_FAULT = "it is one of the game's own files";

std::unique_ptr<engine::Backend> MakeBackend(const CommandLineOptions& options) {
  if (options.headless) return std::make_unique<engine::HeadlessBackend>(options.width, options.height);
  engine::SdlWindowBackend::Settings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  return engine::SdlWindowBackend::Open(settings);
}

// Frames until the count is reached or the application asks to stop; the last one is captured
// when a screenshot is wanted.
void RunFrames(engine::Application& app, engine::Backend& backend, const CommandLineOptions& options) {
  for (int frame = 1; !app.quitRequested() && (options.frames == 0 || frame <= options.frames); ++frame) {
    if (frame == options.frames && !options.screenshot.empty()) backend.RequestCapture();
    app.Step(backend.FrameTime());
    ArtCache::Flush();  // what the frame painted, for the next start
  }
}

}  // namespace

int RunGame(const CommandLineOptions& options) {
  engine::Application app;
  GiveServices();
  engine::Application::isDebugBuild = options.debug;
  // Nobody plays a headless run: nothing may wait for a player to close it.
  GameMenu::tutorials = !options.headless;
  const std::string given = PrepareDataFolder(options.dataDir);
  if (given.empty()) return EXIT_FAILED;
  // Taken once: a link on the way to it may be turned during the run, and nothing of the game's
  // may follow it there.
  std::string reason;
  const GameFolders folders(given, &reason);
  if (!folders.valid()) {
    engine::LogError("Not starting: cannot open the data folder " + given + ": " + reason);
    return EXIT_FAILED;
  }
  const std::string& dataFolder = folders.data();
  // A picture over the store would be the end of the saved game; it is refused before anything
  // is played or written.
  if (!options.screenshot.empty() && folders.IsGameFile(options.screenshot)) {
    engine::LogError("Cannot write " + options.screenshot + ": " + GAME_FILE_FAULT);
    return EXIT_FAILED;
  }
  const DataFolderLock lock(dataFolder);
  if (!lock.held()) {
    engine::LogError("Not starting: " + lock.failure());
    return EXIT_FAILED;
  }
  engine::Application::persistentDataPath = dataFolder;
  // A run that ended while it wrote a file (killed, or the power gone) left its new file behind.
  engine::files::RemoveStaleParts(dataFolder, IsGameFileName);
  if (!options.headless) engine::SetLogFile(dataFolder + "/" + LOG_FILE);
  // Without its edition settings the saved game would fail its signature and be emptied.
  if (!Tovrek_Platform::Init()) {
    engine::LogError("Not starting without the edition settings " +
                     engine::Resources::Name(Tovrek_Platform::SETTINGS_FILE));
    return EXIT_FAILED;
  }
  // A saved game that cannot be used as it stands is never replaced: the player must see why.
  if (!engine::Prefs::Open(dataFolder + "/" + STORE_FILE) && !engine::Prefs::OpenFailure().empty()) {
    engine::LogError("Not starting: " + engine::Prefs::OpenFailure());
    return EXIT_FAILED;
  }
  engine::Random::InitState(options.seed.value_or(static_cast<std::uint64_t>(engine::Clock::UtcNow().ticks)));
  engine::platform::VideoAds::Install(std::make_unique<engine::platform::LocalVideoAds>(options.videoAds));

  std::unique_ptr<engine::Backend> backend = MakeBackend(options);
  if (!backend) return EXIT_FAILED;
  backend->Attach(app);
  engine::InstallAnimationStage(app);
  // Headless runs keep the recorder as their sound device.
  if (!options.headless) engine::Audio::SetDevice(engine::OpenSdlAudio());

  ArtCache::Open(dataFolder + "/" + ART_FOLDER);
  Scenes::Register();
  // --level opens a battle as the briefing would; otherwise the logo scene.
  const bool started = options.level ? BattleScene::Open(*options.level)
                                     : engine::SceneManager::LoadScene(GameScenes::LOGO_INDEX);
  if (started) {
    app.Step(0);  // a frame of no time in which the first scene is built
    RunFrames(app, *backend, options);
  }
  if (!app.quitRequested()) app.Quit();  // tells the behaviours and saves the store

  // The run succeeds only when everything asked of it happened; what did not has said why.
  const bool played = started && !(options.level && GameLogic::unplayedLevel() == options.level);
  const bool saved = engine::Prefs::Save();
  if (!saved) engine::LogError("The game's progress could not be saved");
  // Asked again as the picture is written: its folder may have become another one during the run.
  const auto notOurs = [&folders](const engine::files::Folder& folder, std::string_view name) -> std::string {
    return folders.IsGameFile(folder, name) ? GAME_FILE_FAULT : "";
  };
  const bool captured =
      options.screenshot.empty() || (started && backend->SaveCapture(options.screenshot, notOurs));
  engine::Prefs::Close();
  ArtCache::Close();
  engine::Audio::SetDevice(nullptr);  // the mixer stops before the window shuts SDL down
  backend.reset();
  engine::SetLogFile("");
  return played && saved && captured ? EXIT_OK : EXIT_FAILED;
}

}  // namespace rootmire
