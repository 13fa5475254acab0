// The plant control in the game's battle scene with the game's plant templates: the drop, the
// press outcomes, the keys, the shake, the rain of rocks, the airstrike, the stomp and a win.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleTestScene.h"
#include "battle/Bonuses.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/InputElementBase.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "battle/PointText.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "enemies/JumpEnemy.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "plants/BasePlant.h"
#include "plants/Pumpkin.h"
#include "plants/ammo/BaseAmmo.h"
#include "plants/ammo/RockAmmo.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = PLANT_PHASE;

// The three names fill slots 0, 1 and 2 from the top row down, so the sunflower is slot 0, the
// tomato slot 1 and the pumpkin slot 2. No enemy is listed, so nothing disturbs the plants while a
// test runs.
constexpr const char* THREE_PLANTS =
    "PLANTS\nSUNFLOWER_AG TOMATO PUMPKIN\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";
constexpr int LEVEL = 3;

// A target that takes every press inside its circle.
class PressTarget : public InputElementBase {
 public:
  Vector2 center;
  float radius = 0.5f;
  int presses = 0;

  // The base class decides first, so a press it refuses is never counted. Returning this claims
  // the press and nullptr lets it pass on. Squared lengths are compared, and a press exactly on
  // the rim (0.25 against 0.25) still counts.
  InputElementBase* Press(Vector2 position) override {
    if (!InputElementBase::Press(position)) return nullptr;
    if ((position - center).SqrMagnitude() > radius * radius) return nullptr;
    ++presses;
    return this;
  }
};

// The members are public because the lambdas in the press table lie outside the class and call
// them.
class PlantControlTest : public ::testing::Test {
 public:
  // With untilPlay false the battle stays in the drop, so a test can step through it frame by
  // frame. The check on logic must come before its plants are read.
  void Open(const char* text = THREE_PLANTS, bool untilPlay = true) {
    logic = test::OpenBattle(app, LEVEL, text, untilPlay);
    ASSERT_NE(logic, nullptr);
    plants = logic->plants;
  }

  // The slot must hold a plant, since the pointer is dereferenced. Tests of empty slots ask
  // plants->plant(slot) instead.
  BasePlant& Plant(int slot) const { return *plants->plant(slot); }
  Vector2 At(int slot) const {
    const Vector3 p = Plant(slot).transform()->position();
    return {p.x, p.y};
  }
  // A point right of the slot's plant, in cell radii.
  Vector2 Ahead(int slot, float right = 4, float up = 0) const {
    // The default lands four radii to the right, where a press starts an aim. With 0.8 and 0.8 the
    // point is about 1.13 radii from the plant's centre (the root of 1.28), where the press table
    // expects no aim.
    return At(slot) + Vector2{right, up} * CONST::CELL_RADIUS;
  }
  void Press(Vector2 world) { app.Press(PlantControl::WorldToScreen(world)); }
  // The drag is made in three steps; the count of "no_cursor" sounds below relies on that number.
  void DragTo(Vector2 world) { app.Drag(PlantControl::WorldToScreen(world), 0, 3); }
  void Release() { app.Release(); }

  // The children of the control that are shots or rocks.
  template <class Ammo = BaseAmmo>
  std::vector<Ammo*> Shots() const {
    // A shot marked for destruction can still hang under the control until the engine removes it,
    // so it is left out. Children without the asked component are skipped too, which lets the same
    // method list every shot or the rocks alone.
    std::vector<Ammo*> shots;
    for (engine::Transform* child : plants->transform()->children()) {
      auto* shot = child->gameObject()->GetComponent<Ammo>();
      if (shot && !child->gameObject()->IsPendingDestroy()) shots.push_back(shot);
    }
    return shots;
  }

  test::TestApp app;
  GameLogic* logic = nullptr;
  PlantControl* plants = nullptr;
};

// ---- the drop ----

