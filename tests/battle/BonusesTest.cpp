// The bonus dropper and its pickups in the game's battle scene: the chances as the battle adjusts
// them, the draw, the parachutes on the level's timer and quota, and the pickups' fall, life, tap
// and end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "assets/BonusTemplates.h"
#include "battle/AeroBase.h"
#include "battle/BattleTestScene.h"
#include "battle/Bonus.h"
#include "battle/Bonuses.h"
#include "battle/ComicsText.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/InputElementBase.h"
#include "battle/PathClass.h"
#include "data/BonusChanses.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int LEVEL = 3;
// A board with one shelf (row 4, columns 4 to 9) and no enemy for a long while; or, for a level of
// drops alone (the only kind with a drop quota), no enemy at all.
std::string Level(const std::string& chances, bool enemies = true) {
  return "PLANTS\nPEAS\nBONUS_CHANCES\n" + chances + "\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\n" +
         (enemies ? "WAVE 1000\nWAVE 0\n" : "") + "BOSS_TYPE\nNONE";
}
// Weights in the level text's order: bomb, reload, health, froze, slow, silver, gold, the times
// between drops, the drop quota, the silver and gold quotas, poison, earthquake.
constexpr const char* NO_DROPS = "0 0 0 0 0 0 0 0 0 0 0 0 0 0";

class BonusesTest : public ::testing::Test {
 protected:
  void Open(const std::string& chances, bool enemies = true) {
    logic = test::OpenBattle(app, LEVEL, Level(chances, enemies));
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY);
  }
  // A pickup as a burst box releases it, under the dropper.
  Bonus* Pickup(Vector3 at, float startSpeed = 0) {
    engine::GameObject* object = engine::Instantiate(pickupTemplate(), Bonuses::instance()->transform());
    object->transform()->SetPosition(at);
    auto* pickup = object->GetComponent<Bonus>();
    pickup->startSpeed = startSpeed;
    object->SetActive(true);
    return pickup;
  }
  engine::GameObject* pickupTemplate() {
    if (!_template) _template = BonusTemplates::BuildPickup(nullptr)->gameObject();
    return _template;
  }
  static Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

  test::TestApp app;
  GameLogic* logic = nullptr;

 private:
  engine::GameObject* _template = nullptr;
};

TEST_F(BonusesTest, TheChancesFollowTheBedsTheCoinQuotasAndTheArmedEarthquake) {
  const struct {
    const char* name;
    const char* chances;
    std::function<void()> battle;
    BONUS_TYPE type;
    float share;
  } cases[] = {
      // Normalised twice: a bomb of weight 1 against bonuses of weight 1 drops one time in three.
      {"bomb", "1 1 0 0 0 0 0 5 5 0 0 0 0 0", [] {}, BONUS_TYPE::AEROBOMB, 1.0f / 3},
      {"reload", "1 1 0 0 0 0 0 5 5 0 0 0 0 0", [] {}, BONUS_TYPE::RELOAD, 1},
      {"full beds", "0 1 1 0 0 0 0 5 5 0 0 0 0 0", [] {}, BONUS_TYPE::HEALTH, 0},
      {"four points", "0 1 1 0 0 0 0 5 5 0 0 0 0 0",
       [] {
         Fertilizer::MakeDamage(0);
         Fertilizer::MakeDamage(1);
       },
       BONUS_TYPE::HEALTH, 0.5f},
      {"two points", "0 1 1 0 0 0 0 5 5 0 0 0 0 0",
       [] {
         for (int hit = 0; hit < 2; ++hit) {
           Fertilizer::MakeDamage(0);
           Fertilizer::MakeDamage(1);
         }
       },
       BONUS_TYPE::HEALTH, 2.0f / 3},
      {"silver quota", "0 1 0 0 0 1 0 5 5 0 2 0 0 0", [] { Bonuses::silverCount = 2; },
       BONUS_TYPE::COIN_SILVER, 0},
      {"silver below quota", "0 1 0 0 0 1 0 5 5 0 2 0 0 0", [] { Bonuses::silverCount = 1; },
       BONUS_TYPE::COIN_SILVER, 0.5f},
      {"gold quota", "0 1 0 0 0 0 1 5 5 0 0 1 0 0", [] { Bonuses::goldCount = 1; }, BONUS_TYPE::COIN_GOLD, 0},
      {"earthquake", "0 1 0 0 0 0 0 5 5 0 0 0 0 1", [] {}, BONUS_TYPE::EARTHQUAKE, 0.5f},
      {"armed", "0 1 0 0 0 0 0 5 5 0 0 0 0 1", [] { Bonuses::canShake = true; }, BONUS_TYPE::EARTHQUAKE, 0},
  };
  for (const auto& c : cases) {
    test::TestApp run;
    ASSERT_NE(test::OpenBattle(run, LEVEL, Level(c.chances)), nullptr);
    c.battle();
    const BonusChanses chances = Bonuses::GetChanses();
    EXPECT_FLOAT_EQ(c.type == BONUS_TYPE::AEROBOMB ? chances.aerobomb : chances[c.type], c.share) << c.name;
  }
}

