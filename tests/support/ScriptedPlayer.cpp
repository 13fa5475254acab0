#include "support/ScriptedPlayer.h"

#include <cmath>
#include <set>
#include <vector>

#include "battle/EnemyClass.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/Gemtrix.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "battle/PowerupButton.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "plants/BasePlant.h"
#include "support/TestApp.h"
#include "ui/HintMenu.h"
#include "ui/TempUpgradeMenu.h"

namespace rootmire::test {

namespace {

using engine::Vector2;
using engine::Vector3;

// A little inside the plants' own aim rule, so that rounding never refuses a press.
constexpr float AIM_RIGHT = 1.3f;     // R right of the plant
constexpr float AIM_DISTANCE = 2.1f;  // R from the point one R above it
constexpr float PACE_SMOOTHING = 0.2f;
constexpr int LEAD_ROUNDS = 3;
constexpr float PUMPKIN_LEAD = 1.0f;
constexpr float SLOW_WALK = 0.8f;  // R a second: slower ones count as this fast
constexpr float FIRST_JUMP_COLUMN = 2, LAST_JUMP_COLUMN = 11;
// How close to a shot's line or landing a carrot may be: off a straight line by a little less
// than two radii (the peas fan out), up to a little past the aim point, where a missed shot goes
// on; from a lobbed shot's landing by R.
constexpr float FRIEND_LINE_CLEARANCE = 1.8f;
constexpr float FRIEND_OVERSHOOT = 1.3f;
constexpr float FRIEND_LANDING_CLEARANCE = 1.2f;

Vector2 Flat(Vector3 v) {
  return {v.x, v.y};
}

// The straight kinds' shot speed; 0 for the lobbing kinds and the pumpkin.
float LineSpeed(PLANT_TYPE type) {
  switch (type) {
    case PLANT_TYPE::PEAS:
      return CONST::PEAS_AMMO_MAX_SPEED;
    case PLANT_TYPE::SUNFLOWER_AG:
      return CONST::SUNFLOWER_AMMO_MAX_SPEED;
    case PLANT_TYPE::CUCUMBER:
      return CONST::CUCUMBER_AMMO_MAX_SPEED;
    case PLANT_TYPE::CORN:
      return CONST::CORN_AMMO_MAX_SPEED;
    default:
      return 0;
  }
}

// The carrots walk the board on the player's side: they are never a target.
bool IsFriend(const BaseEnemy& enemy) {
  const std::string_view kind = enemy.GetType();
  return kind == EnemyClass::CARROT || kind == EnemyClass::CARROT_BOX || kind == EnemyClass::CARROT_BOMB_NEW;
}

bool Lobs(PLANT_TYPE type) {
  return type == PLANT_TYPE::TOMATO || type == PLANT_TYPE::PEPPER;
}

bool Shown(const BaseMenu* menu) {
  return menu && menu->gameObject()->activeSelf();
}

// Closes what holds the battle for the player: a tutorial picture or the trial notice by their
// close buttons, the power-up tutorial by using the power-up it shows.
void CloseTutorial(GameMenu& display) {
  if (Shown(display.hintMenu.get())) {
    display.hintMenu->ClickBackButton();
    return;
  }
  if (Shown(display.tempUpgradeMenu.get())) {
    display.tempUpgradeMenu->ClickBackButton();
    return;
  }
  for (int i = 0; i < GameMenu::POWERUP_COUNT; ++i) {
    const PowerupButton* button = display.powerupButton[static_cast<std::size_t>(i)].get();
    if (button && button->hint && button->hint->activeSelf()) {
      display.UsePowerup(i);
      return;
    }
  }
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(TestApp& app) : _app(app) {}

bool ScriptedPlayer::PlayToEnd(float seconds) {
  const int frames = static_cast<int>(seconds / TestApp::STEP);
  for (int frame = 0; frame < frames && !GameLogic::isEnd(); ++frame) Step();
  return GameLogic::isEnd() && !GameLogic::isLose();
}

void ScriptedPlayer::Step() {
  TrackPaces();
  GameLogic* logic = GameLogic::instance();
  PlantControl* control = logic ? logic->plants.get() : nullptr;
  if (_stage == STAGE::SELECTED || _stage == STAGE::PRESSED) {
    // Lifting the finger: after a selecting press it fires nothing, after an aiming one it fires.
    Release();
    return;
  }
  if (logic && logic->gameMenu && GameLogic::isPause()) CloseTutorial(*logic->gameMenu);
  if (!control || GameLogic::isPause() || GameLogic::isEnd()) {
    _app.StepFrames(1);
    return;
  }
  Choose(*control);
}

void ScriptedPlayer::Choose(PlantControl& control) {
  const BaseEnemy* threat = Threat();
  if (!threat) {
    _app.StepFrames(1);
    return;
  }
  // The active plant first, so that no tap is wasted on selecting.
  std::vector<int> order{control.activePlant()};
  for (int slot = 0; slot < PlantControl::SLOT_COUNT; ++slot)
    if (slot != control.activePlant()) order.push_back(slot);
  for (int slot : order) {
    const BasePlant* plant = control.plant(slot);
    if (!plant || plant->phase() != PLANT_PHASE::IDLE) continue;
    const Vector2 aim = AimPoint(*plant, *threat);
    if (!Aimable(*plant, aim) || FriendInTheWay(*plant, aim)) continue;
    if (slot == control.activePlant()) {
      ++_turns;
      _stage = STAGE::PRESSED;
      Press(aim);
    } else {
      _stage = STAGE::SELECTED;
      Press(Flat(plant->transform()->position()));
    }
    return;
  }
  _app.StepFrames(1);
}

BaseEnemy* ScriptedPlayer::Threat() const {
  const float rightEdge = PathClass::XToCellCenterX(LAST_JUMP_COLUMN + 0.5f);
  const float beds = PathClass::XToCellCenterX(FIRST_JUMP_COLUMN);
  BaseEnemy* nearest = nullptr;
  float soonest = 0;
  for (BaseEnemy* enemy : BaseEnemy::all()) {
    if (!enemy->CanCollide() || enemy->health() <= 0 || IsFriend(*enemy)) continue;
    const float x = enemy->GetCollider().center().x;
    if (x > rightEdge) continue;
    // How soon it reaches the beds at its pace: a runner comes before a nearer walker.
    const auto pace = _pace.find(enemy->GetInstanceID());
    const float speed = std::fmax(pace == _pace.end() ? 0 : -pace->second.x, SLOW_WALK * CONST::CELL_RADIUS);
    const float arrival = std::fmax(x - beds, 0) / speed;
    if (!nearest || arrival < soonest) {
      nearest = enemy;
      soonest = arrival;
    }
  }
  return nearest;
}

Vector2 ScriptedPlayer::AimPoint(const BasePlant& plant, const BaseEnemy& enemy) const {
  const Vector2 at = enemy.GetCollider().center();
  const auto pace = _pace.find(enemy.GetInstanceID());
  const Vector2 velocity = pace == _pace.end() ? Vector2{} : pace->second;
  if (plant.type() == PLANT_TYPE::PUMPKIN) return at + velocity * PUMPKIN_LEAD;
  const Vector2 mouth = Flat(plant.mouth ? plant.mouth->position() : plant.transform()->position());
  const float g = -CONST::GRAVITY.y;
  Vector2 aim = at;
  for (int round = 0; round < LEAD_ROUNDS; ++round) {
    // The shot's time to the aim point: along its line, or over the arc that passes through it.
    const float dx = std::fmax(aim.x - mouth.x, 0.01f);
    const float flight = Lobs(plant.type()) ? std::sqrt(dx / (g * 0.8660254f))
                                            : (aim - mouth).Magnitude() / LineSpeed(plant.type());
    aim = at + velocity * flight;
  }
  return aim;
}

bool ScriptedPlayer::FriendInTheWay(const BasePlant& plant, Vector2 aim) {
  const float r = CONST::CELL_RADIUS;
  const Vector2 mouth = Flat(plant.mouth ? plant.mouth->position() : plant.transform()->position());
  const Gemtrix::Segment line(mouth, aim);
  for (BaseEnemy* enemy : BaseEnemy::all()) {
    if (!IsFriend(*enemy) || !enemy->CanCollide()) continue;
    const Vector2 at = enemy->GetCollider().center();
    if (LineSpeed(plant.type()) > 0) {
      const Vector2 distanceK = line.GetDistanceK(at);
      if (std::fabs(distanceK.x) < FRIEND_LINE_CLEARANCE * r && distanceK.y > 0 &&
          distanceK.y < FRIEND_OVERSHOOT)
        return true;
    } else if ((at - aim).Magnitude() < FRIEND_LANDING_CLEARANCE * r) {
      return true;  // a lobbed shot or the pumpkin lands among the friends
    }
  }
  return false;
}

bool ScriptedPlayer::Aimable(const BasePlant& plant, Vector2 point) {
  const float r = CONST::CELL_RADIUS;
  const Vector2 own = Flat(plant.transform()->position());
  if (plant.type() == PLANT_TYPE::PUMPKIN) {
    const float column = PathClass::CellCenterXToX(point.x);
    return column >= FIRST_JUMP_COLUMN && column <= LAST_JUMP_COLUMN;
  }
  const Vector2 head = own + Vector2{0, r};
  return point.x - own.x >= AIM_RIGHT * r &&
         (point - head).SqrMagnitude() >= AIM_DISTANCE * AIM_DISTANCE * r * r &&
         point.x <= PathClass::XToCellCenterX(LAST_JUMP_COLUMN + 0.5f);
}

void ScriptedPlayer::TrackPaces() {
  std::set<std::uint64_t> live;
  for (const BaseEnemy* enemy : BaseEnemy::all()) {
    const std::uint64_t id = enemy->GetInstanceID();
    live.insert(id);
    const Vector2 at = enemy->GetCollider().center();
    const auto last = _lastSeen.find(id);
    if (last != _lastSeen.end()) {
      const Vector2 step = (at - last->second) / TestApp::STEP;
      Vector2& pace = _pace[id];
      pace = pace * (1 - PACE_SMOOTHING) + step * PACE_SMOOTHING;
    }
    _lastSeen[id] = at;
  }
  std::erase_if(_lastSeen, [&](const auto& entry) { return !live.contains(entry.first); });
  std::erase_if(_pace, [&](const auto& entry) { return !live.contains(entry.first); });
}

void ScriptedPlayer::Press(Vector2 world) {
  _app.Press(PlantControl::WorldToScreen(world));
}

void ScriptedPlayer::Release() {
  _stage = STAGE::CHOOSE;
  _app.Release();
}

}  // namespace rootmire::test
