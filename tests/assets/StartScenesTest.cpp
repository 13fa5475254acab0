/*
 * Tests the way into the game, from the logos through the main menu, map and cut-scenes to the
 * first battle, and then the look of the loading picture. The first fixture registers the scenes;
 * its tests load one, step frames so that the menus come up, and find them through MenuController
 * or by type. Tests whose cases must not share an app build a new TestApp for each case and
 * register scenes again. The second fixture runs its tests at three screen sizes with a headless
 * backend that draws a frame into a texture. There the logo scene has to be loaded before a frame
 * is captured, as the capture first lets LogoLoader finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "assets/BattleScene.h"
#include "assets/MenuArt.h"
#include "assets/StartScenes.h"
#include "battle/GAME_PHASE.h"
#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "data/SoundMusic.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/platform/AlertDialog.h"
#include "engine/platform/NativeAlerts.h"
#include "engine/platform/VideoAds.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Toggle.h"
#include "framework/MenuController.h"
#include "services/QWAlerts.h"
#include "services/RequestsServer.h"
#include "services/VEX_ADV.h"
#include "services/VEX_Test.h"
#include "services/VEX_Test2.h"
#include "support/FakePlatform.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/ExitMenu.h"
#include "ui/WaitMenu.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/start/BackScale.h"
#include "ui/start/CameraHorFOV.h"
#include "ui/start/LogoLoader.h"
#include "ui/start/MainMenu.h"
#include "ui/visuals/TestBehaviours.h"
#include "ui/widgets/FPS.h"

namespace rootmire::test {
namespace {

using engine::platform::NativeAlerts;

// The game's scenes, registered as the program registers them.
class StartScenesTest : public ::testing::Test {
 protected:
  StartScenesTest() {
    StartScenes::Register();
    BattleScene::Register();
  }

  // The menu scene, with its first frames run.
  MainMenu* OpenMenus() {
    EXPECT_TRUE(test.LoadScene(GameScenes::INTERFACE));
    test.StepFrames(2);
    return MenuController::GetMenu<MainMenu>();
  }

  // Taps the centre of a scene object's rectangle.
  void TapObject(const engine::GameObject* object) { TapOn(test, object); }
  // Takes the app as a parameter so that tests with a TestApp of their own do not tap in the
  // fixture's.
  static void TapOn(TestApp& app, const engine::GameObject* object) {
    app.Tap(UiHarness::CenterOf(object->GetComponent<engine::ui::RectTransform>()));
  }
  void TapNamed(const MainMenu* menu, const std::string& name) {
    TapObject(menu->transform()->Find(name)->gameObject());
  }

  // Active in the hierarchy means that the parents are active too, so a box inside a closed menu
  // counts as hidden, as does null.
  bool Shown(const BaseMenu* menu) const { return menu && menu->gameObject()->activeInHierarchy(); }

  // Steps until the battle plays; false when it does not within seconds.
  bool BattlePlaysWithin(float seconds) {
    // Seconds become whole frames, rounded down: with a step of a quarter second, 3 seconds would
    // be 12 frames. GameLogic may not exist during the first of them, hence the null check below.
    for (int frame = 0; frame < static_cast<int>(seconds / TestApp::STEP); ++frame) {
      test.StepFrames(1);
      // The level's opening hint may hold play from its first frame.
      const GameLogic* logic = GameLogic::instance();
      if (logic && (logic->phase() == GAME_PHASE::PLAY || logic->phase() == GAME_PHASE::PAUSE)) return true;
    }
    return false;
  }

  TestApp test;
};

TEST_F(StartScenesTest, FromTheLogoANewPlayerTapsPlayAndTheIntroductoryBattleStarts) {
  ASSERT_TRUE(test.LoadScene(GameScenes::LOGO));
  test.StepSeconds(4.5f);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, GameScenes::INTERFACE);
  test.StepFrames(2);
  MainMenu* menu = MenuController::GetMenu<MainMenu>();
  ASSERT_TRUE(Shown(menu));
  EXPECT_EQ(MenuController::list()[MenuController::MAIN_MENU].get(), menu);
  TapNamed(menu, "Play");
  // The introductory battle is level -1 of location -1, and the two are joined as level + 30 ×
  // location: -1 + 30 × -1 = -31.
  EXPECT_EQ(GameLogic::levelLocationNumber(), -31);
  EXPECT_TRUE(Shown(menu->loadingMenu));
  EXPECT_TRUE(BattlePlaysWithin(3));
  // The battle is added to its background's scene, so the background remains the active scene
  // while the level plays.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "02_back_3");
}

TEST_F(StartScenesTest, AReturningPlayerGoesToTheMap) {
  for (const char* why : {"was_intro", "points"}) {
    SCOPED_TRACE(why);
    TestApp fresh;
    StartScenes::Register();
    // Either sign of earlier play is enough by itself: the intro flag without any points, or
    // points in a level without the flag.
    if (std::string(why) == "was_intro") {
      engine::Prefs::SetInt(GameLogic::WAS_INTRO_KEY, 1);
    } else {
      engine::Prefs::SetInt("points_0_0", 12000);
    }
    ASSERT_TRUE(fresh.LoadScene(GameScenes::INTERFACE));
    fresh.StepFrames(2);
    MainMenu* menu = MenuController::GetMenu<MainMenu>();
    menu->Play();
    EXPECT_TRUE(menu->levelSelectMenu->gameObject()->activeSelf());
    EXPECT_EQ(MenuController::list()[MenuController::MAP_MENU].get(), menu->levelSelectMenu.get());
    EXPECT_TRUE(fresh.log().Contains("Show adv Start"));
    menu->levelSelectMenu->ClickBackButton();
    EXPECT_TRUE(menu->gameObject()->activeSelf());
  }
}

TEST_F(StartScenesTest, TheBackKeyOpensTheExitScreenAndConfirmingQuits) {
  MainMenu* menu = OpenMenus();
  // Even with a box open over the main menu.
  menu->waitMenu->Show("", "", false, true, false, menu, nullptr);
  // The first press opens the exit screen and closes the wait box, the second returns to the main
  // menu, and the third opens the exit screen again for the tap on Quit.
  test.PressKey(engine::KeyCode::ESCAPE);
  ASSERT_TRUE(Shown(menu->exitMenu));
  EXPECT_FALSE(Shown(menu->waitMenu));
  test.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_FALSE(Shown(menu->exitMenu));
  EXPECT_TRUE(Shown(menu));
  test.PressKey(engine::KeyCode::ESCAPE);
  TapObject(menu->exitMenu->transform()->Find("Box/Quit")->gameObject());
  EXPECT_TRUE(test.app().quitRequested());
}

TEST_F(StartScenesTest, TheSoundSwitchWritesOnlyAChange) {
  MainMenu* menu = OpenMenus();
  int changes = 0;
  SoundMusic::onChangeSound.Subscribe([&](bool) { ++changes; });
  // The sound is on to begin with, so switching it on changes nothing and must not raise the
  // event. The tap that follows turns it off and raises it once.
  menu->ToggleSound(true);
  EXPECT_EQ(changes, 0);
  TapNamed(menu, "Sound");
  EXPECT_FALSE(SoundMusic::isOnSound());
  EXPECT_FALSE(menu->toggleSoundButton->isOn());
  EXPECT_EQ(changes, 1);
}

TEST_F(StartScenesTest, TheSocialButtonFollowsTheClientsState) {
  MainMenu* menu = OpenMenus();
  RequestsServer* social = RequestsServer::Instance();
  EXPECT_EQ(social->state(), RequestsServer::STATE::CONNECTING);
  EXPECT_FALSE(menu->fbButton->interactable());
  EXPECT_FALSE(menu->avatar->gameObject()->activeSelf());
  social->SetState(RequestsServer::STATE::OFFLINE);
  EXPECT_TRUE(menu->fbButton->interactable());
  // Offline and without internet, the button explains in the shop's box instead of logging in.
  menu->FacebookLoginLogout();
  EXPECT_TRUE(Shown(MenuController::GetMenu<ShopMenu>()->waitMenu));
  EXPECT_EQ(social->state(), RequestsServer::STATE::OFFLINE);
  EXPECT_TRUE(test.log().Contains("OnFBChangeState OFFLINE"));
}

TEST_F(StartScenesTest, TheMenuSceneReadiesTheFreeCoinsVideoAndItsDeveloperButtonsOnlyWithDebug) {
  auto fake = std::make_unique<FakeVideoAds>();
  // The reference is taken before the pointer is moved into Install. Moving a unique_ptr hands
  // over ownership but leaves the object where it is, so the test can still steer the fake through
  // it.
  FakeVideoAds& ads = *fake;
  ads.ready = true;
  engine::platform::VideoAds::Install(std::move(fake));
  MainMenu* menu = OpenMenus();
  EXPECT_EQ(engine::FindObjectOfType<VEX_Test>(), nullptr);
  const int coins = Upgrade::GetCoins();

  VEX_ADV::_waitmenu = menu->waitMenu.get();
  VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::FreeCoins_shop);
  ASSERT_TRUE(ads.End(engine::platform::SHOW_RESULT::FINISHED));
  EXPECT_EQ(Upgrade::GetCoins(), coins + VEX_ADV::REWARD_COINS);
  EXPECT_TRUE(Shown(menu->waitMenu));

  // The destructor clears the flag however the test is left, so tests that run later in the same
  // process do not see a debug build.
  struct DebugRun {
    DebugRun() { engine::Application::isDebugBuild = true; }
    ~DebugRun() { engine::Application::isDebugBuild = false; }
  } debug;
  // The scene is loaded again because the tools are looked for in a menu scene built with the flag
  // already set.
  OpenMenus();
  EXPECT_NE(engine::FindObjectOfType<FPS>(), nullptr);
  // The namespace is needed: inside a fixture a plain Test would mean the inherited testing::Test.
  EXPECT_NE(engine::FindObjectOfType<rootmire::Test>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Prexo>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<VEX_Test>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<VEX_Test2>(), nullptr);
}

TEST_F(StartScenesTest, APromotionCodeNeverLeavesTheWaitBoxOpen) {
  MainMenu* menu = OpenMenus();
  auto& dialog = static_cast<engine::platform::AlertDialog&>(NativeAlerts::Get());
  struct Case {
    std::string code;
    bool cancel;
    std::string message;
  };
  // In each case a second dialog must follow the prompt at once, with the wait box still up behind
  // it. Only the tap on that dialog's button closes both, and no question may stay pending, since
  // the next case opens the prompt again.
  for (const Case& c : {Case{"", false, "Didn't you forget"}, Case{"", true, "Didn't you forget"},
                        Case{"SPRING", false, "Invalid code."}}) {
    SCOPED_TRACE(c.code + (c.cancel ? " cancelled" : ""));
    TapNamed(menu, "Promo");
    ASSERT_TRUE(dialog.isShowing());
    EXPECT_TRUE(Shown(menu->waitMenu));
    engine::Input::InjectText(c.code);
    test.StepFrames(1);
    // The prompt takes the back key: the main menu does not see it.
    test.PressKey(c.cancel ? engine::KeyCode::ESCAPE : engine::KeyCode::RETURN);
    EXPECT_FALSE(Shown(menu->exitMenu));
    ASSERT_TRUE(dialog.isShowing());
    EXPECT_TRUE(Shown(menu->waitMenu));
    TapObject(dialog.view()->positiveButton()->gameObject());
    EXPECT_FALSE(Shown(menu->waitMenu));
    EXPECT_FALSE(dialog.isShowing());
    EXPECT_FALSE(QWAlerts::pending());
  }
  EXPECT_EQ(test.log().Count("Invalid code."), 0);  // the alert's text is shown, not logged
}

TEST_F(StartScenesTest, ARefusedErrorAlertClosesTheWaitBoxAtOnce) {
  MainMenu* menu = OpenMenus();
  // This alert is left unanswered, so the one that the promotion code's error asks for is refused.
  // The wait box then has no answer to wait for and must close by itself.
  QWAlerts::Show("other", "", {"", "OK"}, [](int) {});
  menu->EnterPromoCode();
  menu->PromptCancelledEvent();
  EXPECT_FALSE(Shown(menu->waitMenu));
  EXPECT_TRUE(test.log().Contains("ReedemError PREVIOUS_PROCESSING"));
}

TEST_F(StartScenesTest, CutScenesReturnToTheMenusTheirLevelAsksFor) {
  struct Case {
    int level, location;
    int startMenu;
    bool reveal;
  };
  // A case holds the level and location played, the index in MenuController's list of the menu to
  // return to, and whether the intro is shown instead of the final. The trace numbers come to -31,
  // 89 and 90.
  for (const Case& c : {Case{-1, -1, 2, true}, Case{29, 2, 1, false}, Case{0, 3, 1, false}}) {
    SCOPED_TRACE(c.level + 30 * c.location);
    TestApp fresh;
    StartScenes::Register();
    GameLogic::SetLevelLocationNumber(c.level, c.location);
    ASSERT_TRUE(fresh.LoadScene(c.reveal ? GameScenes::INTRO : GameScenes::FINAL));
    auto* scene = engine::FindObjectOfType<CameraHorFOV>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->intro(), c.reveal);
    // The skip button is still hidden after 7.9 seconds and has arrived at 8.6, so it can be
    // tapped only after that.
    fresh.StepSeconds(7.9f);
    EXPECT_FLOAT_EQ(scene->skipButton->anchoredPosition().x, CameraHorFOV::SKIP_HIDDEN.x);
    fresh.StepSeconds(0.7f);
    EXPECT_NEAR(scene->skipButton->anchoredPosition().x, -20, 1);
    TapOn(fresh, scene->skipButton->gameObject());
    EXPECT_EQ(MenuController::startMenuIndex, c.startMenu);
    EXPECT_EQ(CameraHorFOV::needAnim, c.reveal);
    // Skipping is not immediate: 0.9 seconds after the tap the cut-scene is still active, and 0.2
    // seconds and three frames later the menus are. One more frame runs before the active menu is
    // read.
    fresh.StepSeconds(0.9f);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name, GameScenes::INTERFACE);
    fresh.StepSeconds(0.2f);
    fresh.StepFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GameScenes::INTERFACE);
    fresh.StepFrames(1);
    EXPECT_EQ(BaseMenu::activeMenu(), MenuController::list()[static_cast<std::size_t>(c.startMenu)].get());
  }
}

TEST_F(StartScenesTest, AnUnskippedCutSceneEndsByItself) {
  GameLogic::SetLevelLocationNumber(-1, -1);
  ASSERT_TRUE(test.LoadScene(GameScenes::INTRO));
  test.StepSeconds(16.5f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, GameScenes::INTERFACE);
}

TEST_F(StartScenesTest, TheBattleBackgroundScalesToTheCellsAndAddsTheBattle) {
  engine::Screen::width = 1920;
  engine::Screen::height = 1080;
  // A picture the menus loaded, which nothing holds any more.
  engine::Texture::RegisterPainter("maps/map_test",
                                   [] { return std::make_shared<engine::Texture>("maps/map_test", 1, 1); });
  // The shared pointer that Load returns dies with this statement, so a piece that has not expired
  // is held by the engine alone. Opening the battle must let go of it, which the weak pointer
  // shows without keeping the texture alive.
  const std::weak_ptr<engine::Texture> piece = engine::Texture::Load("maps/map_test");
  ASSERT_FALSE(piece.expired());
  ASSERT_TRUE(BattleScene::Open(0));
  test.StepFrames(1);
  EXPECT_TRUE(piece.expired());
  auto* back = engine::FindObjectOfType<BackScale>();
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->transform()->localScale().x, 0.948148f / 0.8f, 1e-4f);
  EXPECT_NEAR(back->transform()->localScale().y, 1, 1e-5f);
  ASSERT_EQ(back->toDestroy.size(), 1u);
  EXPECT_TRUE(BattlePlaysWithin(2));
  test.StepFrames(1);
  // The object listed here outlives the start of the battle by a frame at most; its handle then
  // tests false because the object is destroyed.
  EXPECT_FALSE(back->toDestroy[0]);
}

// ---- the loading picture ----

// The loading picture as a player sees it at a screen size.
class LoadingPicture : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  LoadingPicture() : backend(GetParam().first, GetParam().second) {
    backend.Attach(test.app());
    StartScenes::Register();
  }

  // The logo scene after its first frame.
  const LogoLoader* OpenLogos() {
    if (!test.LoadScene(GameScenes::LOGO)) return nullptr;
    test.StepFrames(1);
    return engine::FindObjectOfType<LogoLoader>();
  }

  // The frame on which loading begins, drawn offscreen.
  const engine::Texture* Shown() {
    // A ceiling for the wait: the loop ends sooner, once the loader is disabled or gone. The
    // capture has to be requested before the step that draws the frame.
    constexpr int LOGO_FRAMES = 600;
    for (int frame = 0; frame < LOGO_FRAMES; ++frame) {
      const auto* loader = engine::FindObjectOfType<LogoLoader>();
      if (!loader || !loader->enabled()) break;
      test.StepFrames(1);
    }
    backend.RequestCapture();
    test.StepFrames(1);
    return backend.capturedFrame().get();
  }

  // The app is declared first, so it is built before the backend that attaches to it and destroyed
  // after it.
  TestApp test;
  engine::HeadlessBackend backend;
};

// The sun's pale disc, told from the sky, the hills and the sunflower's petals.
bool Sun(engine::Color c) {
  return c.r > 0.97f && c.g > 0.95f && c.b > 0.74f && c.b < 0.83f;
}

TEST_P(LoadingPicture, ShowsItsSunRoundAtTheScreensScaleWithASharpEdge) {
  ASSERT_NE(OpenLogos(), nullptr);
  const engine::Texture* frame = Shown();
  ASSERT_NE(frame, nullptr);
  // The box starts inside out, so the first sun pixel sets all four sides. With no such pixel
  // right stays at -1, below left, and the ASSERT after the loop reports it.
  int left = frame->width(), right = -1, top = frame->height(), bottom = -1;
  for (int y = 0; y < frame->height(); ++y) {
    for (int x = 0; x < frame->width(); ++x) {
      if (!Sun(engine::Texture::UnpackColor(frame->GetPixel(x, y)))) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, left) << "no sun";
  // Both end columns belong to the disc, hence the + 1. On a screen 1024 wide, a disc from column
  // 436 to column 587 is 152 pixels across, and 152 / 1024 equals 76 / 512.
  const float width = static_cast<float>(right - left + 1), height = static_cast<float>(bottom - top + 1);
  EXPECT_NEAR(width / height, 1, 0.02f) << width << " x " << height;
  // The view keeps the picture's width at every shape of screen: the sun keeps its share of it.
  constexpr float SUN_SHARE = 76.0f / 512;  // its disc inside the shaded rim, of the picture's width
  EXPECT_NEAR(width / static_cast<float>(frame->width()), SUN_SHARE, 0.008f);
  // From the sky to the disc's inside across its rim and antialiased edge, a few pixels at every
  // size: a picture magnified from fewer texels than the screen has would take several times more.
  const int middle = (top + bottom) / 2;
  int edge = 0;
  // Walks left from the disc along its middle row and counts pixels until the sky begins. If no
  // sky is met, the count grows up to the screen's border and the check below fails.
  for (int x = left - 1; x >= 0; --x, ++edge) {
    const engine::Color c = engine::Texture::UnpackColor(frame->GetPixel(x, middle));
    if (c.r < 0.85f && c.b > 0.75f) break;  // the sky's blue
  }
  EXPECT_LE(edge, 4);
}

// The rows of a texture that hold any paint.
int PaintedRows(const engine::Texture& texture) {
  int rows = 0;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      // A pixel value of 0 means not painted yet; one painted pixel is enough for its row to
      // count.
      if (texture.GetPixel(x, y) == 0) continue;
      ++rows;
      break;
    }
  }
  return rows;
}

// No frame waits for the whole picture: it is painted a band a frame from the logos' first frame
// on, and only as far up as the view shows it; it is whole when it shows, even when a tap brings
// it on as soon as it can, and sky fills the screen up to its top.
TEST_P(LoadingPicture, IsPaintedABandAFrameAsFarAsItShowsAndShowsWhole) {
  const LogoLoader* loader = OpenLogos();
  ASSERT_NE(loader, nullptr);
  const engine::Texture& title = *loader->logos.back();
  // Rounded up, so a row that is only partly in view counts as shown: 0.75 of 1001 rows gives 751.
  const auto shown =
      static_cast<int>(std::ceil(loader->LastLogoShownShare() * static_cast<float>(title.height())));
  // After one frame no more than one band may be there, with two rows to spare: 768 shown rows in
  // 16 bands would allow 768 / 16 + 2 = 50.
  EXPECT_LE(PaintedRows(title), shown / MenuArt::TITLE_BANDS + 2);
  test.Tap({100, 100});
  constexpr int FIRST_LOGO_FRAMES = 300;
  for (int frame = 0; frame < FIRST_LOGO_FRAMES && loader->curTexture() == 0; ++frame) test.StepFrames(1);
  ASSERT_EQ(loader->curTexture(), 1);
  // Together the two checks allow shown or shown + 1 rows: fewer would leave a gap in the view,
  // more would be painting that is never seen.
  EXPECT_GE(PaintedRows(title), shown);
  EXPECT_LE(PaintedRows(title), shown + 1);
  const engine::Texture* frame = Shown();
  ASSERT_NE(frame, nullptr);
  const engine::Color top = engine::Texture::UnpackColor(frame->GetPixel(frame->width() / 2, 0));
  EXPECT_GT(top.b, top.r) << "the camera's background shows above the picture";
}

INSTANTIATE_TEST_SUITE_P(StartScenes, LoadingPicture,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& size) {
                           // Gives test names such as 1024x768, built from letters and digits
                           // because GoogleTest accepts only those and underscores in a
                           // parameter's name.
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

}  // namespace
}  // namespace rootmire::test
