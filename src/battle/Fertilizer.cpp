/*
 * Runs the pair of beds as targets with hit points: strikes lower them, restores raise them step
 * by step, and the level is reported lost when neither has anything left. Each bed keeps its real
 * points apart from a restore target, and GetHealth answers the larger, so promised points count
 * before they arrive. Awake joins a bed to the shared list that the static methods work on, so
 * they find no beds before that. Restores are only promised at once; Update runs their clock and
 * FinishRestoreStep adds the points one at a time.
 */
#include "battle/Fertilizer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int FULL = CONST::FERTILIZER_HEALTH;
// Beds start with two points in the introductory level and on the first-aid level until it is won.
constexpr int REDUCED_START_HEALTH = 2;

// Where the plant control puts the beds: in front of the plants, a little left of and below the
// cells they are struck at.
constexpr Vector2 BED_PLACE{Fertilizer::BED_COLUMN - 0.1f, 0.3f};
// Works out as column 1.9 and rows 4.3 and 6.3. CreatePair makes the beds in this order and a
// bed's index is its place in creation order, so swapping the entries would swap the beds that
// enemies aim at.
constexpr std::array<Vector2, CONST::BED_COUNT> BED_CELLS{
    {{BED_PLACE.x, Fertilizer::BedRow(0) + BED_PLACE.y}, {BED_PLACE.x, Fertilizer::BedRow(1) + BED_PLACE.y}}};
constexpr float BED_DEPTH = 0.8f;
// The bed is narrower than it is tall.
constexpr float BED_WIDTH_FACTOR = 0.625f;

// The texture strip: three frames side by side in the upper half, for 1, 2 and 3 points.
constexpr Vector2 STRIP_SCALE{0.3125f, 0.5f};
constexpr float STRIP_ROW = 0.5f;

// The indicator starts this many cell heights above the bed.
constexpr float INDICATOR_DROP_CELLS = 8;
constexpr float RESTORE_STEP_TIME = 1;

constexpr const char* DAMAGE_REASON = "DAMAGE FERTILIZER";

bool StartsInactive(int level) {
  const auto& levels = CONST::FIRS_AID_INACTIVE_LEVEL_NUMBERS;
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

Fertilizer* Bed(int index) {
  const auto& beds = Fertilizer::all();
  if (index < 0 || static_cast<std::size_t>(index) >= beds.size()) return nullptr;
  return beds[static_cast<std::size_t>(index)];
}

}  // namespace

bool Fertilizer::CreatePair(engine::Transform* parent) {
  const engine::Ref<Fertilizer> bed = TemplateRegistry::fertilizerTemplate();
  if (!bed) {
    engine::LogError("Fertilizer: no bed template");
    return false;
  }
  for (const Vector2 cell : BED_CELLS) {
    engine::GameObject* copy = engine::Instantiate(bed->gameObject(), parent);
    copy->transform()->SetPosition(PathClass::XYToCellCenter(cell.x, cell.y) + Vector3(0, 0, BED_DEPTH));
    copy->SetActive(true);
  }
  return true;
}

void Fertilizer::Awake() {
  _registered.Join(_all, this);
  Vector3 scale = transform()->localScale() * CONST::CHARACTER_SIZE_MULTIPLIER;
  scale.x *= BED_WIDTH_FACTOR;
  transform()->SetLocalScale(scale);
  const int n = GameLogic::levelLocationNumber();
  if (n == GameLogic::INTRO_LEVEL_NUMBER ||
      (n == CONST::FIRS_AID_LEVEL_NUMBER && Tovrek_Progress::GetLevelPoints() <= 0))
    _health = _restoreTo = REDUCED_START_HEALTH;
  // Comes after the reduced start and overrides it. Health and target are set together, as a
  // higher target would count as promised points.
  if (StartsInactive(n)) _health = _restoreTo = 0;
}

void Fertilizer::Start() {
  if (auto* renderer = GetComponent<engine::Renderer>()) {
    engine::Material* material = renderer->material();
    material->mainTextureScale = STRIP_SCALE;
    material->mainTextureOffset = {0, STRIP_ROW};
  }
  if (bonus) bonus->gameObject()->SetActive(false);
  SetHealth();
}

void Fertilizer::Update() {
  if (_time <= 0) return;
  // Placed before the clock moves on, so the first frame of a step shows the indicator at its full
  // height.
  PlaceIndicator();
  _time -= engine::Time::deltaTime;
  if (_time <= 0) FinishRestoreStep();
}

void Fertilizer::OnDestroy() {
  _registered.Leave();
}

