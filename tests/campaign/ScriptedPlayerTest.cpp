// The scripted players in the game's battle scene. The expert's taps: what it taps, when, and
// what it leaves, with its plants left out, so that every touch it makes is a tap. The novice's
// ways: it taps nothing, turns to an enemy only after its reaction time, fires one plant until its
// load is spent, misses by up to its spread and pauses after each shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "battle/AeroBase.h"
#include "battle/BattleTestScene.h"
#include "battle/Bonus.h"
#include "battle/Bonuses.h"
#include "battle/Enemies.h"
#include "battle/EnemyClass.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/Parachute.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "enemies/walkers/Kamikaze.h"
#include "enemies/walkers/KamikazeWick.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/RectTransform.h"
#include "framework/BaseMenu.h"
#include "plants/BasePlant.h"
#include "plants/GoodPilotBase.h"
#include "support/ScriptedPlayer.h"
#include "support/TestApp.h"
#include "ui/battle/PauseMenu.h"

namespace rootmire {
namespace {

using engine::Vector2;

constexpr int LEVEL = 3;
// No plants, one shelf row across the board and a timeline that sends nothing for a long while.
constexpr const char* NO_PLANTS_LEVEL =
    "PLANTS\nNONE NONE NONE\nSHELF_POSITIONS\n3 4 9\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0\nBOSS_TYPE\nNONE";
// Two plants on the same shelf row, and no enemy for a long while.
constexpr const char* TWO_PLANTS_LEVEL =
    "PLANTS\nPEAS CORN NONE\nSHELF_POSITIONS\n3 4 9\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0\nBOSS_TYPE\nNONE";
constexpr int BOMB = 0;
constexpr int BOX = 1;
constexpr float HEALTH = 12;

// An enemy that stands where it is put, of the kind it names: a foe, or a carrot.
class StandingEnemy : public BaseEnemy {
 public:
  std::string_view kind = EnemyClass::BASE_ENEMY;
  float startHealth = HEALTH;
  std::string_view GetType() const override { return kind; }

 protected:
  void Init() override { _health = _healthMax = startHealth; }
};

bool Shown(const BaseMenu* menu) {
  return menu && menu->gameObject()->activeSelf();
}

class ScriptedPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic = test::OpenBattle(app, LEVEL, NO_PLANTS_LEVEL);
    ASSERT_NE(logic, nullptr);
  }
  Parachute* Drop(int kind) { return test::DropParachute(app, kind); }
  StandingEnemy* Stand(Vector2 feet, std::string_view kind = EnemyClass::BASE_ENEMY) {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->SetActive(false);
    object->transform()->SetPosition({feet.x, feet.y, 0});
    auto* enemy = object->AddComponent<StandingEnemy>();
    enemy->kind = kind;
    object->SetActive(true);
    return enemy;
  }
  // A pickup as a burst box releases it, at the screen point.
  static Bonus* PlacePickup(Vector2 pixels) {
    const auto* box = TemplateRegistry::aeroTemplates()[BOX]->GetComponentInChildren<Aerobox>(true);
    engine::GameObject* copy =
        engine::Instantiate(box->bonusTemplate.get(), Bonuses::instance()->transform());
    const Vector2 at = PlantControl::ScreenToWorld(pixels);
    copy->transform()->SetPosition({at.x, at.y, Bonus::DEPTH});
    copy->SetActive(true);
    return copy->GetComponent<Bonus>();
  }
  // Plays until done or seconds have passed; answers done.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    return PlayUntil(done, seconds, player);
  }
  bool PlayUntil(const std::function<bool()>& done, float seconds, test::ScriptedPlayer& who) {
    for (int frame = 0; frame < static_cast<int>(seconds / test::TestApp::STEP); ++frame) {
      if (done()) return true;
      who.Step();
    }
    return done();
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  test::ScriptedPlayer player{app};
};

// The same board with the novice to play it.
class NovicePlayerTest : public ScriptedPlayerTest {
 protected:
  test::ScriptedPlayer novice{app, test::ScriptedPlayer::NOVICE};
};