TEST_F(PlantControlTest, PlantsDropBottomSlotFirstHalfASecondEachAndPlayBeginsAsTheLastLands) {
  // NONE leaves the middle slot empty, so two plants drop. The battle is not run on to play,
  // because the test has to see the frames of the drop.
  Open("PLANTS\nPEAS NONE TOMATO\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0", false);
  ASSERT_EQ(plants->plant(1), nullptr);
  // Slot n stands on row 2 + 2n: slot 0 on row 2 and slot 2 on row 6.
  const float slot0 = PathClass::XYToCellCenter(0.5f, 2).y, slot2 = PathClass::XYToCellCenter(0.5f, 6).y;
  // -1 means "not seen yet"; each variable keeps the first frame in which its event shows.
  int landed2 = -1, landed0 = -1, play = -1;
  // The limit of 90 frames, one and a half seconds, ends the loop even if play never begins; play
  // then stays -1 and the comparison below fails.
  for (int frame = 1; frame <= 90 && play < 0; ++frame) {
    app.StepFrames(1);
    if (landed2 < 0 && std::fabs(At(2).y - slot2) < 1e-4f) landed2 = frame;
    if (landed0 < 0 && std::fabs(At(0).y - slot0) < 1e-4f) landed0 = frame;
    if (logic->phase() == GAME_PHASE::PLAY) play = frame;
  }
  // Half a second is 30 frames, and slot 0 starts once slot 2 has landed, which gives 30 and 60.
  // The empty slot takes no time of its own, or slot 0 would land near frame 90.
  EXPECT_NEAR(landed2, 30, 1);
  EXPECT_NEAR(landed0, 60, 1);
  EXPECT_EQ(play, landed0);
  EXPECT_EQ(plants->activePlant(), 0);
  EXPECT_EQ(app.log().Count("GAME_PHASE PLAY"), 1);
  const Vector3 arrow = plants->arrow->position();
  EXPECT_LT(arrow.x, At(0).x);
  EXPECT_NEAR(arrow.y, At(0).y - 0.25f * 0.8f * CONST::CHARACTER_SIZE_MULTIPLIER, 1e-3f);
}

TEST_F(PlantControlTest, DuringTheDropPressesAreOfferedToTapTargetsOnlyAndAReleaseLeavesItRunning) {
  Open(THREE_PLANTS, false);
  auto* target = engine::GameObject::Create("Target")->AddComponent<PressTarget>();
  // The target covers half a unit around the origin. The first press hits it, while the second,
  // two units to the right, is claimed by nobody and must change nothing.
  target->center = {0, 0};
  Press({0, 0});
  Release();
  EXPECT_EQ(target->presses, 1);
  Press({2, 0});
  Release();
  EXPECT_EQ(logic->phase(), GAME_PHASE::START_LEVEL);
  ASSERT_TRUE(test::StepUntilPlay(app, *logic));
  // An aim wrongly begun during the drop would show here as a phase other than IDLE.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Plant(slot).phase(), PHASE::IDLE) << slot;
}

TEST_F(PlantControlTest, ALevelTypeWithoutAUsableTemplateLeavesItsSlotEmpty) {
  // Two different causes are covered: ERROR in slot 2 is no usable type, while the tomato in slot
  // 1 is valid now and loses its clip below.
  Open("PLANTS\nPEAS TOMATO ERROR\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0");
  TemplateRegistry::instance()
      ->templates.plantTemplates[static_cast<std::size_t>(PLANT_TYPE::TOMATO)]
      ->anim->RemoveClip("at_start");
  // The plants standing now were made while the clip still existed. Only the restart builds the
  // slots again from the changed template.
  logic->PreStartLevel(false);
  ASSERT_TRUE(test::StepUntilPlay(app, *logic));
  EXPECT_NE(plants->plant(0), nullptr);
  EXPECT_EQ(plants->plant(1), nullptr);
  EXPECT_EQ(plants->plant(2), nullptr);
  EXPECT_TRUE(app.log().Contains("PlantControl: the plant template PlantTOMATO has no clip \"at_start\""));
}

TEST_F(PlantControlTest, APlantALevelGivesBecomesAvailableAtLevelZero) {
  Open();
  // The test sets neither value itself; opening a level that lists these plants has to be enough
  // to bring them to 0 or more.
  EXPECT_GE(Upgrade::GetValue(UPGRADE_ENTITY::PUMPKIN), 0);
  EXPECT_GE(Upgrade::GetValue(UPGRADE_ENTITY::TOMATO), 0);
}

// ---- presses ----

