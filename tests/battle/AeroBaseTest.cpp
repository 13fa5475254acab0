// The bonus dropper's parachutes in the game's battle scene: where they enter, how they fall, and
// what their bomb or bonus box does when tapped and when the level ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/AeroBase.h"
#include "battle/BattleTestScene.h"
#include "battle/Bonus.h"
#include "battle/Bonuses.h"
#include "battle/CameraDebug.h"
#include "battle/ComicsText.h"
#include "battle/GameLogic.h"
#include "battle/InputElementBase.h"
#include "battle/Parachute.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int LEVEL = 3;
// The waves list no enemies and there is no boss, so the enemies a test meets are those it places
// itself.
constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0\nBOSS_TYPE\nNONE";
// The kind of a drop, used both as the argument of DropParachute and as the index into the
// registry's parachute templates.
constexpr int BOMB = 0;
constexpr int BOX = 1;

// An enemy that stands where it is put: a hit box of half a cell radius to each side and one
// radius up from its feet.
class StandingEnemy : public BaseEnemy {
 public:
  int deaths = 0;
  bool burnt = false;

  // The base class handles the death first; then it is counted, so a second death of the same
  // enemy would show. The burnt flag stays set once any death came by fire.
  void StartDeath(bool burn) override {
    BaseEnemy::StartDeath(burn);
    ++deaths;
    burnt = burnt || burn;
  }

 protected:
  void Init() override { _health = _healthMax = 12; }
};