TEST_F(ScriptedPlayerTest, TapsABonusBoxAndThenThePickupItReleases) {
  Drop(BOX);
  ASSERT_TRUE(PlayUntil([] { return AeroBase::all().empty(); }, 3));
  EXPECT_EQ(player.taps(), 1);
  ASSERT_EQ(Bonus::all().size(), 1u) << "the box burst into a pickup";
  // The pickup lives 7 s: it is gone at once only when taken.
  EXPECT_TRUE(PlayUntil([] { return Bonus::all().empty(); }, 1));
  EXPECT_EQ(player.taps(), 2);
  EXPECT_EQ(player.turns(), 0);
}

TEST_F(ScriptedPlayerTest, SetsOffAParachutedBombOnlyOverFoesAndNeverNearACarrot) {
  const float r = CONST::CELL_RADIUS;
  struct Case {
    const char* name;
    bool foe, carrot, tapped;
  };
  for (const Case& c : {Case{"nobody", false, false, false}, Case{"a foe", true, false, true},
                        Case{"a foe beside a carrot", true, true, false}}) {
    Parachute* parachute = Drop(BOMB);
    const engine::Ref<Parachute> held = parachute;
    const Vector2 at = parachute->GetComponentInChildren<AeroBase>()->transform()->position().xy();
    // Where the bomb will be in a second and a half.
    const Vector2 below = at - Vector2{0, 1.5f * parachute->speed() * CONST::CELL_SIZE.y};
    const engine::Ref<StandingEnemy> foe = c.foe ? Stand(below + Vector2{r, -r}) : nullptr;
    const engine::Ref<StandingEnemy> carrot =
        c.carrot ? Stand(below + Vector2{-r, -r}, EnemyClass::CARROT) : nullptr;
    const int taps = player.taps();
    PlayUntil([&] { return !held; }, 3);
    EXPECT_EQ(player.taps() > taps, c.tapped) << c.name;
    EXPECT_EQ(!held, c.tapped) << c.name;
    if (foe) {
      EXPECT_EQ(foe->health() < HEALTH, c.tapped) << c.name;
    }
    if (carrot) {
      EXPECT_FLOAT_EQ(carrot->health(), HEALTH) << c.name;
    }
    if (held) engine::Destroy(held->gameObject());
    if (foe) engine::Destroy(foe->gameObject());
    if (carrot) engine::Destroy(carrot->gameObject());
    app.StepFrames(1);
  }
}

TEST_F(ScriptedPlayerTest, TapsAKamikazesWickOnlyOnceItsFlameHasGrownFull) {
  const engine::Ref<Kamikaze> kamikaze =
      Enemies::instance()->NewEnemy(ENEMY_TYPE::KAMIKAZE, 1)->GetComponent<Kamikaze>();
  kamikaze->Appearance(false, 1);
  app.StepFrames(1);
  KamikazeWick& wick = *kamikaze->wick;
  wick._MustFire();  // lit 1.5 s from now
  float tappedAt = 0;
  ASSERT_TRUE(PlayUntil(
      [&] {
        if (kamikaze) tappedAt = wick.time();
        return !kamikaze;
      },
      4));
  // One tap, taken: a tap while the flame still grew would have gone by and come again.
  EXPECT_EQ(player.taps(), 1);
  EXPECT_LT(tappedAt, -CONST::KAMIKAZE_WICK_TIME_SCALE);
  EXPECT_EQ(app.log().Count("DeathEnemy Kamikaze"), 1);
}

TEST_F(ScriptedPlayerTest, TapsAnAllyPlaneWhenItsBombWillFallOnAFoe) {
  for (const bool foe : {false, true}) {
    engine::GameObject* copy = engine::Instantiate(TemplateRegistry::goodPilotBase()[0]->gameObject(),
                                                   Enemies::instance()->transform());
    copy->SetActive(true);
    const engine::Ref<GoodPilotBase> plane = copy->GetComponent<GoodPilotBase>();
    plane->Appearance(true);
    const Vector2 feet{PathClass::XToCellCenterX(6), PathClass::YToCellBottomY(4)};
    const engine::Ref<StandingEnemy> target = foe ? Stand(feet) : nullptr;
    const int taps = player.taps();
    PlayUntil([&] { return !plane || plane->phase() != GOOD_PILOT_PHASE::MOVE; }, 15);
    EXPECT_EQ(player.taps() > taps, foe);
    if (!foe) {
      EXPECT_FALSE(plane) << "crossed the board untapped";
      continue;
    }
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->phase(), GOOD_PILOT_PHASE::ATTACK);
    EXPECT_TRUE(PlayUntil([&] { return target->health() < HEALTH; }, 3)) << "the bomb fell on it";
  }
}