struct PressCase {
  const char* name;
  // Runs after the level has opened and before the press, so it can pause the game, end it or
  // select another plant.
  std::function<void(PlantControlTest&)> setup;
  // A function rather than a fixed point, because the plants' positions exist only once the level
  // is open. It is evaluated after setup.
  std::function<Vector2(const PlantControlTest&)> point;
  int selected;       // the active slot after the press
  PHASE phase;        // the active plant's phase after the press
  bool releaseFires;  // whether the release starts an attack, or the pumpkin's jump
};

class PressOutcome : public PlantControlTest, public ::testing::WithParamInterface<PressCase> {};

// The outcome is read in two stages. Selection and phase are checked straight after the press,
// before time passes; whether the release fired is checked after a second and a half, when an
// attack has had time to count.
TEST_P(PressOutcome, IsFixedAtThePressAndOnlyAnAimingReleaseFires) {
  Open();
  const PressCase& c = GetParam();
  c.setup(*this);
  Press(c.point(*this));
  // Read after the press, because the press itself may select another plant.
  const int active = plants->activePlant();
  EXPECT_EQ(active, c.selected);
  EXPECT_EQ(Plant(active).phase(), c.phase);
  // Taken before the release, so that only an attack begun by the release makes the number grow.
  const int wave = Plant(active).wave();
  Release();
  app.StepSeconds(1.5f);
  // The pumpkin jumps instead of shooting waves, so leaving IDLE is its sign of having fired. That
  // works because its case expects IDLE at the press.
  const bool fired = Plant(active).type() == PLANT_TYPE::PUMPKIN ? Plant(active).phase() != PHASE::IDLE
                                                                 : Plant(active).wave() > wave;
  EXPECT_EQ(fired, c.releaseFires);
}

// clang-format off
const PressCase PRESS_CASES[] = {
    {"TapTarget",
     [](PlantControlTest& t) { engine::GameObject::Create("Target")->AddComponent<PressTarget>()->center = t.Ahead(0); },
     [](const PlantControlTest& t) { return t.Ahead(0); }, 0, PHASE::IDLE, false},
    {"Plant", [](PlantControlTest&) {}, [](const PlantControlTest& t) { return t.At(1); }, 1, PHASE::IDLE, false},
    {"JustRightOfTheActivePlant", [](PlantControlTest&) {},
     [](const PlantControlTest& t) { return t.Ahead(0, 0.8f, 0.8f); }, 0, PHASE::IDLE, false},
    {"FarRight", [](PlantControlTest&) {}, [](const PlantControlTest& t) { return t.Ahead(0); }, 0, PHASE::AIM_START, true},
    {"JustRightOfThePumpkin", [](PlantControlTest& t) { t.app.PressKey(engine::KeyCode::ALPHA3); },
     [](const PlantControlTest& t) { return t.Ahead(2, 0.8f, 0.8f); }, 2, PHASE::IDLE, true},
    {"Paused", [](PlantControlTest&) { GameLogic::Pause(); }, [](const PlantControlTest& t) { return t.Ahead(0); }, 0,
     PHASE::IDLE, false},
    {"Ended", [](PlantControlTest&) { GameLogic::GameOver(true); }, [](const PlantControlTest& t) { return t.Ahead(0); }, 0,
     PHASE::VICTORY, false},
};
// clang-format on

std::string PressName(const ::testing::TestParamInfo<PressCase>& param) {
  // The name becomes part of the test's name, so gtest needs it to be unique and made of letters,
  // digits and underscores only.
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Presses, PressOutcome, ::testing::ValuesIn(PRESS_CASES), PressName);

TEST_F(PlantControlTest, ASelectingPressNeverAimsEvenWhenTheFingerMovesFarAway) {
  Open();
  Press(At(1));
  // Six radii is farther than the four at which a fresh press would aim, so only the fact that
  // this press selected a plant keeps it from aiming.
  DragTo(Ahead(1, 6));
  Release();
  app.StepSeconds(1);
  EXPECT_EQ(plants->activePlant(), 1);
  EXPECT_EQ(Plant(1).phase(), PHASE::IDLE);
  EXPECT_EQ(Plant(1).wave(), 0);
}