void Fertilizer::ApplyDamage(int value) {
  Tovrek_Progress::wasFertilizerDamage = true;
  // Lowered even for a bed at 0 points, where a hit eats into the pending restore instead. It may
  // fall below 0; GetHealth then answers _health.
  _restoreTo -= value;
  if (_health <= 0) return;
  ++_deathFertilizerCount;
  _health -= value;
  GameLogic::AddPoints(-CONST::FERTILIZER_POINTS * value, DAMAGE_REASON);
  TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::BED_HIT, transform()->position(), transform());
  // Checked after the points are taken off, since this hit may have been the last bed's last
  // point. GameOver itself decides whether that ends the level or opens the continue offer.
  if (_health <= 0) CheckForGameOver();
  SetHealth();
  // The introductory level calls an airstrike on every second point lost.
  if (GameLogic::IsIntroNumber(GameLogic::levelLocationNumber()) && GetCount() % 2 == 0)
    GameLogic::Annihilation();
}

void Fertilizer::SetHealth() {
  auto* renderer = GetComponent<engine::Renderer>();
  if (!renderer) return;
  // Only the renderer is switched off, not the object, because Update can still bring an empty bed
  // back.
  renderer->enabled = _health > 0;
  if (_health <= 0) return;
  // Points 1, 2 and 3 give frames 0, 1 and 2, so a full bed has the horizontal offset 2 * 0.3125 =
  // 0.625.
  const int frame = (_health - 1) % FULL;
  renderer->material()->mainTextureOffset = {static_cast<float>(frame) * STRIP_SCALE.x, STRIP_ROW};
}

void Fertilizer::_RestoreHealth() {
  if (_time > 0 || _health >= FULL) return;
  _time = RESTORE_STEP_TIME;
  if (bonus) bonus->gameObject()->SetActive(true);
}

// The indicator falls from eight cells above the bed, faster and faster.
void Fertilizer::PlaceIndicator() const {
  if (!bonus) return;
  const float left = 1 - _time;
  // With half a second gone, left is 0.5 and the height is 0.75 of the drop, or 6 cells; at the
  // end of the step it reaches 0.
  const float height = (1 - left * left) * INDICATOR_DROP_CELLS * CONST::CELL_SIZE.y;
  bonus->SetPosition(transform()->position() + Vector3(0, height, 0));
}

void Fertilizer::FinishRestoreStep() {
  _health = std::min(_health + 1, FULL);
  if (bonus) bonus->gameObject()->SetActive(false);
  SetHealth();
  TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::BED_RESTORED, transform()->position(),
                               transform());
  if (_health < _restoreTo) {
    // The clock has run out here, so the call is not turned away and the next point's step begins.
    _RestoreHealth();
  } else {
    _restoreTo = 0;
  }
}

bool Fertilizer::CanAttack(int bed) {
  const Fertilizer* target = Bed(bed);
  // Effective health is asked, so a bed at 0 with a promised point can be struck.
  return !GameLogic::isEnd() && target && target->GetHealth() > 0;
}

bool Fertilizer::MakeDamage(int bed) {
  if (!CanAttack(bed)) return false;
  Bed(bed)->ApplyDamage(1);
  return true;
}

int Fertilizer::GetCount() {
  int count = 0;
  for (const Fertilizer* bed : _all) count += bed->GetHealth();
  return count;
}

bool Fertilizer::CanRestore() {
  return std::any_of(_all.begin(), _all.end(),
                     [](const Fertilizer* bed) { return bed->_health < FULL && bed->_time <= 0; });
}

void Fertilizer::Init() {
  _deathFertilizerCount = 0;
  Tovrek_Progress::wasFertilizerDamage = false;
}

int Fertilizer::RestoreHealth() {
  return PromiseRestore(false);
}

int Fertilizer::RestoreAllHealth() {
  return PromiseRestore(true);
}

// Each bed is promised one more point, two when the other bed is full, never less than a target
// it already had.
int Fertilizer::PromiseRestore(bool toFull) {
  if (GetCount() < CONST::ALL_BED_POINTS) Tovrek_Progress::IncParam(ACHIEVEMENT::HEALTH);
  const int before = GetCount();
  for (int i = 0; i < static_cast<int>(_all.size()); ++i) {
    Fertilizer& bed = *_all[static_cast<std::size_t>(i)];
    const Fertilizer* other = Bed(1 - i);
    // Starts the first step only; FinishRestoreStep chains the others until the target is reached.
    // Health does not change in this loop, so the order of the beds does not affect the result.
    bed._RestoreHealth();
    const int bonusPoint = other && other->_health >= FULL ? 1 : 0;
    // Beds at 3 and 1 points get targets 3 and 3, a gain of 2; beds at 1 and 1 get 2 and 2, also a
    // gain of 2. Asking again before the step ends gains nothing, as the target is counted from
    // real points.
    const int target = toFull ? FULL : std::min(bed._health + 1 + bonusPoint, FULL);
    bed._restoreTo = std::max(bed._restoreTo, target);
  }
  return GetCount() - before;
}

void Fertilizer::CheckForGameOver() {
  const bool anyLeft = std::any_of(
      _all.begin(), _all.end(), [](const Fertilizer* bed) { return bed->GetHealth() > 0 || bed->_time > 0; });
  if (!anyLeft) GameLogic::GameOver(false);
}

}  // namespace rootmire
