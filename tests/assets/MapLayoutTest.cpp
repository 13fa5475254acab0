// The location map as the menu scene builds it, and the way from the map into a battle and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/BattleScene.h"
#include "assets/MapArt.h"
#include "assets/MapPath.h"
#include "assets/StartScenes.h"
#include "battle/GAME_PHASE.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "content/AllBriefing.h"
#include "content/Discount.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "support/ScriptedPlayer.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/FBMenu.h"
#include "ui/WaitMenu.h"
#include "ui/battle/WinLoseMenu.h"
#include "ui/map/BriefingMenu.h"
#include "ui/map/Flags.h"
#include "ui/map/LevelButtonNew.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/map/LocationMapNew.h"
#include "ui/shop/HotDealMenu.h"
#include "ui/start/MainMenu.h"

namespace rootmire::test {
namespace {

class MapLayoutTest : public ::testing::Test {
 protected:
  MapLayoutTest() {
    StartScenes::Register();
    BattleScene::Register();
    engine::Prefs::SetInt(GameLogic::WAS_INTRO_KEY, 1);  // a returning player
  }

  // The menu scene opened on its map.
  LevelSelectMenu* OpenMap() {
    MenuController::startMenuIndex = MenuController::MAP_MENU;
    EXPECT_TRUE(test.LoadScene(GameScenes::INTERFACE));
    test.StepFrames(3);
    return MenuController::GetMenu<LevelSelectMenu>();
  }

  static engine::Vector2 CenterOf(const engine::Component* component) {
    return UiHarness::CenterOf(component->gameObject()->GetComponent<engine::ui::RectTransform>());
  }
  void Tap(const engine::Component* component) { test.Tap(CenterOf(component)); }
  static bool Shown(const engine::Component* component) {
    return component && component->gameObject()->activeInHierarchy();
  }

