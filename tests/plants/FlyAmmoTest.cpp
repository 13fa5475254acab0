/*
 * Follows a fly from its drift over the board, through the tap that drops it, to its removal by a
 * hit, below the board or past its right side. The fixture makes the fly and runs one frame; the
 * tests then step time and read positions. A fly expected to vanish is held in an engine::Ref,
 * which reads false once it is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "plants/FlyAmmo.h"
#include "plants/PlantBattle.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using test::PlantBattle;

class FlyAmmoTest : public ::testing::Test {
 protected:
  // A fly made the way a template copy is; it sets off on its first frame.
  FlyAmmo* Fly() {
    engine::GameObject* object = engine::GameObject::Create("Fly");
    // The frame run after activation already counts as flight, so a position computed from time
    // needs one extra STEP.
    object->SetActive(false);
    auto* fly = object->AddComponent<FlyAmmo>();
    object->SetActive(true);
    app.StepFrames(1);
    return fly;
  }

  static Vector2 At(const FlyAmmo& fly) {
    const Vector3 p = fly.transform()->position();
    return {p.x, p.y};
  }

  test::TestApp app;
  PlantBattle battle{app};
};

TEST_F(FlyAmmoTest, AFlyDriftsRightFromTheUpperLeftInAGentleWave) {
  // The draws are queued before the fly is made, so that its start point and wave come out as the
  // fixed numbers below.
  engine::Random::Script({0.5f, 0.5f, 0});
  FlyAmmo* fly = Fly();
  const Vector2 start{-5.2f, 2.8f};
  const float speed = CONST::FLY_ENEMY_MOVE_SPEED;
  app.StepSeconds(2);
  const float t = 2 + test::TestApp::STEP;
  EXPECT_NEAR(At(*fly).x, start.x + speed * t, 0.02f);
  // The wave is a quarter of a cell high and turns one radian a second: at t of about 2, sin(t) is
  // about 0.9 and the fly is some 0.23 cell heights above its start.
  EXPECT_NEAR(At(*fly).y, start.y + 0.25f * CONST::CELL_SIZE.y * std::sin(t), 0.02f);
}

TEST_F(FlyAmmoTest, ATapWithinHalfACellWidthDropsItEvenWhilePausedButNotOnTheEdgeOrASecondTime) {
  FlyAmmo* fly = Fly();
  const float half = 0.5f * CONST::CELL_SIZE.x;
  GameLogic::Pause();
  EXPECT_EQ(fly->Press(At(*fly) + Vector2{half * 1.0001f, 0}), nullptr) << "beyond half a cell";
  EXPECT_EQ(fly->Press(At(*fly) + Vector2{0, -half * 1.0001f}), nullptr) << "the height's limit is the width";
  // At 0.99 of the limit on both axes the tap is 1.4 limits away along the diagonal. A round
  // target would refuse it, so the axes are tested separately.
  EXPECT_EQ(fly->Press(At(*fly) + Vector2{half * 0.99f, half * 0.99f}), fly);
  EXPECT_EQ(fly->phase(), FLY_ENEMY_PHASE::ATTACK);
  EXPECT_EQ(fly->Press(At(*fly)), nullptr);
}

TEST_F(FlyAmmoTest, AFallingFlyDamagesOnlyTheFirstEnemyItTouches) {
  FlyAmmo* fly = Fly();
  const Vector2 p = At(*fly);
  test::StandingEnemy* first = battle.Enemy(p + Vector2{0, -2}, 3);
  test::StandingEnemy* second = battle.Enemy(p + Vector2{0.1f, -2}, 3);
  const engine::Ref<FlyAmmo> falling = fly;
  fly->StartAttack();
  ASSERT_TRUE(battle.StepUntil([&] { return !falling; }, 3));
  EXPECT_FLOAT_EQ(first->health(), 3 - CONST::FLY_ENEMY_DAMAGE);
  EXPECT_FLOAT_EQ(second->health(), 3);
}

TEST_F(FlyAmmoTest, AFallingFlyLeavesAPlayingCopyOfItsEmitterWhereItHits) {
  FlyAmmo* fly = Fly();
  engine::ParticleEmitter* effect = PlantBattle::EmitterTemplate();
  fly->effect = effect;
  test::StandingEnemy* enemy = battle.Enemy(At(*fly) + Vector2{0, -2}, 3);
  const engine::Ref<FlyAmmo> falling = fly;
  Vector3 last;
  fly->StartAttack();
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        if (falling) last = falling->transform()->position();
        return !falling;
      },
      3));
  ASSERT_LT(enemy->health(), 3);
  std::vector<engine::ParticleEmitter*> bursts;
  for (engine::ParticleEmitter* emitter : engine::FindObjectsOfType<engine::ParticleEmitter>())
    if (emitter->gameObject()->name == effect->gameObject()->name && emitter != effect)
      bursts.push_back(emitter);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_TRUE(bursts[0]->isPlaying());
  // Where the fly stood in the frame of the hit, one frame's fall below where it was seen last.
  const Vector3 at = bursts[0]->transform()->position();
  EXPECT_NEAR(at.x, last.x, 0.02f);
  EXPECT_LT(at.y, last.y);
  // By 2 t^2 a fall of 2 units takes 1 s and ends at 4 units a second, so 0.2 covers a frame of up
  // to 0.05 s.
  EXPECT_GT(at.y, last.y - 0.2f);
}

TEST_F(FlyAmmoTest, ADroppedFlyThatMeetsNothingIsGoneAfterAboutTwoSeconds) {
  FlyAmmo* fly = Fly();
  fly->transform()->SetPosition({-5.2f, 2.8f, 0});
  fly->StartAttack();
  const engine::Ref<FlyAmmo> falling = fly;
  // After 1.88 s the fly is at 2.8 - 7.07 = -4.27, still above -4.5; another 0.08 s would take it
  // to -4.88.
  app.StepSeconds(1.88f);
  EXPECT_TRUE(falling);
  app.StepSeconds(0.08f);
  EXPECT_FALSE(falling) << "2.8 - 2 t^2 = -4.5 at t = 1.91 s";
}

TEST_F(FlyAmmoTest, AnUntappedFlyIsGoneOnceItHasLeftTheBoardOnTheRight) {
  const engine::Ref<FlyAmmo> fly = Fly();
  float lastX = 0;
  ASSERT_TRUE(battle.StepUntil(
      [&] {
        if (fly) lastX = At(*fly).x;
        return !fly;
      },
      60));
  EXPECT_GT(lastX, PathClass::XToCellCenterX(13));
}

}  // namespace
}  // namespace rootmire