TEST_F(PlantControlTest, DraggingMovesTheAimAndTheReleaseFiresWhereTheFingerLeft) {
  Open();
  Press(Ahead(0));
  DragTo(Ahead(0, 5, 3));
  const Vector2 aim = Plant(0).aimPosition();
  // The finger's point went to screen coordinates and back, so a small tolerance is allowed.
  EXPECT_NEAR(aim.x, Ahead(0, 5, 3).x, 0.02f);
  EXPECT_NEAR(aim.y, Ahead(0, 5, 3).y, 0.02f);
  // While a press aims, the active plant cannot be changed. The release lifts this at once, before
  // the shot has been counted.
  EXPECT_FALSE(plants->canChange());
  Release();
  EXPECT_TRUE(plants->canChange());
  app.StepSeconds(1);
  EXPECT_EQ(Plant(0).wave(), 1);
}

TEST_F(PlantControlTest, ATapTargetsPressAimsNothingWhileTheFingerDrags) {
  Open();
  auto* target = engine::GameObject::Create("Target")->AddComponent<PressTarget>();
  // The target lies exactly where a press would otherwise make the sunflower aim, so IDLE after
  // the drag shows that the target keeps the whole gesture.
  target->center = Ahead(0);
  Press(Ahead(0));
  DragTo(Ahead(0, 6, 2));
  EXPECT_EQ(Plant(0).phase(), PHASE::IDLE);
  Release();
  // The drag steps do not offer the press to the target again.
  EXPECT_EQ(target->presses, 1);
}

TEST_F(PlantControlTest, ADragWhileTheActivePlantReloadsShowsTheMarkerWhichFadesAfterTheRelease) {
  Open();
  // Uses up the sunflower's ammunition, one shot per press. The wait of 1.2 seconds lets each
  // attack finish before the next press; without it a press could fall into a running attack and
  // leave ammunition over.
  for (int attack = 0; attack < CONST::SUNFLOWER_AMMO_COUNT; ++attack) {
    Press(Ahead(0));
    Release();
    app.StepSeconds(1.2f);
  }
  // The phases are compared by their order in the enum: RELOAD_START and those after it count as
  // reloading.
  ASSERT_GE(Plant(0).phase(), PHASE::RELOAD_START);
  const int sounds = app.audio().Count("no_cursor");
  Press(Ahead(0));
  DragTo(Ahead(0, 5, 1));
  ASSERT_TRUE(plants->noCursor->activeSelf());
  EXPECT_GE(app.audio().Count("no_cursor"), sounds + 3);  // once per drag step
  EXPECT_GT(plants->noCursorTime(), 1);
  Release();
  // The marker is still shown 0.25 seconds after the release and gone after 0.55, so its fade must
  // end between the two.
  app.StepSeconds(0.25f);
  EXPECT_TRUE(plants->noCursor->activeSelf());
  app.StepSeconds(0.3f);
  EXPECT_FALSE(plants->noCursor->activeSelf());
}

// ---- keys ----

TEST_F(PlantControlTest, TheKeysOneToThreeSelectAPlantAndTheArrowGlidesToIt) {
  Open();
  const Vector3 from = plants->arrow->position();
  app.PressKey(engine::KeyCode::ALPHA2);
  EXPECT_EQ(plants->activePlant(), 1);
  // The extra 0.05 seconds are three frames beyond the glide's length, so the arrow has surely
  // arrived.
  app.StepSeconds(CONST::CHANGE_PLANT_ARROW_TIME + 0.05f);
  const Vector3 to = plants->arrow->position();
  EXPECT_NEAR(to.x, from.x, 1e-4f);
  // The arrow keeps the same offset to each plant, so it moves by the distance between the two
  // plants.
  EXPECT_NEAR(to.y - from.y, At(1).y - At(0).y, 1e-3f);
  // While a press aims, the keys change nothing.
  Press(Ahead(1));
  app.PressKey(engine::KeyCode::ALPHA3);
  EXPECT_EQ(plants->activePlant(), 1);
  Release();
  app.PressKey(engine::KeyCode::ALPHA1);
  EXPECT_EQ(plants->activePlant(), 0);
}

// ---- the earthquake ----