TEST(BonusesDraw, ADrawPicksTheFirstTypeWhoseRunningSumItDoesNotExceed) {
  BonusChanses chances;
  chances.reload = 0.25f;
  chances.health = 0.25f;
  chances.froze = 0.5f;
  const struct {
    float r;
    std::optional<BONUS_TYPE> type;
  } cases[] = {{0, BONUS_TYPE::RELOAD},    {0.25f, BONUS_TYPE::RELOAD},  {0.2501f, BONUS_TYPE::HEALTH},
               {0.5f, BONUS_TYPE::HEALTH}, {0.5001f, BONUS_TYPE::FROZE}, {1, BONUS_TYPE::FROZE},
               {1.0001f, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Bonuses::PickBonusType(c.r, chances), c.type) << c.r;
  // With no chance at all, even a draw of 0 reaches the first type's running sum of 0.
  EXPECT_EQ(Bonuses::PickBonusType(0, BonusChanses{}), BONUS_TYPE::RELOAD);
  EXPECT_EQ(Bonuses::PickBonusType(0.5f, BonusChanses{}), std::nullopt);
}

TEST_F(BonusesTest, GoldIsCountedUpToItsQuotaAndThenNothingIsLeftButUncountedSilver) {
  Open("0 0 0 0 0 0 1 5 5 0 0 1 0 0");
  EXPECT_EQ(Bonuses::GetBonusType(), BONUS_TYPE::COIN_GOLD);
  EXPECT_EQ(Bonuses::goldCount, 1);
  EXPECT_EQ(Bonuses::GetBonusType(), BONUS_TYPE::COIN_SILVER);
  EXPECT_EQ(Bonuses::silverCount, 0);
  EXPECT_TRUE(app.log().Contains("Bonuses: no bonus could be drawn"));
}

TEST_F(BonusesTest, ALevelWithADropQuotaDropsThatManyParachutesAndIsWonWhenTheLastIsGone) {
  Open("0 1 0 0 0 0 0 2 2 3 0 0 0 0", false);
  app.StepSeconds(1.9f);
  EXPECT_EQ(Bonuses::count, 0);  // the first comes the longest interval in
  app.StepSeconds(0.2f);
  EXPECT_EQ(Bonuses::count, 1);
  app.StepSeconds(4);
  EXPECT_EQ(Bonuses::count, 3);
  ASSERT_FALSE(AeroBase::all().empty());
  app.StepSeconds(4);
  EXPECT_EQ(Bonuses::count, 3);
  EXPECT_FALSE(GameLogic::isEnd());
  // Untouched, each falls past the board; the last one gone wins the level.
  for (int frame = 0; frame < 20 * 60 && !AeroBase::all().empty(); ++frame) app.StepFrames(1);
  app.StepFrames(1);
  EXPECT_TRUE(AeroBase::all().empty());
  EXPECT_TRUE(GameLogic::isEnd());
  EXPECT_FALSE(GameLogic::isLose());
}

TEST_F(BonusesTest, ABombOrABoxByTheChancesAndNothingWhenNoneIsLeft) {
  const struct {
    const char* chances;
    const char* kind;
  } cases[] = {{"1 0 0 0 0 0 0 1 1 0 0 0 0 0", "BombParachute"},
               {"0 1 0 0 0 0 0 1 1 0 0 0 0 0", "BoxParachute"}};
  for (const auto& c : cases) {
    test::TestApp run;
    ASSERT_NE(test::OpenBattle(run, LEVEL, Level(c.chances)), nullptr);
    run.StepSeconds(1.05f);
    ASSERT_EQ(AeroBase::all().size(), 1u) << c.kind;
    EXPECT_EQ(AeroBase::all()[0]->transform()->parent()->gameObject()->name, c.kind);
  }
  test::TestApp run;
  ASSERT_NE(test::OpenBattle(run, LEVEL, Level("0 0 0 0 0 0 0 1 1 0 0 0 0 0")), nullptr);
  run.StepSeconds(3.05f);
  EXPECT_EQ(run.log().Count("no need bonus"), 3);
  EXPECT_TRUE(AeroBase::all().empty());
}

TEST_F(BonusesTest, APickupFallsOntoTheFirstShelfBelowItAndLiesThere) {
  Open(NO_DROPS);
  const Vector3 above = PathClass::XYToCellCenter(6, 1);
  Bonus* pickup = Pickup(above);
  app.StepSeconds(2);
  ASSERT_FALSE(pickup->falling());
  // On the row-4 shelf: above the middle of its cells, below the row above.
  const float y = pickup->transform()->position().y;
  EXPECT_GT(y, PathClass::YToCellCenterY(4.5f));
  EXPECT_LT(y, PathClass::YToCellCenterY(3.5f));
  EXPECT_NEAR(pickup->transform()->position().x, above.x, 1e-4f);
  EXPECT_FLOAT_EQ(pickup->transform()->position().z, Bonus::DEPTH);
  const Vector3 landed = pickup->transform()->position();
  app.StepSeconds(2);
  EXPECT_EQ(pickup->transform()->position(), landed);
}

TEST_F(BonusesTest, APickupGoesSevenSecondsAfterItAppearedLandedOrNot) {
  Open(NO_DROPS);
  // Thrown up high where no shelf is, it is still in the air at seven seconds.
  const engine::Ref<Bonus> flying = Pickup(PathClass::XYToCellCenter(1, 3), 25);
  const engine::Ref<Bonus> lying = Pickup(PathClass::XYToCellCenter(6, 3));
  app.StepSeconds(CONST::BONUS_VISIBLE_TIME - 0.1f);
  ASSERT_TRUE(flying && lying);
  EXPECT_TRUE(flying->falling());
  EXPECT_FALSE(lying->falling());
  // It flashes toward its end.
  EXPECT_LT(lying->GetComponent<engine::MeshRenderer>()->material()->color.a, 0.5f);
  app.StepSeconds(0.2f);
  EXPECT_FALSE(flying);
  EXPECT_FALSE(lying);
}

TEST(BonusesFlash, ThePickupIsFullyShownThenDipsThreeTimesAndFades) {
  const struct {
    float p, alpha;
  } cases[] = {{0, 1},         {0.5f, 1},       {0.595f, 0.4f}, {0.68f, 1},
               {0.765f, 0.3f}, {0.9295f, 0.6f}, {1, 0},         {1.2f, 0}};
  for (const auto& c : cases) EXPECT_NEAR(Bonus::getFlastValue(c.p), c.alpha, 1e-5f) << c.p;
}

TEST_F(BonusesTest, ATapAppliesThePickupWithItsWordAndBurstButNotWhilePaused) {
  Open("0 0 0 0 0 0 1 5 5 0 0 0 0 0");  // only gold
  const engine::Ref<Bonus> pickup = Pickup(PathClass::XYToCellCenter(6, 3));
  app.StepSeconds(1);
  const Vector2 at = Flat(pickup->transform()->position());
  GameLogic::Pause();
  EXPECT_EQ(InputElementBase::PressAll(at), nullptr);
  GameLogic::UnPause();
  // Just outside its reach, then on it.
  const float reach = std::sqrt(CONST::CHARACTER_SIZE_MULTIPLIER * Bonus::SIZE * Bonus::SIZE);
  EXPECT_EQ(InputElementBase::PressAll(at + Vector2{reach * 1.01f, 0}), nullptr);
  EXPECT_EQ(InputElementBase::PressAll(at + Vector2{reach * 0.99f, 0}), pickup.get());
  EXPECT_EQ(logic->coinsCoins(), CONST::COINS_GOLD);
  app.StepFrames(1);
  EXPECT_FALSE(pickup);
  EXPECT_EQ(engine::FindObjectsOfType<ComicsText>().front()->type, COMICS_TEXT::COINS_GOLD);
}

TEST_F(BonusesTest, AtTheEndOfTheLevelAPickupBurstsUnused) {
  Open("0 0 0 0 0 0 1 5 5 0 0 0 0 0");
  const engine::Ref<Bonus> pickup = Pickup(PathClass::XYToCellCenter(6, 3));
  app.StepFrames(1);
  GameLogic::GameOver(true);
  app.StepFrames(1);
  EXPECT_FALSE(pickup);
  EXPECT_EQ(logic->coinsCoins(), 0);
}

TEST_F(BonusesTest, TheReloadWindowLastsTenSecondsOfPlay) {
  Open(NO_DROPS);
  Bonuses::Reload();
  app.StepSeconds(5);
  GameLogic::Pause();
  app.StepSeconds(20);
  GameLogic::UnPause();
  app.StepSeconds(4.9f);
  EXPECT_TRUE(Bonuses::isReload());
  app.StepSeconds(0.2f);
  EXPECT_FALSE(Bonuses::isReload());
}

}  // namespace
}  // namespace rootmire
