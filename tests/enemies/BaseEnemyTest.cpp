/*
 * Exercises the rules shared by enemies (damage, death, timed effects, clips, hit box, sounds)
 * through TestEnemy, a small concrete kind. Enemy() fills in an object completely and only then
 * activates it; a test calls the enemy directly or lets the app step frames, then reads back its
 * state, the battle's kill count, the log or the recorded sounds. Pausing, ending the level and
 * the list of enemies are static, so enemies made in one test body share them. Timer tests usually
 * call FirstStep before they start counting.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ACHIEVEMENT.h"
#include "data/Tovrek_Progress.h"
#include "enemies/BaseEnemy.h"
#include "enemies/EnemyBattle.h"
#include "enemies/ZeroZed.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/SkinnedMeshRenderer.h"

namespace rootmire {
namespace {

using engine::Vector3;

// The values index TEST_CLIP_NAMES, so both must keep the same order. PlayAnim takes plain ints,
// hence the int constants below.
enum class TEST_CLIP : int { IDLE = 0, WALK = 1, HIT = 2 };
constexpr std::array<std::string_view, 3> TEST_CLIP_NAMES = {"idle", "walk", "hit"};
constexpr int IDLE = static_cast<int>(TEST_CLIP::IDLE);
constexpr int WALK = static_cast<int>(TEST_CLIP::WALK);
constexpr int HIT = static_cast<int>(TEST_CLIP::HIT);
constexpr float EPSILON = 1e-4f;

// A kind with two of its three clips, that counts its deaths and damaged looks.
class TestEnemy : public BaseEnemy {
 public:
  // Init copies this into both the current and the maximum health, so it has to be set before Init
  // runs; a later change leaves the health alone.
  float startHealth = 10;
  int deaths = 0;
  bool burned = false;
  int damagedLooks = 0;

  std::string_view GetType() const override { return "Infantry"; }
  std::span<const std::string_view> animName() const override { return TEST_CLIP_NAMES; }
  // The base death runs first and the call is recorded afterwards. A death handled twice would
  // show as deaths == 2.
  void StartDeath(bool burn) override {
    BaseEnemy::StartDeath(burn);
    ++deaths;
    burned = burn;
  }
  // Counts calls rather than looks at the mesh, so a second call at lower health is noticed even
  // if it changed nothing visible.
  void ChangeState() override {
    BaseEnemy::ChangeState();
    ++damagedLooks;
  }

 protected:
  void Init() override {
    _health = _healthMax = startHealth;
    // Pushes one length per name in table order, so a clip index also indexes animLength; without
    // an animation the entries are 0.
    for (std::string_view name : TEST_CLIP_NAMES) animLength.push_back(anim ? (*anim)[name].length : 0);
  }
};

// The defaults give a healthy enemy at the origin that accepts effects. Tests override single
// fields by designated initializers, which must follow the order of declaration.
struct EnemySetup {
  float health = 10;
  bool effects = true;
  Vector3 position{};
};

// A new fixture is built for each test. battle is constructed from app, so app must stay declared
// before it; members are also destroyed in reverse order, which ends the battle before the app.
class BaseEnemyTest : public ::testing::Test {
 protected:
  test::TestApp app;
  test::EnemyBattle battle{app};
  std::shared_ptr<engine::AudioClip> deathSound = [] {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "test_death";
    clip->length = 0.2f;
    return clip;
  }();

  // Builds an active enemy ready for use. The returned pointer is not owned by the caller: the
  // engine object holds the component, and engine::Destroy on that object ends it.
  TestEnemy* Enemy(const EnemySetup& setup = {}) {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    // Kept inactive while the components are added and their fields filled, so that activation
    // finds the health, animation, renderer and sound already in place.
    object->SetActive(false);
    object->transform()->SetPosition(setup.position);
    auto* animation = object->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    // Only "idle" (1 s) and "walk" (0.5 s) get a clip. "hit" stays in the name table without one,
    // which the missing clip test relies on.
    animation->AddClip(std::make_shared<engine::AnimationClip>("idle", 1.0f, engine::WrapMode::LOOP));
    animation->AddClip(std::make_shared<engine::AnimationClip>("walk", 0.5f, engine::WrapMode::LOOP));
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    // A single triangle is enough. The 0.25 of its third uv is the value the damaged look turns
    // into 0.5.
    mesh->vertices = {{0, 0}, {0, 1}, {1, 1}};
    mesh->uv = {{0, 0}, {0, 1}, {0.25f, 1}};
    renderer->sharedMesh = mesh;
    auto* enemy = object->AddComponent<TestEnemy>();
    enemy->startHealth = setup.health;
    enemy->anim = animation;
    enemy->smr = renderer;
    enemy->deathSound = deathSound;
    // Without these visuals an enemy refuses slowdown, freeze and poison, so leaving them out is
    // how a test gets one that does not accept effects.
    if (setup.effects) test::AddEffectVisuals(*enemy);
    object->SetActive(true);
    return enemy;
  }

  // The enemy's first after-update step.
  void FirstStep() { app.StepFrames(2); }
};

TEST_F(BaseEnemyTest, RegistryKeepsEnemiesInCreationOrderUntilTheyAreDestroyed) {
  TestEnemy* first = Enemy();
  TestEnemy* second = Enemy();
  TestEnemy* third = Enemy();
  EXPECT_EQ(BaseEnemy::all().items(), (std::vector<BaseEnemy*>{first, second, third}));
  // The list is compared after a further frame, not straight after the call. Removing the middle
  // enemy shows that the order of the others is kept.
  engine::Destroy(second->gameObject());
  app.StepFrames(1);
  EXPECT_EQ(BaseEnemy::all().items(), (std::vector<BaseEnemy*>{first, third}));
}

// Health is not clamped: 12.5 damage on 10 leaves -2.5. At the other edge 9.9999 leaves 0.0001,
// which is still alive, while exactly 10 kills.
TEST_F(BaseEnemyTest, DamageKillsOnlyWhenHealthReachesZero) {
  struct Case {
    float damage;
    int deaths;
    float health;
  };
  const std::vector<Case> cases = {{10, 1, 0}, {9.9999f, 0, 0.0001f}, {12.5f, 1, -2.5f}, {0, 0, 10}};
  for (const Case& c : cases) {
    TestEnemy* enemy = Enemy();
    enemy->ApplyDamage(c.damage);
    EXPECT_EQ(enemy->deaths, c.deaths) << "damage " << c.damage;
    EXPECT_NEAR(enemy->health(), c.health, EPSILON) << "damage " << c.damage;
    EXPECT_FALSE(enemy->burned);
  }
}

// The first hit takes 10 to -10. Were the second one applied, health would read -15 and the kill
// might be counted again; both must stay as they were.
TEST_F(BaseEnemyTest, DeathIsReportedToTheControllerAndFurtherDamageIsDropped) {
  TestEnemy* enemy = Enemy();
  enemy->ApplyDamage(20, true);
  EXPECT_TRUE(enemy->burned);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
  EXPECT_TRUE(app.log().Contains("DeathEnemy Infantry"));
  enemy->ApplyDamage(5);
  EXPECT_EQ(enemy->deaths, 1);
  EXPECT_FLOAT_EQ(enemy->health(), -10);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
}

// Once the level is over the size of the blow decides: 9999 is dropped although it far exceeds the
// health of 10, and 10000 still kills.
TEST_F(BaseEnemyTest, AfterTheLevelEndsOnlyTheFinishingBlowLands) {
  TestEnemy* enemy = Enemy();
  GameLogic::GameOver(true);
  ASSERT_TRUE(GameLogic::isEnd());
  enemy->ApplyDamage(9999);
  EXPECT_FLOAT_EQ(enemy->health(), 10);
  enemy->ApplyDamage(10000);
  EXPECT_EQ(enemy->deaths, 1);
}

// Half of 10 is 5. The first hit leaves 5.1 and changes nothing, the second reaches 5 and triggers
// the look, and the third, down to 4, must not trigger it again.
TEST_F(BaseEnemyTest, DamagedLookComesOnceWhenHealthFallsToHalf) {
  TestEnemy* enemy = Enemy();
  // Held by shared pointer so that the original mesh can be compared after the enemy has switched
  // to its own copy.
  const std::shared_ptr<engine::Mesh> shared = enemy->smr->sharedMesh;
  enemy->ApplyDamage(4.9f);
  EXPECT_EQ(enemy->damagedLooks, 0);
  enemy->ApplyDamage(0.1f);  // to exactly half
  EXPECT_EQ(enemy->damagedLooks, 1);
  ASSERT_NE(enemy->smr->sharedMesh, shared) << "a copy of its own, the template's mesh untouched";
  EXPECT_FLOAT_EQ(enemy->smr->sharedMesh->uv[2].x, 0.5f);
  EXPECT_FLOAT_EQ(shared->uv[2].x, 0.25f);
  enemy->ApplyDamage(1);
  EXPECT_EQ(enemy->damagedLooks, 1);
  EXPECT_FLOAT_EQ(enemy->smr->sharedMesh->uv[2].x, 0.5f);
}

// Three separate reasons for a refusal: no visual, a time of zero, and a freeze already running.
// The refused call must leave the freeze at 5 and the slowdown at 0.
TEST_F(BaseEnemyTest, SlowdownIsRefusedWithoutItsVisualForNoTimeAndWhileFrozen) {
  EXPECT_FALSE(Enemy({.effects = false})->Slowdown(6));
  TestEnemy* enemy = Enemy();
  EXPECT_FALSE(enemy->Slowdown(0));
  ASSERT_TRUE(enemy->Freeze(5));
  EXPECT_FALSE(enemy->Slowdown(6));
  EXPECT_FLOAT_EQ(enemy->freezeTime(), 5);
  EXPECT_FLOAT_EQ(enemy->slowdownTime(), 0);
}

// A repeated effect takes the larger of the remaining and the new time, never their sum: freeze 5
// then 3 stays 5, then 8 makes it 8. A shorter repeat still answers true, so the result means
// accepted, not lengthened.
TEST_F(BaseEnemyTest, RepeatedEffectsKeepTheLongerTime) {
  TestEnemy* enemy = Enemy();
  ASSERT_TRUE(enemy->Slowdown(3));
  EXPECT_TRUE(enemy->slowdownObject->activeSelf());
  EXPECT_TRUE(enemy->Slowdown(2));
  EXPECT_FLOAT_EQ(enemy->slowdownTime(), 3);
  enemy->Poison(4);
  enemy->Poison(2);
  EXPECT_FLOAT_EQ(enemy->poisonTime(), 4);
  ASSERT_TRUE(enemy->Freeze(5));
  EXPECT_TRUE(enemy->Freeze(3));
  EXPECT_FLOAT_EQ(enemy->freezeTime(), 5);
  EXPECT_TRUE(enemy->Freeze(8));
  EXPECT_FLOAT_EQ(enemy->freezeTime(), 8);
}

// The reverse order of the refusal above: a freeze is accepted over a slowdown, clears its time
// and hides its visual in the same call, without waiting for a frame.
TEST_F(BaseEnemyTest, FreezeEndsASlowdownAtOnce) {
  TestEnemy* enemy = Enemy();
  ASSERT_TRUE(enemy->Slowdown(6));
  ASSERT_TRUE(enemy->Freeze(5));
  EXPECT_FLOAT_EQ(enemy->slowdownTime(), 0);
  EXPECT_FALSE(enemy->slowdownObject->activeSelf());
  EXPECT_TRUE(enemy->freezeObject->isPlaying());
}

TEST_F(BaseEnemyTest, EffectsRunDownInPlayAndStandStillWhilePaused) {
  TestEnemy* enemy = Enemy();
  FirstStep();
  ASSERT_TRUE(enemy->Freeze(0.5f));
  GameLogic::Pause();
  // A full second is twice the freeze time, so a timer that ignored the pause would have run out
  // here.
  app.StepSeconds(1);
  EXPECT_FLOAT_EQ(enemy->freezeTime(), 0.5f);
  GameLogic::UnPause();
  // Slightly more than the 0.5 s left, so that rounding in the sum of frame steps cannot leave a
  // rest.
  app.StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(enemy->freezeTime(), 0);
  EXPECT_FALSE(enemy->freezeObject->isPlaying());
  EXPECT_TRUE(enemy->freezeDestroyObject->isPlaying()) << "the freeze breaks";
}

TEST_F(BaseEnemyTest, PoisonHurtsByHalfAPointASecond) {
  TestEnemy* enemy = Enemy();
  FirstStep();
  enemy->Poison(10);
  app.StepSeconds(1);
  // Accepts a loss between 0.50 and 0.52, which leaves room for about one extra frame of poison.
  EXPECT_NEAR(enemy->health(), 10 - 0.51f, 0.01f);
}

TEST_F(BaseEnemyTest, PoisonKillsKeepThePoisonStreakAndOtherKillsBreakIt) {
  // At half a point a second 0.01 health lasts 0.02 s, so a tenth of a second is ample for the
  // poison to kill.
  const auto poisonKill = [&] {
    TestEnemy* enemy = Enemy({.health = 0.01f});
    enemy->Poison(10);
    app.StepSeconds(0.1f);
    EXPECT_EQ(enemy->deaths, 1);
  };
  FirstStep();
  poisonKill();
  poisonKill();
  // The stored progress is in percent of ten kills in one level, and only ever rises.
  const auto progress = [] {
    return Tovrek_Progress::GetAchievementProgress(static_cast<int>(ACHIEVEMENT::POISON));
  };
  EXPECT_NEAR(progress(), 20, EPSILON);

  Enemy()->ApplyDamage(20);  // a shot breaks the streak: the level count starts again
  poisonKill();
  poisonKill();
  EXPECT_NEAR(progress(), 20, EPSILON);
  // Two kills after the break equal the stored 20, so only a third can raise it, to 30. Without
  // the break the four poison kills would already have read 40.
  poisonKill();
  EXPECT_NEAR(progress(), 30, EPSILON);
}

// The three enemies differ in what they accept: a plain one, one without visuals, and one already
// frozen. Slowdown therefore counts 1 and freeze counts 2, the frozen one going from 1 s to 8. The
// indices into all() follow the order of creation.
TEST_F(BaseEnemyTest, EffectsOnEveryEnemyCountThoseThatAccept) {
  Enemy();
  Enemy({.effects = false});
  TestEnemy* frozen = Enemy();
  ASSERT_TRUE(frozen->Freeze(1));
  EXPECT_EQ(BaseEnemy::SlowdownAll(), 1);
  EXPECT_FLOAT_EQ(BaseEnemy::all()[0]->slowdownTime(), 6);
  EXPECT_EQ(BaseEnemy::FreezeAll(), 2);
  EXPECT_FLOAT_EQ(frozen->freezeTime(), 8);
  BaseEnemy::PoisonAll();
  EXPECT_FLOAT_EQ(BaseEnemy::all()[0]->poisonTime(), 10);
  EXPECT_FLOAT_EQ(BaseEnemy::all()[1]->poisonTime(), 0);
}

// The answer is the clip length minus the start time: 1 - 0.25 = 0.75 and 0.5 - 0.1 = 0.4. With
// the third argument true the current clip is recorded but the player is not told to play it.
TEST_F(BaseEnemyTest, PlayAnimAnswersTheTimeLeftInTheClip) {
  TestEnemy* enemy = Enemy();
  EXPECT_FLOAT_EQ(enemy->PlayAnim(IDLE, 0.25f), 0.75f);
  EXPECT_TRUE(enemy->anim->IsPlaying("idle"));
  EXPECT_FLOAT_EQ((*enemy->anim)["idle"].time, 0.25f);
  EXPECT_FLOAT_EQ(enemy->PlayAnim(WALK, 0.1f, true), 0.4f);
  EXPECT_EQ(enemy->currentAnim(), WALK);
  EXPECT_FALSE(enemy->anim->IsPlaying("walk")) << "a blend leaves the player alone";
}

// Starting "idle" first makes the stop visible. A named clip that is absent and an index outside
// the table, on either side, all end with time 0 and a current clip of -1.
TEST_F(BaseEnemyTest, MissingClipIsLoggedStopsThePlayerAndAnswersZero) {
  TestEnemy* enemy = Enemy();
  enemy->PlayAnim(IDLE, 0);
  EXPECT_FLOAT_EQ(enemy->PlayAnim(HIT, 0), 0);
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, "NO ANIMATION: hit"));
  EXPECT_EQ(enemy->currentAnim(), -1);
  EXPECT_FALSE(enemy->anim->isPlaying());
  EXPECT_FLOAT_EQ(enemy->PlayAnim(7, 0), 0) << "an index past the table";
  EXPECT_FLOAT_EQ(enemy->PlayAnim(-1, 0), 0);
  EXPECT_EQ(enemy->currentAnim(), -1);
}

// After the six frames of play another 32 pass up to the check, yet only one of them adds to the
// clip's time, giving 0.2 + 7 steps. The final frame must add exactly one more step, which a
// second replay would disturb.
TEST_F(BaseEnemyTest, PauseStopsTheClipAndResumingReplaysItOnceFromWhereItWas) {
  TestEnemy* enemy = Enemy();
  FirstStep();
  enemy->PlayAnim(IDLE, 0.2f);
  app.StepFrames(6);
  GameLogic::Pause();
  app.StepFrames(1);
  EXPECT_FALSE(enemy->anim->isPlaying());
  app.StepFrames(30);
  GameLogic::UnPause();
  app.StepFrames(1);
  EXPECT_TRUE(enemy->anim->IsPlaying("idle"));
  EXPECT_EQ(enemy->currentAnim(), IDLE);
  const float resumed = (*enemy->anim)["idle"].time;
  EXPECT_NEAR(resumed, 0.2f + 7 * test::TestApp::STEP, EPSILON) << "where the pause found it";
  app.StepFrames(1);
  EXPECT_NEAR((*enemy->anim)["idle"].time - resumed, test::TestApp::STEP, EPSILON) << "replayed once";
}

// With no current clip the index is -1, so a resume that replayed blindly would ask for a clip
// that does not exist. The log is checked as well as the player.
TEST_F(BaseEnemyTest, ResumingWithNoClipPlayingReplaysNothing) {
  TestEnemy* enemy = Enemy();
  FirstStep();
  GameLogic::Pause();
  app.StepFrames(2);
  GameLogic::UnPause();
  app.StepFrames(2);
  EXPECT_FALSE(app.log().Contains("NO ANIMATION"));
  EXPECT_FALSE(enemy->anim->isPlaying());
  EXPECT_EQ(enemy->currentAnim(), -1);
}

// The box is one r wide, centred on x, and rises one r from the position's y. Moving the transform
// does not move it until the next step, so hits go by the cached place.
TEST_F(BaseEnemyTest, HitBoxIsCachedAtEachStepFromTheFeetUp) {
  TestEnemy* enemy = Enemy({.position = {1, 2, 0}});
  FirstStep();
  const float r = CONST::CELL_RADIUS;
  const Gemtrix::Box box = enemy->GetCollider();
  EXPECT_NEAR(box.start().x, 1 - 0.5f * r, EPSILON);
  EXPECT_NEAR(box.end().x, 1 + 0.5f * r, EPSILON);
  EXPECT_NEAR(box.start().y, 2, EPSILON);
  EXPECT_NEAR(box.end().y, 2 + r, EPSILON);
  EXPECT_TRUE(enemy->IsCollision(Gemtrix::Circle({1, 2.5f}, 0.1f)).isExist());
  enemy->transform()->SetPosition({5, 5, 0});
  EXPECT_TRUE(enemy->IsCollision(Gemtrix::Circle({1, 2.5f}, 0.1f)).isExist()) << "until the next step";
  app.StepFrames(1);
  EXPECT_FALSE(enemy->IsCollision(Gemtrix::Circle({1, 2.5f}, 0.1f)).isExist());
}

// Placed at x = 6 so that a box still at its zero value, around the origin, would be told apart
// from the real one. Both the circle and the segment test must miss before the first step.
TEST_F(BaseEnemyTest, EnemyCreatedThisFrameCannotBeHitAtTheBoardCentre) {
  TestEnemy* enemy = Enemy({.position = {6, 0, 0}});
  EXPECT_FALSE(enemy->IsCollision(Gemtrix::Circle({0, 0}, 0.5f)).isExist());
  EXPECT_FALSE(enemy->IsCollision(Gemtrix::Segment({-1, 0}, {1, 0})).isExist());
  FirstStep();
  EXPECT_FALSE(enemy->IsCollision(Gemtrix::Circle({0, 0}, 0.5f)).isExist());
  EXPECT_TRUE(enemy->IsCollision(Gemtrix::Circle({6, 0.2f}, 0.1f)).isExist());
}

// Being eaten blocks collisions and damage but not the timers: a second later the slowdown has
// gone from 3 to about 2.
TEST_F(BaseEnemyTest, EnemyBeingEatenIsNeitherHitNorHurtButItsEffectsRunOn) {
  TestEnemy* enemy = Enemy();
  FirstStep();
  ASSERT_TRUE(enemy->Slowdown(3));
  ASSERT_TRUE(enemy->CanEat());
  enemy->StartEat();
  EXPECT_FALSE(enemy->CanEat());
  EXPECT_FALSE(enemy->CanCollide());
  EXPECT_FALSE(enemy->IsCollision(Gemtrix::Circle(enemy->GetCollider().center(), 1)).isExist());
  enemy->ApplyDamage(20);
  EXPECT_FLOAT_EQ(enemy->health(), 10);
  app.StepSeconds(1);
  EXPECT_NEAR(enemy->slowdownTime(), 2, 0.05f);
}

// The kill count rises without StartDeath being called, so code that reacts to deaths does not see
// a retreat.
TEST_F(BaseEnemyTest, RetreatIsScoredAsAKill) {
  TestEnemy* enemy = Enemy();
  enemy->StartRetire();
  EXPECT_TRUE(enemy->retireStarted());
  EXPECT_EQ(enemy->deaths, 0);
  EXPECT_EQ(battle.logic().killEnemyCount(), 1);
}

// The enemy stands at depth 3, so a child that merely followed it would be at 3 too. Its world
// depth must be 0 after stepping while the enemy keeps its own.
TEST_F(BaseEnemyTest, SoundsPlayFromAChildThatStaysAtDepthZero) {
  TestEnemy* enemy = Enemy({.position = {0, 0, 3}});
  engine::Transform* sound = enemy->transform()->Find("Sound");
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->GetComponent<ZeroZed>(), nullptr);
  const auto* source = sound->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->maxDistance, 20);
  EXPECT_EQ(source->rolloffMode, engine::AudioRolloffMode::LINEAR);
  app.StepFrames(2);
  EXPECT_FLOAT_EQ(sound->position().z, 0);
  EXPECT_FLOAT_EQ(enemy->transform()->position().z, 3);

  enemy->PlaySound(ENEMY_SOUND::ATTACK);  // the kind has no attack sound
  EXPECT_EQ(app.audio().plays.size(), 0u);
  enemy->ApplyDamage(20);
  EXPECT_EQ(app.audio().Count("test_death"), 1);
}

// The effects are started together so that one fatal hit has to clear both timers and stop the
// freeze visual in the same call.
TEST_F(BaseEnemyTest, DeathEndsEveryEffect) {
  TestEnemy* enemy = Enemy();
  ASSERT_TRUE(enemy->Freeze(5));
  enemy->Poison(5);
  enemy->ApplyDamage(20);
  EXPECT_FLOAT_EQ(enemy->freezeTime(), 0);
  EXPECT_FLOAT_EQ(enemy->poisonTime(), 0);
  EXPECT_FALSE(enemy->freezeObject->isPlaying());
}

}  // namespace
}  // namespace rootmire
