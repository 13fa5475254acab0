/*
 * Checks the two halves of an explosion: the splash, which hurts enemies near a point and reports
 * hits and kills, and the sprite, which plays a texture sheet once and then removes itself. The
 * fixture builds a small scene by hand; a test places still targets, calls Boom::MakeDamage or
 * Boom::Show, and then reads health, points, log or mesh coordinates. Targets can be hit only
 * after they have lived through a frame. The last test uses the full battle scene instead.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "assets/BoomTemplates.h"
#include "battle/BattleTestScene.h"
#include "battle/Boom.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/Gemtrix.h"
#include "battle/TemplateRegistry.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int FIRE = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);
constexpr int SPLAT = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::SPLAT);
constexpr int DUST = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::DUST);
constexpr float EPSILON = 1e-4f;
constexpr float HALF_BOX = 0.5f;  // the test enemies' boxes are one unit square

// An enemy standing still with a one-unit box centred on its object.
class SplashTarget : public BaseEnemy {
 public:
  float startHealth = 5;

 protected:
  void Init() override { _health = _healthMax = startHealth; }
  Gemtrix::Box _GetCollider() override {
    const Vector3 p = transform()->position();
    return Gemtrix::Box({p.x - HALF_BOX, p.y - HALF_BOX}, {p.x + HALF_BOX, p.y + HALF_BOX});
  }
};

// A controller in play, the timeline that parents explosions, and the registry with the game's
// explosion templates.
class BoomTest : public ::testing::Test {
 protected:
  BoomTest() {
    test::TestApp::MeasureBoard();
    engine::GameObject* templates = engine::GameObject::Create("Templates");
    // The templates hang under an inactive parent, so they stay dormant themselves and serve only
    // as originals for the explosions shown.
    templates->SetActive(false);
    auto* registry = engine::GameObject::Create("Registry")->AddComponent<TemplateRegistry>();
    BoomTemplates::FillRegistry(registry->templates, templates->transform());
    timeline = engine::GameObject::Create("Enemies")->AddComponent<Enemies>();
    // Only its object is wanted: a running timeline with no entries would win the level at once.
    timeline->SetEnabled(false);
    logic = engine::GameObject::Create("Logic")->AddComponent<GameLogic>();
    // Damage depends on the state of play: once the level has ended, enemies ignore ordinary
    // splashes.
    logic->StartLevel();
  }

  // Enemies at the positions, all with the health; hittable once a frame has run.
  std::vector<SplashTarget*> Targets(const std::vector<Vector2>& positions, float health = 5) {
    std::vector<SplashTarget*> made;
    for (Vector2 position : positions) {
      engine::GameObject* object = engine::GameObject::Create("Enemy");
      // Held inactive until position and startHealth are set, so that Init does not read the
      // default health.
      object->SetActive(false);
      object->transform()->SetPosition({position.x, position.y, 0});
      auto* enemy = object->AddComponent<SplashTarget>();
      enemy->startHealth = health;
      object->SetActive(true);
      made.push_back(enemy);
    }
    app.StepFrames(1);
    return made;
  }

  test::TestApp app;
  Enemies* timeline = nullptr;
  GameLogic* logic = nullptr;
};

TEST_F(BoomTest, TheSplashHitsEveryEnemyWhoseBoxTheCircleReaches) {
  struct Case {
    const char* name;
    Vector2 position;
    bool hit;
  };
  // With radius 1, the point of the box nearest to the centre decides. At x 1.4 the edge is 0.9
  // away, at 1.6 it is 1.1 away. For (1.2, -1.2) the nearest corner is (0.7, -0.7), about 0.99
  // away; for (1.3, 1.3) it is (0.8, 0.8), about 1.13 away, although its x and y are each below 1.
  const Case cases[] = {
      {"inside", {0, 0}, true},
      {"box edge within the radius", {1.4f, 0}, true},
      {"box edge beyond the radius", {1.6f, 0}, false},
      {"box corner within the radius", {1.2f, -1.2f}, true},
      {"box corner beyond the radius", {1.3f, 1.3f}, false},
  };
  std::vector<Vector2> positions;
  for (const Case& c : cases) positions.push_back(c.position);
  const std::vector<SplashTarget*> enemies = Targets(positions, 10);
  // Starts at an impossible count, so the check at the end also proves that MakeDamage writes it.
  int hits = -1;
  // The splash ignores z.
  Boom::MakeDamage({0, 0, 5}, 1, 3.1f, false, hits);
  int expectedHits = 0;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_NEAR(enemies[i]->health(), cases[i].hit ? 6.9f : 10, EPSILON);
    expectedHits += cases[i].hit ? 1 : 0;
  }
  EXPECT_EQ(hits, expectedHits);
}

TEST_F(BoomTest, AnEnemyCountsAsKilledOnlyWhenItsHealthEndsBelowZero) {
  struct Case {
    const char* name;
    float health;
    float damage;
    int hits;
    int kills;
    float healthAfter;
  };
  // A kill needs health strictly below zero: 5 - 5 = 0 is a hit but no kill. An enemy already at 0
  // is passed over, so it adds to neither count.
  const Case cases[] = {
      {"left below zero", 5, 5.1f, 1, 1, -0.1f},
      {"left at exactly zero dies uncounted", 5, 5, 1, 0, 0},
      {"left alive", 5, 4.9f, 1, 0, 0.1f},
      {"already dying is neither hurt nor counted", 0, 5.1f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SplashTarget* enemy = Targets({{0, 0}}, c.health).front();
    int hits = -1;
    EXPECT_EQ(Boom::MakeDamage({0, 0, 0}, 1, c.damage, false, hits), c.kills);
    EXPECT_EQ(hits, c.hits);
    EXPECT_NEAR(enemy->health(), c.healthAfter, EPSILON);
    // Removed at once, not at the end of the frame, so the next case's splash at the same spot
    // meets only its own enemy.
    engine::DestroyImmediate(enemy->gameObject());
  }
}

TEST_F(BoomTest, SeveralKillsOfOneSplashEarnPointsAndFiveTheGodlikeStep) {
  struct Case {
    int enemies;
    int points;
    bool godlike;
  };
  // Each kill after the first earns 5 points, up to 20: three kills give 2 x 5 = 10, while seven
  // still give 20. The godlike step comes at five kills and also above that.
  const Case cases[] = {{1, 0, false},  {2, 5, false}, {3, 10, false},
                        {4, 15, false}, {5, 20, true}, {7, 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemies);
    // Without this, the word logged for five kills would also satisfy the case of seven.
    app.log().Clear();
    const std::vector<SplashTarget*> enemies =
        Targets(std::vector<Vector2>(static_cast<std::size_t>(c.enemies)));
    const int before = logic->levelPoints();
    EXPECT_EQ(Boom::MakeDamage({0, 0, 0}, 1, 5.1f, false), c.enemies);
    EXPECT_EQ(logic->levelPoints() - before, c.points);
    EXPECT_EQ(app.log().Contains("GODLIKE"), c.godlike);
    for (SplashTarget* enemy : enemies) engine::DestroyImmediate(enemy->gameObject());
  }
}

TEST_F(BoomTest, AfterTheLevelEndsEnemiesIgnoreSplashesBelowTheDeathDamage) {
  struct Case {
    float damage;
    float healthAfter;
  };
  // After the end even 9999 leaves the 5 health untouched, while DEATH_DAMAGE is taken in full.
  const Case cases[] = {{5.1f, 5}, {9999, 5}, {Enemies::DEATH_DAMAGE, 5 - Enemies::DEATH_DAMAGE}};
  GameLogic::GameOver(true);
  ASSERT_TRUE(GameLogic::isEnd());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    SplashTarget* enemy = Targets({{0, 0}}).front();
    Boom::MakeDamage({0, 0, 0}, 1, c.damage, false);
    EXPECT_NEAR(enemy->health(), c.healthAfter, EPSILON);
    engine::DestroyImmediate(enemy->gameObject());
  }
}

TEST_F(BoomTest, AShowWithoutSplashOnlyShowsTheSprite) {
  SplashTarget* enemy = Targets({{0, 0}}).front();
  int hits = -1;
  // With the splash flag off, the damage of 5.1 goes unused, yet the hit count is still written,
  // as 0.
  EXPECT_EQ(Boom::Show({1, 2, 0}, 0.5f, 5.1f, false, FIRE, true, hits), 0);
  EXPECT_EQ(hits, 0);
  EXPECT_NEAR(enemy->health(), 5, EPSILON);
  ASSERT_EQ(Boom::all().size(), 1u);
  Boom* boom = Boom::all().front();
  EXPECT_EQ(boom->transform()->parent(), timeline->transform());
  EXPECT_FLOAT_EQ(boom->radius, 0.5f);
  EXPECT_FLOAT_EQ(boom->transform()->localScale().x, 0.5f * Boom::SCALE_PER_RADIUS);
  app.StepFrames(1);
  const Vector3 position = boom->transform()->position();
  EXPECT_FLOAT_EQ(position.x, 1);
  EXPECT_FLOAT_EQ(position.y, 2);
  EXPECT_FLOAT_EQ(position.z, Boom::DEPTH);
}

TEST_F(BoomTest, AShowWithSplashDamagesAndAnswersItsKills) {
  Targets({{0, 0}, {0.2f, 0}});
  int hits = -1;
  EXPECT_EQ(Boom::Show({0, 0, 0}, 1, 5.1f, true, DUST, false, hits), 2);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(Boom::all().size(), 1u);
}

TEST_F(BoomTest, AnExplosionNumberWithoutTemplateShowsNothingButStillSplashes) {
  struct Case {
    const char* name;
    int boomId;
    bool logged;
  };
  // A negative number shows nothing and stays silent, while COUNT, the first index past the table,
  // is reported in the log. Either way the splash runs and kills the one enemy.
  const Case cases[] = {{"negative", -1, false}, {"past the table", BoomTemplates::COUNT, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.log().Clear();
    SplashTarget* enemy = Targets({{0, 0}}).front();
    EXPECT_EQ(Boom::Show({0, 0, 0}, 1, 5.1f, true, c.boomId, false), 1);
    EXPECT_TRUE(Boom::all().empty());
    EXPECT_EQ(app.log().Contains("no boom entry"), c.logged);
    engine::DestroyImmediate(enemy->gameObject());
  }
}

// The texture coordinates of the four vertices, lower-left corner of the cell at (x, y).
std::vector<Vector2> CellUv(float x, float y) {
  // The sheet is 4 x 4, so a cell measures 0.25 each way. The order is that of the mesh's
  // vertices: lower right, upper right, upper left, lower left.
  return {{x + 0.25f, y}, {x + 0.25f, y + 0.25f}, {x, y + 0.25f}, {x, y}};
}

// Reads the coordinates from the mesh itself, so it tests the cell drawn and not just the number
// frame() gives. The sizes must match before the loop indexes both lists.
void ExpectUv(const Boom& boom, const std::vector<Vector2>& expected) {
  const engine::Mesh& mesh = *boom.GetComponent<engine::MeshRenderer>()->sharedMesh;
  ASSERT_EQ(mesh.uv.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(mesh.uv[i].x, expected[i].x, EPSILON) << "vertex " << i;
    EXPECT_NEAR(mesh.uv[i].y, expected[i].y, EPSILON) << "vertex " << i;
  }
}

// frame() counts down from 15 with the time left, and the cell shown is number 15 - frame. Frame
// 10 is therefore cell 5: row 5 / 4 = 1 from the top and column 5 % 4 = 1, with its lower-left
// corner at (0.25, 0.5).
TEST_F(BoomTest, TheSpritePlaysItsSheetLeftToRightTopRowFirstAndVanishes) {
  Boom::Show({0, 0, 0}, 1, 0, false, FIRE, false);
  engine::Ref<Boom> boom = Boom::all().front();
  ExpectUv(*boom, CellUv(0, 0.75f));  // already before its first step
  app.StepFrames(1);
  EXPECT_EQ(boom->frame(), 15);
  ExpectUv(*boom, CellUv(0, 0.75f));  // the top-left cell
  // Frame int(t / 0.75 x 16): 14 once t is below 0.7 s.
  while (boom && boom->time() >= 0.7f) app.StepFrames(1);
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->frame(), 14);
  ExpectUv(*boom, CellUv(0.25f, 0.75f));
  while (boom && boom->time() >= 0.75f * 11 / 16) app.StepFrames(1);
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->frame(), 10);  // the second row's second cell
  ExpectUv(*boom, CellUv(0.25f, 0.5f));
  app.StepSeconds(0.75f);
  EXPECT_FALSE(boom);
  EXPECT_TRUE(Boom::all().empty());
}

TEST_F(BoomTest, ThePausedSpriteStopsOnItsFrame) {
  Boom::Show({0, 0, 0}, 1, 0, false, SPLAT, false);
  engine::Ref<Boom> boom = Boom::all().front();
  app.StepSeconds(0.2f);
  const int frame = boom->frame();
  const float time = boom->time();
  GameLogic::Pause();
  ASSERT_TRUE(GameLogic::isPause());
  // Two seconds outlast the whole animation, so the sprite would be gone if its time ran on during
  // the pause.
  app.StepSeconds(2);
  ASSERT_TRUE(boom);
  EXPECT_EQ(boom->frame(), frame);
  EXPECT_FLOAT_EQ(boom->time(), time);
  GameLogic::UnPause();
  app.StepSeconds(0.75f);
  EXPECT_FALSE(boom);
}

TEST_F(BoomTest, CopiesShowTheirOwnFrames) {
  Boom::Show({0, 0, 0}, 1, 0, false, FIRE, false);
  app.StepSeconds(0.3f);
  Boom::Show({0, 0, 0}, 1, 0, false, FIRE, false);
  app.StepFrames(1);
  ASSERT_EQ(Boom::all().size(), 2u);
  // Frames count down, so the older copy has the lower number. Each copy needs coordinates of its
  // own; with shared ones both would show the same cell.
  EXPECT_LT(Boom::all()[0]->frame(), Boom::all()[1]->frame());
  ExpectUv(*Boom::all()[1], CellUv(0, 0.75f));
}

TEST(BoomSceneTest, TheBattleSceneShowsEveryExplosionNumberUnderTheTimeline) {
  test::TestApp app;
  ASSERT_NE(test::OpenBattle(app, 0, "PLANTS\nPEAS\n"), nullptr);
  ASSERT_EQ(TemplateRegistry::boom().size(), static_cast<std::size_t>(BoomTemplates::COUNT));
  // No frame runs between the shows, so no sprite ends early and the count grows by one for each
  // number.
  for (int id = 0; id < BoomTemplates::COUNT; ++id) {
    SCOPED_TRACE(id);
    Boom::Show({0, 0, 0}, 1, 0, false, id, false);
    ASSERT_EQ(Boom::all().size(), static_cast<std::size_t>(id + 1));
    EXPECT_EQ(Boom::all().back()->transform()->parent(), Enemies::GetTransform());
  }
  EXPECT_FALSE(app.log().Contains("no boom entry"));
}

}  // namespace
}  // namespace rootmire