// The smallest reading whose squared deviation from the smoothed one, as the control computes it,
// reaches target.
Vector3 Jolt(const PlantControl& control, float target) {
  // Everything is measured from the smoothed value the control holds now, so the result is good
  // only for its next reading.
  const Vector3 rest = control.lowPassValue;
  // With filter factor f the deviation is (x * (1 - f)) squared, hence the estimate sqrt(target) /
  // (1 - f): for f = 0.5 and target 2 it is about 2.83. Rounding can put it a step to either side,
  // so the first loop walks down to below the target and the second climbs to the first float that
  // reaches it. The target must be above 0, or the first loop would never end.
  const auto deviation = [&](float x) {
    const Vector3 reading = rest + Vector3{x, 0, 0};
    const Vector3 smoothed = rest + (reading - rest) * control.lowPassFilterFactor;
    return (reading - smoothed).SqrMagnitude();
  };
  // The smallest reading that reaches the target.
  float x = std::sqrt(target) / (1 - control.lowPassFilterFactor);
  while (deviation(x) >= target) x = std::nextafter(x, 0.0f);
  while (deviation(x) < target) x = std::nextafter(x, 10.0f);
  return rest + Vector3{x, 0, 0};
}

TEST_F(PlantControlTest, AShakeStartsTheArmedEarthquakeFromASquaredJoltOfTwo) {
  Open();
  // The weaker jolt comes first, since it must leave nothing running. After the stronger one an
  // earthquake is under way and would spoil another round.
  for (const auto& [jolt, starts] : {std::pair{1.99f, false}, std::pair{2.0f, true}}) {
    SCOPED_TRACE(jolt);
    Bonuses::canShake = true;
    engine::Input::InjectAcceleration(Jolt(*plants, jolt));
    app.StepFrames(1);
    // The count is -1 while no earthquake runs and 0 or more during one.
    EXPECT_EQ(plants->earthquakeCount() >= 0, starts);
    EXPECT_EQ(Bonuses::canShake, !starts);
    // A reading equal to the smoothed value has no deviation, so the next round starts from rest.
    engine::Input::InjectAcceleration(plants->lowPassValue);
    app.StepFrames(1);
  }
}

TEST_F(PlantControlTest, TheEarthquakeRainsSixRocksFifthOfASecondApartOncePerArmedBonus) {
  Open();
  GameLogic::Earthquake();  // not armed
  app.StepFrames(1);
  EXPECT_TRUE(Shots<RockAmmo>().empty());
  Bonuses::canShake = true;
  app.PressKey(engine::KeyCode::ALPHA4);
  EXPECT_EQ(app.audio().Count("earthquake"), 1);
  // Armed again on purpose: the call that follows is then refused only because an earthquake runs,
  // and the bonus must not be spent by it.
  Bonuses::canShake = true;
  GameLogic::Earthquake();  // ignored while one runs
  EXPECT_TRUE(Bonuses::canShake);
  // The frame each new rock appears in; rocks also leave the board meanwhile.
  std::set<std::uint64_t> seen;
  // Rocks are told apart by instance id, not by address, because a new rock could be given the
  // address of one that has left. Those already falling are entered first, so that the loop
  // records later ones only.
  for (RockAmmo* rock : Shots<RockAmmo>()) seen.insert(rock->GetInstanceID());
  std::vector<int> frames;
  // Five more rocks at 12 frames each need about 60 frames; 90 leave room to notice one too many.
  for (int frame = 0; frame < 90; ++frame) {
    app.StepFrames(1);
    for (RockAmmo* rock : Shots<RockAmmo>()) {
      if (seen.insert(rock->GetInstanceID()).second) frames.push_back(frame);
    }
  }
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(CONST::EARTHQUAKE_COUNT - 1));  // one fell before
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 12, 1) << i;
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(CONST::EARTHQUAKE_COUNT));
  for (RockAmmo* rock : Shots<RockAmmo>()) {
    // The start position is turned back into a column, which must lie from 3 to 10; the small
    // margins absorb rounding.
    const float column = PathClass::CellCenterXToX(rock->startPosition().x);
    EXPECT_GE(column, 3 - 1e-3f);
    EXPECT_LE(column, 10 + 1e-3f);
    EXPECT_LT(rock->startVelocity().y, 0);
  }
  EXPECT_EQ(plants->earthquakeCount(), -1);
}