  TestApp test;
};

TEST_F(MapLayoutTest, TheMapIsTheThirdMenuWithAButtonPerLevelBoundToItsBriefing) {
  LevelSelectMenu* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(MenuController::list()[MenuController::MAP_MENU].get(), map);
  EXPECT_EQ(BaseMenu::activeMenu(), map);
  ASSERT_EQ(map->buttons.size(), static_cast<std::size_t>(LevelSelectMenu::BUTTON_COUNT));
  for (int n = 0; n < LevelSelectMenu::BUTTON_COUNT; ++n) {
    const LevelButtonNew* button = map->buttons[static_cast<std::size_t>(n)].get();
    ASSERT_EQ(button->back->onClickCalls.size(), 1u) << n;
    EXPECT_EQ(button->back->onClickCalls[0].method, "PlayLevel");
    EXPECT_EQ(std::get<int>(button->back->onClickCalls[0].argument), n);
    // Past the King's level the buttons only hold places for the boss figures.
    EXPECT_EQ(button->gameObject()->activeSelf(), n <= 90) << n;
  }
  EXPECT_EQ(map->mainMenu.get(), MenuController::GetMenu<MainMenu>());
  EXPECT_NE(map->briefingMenu->loadingMenu.get(), nullptr);
  EXPECT_EQ(map->locationLocks.size(), 4u);
}

// The player's figure stands beside the button it is on, clear of the level's number.
TEST_F(MapLayoutTest, ThePlayersFigureLeavesTheNumberOfItsLevelReadable) {
  LevelSelectMenu* map = OpenMap();
  ASSERT_NE(map, nullptr);
  const LevelButtonNew* button = map->currentButton();
  ASSERT_NE(button, nullptr);
  const auto corners = [](const engine::Component* component) {
    engine::Vector3 at[4];
    component->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(at);
    return std::pair{at[0], at[2]};  // lower-left and upper-right
  };
  const auto [figureLow, figureHigh] = corners(map->myAvatar.get());
  const auto [numberLow, numberHigh] = corners(button->number.get());
  const bool apart = figureHigh.x <= numberLow.x || numberHigh.x <= figureLow.x ||
                     figureHigh.y <= numberLow.y || numberHigh.y <= figureLow.y;
  EXPECT_TRUE(apart) << "figure " << figureLow.x << "," << figureLow.y << " to " << figureHigh.x << ","
                     << figureHigh.y << "; number " << numberLow.x << "," << numberLow.y << " to "
                     << numberHigh.x << "," << numberHigh.y;
}

TEST_F(MapLayoutTest, ThePathRunsThroughTheButtonsControlPoints) {
  LevelSelectMenu* map = OpenMap();
  for (int n : {0, 12, 29, 45}) {
    const LevelButtonNew* button = map->buttons[static_cast<std::size_t>(n)].get();
    // In screen pixels, the way out of a button leads on towards the next one.
    const engine::Vector3 at = button->transform()->position();
    const engine::Vector3 out = button->outTangent->transform()->position();
    const engine::Vector3 next = map->buttons[static_cast<std::size_t>(n + 1)]->transform()->position();
    EXPECT_GT(out.x, at.x) << n;
    EXPECT_GT(next.x, out.x) << n;
    EXPECT_NEAR(MapPath::PathAt(n, 0).x, MapPath::ButtonAt(n).x, 1e-5f);
    EXPECT_NEAR(MapPath::PathAt(n, 1).x, MapPath::ButtonAt(n + 1).x, 1e-5f);
  }
}

TEST_F(MapLayoutTest, EachDeskObjectHasOneFlagOnTheFirstLevelThatIntroducesIt) {
  LevelSelectMenu* map = OpenMap();
  const Flags& flags = *map->flags;
  EXPECT_EQ(flags.transform()->childCount(), DESK_OBJECT_COUNT);
  std::set<int> seen;
  for (int n = 0; n <= LevelSelectMenu::LAST_CURRENT_LEVEL; ++n) {
    const auto desk = static_cast<int>(AllBriefing::Get(n).lectures.at(0).deskObject);
    const bool first = desk != static_cast<int>(DESK_OBJECT::BONUS_SEEDS_HEALTH) && seen.insert(desk).second;
    engine::GameObject* flag = flags.Item(n);
    EXPECT_EQ(flag != nullptr, first) << n;
    EXPECT_TRUE(!flag || flag->transform()->GetSiblingIndex() == desk) << n;
  }
  // A fresh player sees the flag of level 2, the first rescue.
  EXPECT_TRUE(flags.Item(1)->activeSelf());
  ASSERT_NE(flags.iconMaterial->mainTexture, nullptr);
  EXPECT_EQ(flags.iconMaterial->mainTexture->name(), "mechanics_release_tomatos");
}

TEST_F(MapLayoutTest, TheBackgroundShowsThePiecesNearTheFirstLevelOnly) {
  LevelSelectMenu* map = OpenMap();
  const LocationMapNew& background = *map->locationMapNew;
  ASSERT_EQ(background.mapTransforms.size(), 24u);
  EXPECT_TRUE(background.mapCamera->enabled);
  for (std::size_t i = 0; i < background.mapTransforms.size(); ++i) {
    const bool near = std::abs(background.mapTransforms[i]->position().x) < LocationMapNew::PIECE_RANGE;
    EXPECT_EQ(background.mapTransforms[i]->gameObject()->activeSelf(), near) << i;
    EXPECT_EQ(background.mapMaterials[i]->mainTexture != nullptr, near) << i;
  }
  // The scene's camera and the interface's own backdrop, which would hide the world, step aside
  // while the map shows.
  ASSERT_EQ(background.covers.size(), 2u);
  for (const auto& cover : background.covers) EXPECT_FALSE(cover->activeSelf()) << cover->name;
  map->ClickBackButton();
  for (const auto& cover : background.covers) EXPECT_TRUE(cover->activeSelf()) << cover->name;
  EXPECT_FALSE(background.mapCamera->enabled);
}

TEST_F(MapLayoutTest, TappingALevelOpensItsBriefingInSimplifiedChinese) {
  LevelSelectMenu* map = OpenMap();
  Tap(map->buttons[0].get());
  ASSERT_TRUE(Shown(map->briefingMenu.get()));
  EXPECT_EQ(map->briefingMenu->caption->text(), "任务 1");
  EXPECT_EQ(map->briefingMenu->missionCaption->text(), "防守");
  EXPECT_NE(map->briefingMenu->missionIcon->sprite(), nullptr);
  // A locked level cannot be chosen.
  map->briefingMenu->ClickBackButton();
  ASSERT_TRUE(Shown(map));
  test.StepFrames(1);
  Tap(map->buttons[1].get());
  EXPECT_FALSE(Shown(map->briefingMenu.get()));
}

TEST_F(MapLayoutTest, TheBriefingsOnlyControlsAreItsPlayAndBackButtons) {
  const BriefingMenu* briefing = OpenMap()->briefingMenu.get();
  std::set<std::string> controls;
  for (const engine::ui::Button* button :
       briefing->gameObject()->GetComponentsInChildren<engine::ui::Button>(true)) {
    for (const engine::ui::MessageBinding& call : button->onClickCalls)
      controls.insert(button->gameObject()->name + ": " + call.method);
  }
  EXPECT_EQ(controls, (std::set<std::string>{"Back: ClickBackButton", "Play: Play"}));
  EXPECT_EQ(MenuController::GetMenu<FBMenu>(), nullptr) << "no screen shows friends";
}

// The map's long picture is cut into pieces, but nothing painted on it is: along every seam the
// edge columns of the two pieces agree, trees and houses near a seam included. An outline that
// crosses the seam (the path's edge) changes colour there for a few rows; a tree cut by the seam
// would for all the rows of its crown.
TEST(MapArt, ThePiecesMeetWithoutASeam) {
  TestApp test;
  MapArt::RegisterPictures();
  // Neighbouring pixels of the ground differ by its grain; a cut tree against grass differs far more.
  constexpr float JUMP = 0.2f;
  constexpr int CROSSING_ROWS = 5;
  std::shared_ptr<engine::Texture> left = engine::Texture::Load(LocationMapNew::PiecePath(0));
  for (int piece = 1; piece < MapArt::PIECE_COUNT; ++piece) {
    std::shared_ptr<engine::Texture> right = engine::Texture::Load(LocationMapNew::PiecePath(piece));
    ASSERT_TRUE(left && right);
    int run = 0;
    int longest = 0;
    for (int y = 0; y < right->height(); ++y) {
      const engine::Color a = engine::Texture::UnpackColor(left->GetPixel(left->width() - 1, y));
      const engine::Color b = engine::Texture::UnpackColor(right->GetPixel(0, y));
      run = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > JUMP ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_LE(longest, CROSSING_ROWS) << "between pieces " << piece - 1 << " and " << piece;
    left = right;
  }
}

// With every life there the box says so and sells nothing; with lives missing it counts down to
// the next and offers the refill; it reads "out of lives" only when none is left.
TEST_F(MapLayoutTest, TheLivesBoxOffersTheRefillOnlyWhileLivesAreMissing) {
  LevelSelectMenu* map = OpenMap();
  engine::Transform* box = map->healthMenu->transform()->Find("Box");
  const auto shown = [box](const char* path) { return box->Find(path)->gameObject()->activeSelf(); };
  const struct {
    int spent;
    bool outOfLives;
    bool missing;
  } cases[] = {{0, false, false}, {2, false, true}, {CONST::MAX_LIFE_COUNT, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.spent) + " lives spent");
    Upgrade::SetMaxLifes();
    for (int life = 0; life < c.spent; ++life) Upgrade::SpendLife();
    map->ShowLifes();
    test.StepFrames(1);
    EXPECT_EQ(shown("Caption"), c.outOfLives);
    EXPECT_EQ(shown("LivesCaption"), !c.outOfLives);
    for (const char* purchase : {"Next", "TimerFrame", "Question", "Restore"})
      EXPECT_EQ(shown(purchase), c.missing) << purchase;
    EXPECT_EQ(box->Find("Timer")->gameObject()->GetComponent<engine::ui::Text>()->text() ==
                  LocalizedTexts::GetValue(TEXT_ID::HEART_FULL),
              !c.missing);
    map->healthMenu->ClickBackButton();
  }
}

TEST_F(MapLayoutTest, AWalkThatStartsANewOfferShowsItsPopupAndTheBriefingWhenItCloses) {
  for (int level = 0; level <= 3; ++level)
    engine::Prefs::SetInt("points_0_" + std::to_string(level), CONST::STAR_PRICE[0][level][2]);
  ASSERT_TRUE(Discount::Add(false, 0));  // pending until the walk's end starts it
  LevelSelectMenu::needMove = true;
  LevelSelectMenu* map = OpenMap();
  ASSERT_GT(map->walkTime(), 0);
  test.StepSeconds(LevelSelectMenu::WALK_SECONDS + 0.1f);
  ASSERT_TRUE(Shown(map->hotDealMenu.get()));
  EXPECT_FALSE(Shown(map->briefingMenu.get()));
  EXPECT_FALSE(Discount::isNew());

  test.PressKey(engine::KeyCode::ESCAPE);
  EXPECT_FALSE(Shown(map->hotDealMenu.get()));
  ASSERT_TRUE(Shown(map->briefingMenu.get()));
  EXPECT_EQ(map->briefingMenu->number(), 4);
}

TEST_F(MapLayoutTest, BackFromABattleTheMapIsFocusedOnTheCurrentLevel) {
  for (int level = 0; level <= 11; ++level)
    engine::Prefs::SetInt("points_0_" + std::to_string(level), CONST::STAR_PRICE[0][level][0]);
  LevelSelectMenu* map = OpenMap();  // as the end-of-level screen and the pause screen's exit open it
  EXPECT_EQ(GameLogic::levelLocationNumber(), 12);
  const float middle = (CenterOf(map->buttons[11].get()).x + CenterOf(map->buttons[12].get()).x) / 2;
  EXPECT_NEAR(middle, static_cast<float>(engine::Screen::width) / 2, 60);
}

TEST_F(MapLayoutTest, AReturningPlayerPlaysTheFirstLevelFromItsBriefingWinsAndWalksOnToTheSecond) {
  ASSERT_TRUE(test.LoadScene(GameScenes::INTERFACE));
  test.StepFrames(2);
  MainMenu* menu = MenuController::GetMenu<MainMenu>();
  menu->Play();  // the intro was played: the map opens
  LevelSelectMenu* map = MenuController::GetMenu<LevelSelectMenu>();
  ASSERT_TRUE(Shown(map));
  test.StepFrames(2);
  Tap(map->buttons[0].get());
  ASSERT_TRUE(Shown(map->briefingMenu.get()));
  Tap(map->briefingMenu->transform()->Find("Board/Play")->gameObject()->GetComponent<ButtonOnlyLeft>());

  // The battle of level 0, won by the scripted player.
  const auto scene = [] { return engine::SceneManager::GetActiveScene().name; };
  for (int frame = 0;
       frame < 120 && !(GameLogic::instance() && GameLogic::instance()->phase() == GAME_PHASE::PLAY); ++frame)
    test.StepFrames(1);
  EXPECT_EQ(scene(), "02_back_0");
  ScriptedPlayer player(test);
  ASSERT_TRUE(player.PlayToEnd(240));
  EXPECT_GT(Tovrek_Progress::GetLevelPoints(0, 0), 0);
  // The end-of-level screen comes after the win; its next button leads to the map.
  WinLoseMenu* end = GameLogic::instance()->gameMenu->winLoseMenu.get();
  for (int frame = 0; frame < 10 * 60 && !Shown(end); ++frame) test.StepFrames(1);
  ASSERT_TRUE(Shown(end));
  end->NextLevel();
  for (int frame = 0; frame < 10 * 60 && scene() != GameScenes::INTERFACE; ++frame) test.StepFrames(1);
  ASSERT_EQ(scene(), GameScenes::INTERFACE);

  // Back on the map, the figure walks from the first level to the second, whose briefing opens.
  test.StepFrames(1);
  map = MenuController::GetMenu<LevelSelectMenu>();
  ASSERT_TRUE(Shown(map));
  EXPECT_GT(map->walkTime(), 0);
  EXPECT_EQ(GameLogic::levelLocationNumber(), 1);
  test.StepSeconds(LevelSelectMenu::WALK_SECONDS + 0.1f);
  ASSERT_TRUE(Shown(map->briefingMenu.get()));
  EXPECT_EQ(map->briefingMenu->number(), 1);
  EXPECT_GT(map->buttons[0]->starCount(), 0);
  EXPECT_EQ(map->buttons[1]->starCount(), 0);
}

}  // namespace
}  // namespace rootmire::test