TEST_F(ScriptedPlayerTest, TapsAPickupOnlyWhereNoButtonOfTheDisplayLiesOverIt) {
  const engine::Transform* button = logic->gameMenu->transform()->Find("Pause");
  ASSERT_NE(button, nullptr);
  const auto* pause = button->gameObject()->GetComponent<engine::ui::RectTransform>();
  engine::Vector3 corners[4];
  pause->GetWorldCorners(corners);
  const Vector2 middle = (corners[0].xy() + corners[2].xy()) * 0.5f;
  const Vector2 height{0, corners[2].y - corners[0].y};
  struct Case {
    const char* name;
    Vector2 pixels;
    bool under;
  };
  // Under the button the pickup is left until it has fallen clear of it; below it nothing lies
  // over it. Either way it is taken with one tap and the pause screen stays shut.
  for (const Case& c :
       {Case{"under the pause button", middle, true}, Case{"below it", middle - height, false}}) {
    const engine::Ref<Bonus> pickup = PlacePickup(c.pixels);
    const auto under = [&] {
      return pause->ContainsScreenPoint(PlantControl::WorldToScreen(pickup->transform()->position().xy()));
    };
    EXPECT_EQ(under(), c.under) << c.name;
    const int taps = player.taps();
    bool tappedUnder = false;
    PlayUntil(
        [&] {
          if (player.taps() == taps) tappedUnder = pickup && under();
          return !pickup || Shown(logic->gameMenu->pauseMenu.get());
        },
        2);
    EXPECT_FALSE(Shown(logic->gameMenu->pauseMenu.get())) << c.name;
    EXPECT_FALSE(tappedUnder) << c.name;
    EXPECT_FALSE(pickup) << c.name << ": taken";
    EXPECT_EQ(player.taps(), taps + 1) << c.name;
    if (pickup) engine::Destroy(pickup->gameObject());
  }
}

TEST_F(NovicePlayerTest, LeavesTheBoxesBombsPickupsAndWicksThatTheExpertTaps) {
  const float r = CONST::CELL_RADIUS;
  for (test::ScriptedPlayer* who : {&player, &novice}) {
    const engine::Ref<Parachute> box = Drop(BOX);
    const engine::Ref<Parachute> bomb = Drop(BOMB);
    const Vector2 at = bomb->GetComponentInChildren<AeroBase>()->transform()->position().xy();
    const engine::Ref<StandingEnemy> foe =
        Stand(at - Vector2{0, 1.5f * bomb->speed() * CONST::CELL_SIZE.y} + Vector2{r, -r});
    const engine::Ref<Bonus> pickup = PlacePickup({640, 360});
    const engine::Ref<Kamikaze> kamikaze =
        Enemies::instance()->NewEnemy(ENEMY_TYPE::KAMIKAZE, 1)->GetComponent<Kamikaze>();
    kamikaze->Appearance(false, 1);
    app.StepFrames(1);
    kamikaze->wick->_MustFire();
    PlayUntil([] { return false; }, 3, *who);
    const bool expert = who == &player;
    EXPECT_EQ(who->taps() > 0, expert);
    EXPECT_EQ(!box, expert) << "the box";
    EXPECT_EQ(!bomb, expert) << "the bomb";
    EXPECT_EQ(!pickup, expert) << "the pickup";
    EXPECT_EQ(!kamikaze, expert) << "the kamikaze's wick";
    for (engine::Component* left : std::initializer_list<engine::Component*>{box.get(), bomb.get(), foe.get(),
                                                                             pickup.get(), kamikaze.get()}) {
      if (left) engine::Destroy(left->gameObject());
    }
    app.StepFrames(1);
  }
  EXPECT_EQ(novice.turns(), 0) << "it has no plant to fire";
}