class AeroBaseTest : public ::testing::Test {
 protected:
  // Opening the battle sits here and not in a constructor because a fatal check needs a function
  // returning void. If it fails, the test body is skipped and logic is never used as null.
  void SetUp() override {
    logic = test::OpenBattle(app, LEVEL, QUIET_LEVEL);
    ASSERT_NE(logic, nullptr);
  }
  Parachute* Drop(int kind) { return test::DropParachute(app, kind); }
  // Dereferences without a check, so the parachute must still carry its bomb or box.
  static AeroBase& DropOf(Parachute& parachute) { return *parachute.GetComponentInChildren<AeroBase>(); }
  static Vector2 Where(const engine::Component& part) {
    const Vector3 at = part.transform()->position();
    return {at.x, at.y};
  }
  // The object is switched off while it is placed and given its component, so the enemy starts up
  // already standing at its feet position.
  StandingEnemy* Enemy(Vector2 feet) {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->SetActive(false);
    object->transform()->SetPosition({feet.x, feet.y, 0});
    auto* enemy = object->AddComponent<StandingEnemy>();
    object->SetActive(true);
    return enemy;
  }
  static int Words(COMICS_TEXT type) {
    int count = 0;
    for (const ComicsText* word : engine::FindObjectsOfType<ComicsText>())
      count += word->type == type ? 1 : 0;
    return count;
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
};

TEST_F(AeroBaseTest, AParachuteEntersTwoRowsAboveTheBoardInFrontOfItAndFallsSwaying) {
  std::vector<float> columns;
  for (int drop = 0; drop < 12; ++drop) {
    // Alternates bomb and box, six of each, so that the random column, depth and speed are checked
    // several times for both kinds.
    Parachute* parachute = Drop(drop % 2);
    const Vector3 at = parachute->transform()->position();
    const float column = PathClass::CellCenterXToX(at.x);
    EXPECT_GE(column, 4 - 1e-3f);
    EXPECT_LE(column, 9 + 1e-3f);
    EXPECT_NEAR(column, std::round(column), 1e-3f);
    EXPECT_GE(at.z, -7.8f - 1e-4f);
    EXPECT_LE(at.z, -7.6f + 1e-4f);
    EXPECT_GE(parachute->speed(), Parachute::SPEED * 0.9f - 1e-4f);
    EXPECT_LE(parachute->speed(), Parachute::SPEED * 1.1f + 1e-4f);
    EXPECT_FLOAT_EQ(parachute->transform()->localScale().x,
                    CONST::CHARACTER_SIZE_MULTIPLIER * Parachute::SIZE);
    engine::Destroy(parachute->gameObject());
  }
  Parachute* parachute = Drop(BOX);
  const Vector3 start = parachute->transform()->position();
  app.StepSeconds(1);
  const Vector3 later = parachute->transform()->position();
  // Speed counts in rows per second, so one second's fall is speed times the height of a cell.
  EXPECT_NEAR(start.y - later.y, parachute->speed() * CONST::CELL_SIZE.y, 0.05f);
  EXPECT_FLOAT_EQ(later.x, start.x);
  EXPECT_NE(parachute->transform()->localEulerAngles().z, 0);
  // Paused, it hangs still.
  GameLogic::Pause();
  app.StepSeconds(1);
  EXPECT_EQ(parachute->transform()->position(), later);
}

TEST_F(AeroBaseTest, AParachuteIsGoneOnceItHasFallenPastTheBoard) {
  const engine::Ref<Parachute> parachute = Drop(BOMB);
  // The way down runs from row 9 to row -2, 11 rows. At one row per second that takes 11 seconds,
  // and the test looks at 10.8 and at 11.2, just before and just after.
  const float rows = 9 - -2;
  app.StepSeconds(rows / parachute->speed() - 0.2f);
  ASSERT_TRUE(parachute);
  app.StepSeconds(0.4f);
  EXPECT_FALSE(parachute);
  EXPECT_TRUE(AeroBase::all().empty());
}

TEST_F(AeroBaseTest, ATappedBombBurnsEveryEnemyWithinThreeCellRadiiWithAKaboomAndAShake) {
  Parachute* parachute = Drop(BOMB);
  app.StepSeconds(1);
  const Vector2 bomb = Where(DropOf(*parachute));
  const float r = CONST::CELL_RADIUS;
  // The feet are half a radius below the bomb, which puts the middle of the hit box level with it.
  // The near box spans 1.5 to 2.5 radii to the side, inside the blast of 3; the far one begins at
  // 3.5, outside it.
  StandingEnemy* near = Enemy(bomb + Vector2{2 * r, -0.5f * r});
  StandingEnemy* far = Enemy(bomb + Vector2{4 * r, -0.5f * r});
  app.StepFrames(1);  // their hit boxes
  const engine::Ref<Parachute> held = parachute;
  // The position is read again because the bomb has fallen during the frame above. The tap lands
  // beside the middle, as a drop may be hit anywhere within its reach.
  const Vector2 tap = Where(DropOf(*parachute)) + Vector2{0.55f * r, 0};
  ASSERT_NE(InputElementBase::PressAll(tap), nullptr);
  EXPECT_EQ(near->deaths, 1);
  EXPECT_TRUE(near->burnt);
  EXPECT_EQ(far->deaths, 0);
  EXPECT_FLOAT_EQ(near->health(), 12 - Aerobomb::DAMAGE);
  EXPECT_EQ(Words(COMICS_TEXT::KABOOM), 1);
  EXPECT_FLOAT_EQ(CameraDebug::instance()->shakeTime(), CameraDebug::DEFAULT_SHAKE);
  // The blast works at once, within the tap, but the parachute is only expected to be gone after
  // another frame.
  app.StepFrames(1);
  EXPECT_FALSE(held);
}

TEST_F(AeroBaseTest, ATapBeyondTheReachOfADropOrWhilePausedLeavesItFalling) {
  Parachute* parachute = Drop(BOMB);
  const float reach = CONST::CELL_RADIUS * CONST::AERO_BONUS_TAP_RADIUS;
  const Vector2 at = Where(DropOf(*parachute));
  // One percent past the reach is already a miss. The second tap hits the middle, so there only
  // the pause can be what refuses it.
  EXPECT_EQ(InputElementBase::PressAll(at + Vector2{0, reach * 1.01f}), nullptr);
  GameLogic::Pause();
  EXPECT_EQ(InputElementBase::PressAll(at), nullptr);
  GameLogic::UnPause();
  EXPECT_EQ(AeroBase::all().size(), 1u);
}

TEST_F(AeroBaseTest, ATappedBoxBurstsAndReleasesAPickupJustBehindIt) {
  Parachute* parachute = Drop(BOX);
  const Vector3 box = DropOf(*parachute).transform()->position();
  const int effects = static_cast<int>(engine::FindObjectsOfType<engine::ParticleEmitter>().size());
  ASSERT_NE(InputElementBase::PressAll({box.x, box.y}), nullptr);
  ASSERT_EQ(Bonus::all().size(), 1u);
  const Vector3 pickup = Bonus::all()[0]->transform()->position();
  EXPECT_FLOAT_EQ(pickup.x, box.x);
  // A greater z lies further back, so the pickup appears behind the box at the same place across
  // the board.
  EXPECT_FLOAT_EQ(pickup.z, box.z + 0.2f);
  EXPECT_EQ(Bonus::all()[0]->transform()->parent(), Bonuses::instance()->transform());
  // The burst (and the pickup's own burst template) came; the box's glitter went with it.
  app.StepFrames(1);
  EXPECT_TRUE(AeroBase::all().empty());
  EXPECT_GE(static_cast<int>(engine::FindObjectsOfType<engine::ParticleEmitter>().size()), effects);
}

TEST_F(AeroBaseTest, AtTheEndOfALevelBombsBlastHarmlesslyAndBoxesBurstEmpty) {
  Parachute* bomb = Drop(BOMB);
  Drop(BOX);
  const Vector2 at = Where(DropOf(*bomb));
  // Standing right at the bomb, the enemy would be hit by a tapped one, so zero deaths show that
  // this blast does no damage.
  StandingEnemy* enemy = Enemy(at);
  app.StepFrames(1);
  GameLogic::GameOver(true);
  app.StepFrames(1);
  EXPECT_TRUE(AeroBase::all().empty());
  EXPECT_TRUE(Bonus::all().empty());
  EXPECT_EQ(enemy->deaths, 0);
  EXPECT_EQ(Words(COMICS_TEXT::KABOOM), 0);
  // A frame has passed since the blast and the shake may have run down a little, so it is only
  // checked to be still going.
  EXPECT_GT(CameraDebug::instance()->shakeTime(), 0);
}

// Stands outside the fixture because that one always opens LEVEL, while this hint needs level 18.
TEST(AeroBaseRuns, TheFirstParachuteInViewShowsItsHintOnLevelEighteen) {
  test::TestApp app;
  GameLogic* logic = test::OpenBattle(app, 18, QUIET_LEVEL);
  ASSERT_NE(logic, nullptr);
  // Copies the box template directly instead of using Drop, and switches it on by hand.
  engine::GameObject* copy = engine::Instantiate(TemplateRegistry::aeroTemplates()[BOX]->gameObject(),
                                                 Bonuses::instance()->transform());
  copy->SetActive(true);
  // After half a second the parachute is still above the visible rows and no hint is shown, which
  // reads as -1. By two seconds in all it has come into view.
  app.StepSeconds(0.5f);
  EXPECT_EQ(test::ShownHint(*logic->gameMenu), -1);
  app.StepSeconds(1.5f);  // past the top row
  EXPECT_EQ(test::ShownHint(*logic->gameMenu), 4);
  EXPECT_TRUE(copy->GetComponent<Parachute>()->wasView);
}

}  // namespace
}  // namespace rootmire