// ---- the stomp ----

TEST_F(PlantControlTest, AStompFiresTheAimingPlantBlocksAimingWhileStonesFallThenReloadsEveryPlant) {
  Open();
  Press(Ahead(0));
  // Gives the aim time to pass from AIM_START into its loop, the state the stomp is to interrupt.
  app.StepSeconds(0.3f);
  ASSERT_EQ(Plant(0).phase(), PHASE::AIM_LOOP);
  GameLogic::Quake();
  // The stomp fires in the same call, while the finger is still down.
  EXPECT_EQ(Plant(0).phase(), PHASE::ATTACK);
  EXPECT_TRUE(plants->quaking());
  for (const auto& stone : plants->stones) EXPECT_TRUE(stone->gameObject()->activeSelf());
  Release();
  Press(Ahead(1));
  EXPECT_EQ(Plant(1).phase(), PHASE::IDLE);  // no aim while the stones fall
  Release();
  app.StepSeconds(0.5f);
  EXPECT_FALSE(plants->quaking());
  // Slot 0 was aiming and slot 1 idle when the stomp came, and both must now be reloading. The
  // pumpkin in slot 2 is not checked.
  for (int slot = 0; slot < 2; ++slot) EXPECT_GE(Plant(slot).phase(), PHASE::RELOAD_START) << slot;
  for (const auto& stone : plants->stones) EXPECT_FALSE(stone->gameObject()->activeSelf());
}

// ---- a win ----

struct WinCase {
  int upper, lower;  // bed points left
  std::vector<std::string> atOnce, aSecondLater;
};

class WinPayment : public PlantControlTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinPayment, ShowsEachBedsCoinsOverItAndSendsThePlantsToTheirVictory) {
  Open();
  constexpr int PRICE = 7;
  const WinCase& c = GetParam();
  // Each call takes one point from a bed that starts with 3, so an upper of 2 needs one call. Bed
  // 0 is the upper one and bed 1 the lower.
  for (int i = 3; i > c.upper; --i) Fertilizer::MakeDamage(0);
  for (int i = 3; i > c.lower; --i) Fertilizer::MakeDamage(1);
  const auto texts = [] {
    std::vector<std::string> shown;
    for (PointText* text : engine::FindObjectsOfType<PointText>()) shown.push_back(text->text->text);
    return shown;
  };
  plants->Victory(PRICE);
  // The comparison also fixes the order of the texts, so the first bed's must be found before the
  // second's.
  EXPECT_EQ(texts(), c.atOnce);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Plant(slot).phase(), PHASE::VICTORY);
  // Just past the one-second delay of the second text, and well before the first disappears.
  app.StepSeconds(1.05f);
  std::vector<std::string> all = c.atOnce;
  all.insert(all.end(), c.aSecondLater.begin(), c.aSecondLater.end());
  EXPECT_EQ(texts(), all);
}

// A bed pays its points times the price of 7: 3 points show "21" at once, and the empty lower bed
// shows nothing. With 2 and 1 left, "14" comes at once and "7" a second later.
INSTANTIATE_TEST_SUITE_P(Beds, WinPayment,
                         ::testing::Values(WinCase{3, 0, {"21"}, {}}, WinCase{2, 1, {"14"}, {"7"}}));

// ---- gadgets, upgrades and the restart ----

TEST_F(PlantControlTest, AGadgetReachesThePlantOfItsSlotAndAnEmptySlotTakesNone) {
  Open("PLANTS\nPEAS NONE TOMATO\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0");
  GameLogic::TakeGadget(2);
  EXPECT_EQ(Plant(2).GetGadgetLevel(), 1);
  // Slot 1 is empty and slot 7 does not exist; both calls must pass without giving the gadget to
  // another plant.
  GameLogic::TakeGadget(1);
  GameLogic::TakeGadget(7);
  EXPECT_EQ(Plant(0).GetGadgetLevel(), 0);
}

TEST_F(PlantControlTest, TheTrialUpgradeAndTheLevelsEndReachThePlants) {
  Open();
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 0);
  GameLogic::AfterUpgrade();
  EXPECT_EQ(Plant(0).upgradeValue(), 0);
  // The trial does not change the stored level, which stays 0, yet the plant works at 2 until the
  // game ends.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::SUNFLOWER;
  GameLogic::AfterUpgrade();
  EXPECT_EQ(Plant(0).upgradeValue(), 2);
  GameLogic::GameOver(true);
  EXPECT_EQ(Plant(0).upgradeValue(), 0);
}

