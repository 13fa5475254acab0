#include "enemies/walkers/CarrotBox.h"

#include <algorithm>
#include <memory>

#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/BONUS_TYPE.h"
#include "data/CONST.h"
#include "enemies/walkers/Carrot.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

// A half cell in two thirds of a second, out and home, whatever the difficulty.
constexpr float HALF_CELL_TIME = 2.0f / 3;
// The crate's texture coordinates that keep the enemies' layout, ahead of the carrot's own.
constexpr std::size_t CRATE_VERTEX_COUNT = 8;
// The face of a gadget crate moves by a whole texture, onto the glowing corner.
constexpr std::size_t CRATE_FACE_VERTICES = 4;
constexpr engine::Vector2 GADGET_FACE_SHIFT{1, 1};
constexpr float CRATE_BURST_DEPTH = -7;
// The plant slot of each goal: the rows 4, 6 and 2 hold slots 1, 2 and 0.
constexpr std::array<int, CarrotBox::GOAL_COUNT> PLANT_SLOTS = {1, 2, 0};
constexpr float EVEN_CHANCE = 0.5f;

// The carrying clip of a walking or jumping clip.
int CarryingClip(int clip) {
  switch (static_cast<ANIM>(clip)) {
    case ANIM::MOVE:
      return static_cast<int>(ANIM::MOVE_2);
    case ANIM::JUMP_START:
      return static_cast<int>(ANIM::JUMP_START_2);
    case ANIM::JUMP:
      return static_cast<int>(ANIM::JUMP_2);
    case ANIM::JUMP_END:
      return static_cast<int>(ANIM::JUMP_END_2);
    default:
      return clip;
  }
}

}  // namespace

void CarrotBox::Reset() {
  _gadgetLevels.fill(0);
}

int CarrotBox::PlantSlot(int goal) {
  return PLANT_SLOTS[static_cast<std::size_t>(std::clamp(goal, 0, GOAL_COUNT - 1))];
}

void CarrotBox::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::CARROT_BOMBER_HEALTH;
  // The carrying walk keeps the plain walk's pace.
  const float natural = NaturalLength(static_cast<int>(ANIM::MOVE));
  for (ANIM walk : {ANIM::MOVE, ANIM::MOVE_2}) {
    if (!HasClip(walk)) continue;
    animLength[static_cast<std::size_t>(walk)] = HALF_CELL_TIME;
    SetClipSpeed(walk, natural / HALF_CELL_TIME);
  }
  _back = true;
  HideGlows();
  _target = engine::Random::Range(0, GOAL_COUNT);
}

Gemtrix::Box CarrotBox::_GetCollider() {
  return BoxInRadii(-0.4f, 0, 0.2f, 1.2f);
}

bool CarrotBox::PumpkinCollide(const Node* /*node*/) {
  return false;
}

bool CarrotBox::CanAttack() {
  return _nextNode && _nextNode == Node::endNodes()[Node::RIGHT_LANE];
}

void CarrotBox::StartRetire() {
  _retireStarted = false;
}

float CarrotBox::PlayAnim(int clip, float time, bool blend) {
  return JumpEnemy::PlayAnim(_back ? clip : CarryingClip(clip), time, blend);
}

void CarrotBox::ChangeState() {
  Carrot::ShowDamaged(smr, CRATE_VERTEX_COUNT);
}

int CarrotBox::ChooseGadget() {
  const auto& levels = _gadgetLevels;
  const int top = *std::max_element(levels.begin(), levels.end());
  const auto atTop = static_cast<int>(std::count(levels.begin(), levels.end(), top));
  if (atTop == GOAL_COUNT) {
    _target = engine::Random::Range(0, GOAL_COUNT);
    if (top < MAX_GADGET_LEVEL) return top + 1;
    boxType = CARROT_BOX_TYPE::COINS;
    return 0;
  }
  // The one goal below the top when two are at it; else the first lagging goal, counted from
  // either end with even chances.
  const auto lags = [&](int goal) { return levels[static_cast<std::size_t>(goal)] < top; };
  const bool upward = atTop == 2 || engine::Random::value() > EVEN_CHANCE;
  _target = upward ? 0 : GOAL_COUNT - 1;
  while (!lags(_target)) _target += upward ? 1 : -1;
  return top;
}

void CarrotBox::StartAttack() {
  const int level = ChooseGadget();
  _back = false;
  _phase = PHASE::MOVE_IN_CELL;
  engine::Vector3 scale = transform()->localScale();
  scale.x = -scale.x;
  transform()->SetLocalScale(scale);
  _currentNode = _nextNode;
  // The lane toward its goal starts the walk home in this frame.
  NextPhase(false);
  engine::Log(EnumName(boxType));
  if (boxType == CARROT_BOX_TYPE::COINS) return;
  if (box) ShiftTexture(box->sharedMesh, GADGET_FACE_SHIFT, 0, CRATE_FACE_VERTICES);
  if (level >= 1 && level <= static_cast<int>(glows.size()) && glows[static_cast<std::size_t>(level - 1)])
    glows[static_cast<std::size_t>(level - 1)]->SetActive(true);
}

void CarrotBox::Reach() {
  if (boxType == CARROT_BOX_TYPE::COINS) {
    GameLogic::TakeBonus(BONUS_TYPE::COIN_SILVER);
  } else if (boxType == CARROT_BOX_TYPE::GADGET) {
    int& level = _gadgetLevels[static_cast<std::size_t>(std::clamp(_target, 0, GOAL_COUNT - 1))];
    level = std::min(level + 1, MAX_GADGET_LEVEL);
    GameLogic::TakeGadget(PlantSlot(_target));
  }
  GameLogic::AddPoints(CONST::CARROT_REACH_POINTS, "REACH CARROT");
}

void CarrotBox::ReachLeftEdge() {
  Reach();
  PlaySound(ENEMY_SOUND::ATTACK);
}

void CarrotBox::StartDeath(bool /*burn*/) {
  JumpEnemy::StartDeath(false);
  if (!_back) {
    engine::Vector3 at = box ? box->transform()->position() : transform()->position();
    at.z = CRATE_BURST_DEPTH;
    TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::BOX_BURST, at, Enemies::GetTransform());
    if (box) box->gameObject()->SetActive(false);
  }
  HideGlows();
}

void CarrotBox::HideGlows() {
  for (const engine::Ref<engine::GameObject>& glow : glows) {
    if (glow) glow->SetActive(false);
  }
}

}  // namespace rootmire
