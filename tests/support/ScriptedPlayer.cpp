#include "support/ScriptedPlayer.h"

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "battle/AeroBase.h"
#include "battle/Bonus.h"
#include "battle/EnemyClass.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/Gemtrix.h"
#include "battle/InputElementBase.h"
#include "battle/PathClass.h"
#include "battle/PlantControl.h"
#include "battle/PowerupButton.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "enemies/walkers/Kamikaze.h"
#include "enemies/walkers/KamikazeWick.h"
#include "enemies/walkers/Pyrotechnist.h"
#include "enemies/walkers/PyrotechnistWick.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/EventTrigger.h"
#include "engine/uikit/ExecuteEvents.h"
#include "framework/BaseMenu.h"
#include "plants/BasePlant.h"
#include "plants/GoodPilotBase.h"
#include "plants/GoodPilotClick.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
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
// Seconds before the beds within which a shot comes before a tap that could wait no longer.
constexpr float IMMINENT_ARRIVAL = 2;
// A pickup is lost soon once it flashes (past half its life); a bonus box once it falls below
// this row, about a second and a half before it leaves the board.
constexpr float PICKUP_LOST_SOON = 0.51f * CONST::BONUS_VISIBLE_TIME;
constexpr float BOX_LOST_SOON_ROW = 6;
// How near an ally bomb's fall line an enemy must be, in R, where it will be when the bomb gets
// there; and how far beyond a blast's edge a carrot must stand to be safe from it.
constexpr float BOMB_REACH = 0.6f;
constexpr float FRIEND_BLAST_MARGIN = 0.5f;
// An ally bomb falls 0.2 g cell heights per second squared.
constexpr float BOMB_GRAVITY = 0.2f;

Vector2 Flat(Vector3 v) {
  return {v.x, v.y};
}