TEST_F(PlantControlTest, ARestartIsNeverTouchedByTheRunItEnds) {
  Open("PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\n5 6 5\nENEMY_APPEARANCE\nINFANTRY 0 0 False 6\nWAVE 1000");
  // The restart comes in the frame before the walker's blow would land.
  const auto blowDue = [] {
    // True when the wind-up would be over within one more step. With a wind-up of 0.5 seconds and
    // steps of 1/60, that is from a phase time of about 0.483.
    for (const JumpEnemy* walker : JumpEnemy::all()) {
      const float wind = walker->animLength[static_cast<std::size_t>(JUMP_ENEMY_ANIM::ATTACK_START)];
      if (walker->phase() == JUMP_ENEMY_PHASE::ATTACK_START &&
          walker->phaseTime() + test::TestApp::STEP >= wind)
        return true;
    }
    return false;
  };
  // Stops after 7200 frames, two minutes of play; the assertion after it tells a blow that is due
  // from a search that ran out.
  for (int frame = 0; frame < 60 * 120 && !blowDue(); ++frame) app.StepFrames(1);
  ASSERT_TRUE(blowDue());
  // Both beds are still full, so any loss found later can only come from a blow after the restart.
  ASSERT_EQ(Fertilizer::GetCount(), 6);
  logic->PreStartLevel(false);
  // Long enough for a blow carried over from the ended run to land and show in the counts.
  app.StepSeconds(2);
  EXPECT_EQ(logic->levelPoints(), CONST::START_VALUE);
  EXPECT_EQ(Fertilizer::GetDeathFertilizerCount(), 0);
  EXPECT_EQ(Fertilizer::GetCount(), 6);
}

// ---- the airstrike ----

TEST_F(PlantControlTest, TheAirstrikeDropsNineBombsLeftToRightHalfASecondApart) {
  Open();
  // The bomb is an inactive object to copy from. It carries a plain BaseAmmo, since the counts
  // below need bombs that stay among the control's children.
  engine::GameObject* bomb = engine::GameObject::Create("Bomb");
  bomb->SetActive(false);
  plants->bombAmmo = bomb->AddComponent<BaseAmmo>();
  ASSERT_TRUE(GameLogic::CanAnnihilation());
  GameLogic::Annihilation();
  EXPECT_FALSE(GameLogic::CanAnnihilation());
  app.StepFrames(1);
  ASSERT_EQ(Shots().size(), 1u);
  GameLogic::Annihilation();  // ignored while one runs
  // The ninth bomb falls 8 * 0.5 = 4 seconds after the first, so 4.25 is just past it. Had the
  // second call started a strike of its own, more than nine would be found.
  app.StepSeconds(4.25f);
  const std::vector<BaseAmmo*> bombs = Shots();
  ASSERT_EQ(bombs.size(), 9u);
  for (std::size_t i = 0; i < bombs.size(); ++i) {
    const Vector3 at = bombs[i]->startPosition();
    // The bombs fall in columns 2 to 10, and all start on row -1, above the board.
    EXPECT_NEAR(at.x, PathClass::XToCellCenterX(2.0f + static_cast<float>(i)), 1e-4f) << i;
    EXPECT_NEAR(at.y, PathClass::YToCellCenterY(-1), 1e-4f) << i;
  }
  EXPECT_TRUE(GameLogic::CanAnnihilation());
}

TEST_F(PlantControlTest, TheAirstrikeWaitsWhileTheGameIsPaused) {
  Open();
  engine::GameObject* bomb = engine::GameObject::Create("Bomb");
  bomb->SetActive(false);
  plants->bombAmmo = bomb->AddComponent<BaseAmmo>();
  GameLogic::Annihilation();
  app.StepFrames(1);
  GameLogic::Pause();
  // Without the pause these two seconds would bring about four more bombs.
  app.StepSeconds(2);
  EXPECT_EQ(Shots().size(), 1u);
}

}  // namespace
}  // namespace rootmire
