// The crate bomber in the game's battle scene, made by the timeline from its level entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "battle/BattleTestScene.h"
#include "battle/Boom.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/ENEMY_TYPE.h"
#include "enemies/CarrotBomber.h"
#include "enemies/JumpEnemy.h"
#include "enemies/walkers/CarrotBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector3;
using PHASE = BOMBER_PHASE;

constexpr int LEVEL = 3;

float X(float column) {
  return PathClass::XToCellCenterX(column);
}

class CarrotBomberTest : public ::testing::Test {
 protected:
  // A level whose timeline sends one bomber of the type, then waits.
  void Open(std::string_view type) {
    // The type goes into the level text as its entry name, so a test picks the crate's content
    // through the same path as a real level.
    const std::string text = "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 8\n5 6 6\nENEMY_APPEARANCE\n" +
                             std::string(type) + " 1000\nWAVE 0\n";
    logic = test::OpenBattle(app, LEVEL, text);
    // ASSERT macros return from the enclosing function, which must be void. Open therefore reports
    // through fatal failures and has no result.
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->phase(), GAME_PHASE::PLAY);
    // Lets the timeline run so that the bomber exists when it is looked up; the position checks
    // allow for the flight already made.
    app.StepFrames(2);
    bomber = engine::FindObjectOfType<CarrotBomber>();
    ASSERT_TRUE(bomber);
  }

  // The condition is tested before each step and once more at the end, so one that comes true on
  // the last frame still counts, and one already true costs no frame.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / test::TestApp::STEP) + 1;
    for (int i = 0; i < frames && !done(); ++i) app.StepFrames(1);
    return done();
  }

  // Null when no crate is on the board, which the tests use as the sign that none was dropped.
  static CarrotBox* Crate() { return engine::FindObjectOfType<CarrotBox>(); }

  // Steps until the crate has been dropped; answers the bomber's x at the drop.
  float StepToTheDrop() {
    // Gives up after 10 s of frames, so a bomber that never drops ends in a failed check instead
    // of an endless loop.
    const int frames = static_cast<int>(10 / test::TestApp::STEP);
    float x = 0;
    for (int i = 0; i < frames && bomber && bomber->descentCount() > 0; ++i) {
      // Read before the step, so the answer is where the bomber stood at the start of the frame in
      // which its count reached zero.
      x = bomber->transform()->position().x;
      app.StepFrames(1);
    }
    return x;
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  // The bomber leaves the board during some tests. The Ref then turns false, which the waits check
  // before using it.
  engine::Ref<CarrotBomber> bomber;
};

TEST_F(CarrotBomberTest, TheBomberCrossesFromTheLeftAndDropsItsCrateBetweenColumnsSevenAndNine) {
  Open("CARROT_BOMBER_COIN");
  // Allows a tenth of a second of flight, since frames have already passed since it entered at
  // column -1.
  EXPECT_NEAR(bomber->transform()->position().x, X(-1), CONST::CARROT_BOMBER_MOVE_SPEED * 0.1f);
  EXPECT_FLOAT_EQ(bomber->transform()->position().y, PathClass::YToCellBottomY(0));
  EXPECT_LT(bomber->transform()->localScale().x, 0) << "mirrored: it faces right";
  EXPECT_FLOAT_EQ(bomber->speed(), CONST::CARROT_BOMBER_MOVE_SPEED);
  EXPECT_EQ(bomber->boxType, CARROT_BOX_TYPE::COINS);
  // Comparing the two slots with != is true only if exactly one is set, so neither none nor both
  // would pass.
  const auto& slots = bomber->descentPosition();
  EXPECT_TRUE(slots[4] != slots[5]) << "one crate, at slot 4 or 5";
  const float droppedAt = StepToTheDrop();
  EXPECT_GT(droppedAt, X(7.25f));
  EXPECT_LT(droppedAt, X(9.25f));
  CarrotBox* crate = Crate();
  ASSERT_NE(crate, nullptr);
  EXPECT_TRUE(crate->IsDescent());
  EXPECT_EQ(crate->boxType, CARROT_BOX_TYPE::COINS);
  // Empty, it climbs away to the right and is gone above the board.
  ASSERT_TRUE(StepUntil([&] { return !bomber || bomber->phase() == PHASE::ESCAPE; }, 3));
  // Taken once the escape has begun, so that the half second that follows shows movement both
  // right and up.
  const Vector3 from = bomber->transform()->position();
  app.StepSeconds(0.5f);
  EXPECT_GT(bomber->transform()->position().x, from.x);
  EXPECT_GT(bomber->transform()->position().y, from.y);
  EXPECT_TRUE(StepUntil([&] { return !bomber; }, 10));
}

TEST_F(CarrotBomberTest, AGadgetBombersCrateCarriesAGadget) {
  Open("CARROT_BOMBER_GADGET");
  EXPECT_EQ(bomber->boxType, CARROT_BOX_TYPE::GADGET);
  StepToTheDrop();
  ASSERT_NE(Crate(), nullptr);
  EXPECT_EQ(Crate()->boxType, CARROT_BOX_TYPE::GADGET);
}

// The blast is centred on the bomber with damage 10, so only its refusal to collide can explain
// unchanged health. PoisonAll goes through the list of enemies instead of a hit test and so still
// reaches it.
TEST_F(CarrotBomberTest, ShotsAndBlastsPassThroughItButTheBoardsPoisonEmptiesIt) {
  Open("CARROT_BOMBER_COIN");
  EXPECT_FALSE(bomber->CanCollide());
  EXPECT_FALSE(bomber->CanEat());
  const float health = bomber->health();
  Boom::MakeDamage(bomber->transform()->position(), 3 * CONST::CELL_RADIUS, 10, false);
  EXPECT_FLOAT_EQ(bomber->health(), health);
  BaseEnemy::PoisonAll();
  EXPECT_TRUE(StepUntil([&] { return !bomber || bomber->health() <= 0; }, CONST::EFFECT_POISON_TIME));
}

TEST_F(CarrotBomberTest, AnEarlyWinDoesNotStopTheDrop) {
  Open("CARROT_BOMBER_COIN");
  // Retired before the drop is due, so the crate found later shows that the bomber carried on with
  // its flight.
  bomber->StartRetire();
  StepToTheDrop();
  EXPECT_NE(Crate(), nullptr);
}

// Puts the infantry template in the crate's slot before the drop, when the slot is used. The error
// is logged, but the walker is still dropped and descends like a crate.
TEST_F(CarrotBomberTest, AWalkerOfAnotherKindInTheCratesSlotIsReportedAndLandsAsItIs) {
  Open("CARROT_BOMBER_COIN");
  TemplateRegistry::Templates* templates = &TemplateRegistry::instance()->templates;
  templates->enemyTemplates.at(TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_CARROT)) =
      templates->enemyTemplates.at(TemplateRegistry::EnemySlot(ENEMY_TYPE::INFANTRY));
  StepToTheDrop();
  EXPECT_TRUE(app.log().Contains("CRITICAL ERROR!!!!"));
  EXPECT_EQ(Crate(), nullptr);
  // Exactly one entry also shows that the bomber is not itself in the JumpEnemy list.
  ASSERT_EQ(JumpEnemy::all().size(), 1u);
  EXPECT_TRUE(JumpEnemy::all().front()->IsDescent());
}

}  // namespace
}  // namespace rootmire