// The right edge of the plants' reach: what lies beyond it is still coming in.
float ReachEdge() {
  return PathClass::XToCellCenterX(LAST_JUMP_COLUMN + 0.5f);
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

// Every hittable enemy, friend or foe, that the circle meets.
bool AnyIn(const Gemtrix::Circle& circle, bool friends) {
  for (BaseEnemy* enemy : BaseEnemy::all()) {
    if (IsFriend(*enemy) != friends || !enemy->CanCollide() || enemy->health() <= 0) continue;
    if (enemy->IsCollision(circle).isExist()) return true;
  }
  return false;
}

// A blast at the point hurts whatever it meets: it is worth setting off when it meets a foe and
// no carrot, with a margin for the carrots.
bool BlastHitsFoesOnly(Vector2 at, float radius) {
  const float r = CONST::CELL_RADIUS;
  return AnyIn(Gemtrix::Circle(at, radius), false) &&
         !AnyIn(Gemtrix::Circle(at, radius + FRIEND_BLAST_MARGIN * r), true);
}

// Whether a press at the point reaches the board, as the interface's own hit test decides: the
// topmost hit there hands the press to the touch surface (the battle's one event trigger, which
// passes it to the plant control), not to a button of the display over the board or to anything
// off the screen.
bool ReachesBoard(Vector2 world) {
  engine::GameObject* top = UiHarness::TopAt(PlantControl::WorldToScreen(world));
  const engine::GameObject* taker =
      top ? engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerDownHandler>(top) : nullptr;
  return taker && taker->GetComponent<engine::ui::EventTrigger>();
}

using Tap = ScriptedPlayer::Tap;

// A pickup is worth its tap whatever it is; it is lost soon once it flashes.
Tap PickupTap(const Bonus& pickup) {
  const bool lostSoon = pickup.time() >= PICKUP_LOST_SOON;
  return {Flat(pickup.transform()->position()), lostSoon ? Tap::KIND::SUPPLY_LOST_SOON : Tap::KIND::SUPPLY};
}

Tap BoxTap(const Aerobox& box) {
  const Vector2 at = Flat(box.transform()->position());
  const bool lostSoon = at.y < PathClass::YToCellCenterY(BOX_LOST_SOON_ROW);
  return {at, lostSoon ? Tap::KIND::SUPPLY_LOST_SOON : Tap::KIND::SUPPLY};
}

std::optional<Tap> Strike(Vector2 at, float blastRadius) {
  if (!BlastHitsFoesOnly(at, blastRadius)) return std::nullopt;
  return Tap{at, Tap::KIND::STRIKE};
}

// A kamikaze's wick takes a tap once its flame has grown to full size (not while it still
// grows) and while the kamikaze walks or jumps.
std::optional<Tap> KamikazeTap(const KamikazeWick& wick) {
  const bool burning = wick.mr && wick.mr->enabled && wick.time() < -CONST::KAMIKAZE_WICK_TIME_SCALE;
  if (!burning || !wick.kamikaze || !wick.kamikaze->WickEnabled()) return std::nullopt;
  const Vector2 tip = Flat(wick.center ? wick.center->position() : wick.transform()->position());
  return Strike(tip, CONST::KAMIKAZE_WICK_DAMAGE_RADIUS * CONST::CELL_RADIUS);
}

std::optional<Tap> PyrotechnistTap(const PyrotechnistWick& wick) {
  const Vector2 at = Flat(wick.transform()->position());
  if (!wick.pyrotechnist || !wick.pyrotechnist->WickEnabled() || !wick.HitTest(at)) return std::nullopt;
  return Strike(at, CONST::PYROTECHNIST_ROCKET_DAMAGE_RADIUS * CONST::CELL_RADIUS);
}

// What a tap on the target would do, for the kinds that need no paces: the pickups, the
// parachuted boxes and bombs (a bomb only over foes), the lit wicks.
std::optional<Tap> TapOf(const InputElementBase& target) {
  if (const auto* pickup = dynamic_cast<const Bonus*>(&target)) return PickupTap(*pickup);
  if (const auto* box = dynamic_cast<const Aerobox*>(&target)) return BoxTap(*box);
  if (const auto* bomb = dynamic_cast<const Aerobomb*>(&target))
    return Strike(Flat(bomb->transform()->position()), Aerobomb::RADIUS * CONST::CELL_RADIUS);
  if (const auto* wick = dynamic_cast<const KamikazeWick*>(&target)) return KamikazeTap(*wick);
  if (const auto* wick = dynamic_cast<const PyrotechnistWick*>(&target)) return PyrotechnistTap(*wick);
  return std::nullopt;
}

// A plant in hand is put down once its load is spent: it reloads, or it is a pumpkin that has
// jumped.
bool HasShotsLeft(const BasePlant* plant) {
  if (!plant || plant->ammoCount() <= 0 || plant->phase() >= PLANT_PHASE::RELOAD_START) return false;
  return plant->type() != PLANT_TYPE::PUMPKIN || plant->phase() == PLANT_PHASE::IDLE;
}

bool Shown(const BaseMenu* menu) {
  return menu && menu->gameObject()->activeSelf();
}

// The tutorial picture the hint box shows, or -1.
int ShownPicture(const HintMenu& hints) {
  for (std::size_t i = 0; i < hints.hintList.size(); ++i) {
    if (hints.hintList[i] && hints.hintList[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(TestApp& app, const Skill& skill, std::uint32_t seed)
    : _app(app), _skill(skill), _random(seed) {}

bool ScriptedPlayer::PlayToEnd(float seconds) {
  const int frames = static_cast<int>(seconds / TestApp::STEP);
  for (int frame = 0; frame < frames && !GameLogic::isEnd(); ++frame) Step();
  return GameLogic::isEnd() && !GameLogic::isLose();
}

void ScriptedPlayer::Step() {
  _clock += TestApp::STEP;
  TrackPaces();
  GameLogic* logic = GameLogic::instance();
  PlantControl* control = logic ? logic->plants.get() : nullptr;
  if (_stage != STAGE::CHOOSE) {
    // Lifting the finger: after a selecting press or a tap it fires nothing, after an aiming one
    // it fires.
    Release();
    return;
  }
  if (GameLogic::isPause()) CloseTutorial();
  // The continue offer after a loss it lets run out: a medal is no part of a battle's play.
  const bool offer = Shown(BaseMenu::activePopupMenu());
  if (!control || offer || GameLogic::isPause() || GameLogic::isEnd() || _clock < _nextTurn) {
    _app.StepFrames(1);
    return;
  }
  Choose(*control);
}

// Closes what holds the battle for the player: a tutorial picture or the trial notice by their
// close buttons, the power-up tutorial by using the power-up it shows.
void ScriptedPlayer::CloseTutorial() {
  GameLogic* logic = GameLogic::instance();
  GameMenu* display = logic ? logic->gameMenu.get() : nullptr;
  if (!display) return;
  if (Shown(display->hintMenu.get())) {
    _pictures.push_back(ShownPicture(*display->hintMenu));
    display->hintMenu->ClickBackButton();
    return;
  }
  if (Shown(display->tempUpgradeMenu.get())) {
    display->tempUpgradeMenu->ClickBackButton();
    return;
  }
  for (int i = 0; i < GameMenu::POWERUP_COUNT; ++i) {
    const PowerupButton* button = display->powerupButton[static_cast<std::size_t>(i)].get();
    if (button && button->hint && button->hint->activeSelf()) {
      _powerupTutorials.push_back(i);
      display->UsePowerup(i);
      return;
    }
  }
}

void ScriptedPlayer::Choose(PlantControl& control) {
  const std::optional<Tap> tap = _skill.taps ? NextTap() : std::nullopt;
  if (tap && tap->kind == Tap::KIND::STRIKE) {
    TapAt(tap->point);
    return;
  }
  const Threat threat = FindThreat();
  // A pickup or box about to go is taken first unless an enemy is nearly at the beds: the beds
  // are never lost for a bonus.
  const bool tapFirst =
      tap && tap->kind == Tap::KIND::SUPPLY_LOST_SOON && (!threat.enemy || threat.arrival > IMMINENT_ARRIVAL);
  if (!tapFirst && threat.enemy && Shoot(control, *threat.enemy)) return;
  if (tap) {
    TapAt(tap->point);
    return;
  }
  _app.StepFrames(1);
}

std::vector<int> ScriptedPlayer::PlantsInHand(const PlantControl& control) const {
  // The active plant first, so that no tap is wasted on selecting.
  const int active = control.activePlant();
  std::vector<int> order{active};
  if (!_skill.anyPlant && HasShotsLeft(control.plant(active))) return order;
  for (int slot = 0; slot < PlantControl::SLOT_COUNT; ++slot)
    if (slot != active) order.push_back(slot);
  return order;
}

bool ScriptedPlayer::Shoot(PlantControl& control, const BaseEnemy& enemy) {
  for (int slot : PlantsInHand(control)) {
    const BasePlant* plant = control.plant(slot);
    if (!plant || plant->phase() != PLANT_PHASE::IDLE) continue;
    const Vector2 aim = Miss(AimPoint(*plant, enemy));
    if (!Aimable(*plant, aim) || FriendInTheWay(*plant, aim)) continue;
    if (slot == control.activePlant()) {
      ++_turns;
      _stage = STAGE::PRESSED;
      _nextTurn = _clock + _skill.pause;
      Press(aim);
    } else {
      _stage = STAGE::SELECTED;
      Press(Flat(plant->transform()->position()));
    }
    return true;
  }
  return false;
}

ScriptedPlayer::Threat ScriptedPlayer::FindThreat() const {
  const float rightEdge = ReachEdge();
  const float beds = PathClass::XToCellCenterX(FIRST_JUMP_COLUMN);
  Threat nearest;
  for (BaseEnemy* enemy : BaseEnemy::all()) {
    if (!enemy->CanCollide() || enemy->health() <= 0 || IsFriend(*enemy) || !Noticed(*enemy)) continue;
    const float x = enemy->GetCollider().center().x;
    if (x > rightEdge) continue;
    // How soon it reaches the beds at its pace: a runner comes before a nearer walker.
    const auto pace = _pace.find(enemy->GetInstanceID());
    const float speed = std::fmax(pace == _pace.end() ? 0 : -pace->second.x, SLOW_WALK * CONST::CELL_RADIUS);
    const float arrival = std::fmax(x - beds, 0) / speed;
    if (!nearest.enemy || arrival < nearest.arrival) nearest = {enemy, arrival};
  }
  return nearest;
}

std::optional<ScriptedPlayer::Tap> ScriptedPlayer::NextTap() const {
  std::optional<Tap> best;
  for (InputElementBase* target : InputElementBase::all()) {
    if (target->IsPendingDestroy() || !target->CanProcess()) continue;
    const auto* plane = dynamic_cast<const GoodPilotClick*>(target);
    std::optional<Tap> tap = plane ? PlaneTap(*plane) : TapOf(*target);
    if (tap && !ReachesBoard(tap->point)) tap.reset();
    if (tap && (!best || tap->kind < best->kind)) best = tap;
    if (best && best->kind == Tap::KIND::STRIKE) break;
  }
  return best;
}

std::optional<ScriptedPlayer::Tap> ScriptedPlayer::PlaneTap(const GoodPilotClick& target) const {
  if (!target.owner || GameLogic::isEnd()) return std::nullopt;
  const float r = CONST::CELL_RADIUS;
  const GoodPilotBase& plane = *target.owner;
  const Vector2 at = plane.GetCollider().center();
  // The bomb leaves half a cell ahead of the plane and falls straight down.
  const Vector2 drop =
      Flat(plane.transform()->position()) - Vector2{0.5f * CONST::CELL_SIZE.x * plane.side(), 0};
  const float splash = CONST::SKARVOLD_AMMO_DAMAGE_RADIUS * r;
  const float fallRate = BOMB_GRAVITY * -CONST::GRAVITY.y * CONST::CELL_SIZE.y;
  if (!target.HitTest(at)) return std::nullopt;
  for (BaseEnemy* enemy : BaseEnemy::all()) {
    if (IsFriend(*enemy) || !enemy->CanCollide() || enemy->health() <= 0) continue;
    const Vector2 now = enemy->GetCollider().center();
    if (now.y >= drop.y) continue;
    // Where it will be when the bomb has fallen to its height.
    const auto pace = _pace.find(enemy->GetInstanceID());
    const Vector2 velocity = pace == _pace.end() ? Vector2{} : pace->second;
    const Vector2 then = now + velocity * std::sqrt((drop.y - now.y) / fallRate);
    if (std::fabs(then.x - drop.x) > BOMB_REACH * r) continue;
    if (AnyIn(Gemtrix::Circle(then, splash + FRIEND_BLAST_MARGIN * r), true)) return std::nullopt;
    return Tap{at, Tap::KIND::STRIKE};
  }
  return std::nullopt;
}

Vector2 ScriptedPlayer::AimPoint(const BasePlant& plant, const BaseEnemy& enemy) const {
  const Vector2 at = enemy.GetCollider().center();
  const auto pace = _pace.find(enemy.GetInstanceID());
  const Vector2 velocity = pace == _pace.end() || !_skill.leads ? Vector2{} : pace->second;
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

Vector2 ScriptedPlayer::Miss(Vector2 point) {
  if (_skill.aimSpread <= 0) return point;
  // Uniform over the disc: the distance goes as the root of a uniform draw.
  std::uniform_real_distribution<float> unit(0, 1);
  const float distance = _skill.aimSpread * CONST::CELL_RADIUS * std::sqrt(unit(_random));
  const float angle = 2 * std::numbers::pi_v<float> * unit(_random);
  return point + Vector2{distance * std::cos(angle), distance * std::sin(angle)};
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
         (point - head).SqrMagnitude() >= AIM_DISTANCE * AIM_DISTANCE * r * r && point.x <= ReachEdge();
}

bool ScriptedPlayer::Noticed(const BaseEnemy& enemy) const {
  const auto since = _inReachSince.find(enemy.GetInstanceID());
  return since != _inReachSince.end() && _clock - since->second >= _skill.reaction;
}

void ScriptedPlayer::TrackPaces() {
  const float rightEdge = ReachEdge();
  std::set<std::uint64_t> live;
  for (BaseEnemy* enemy : BaseEnemy::all()) {
    const std::uint64_t id = enemy->GetInstanceID();
    live.insert(id);
    const Vector2 at = enemy->GetCollider().center();
    if (enemy->CanCollide() && at.x <= rightEdge) _inReachSince.try_emplace(id, _clock);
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
  std::erase_if(_inReachSince, [&](const auto& entry) { return !live.contains(entry.first); });
}

void ScriptedPlayer::Press(Vector2 world) {
  _app.Press(PlantControl::WorldToScreen(world));
}

void ScriptedPlayer::TapAt(Vector2 world) {
  ++_taps;
  _stage = STAGE::TAPPED;
  Press(world);
}

void ScriptedPlayer::Release() {
  _stage = STAGE::CHOOSE;
  _app.Release();
}

}  // namespace rootmire::test