// A board with two plants and a standing enemy in their reach.
class PlayerSkillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logic = test::OpenBattle(app, LEVEL, TWO_PLANTS_LEVEL);
    ASSERT_NE(logic, nullptr);
    control = logic->plants.get();
    ASSERT_NE(control, nullptr);
  }
  // A foe on the shelf, sturdy enough to outlast many shots.
  StandingEnemy* StandAFoe() {
    engine::GameObject* object = engine::GameObject::Create("Enemy");
    object->SetActive(false);
    object->transform()->SetPosition({PathClass::XToCellCenterX(8), PathClass::YToCellBottomY(4), 0});
    auto* foe = object->AddComponent<StandingEnemy>();
    foe->startHealth = 1000;
    object->SetActive(true);
    return foe;
  }
  // One shot of a player: when its aiming press came, which slot it aimed and where.
  struct Shot {
    float seconds;
    int slot;
    Vector2 aim;
  };
  // Plays seconds; answers the shots, in turn.
  std::vector<Shot> Shots(test::ScriptedPlayer& who, float seconds) {
    std::vector<Shot> shots;
    for (int frame = 0; frame < static_cast<int>(seconds / test::TestApp::STEP); ++frame) {
      const int before = who.turns();
      const int active = control->activePlant();
      who.Step();
      if (who.turns() > before)
        shots.push_back({frame * test::TestApp::STEP, active, control->plant(active)->aimPosition()});
    }
    return shots;
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  PlantControl* control = nullptr;
};

TEST_F(PlayerSkillTest, TurnsToAnEnemyOnlyOnceItsReactionTimeHasPassed) {
  for (const test::PlayerSkill& skill : {test::ScriptedPlayer::EXPERT, test::ScriptedPlayer::NOVICE}) {
    test::ScriptedPlayer who(app, skill);
    StandAFoe();
    float seconds = 0;
    while (who.turns() == 0 && seconds < 5) {
      who.Step();
      seconds += test::TestApp::STEP;
    }
    EXPECT_GE(seconds, skill.reaction);
    EXPECT_LT(seconds, skill.reaction + 0.25f);
    who.Step();  // the finger lifts: the shot is away
  }
}

TEST_F(PlayerSkillTest, TheNoviceFiresOnePlantUntilItsLoadIsSpent) {
  StandAFoe();
  test::ScriptedPlayer novice(app, test::ScriptedPlayer::NOVICE);
  const std::vector<Shot> shots = Shots(novice, 20);
  ASSERT_GE(shots.size(), 4u);
  // Its first plant fires its whole load before the other takes a turn.
  const int firstSlot = shots.front().slot;
  const auto other = std::ranges::find_if(shots, [&](const Shot& shot) { return shot.slot != firstSlot; });
  ASSERT_NE(other, shots.end()) << "it never took up the second plant";
  EXPECT_EQ(other - shots.begin(), control->plant(firstSlot)->param.ammoCount);
}

// The expert presses on the standing foe's middle every time; the novice misses it by up to its
// spread and waits its pause after each shot.
TEST_F(PlayerSkillTest, TheNoviceMissesByUpToItsSpreadAndPausesAfterEachShot) {
  // A press lands on a pixel: the aim is off the meant point by less than a pixel's width.
  const float pixel = PlantControl::ScreenToWorld({1, 0}).x - PlantControl::ScreenToWorld({0, 0}).x;
  const float r = CONST::CELL_RADIUS;
  const engine::Ref<StandingEnemy> foe = StandAFoe();
  app.StepFrames(2);  // its box is computed at its first step, and holds still from then on
  ASSERT_TRUE(foe);
  const Vector2 middle = foe->GetCollider().center();
  for (const test::PlayerSkill& skill : {test::ScriptedPlayer::EXPERT, test::ScriptedPlayer::NOVICE}) {
    test::ScriptedPlayer who(app, skill, 1);
    const std::vector<Shot> shots = Shots(who, 15);
    ASSERT_GE(shots.size(), 4u);
    float widest = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
      const float off = (shots[i].aim - middle).Magnitude();
      widest = std::max(widest, off);
      EXPECT_LE(off, skill.aimSpread * r + pixel) << "shot " << i;
      if (i > 0) {
        EXPECT_GE(shots[i].seconds - shots[i - 1].seconds, skill.pause - test::TestApp::STEP) << "shot " << i;
      }
    }
    if (skill.aimSpread > 0) {
      EXPECT_GT(widest, skill.aimSpread * r / 2) << "it never missed by much";
    }
  }
}

}  // namespace
}  // namespace rootmire
