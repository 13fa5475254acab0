#include "enemies/JumpEnemy.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>

#include "battle/DrawingOrder.h"
#include "battle/Enemies.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/Shelf.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/TextureBlend.h"
#include "engine/Time.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

// Walkers stand a quarter cell off their cell's centre, toward where they come from.
constexpr float QUARTER = 0.25f;
constexpr float HALF = 0.5f;
// The arc of a jump: 0.25 x gravity x t (t - 1) rises 0.613 units at its middle.
constexpr float JUMP_ARC = 0.25f;
// The escape hop: two cells a second to the right, rising for 0.125 s, then falling away.
constexpr float ESCAPE_SPEED = 2;
constexpr float ESCAPE_RISE = 8;
constexpr float ESCAPE_PEAK = 0.25f;
// Where walkers wait, off the board to the right, until their first phase step places them.
constexpr Vector3 WAITING_POSITION{20, 0, 0};
// Rows below which walkers that fall, escape or fall dead are gone.
constexpr float LAND_REMOVE_ROW = 10;
constexpr float FALL_REMOVE_ROW = 9;
// The column where a walker first comes into view, and the board's left edge.
constexpr int VIEW_COLUMN = 11;
constexpr int LEFT_EDGE_COLUMN = -1;
// Drop slots start at column 4; rightward start nodes follow the three leftward ones.
constexpr int DROP_FIRST_COLUMN = 4;
constexpr int LEFT_START_COUNT = 3;
constexpr int RIGHT_START_COUNT = 2;
// A dead walker stands on a row below every living one, so that it is drawn in front.
constexpr int DEATH_ROW = 20;
// Walker i of the drawing list stands at depth DEPTH_STEP x i.
constexpr float DEPTH_STEP = -0.1f;
// The burn: one second, the burn texture's three bands scrolled down across it.
constexpr float BURN_TIME = 1;
constexpr float BURN_TEXTURE_SCALE = 0.333f;
constexpr float BURN_TEXTURE_OFFSET = 0.666f;
constexpr float FLAME_DEPTH = 0.05f;

float Csm() {
  return CONST::CHARACTER_SIZE_MULTIPLIER;
}

bool IsWalking(PHASE phase) {
  return phase == PHASE::MOVE_IN_CELL || phase == PHASE::MOVE_TO_CELL;
}

// The level's node at a cell, or null.
std::shared_ptr<Node> FindNode(int x, int y) {
  for (const std::shared_ptr<Node>& node : Node::all()) {
    if (node->x == x && node->y == y) return node;
  }
  return nullptr;
}

// The node a walker stands on in a phase: null while it lands, flies, attacks, escapes or dies.
const Node* StandingNode(PHASE phase, const Node* current, const Node* next) {
  switch (phase) {
    case PHASE::MOVE_IN_CELL:
    case PHASE::MOVE_TO_CELL:
    case PHASE::JUMP_START:
    case PHASE::SPECIAL_START:
    case PHASE::SPECIAL_END:
      return current;
    case PHASE::JUMP_END:
      return next;
    default:
      return nullptr;
  }
}

}  // namespace

// clang-format off
const std::array<std::string_view, JumpEnemy::CLIP_COUNT> JumpEnemy::_animName = {
    "land_loop", "land_end", "mov", "jump_start", "jump", "jump_end", "mov2", "jump_start2", "jump2",
    "jump_end2", "spc_start", "spc_end", "at", "at_loop", "at2", "at_loop2", "death", "death_loop",
    "death2", "death_loop2",
};
// clang-format on

std::string_view JumpEnemy::ClipName(JUMP_ENEMY_ANIM clip) {
  const int index = static_cast<int>(clip);
  return index >= 0 && index < CLIP_COUNT ? _animName[static_cast<std::size_t>(index)] : std::string_view();
}

// ---- drawing order ----

void JumpEnemy::Add(JumpEnemy* enemy, bool front) {
  const auto key = [](JumpEnemy* walker) { return std::pair(walker->priority, walker->GetY()); };
  enemy->_drawingPlace.Join(_all, enemy, DrawingOrder::Place(_all, key, key(enemy), front));
  Sort();
}

void JumpEnemy::Remove(JumpEnemy* enemy) {
  enemy->_drawingPlace.Leave();
}

void JumpEnemy::Sort() {
  DrawingOrder::SetDepths(_all, 0, DEPTH_STEP, [](JumpEnemy* walker) { return walker->transform(); });
}

void JumpEnemy::Resort(bool front) {
  Remove(this);
  Add(this, front);
}

// ---- creation ----

std::string_view JumpEnemy::GetType() const {
  return EnemyClass::JUMP_ENEMY;
}

void JumpEnemy::Init() {
  BaseEnemy::Init();
  ReadClipLengths();
  for (ANIM jump : {ANIM::JUMP, ANIM::JUMP_2}) SetClipLength(jump, JUMP_TIME);
  _target = engine::Random::Range(0, CONST::BED_COUNT);
}

float JumpEnemy::Spread() {
  return 1 + CONST::JUMP_ENEMY_SPEED_DISPERSION * (2 * engine::Random::value() - 1);
}

float JumpEnemy::DifficultySpeed() {
  const int difficulty =
      std::clamp(Tovrek_Progress::complexity() + 2, 0, static_cast<int>(CONST::JUMP_SPEED_MUL.size()) - 1);
  return CONST::JUMP_SPEED_MUL[static_cast<std::size_t>(difficulty)];
}

void JumpEnemy::SetMoveLength(ANIM clip, float secondsPerHalfCell) {
  if (!HasClip(clip)) return;
  SetClipLength(clip, Spread() * secondsPerHalfCell / DifficultySpeed());
}

void JumpEnemy::Start() {
  // A speed scale of 0 or less would stop the walker for good; such an entry keeps its pace.
  if (speedScale <= 0) {
    engine::LogWarning("JumpEnemy: speed scale " + std::to_string(speedScale) + " ignored");
    return;
  }
  for (ANIM clip : {ANIM::MOVE, ANIM::MOVE_2}) {
    if (!HasClip(clip)) continue;
    animLength[static_cast<std::size_t>(clip)] /= speedScale;
    SetClipSpeed(clip, ClipSpeed(clip) * speedScale);
  }
}

void JumpEnemy::Appearance() {
  int index = 0;
  if (_back) {
    index = 1 - _prevBackStartPosition;
    _prevBackStartPosition = index;
  } else {
    if (_prevStartPosition == NO_START_POSITION)
      _prevStartPosition = engine::Random::Range(0, LEFT_START_COUNT);
    // One of the two other rows, with equal chance.
    index = (_prevStartPosition + 1 + engine::Random::Range(0, 2)) % LEFT_START_COUNT;
    _prevStartPosition = index;
  }
  Appearance(false, index);
}

void JumpEnemy::Appearance(bool descent, int position) {
  if (descent) {
    StartDescent(position);
  } else {
    const int count = _back ? RIGHT_START_COUNT : LEFT_START_COUNT;
    const int index = _back ? LEFT_START_COUNT + position : position;
    std::shared_ptr<Node> start =
        position >= 0 && position < count ? Node::startNodes()[static_cast<std::size_t>(index)] : nullptr;
    if (!start) {
      // Without a board there is nowhere to enter.
      engine::LogError("JumpEnemy: no start node " + std::to_string(position));
      DestroySelf();
      return;
    }
    StartMoveInCell(std::move(start));
  }
  _time = 0;
  transform()->SetLocalScale(Vector3::one() * Csm());
  transform()->SetPosition(WAITING_POSITION);
  Add(this, true);
}

void JumpEnemy::StartDescent(int position) {
  const int column = position + DROP_FIRST_COLUMN;
  _currentNode = std::make_shared<Node>(column, 0, nullptr);
  _nextNode = std::make_shared<Node>(column, 1, nullptr);
  transform()->SetLocalScale(Vector3::zero());
  SetPhase(PHASE::LAND_START, ANIM::LAND_LOOP, _time);
}

void JumpEnemy::StartMoveInCell(std::shared_ptr<Node> node) {
  _currentNode = std::move(node);
  if (_retireStarted) {
    StartEscape();
    return;
  }
  if (_currentNode->x == VIEW_COLUMN) GameLogic::ViewEnemy(GetType());
  SetPhase(PHASE::MOVE_IN_CELL, ANIM::MOVE, _time);
  // A freeze met in the air lands with the walker; a held-back 0 is refused by the base rule.
  if (_mustSetFreezeEffectTime >= 0) {
    Freeze(_mustSetFreezeEffectTime);
    _mustSetFreezeEffectTime = 0;
  }
}

void JumpEnemy::Unregister() {
  BaseEnemy::Unregister();
  Remove(this);
  if (_burnFX) {
    // The flames stay behind and die out, then go with their particles.
    _burnFX->Stop();
    engine::Destroy(_burnFX->gameObject(), _burnFX->maxLifetime);
  }
}

// ---- the phase machine ----

void JumpEnemy::SetPhase(PHASE phase, ANIM clip, float time, bool blend) {
  _phase = phase;
  PlayAnim(static_cast<int>(clip), time, blend);
}

void JumpEnemy::PhaseUpdate() {
  if (_burnTime > 0) {
    UpdateBurn();
    return;
  }
  if (_phase == PHASE::ESCAPE) {
    PlacePhase(0);
    return;
  }
  const float length = ClipLength(_currentAnim);
  // A missing clip has length 0: its phase ends on the next step.
  if (_time >= length) {
    _time -= length;
    NextPhase(false);
    return;
  }
  PlacePhase(_time / length);
}

Vector3 JumpEnemy::Bottom(const Node& node, float dx) const {
  const Vector3 bottom = PathClass::NodeToCellBottom(node);
  return {bottom.x + dx, bottom.y, transform()->position().z};
}

void JumpEnemy::PlacePhase(float t) {
  Vector3 position = transform()->position();
  if (_phase == PHASE::DEATH_START || _phase == PHASE::DEATH_LOOP) {
    const float z = position.z;
    position = _phase == PHASE::DEATH_START ? _startDeathPosition + CONST::GRAVITY * (HALF * _time * _time)
                                            : _startDeathPosition + _startDeathVelocity * _time;
    position.z = z;
  } else if (!PlaceOnBoard(t, position)) {
    return;
  }
  transform()->SetPosition(position);
  if (_phase == PHASE::LAND_LOOP && position.y <= PathClass::YToCellCenterY(LAND_REMOVE_ROW)) DestroySelf();
  const bool falling = _phase == PHASE::ESCAPE || _phase == PHASE::DEATH_LOOP;
  if (falling && position.y <= PathClass::YToCellCenterY(FALL_REMOVE_ROW)) DestroySelf();
}

bool JumpEnemy::PlaceOnBoard(float t, Vector3& position) {
  const float cx = CONST::CELL_SIZE.x;
  const float s = _back ? -1.0f : 1.0f;  // rightward walkers mirror the offsets
  const float side = s * QUARTER * cx;   // toward where the walker comes from
  const float right = QUARTER * cx;
  const Vector3 arc{0, JUMP_ARC * CONST::GRAVITY.y * t * (t - 1), 0};
  const Node* current = _currentNode.get();
  const Node* next = _nextNode.get();
  // Each rule reads the nodes it needs; without them the walker stays where it is.
  const auto at = [&](const Node* node, float dx) {
    if (node != nullptr) position = Bottom(*node, dx);
    return node != nullptr;
  };
  const auto between = [&](float from, float to, Vector3 lift) {
    if (current == nullptr || next == nullptr) return false;
    position = Vector3::Lerp(Bottom(*current, from), Bottom(*next, to), t) + lift;
    return true;
  };
  switch (_phase) {
    case PHASE::LAND_START:
      transform()->SetLocalScale(Vector3::one() * (t * Csm()));
      return between(side, side, Vector3::zero());
    case PHASE::LAND_LOOP:
      return between(side, side, Vector3::zero());
    case PHASE::MOVE_IN_CELL:
      return at(current, (QUARTER - HALF * t) * s * cx);
    case PHASE::MOVE_TO_CELL:
      return between(-side, side, Vector3::zero());
    case PHASE::JUMP_START:
      return at(current, -side);
    case PHASE::JUMP:
      return between(-side, side, arc);
    case PHASE::JUMP_END:
    case PHASE::ATTACK_START:
      return at(next, side);
    case PHASE::CHANGE_START:
    case PHASE::ESCAPE_START:
      return at(current, right);
    case PHASE::CHANGE:
      return between(right, right, arc);
    case PHASE::CHANGE_END:
    case PHASE::ATTACK_LOOP:
      return at(next, right);
    case PHASE::ESCAPE:
      if (!at(current, (ESCAPE_SPEED * _time + QUARTER) * cx)) return false;
      position.y += CONST::CELL_SIZE.y * ESCAPE_RISE * _time * (ESCAPE_PEAK - _time);
      return true;
    default:  // landing end, specials, no phase: the walker stays where it is
      return false;
  }
}

void JumpEnemy::NextPhase(bool blend) {
  switch (_phase) {
    case PHASE::LAND_START:
      transform()->SetLocalScale(Vector3::one() * Csm());
      SetPhase(PHASE::LAND_LOOP, ANIM::LAND_LOOP, _time, blend);
      _currentNode = _nextNode;
      _nextNode = std::make_shared<Node>(_currentNode->x, _currentNode->y + 1, _currentNode->shelf);
      break;
    case PHASE::LAND_LOOP: {
      PlayAnim(static_cast<int>(ANIM::LAND_LOOP), _time, blend);
      _currentNode = _nextNode;
      if (std::shared_ptr<Node> landing = FindNode(_currentNode->x, _currentNode->y)) {
        _currentNode = std::move(landing);
        SetPhase(PHASE::LAND_END, ANIM::LAND_END, _time, blend);
      } else {
        _nextNode = std::make_shared<Node>(_currentNode->x, _currentNode->y + 1, _currentNode->shelf);
      }
      break;
    }
    case PHASE::LAND_END:
      StartMoveInCell(_currentNode);
      break;
    case PHASE::MOVE_IN_CELL:
      ChooseLane();
      break;
    case PHASE::MOVE_TO_CELL:
    case PHASE::SPECIAL_END:
      ArrivalStep(false);
      break;
    // A jump to another shelf and a change to the other bed fly on the same clips.
    case PHASE::JUMP_START:
    case PHASE::CHANGE_START:
      SetPhase(_phase == PHASE::JUMP_START ? PHASE::JUMP : PHASE::CHANGE, ANIM::JUMP, _time, blend);
      break;
    case PHASE::JUMP:
    case PHASE::CHANGE:
      SetPhase(_phase == PHASE::JUMP ? PHASE::JUMP_END : PHASE::CHANGE_END, ANIM::JUMP_END, _time, blend);
      break;
    case PHASE::JUMP_END:
      if (CanAttack()) {
        GoalTest();
      } else {
        ArrivalStep(true);
      }
      break;
    case PHASE::SPECIAL_START:
      StartSpecialEnd();
      break;
    case PHASE::CHANGE_END:
      _currentNode = _nextNode;
      if (Fertilizer::CanAttack(_target)) {
        StartAttack();
      } else {
        StartEscape();
      }
      break;
    case PHASE::ATTACK_START:
      AttackDecision();
      break;
    case PHASE::ATTACK_LOOP:
      Fertilizer::MakeDamage(_target);
      PlaySound(ENEMY_SOUND::ATTACK);
      AttackDecision();
      break;
    case PHASE::ESCAPE_START:
      SetPhase(PHASE::ESCAPE, ANIM::JUMP, _time, blend);
      break;
    case PHASE::DEATH_START:
    case PHASE::DEATH_LOOP:
      NextDeathPhase();
      break;
    default:  // the escape hop never ends by its clip; no phase has nothing to end
      break;
  }
}

void JumpEnemy::ChooseLane() {
  const int lane = _back ? Node::RIGHT_LANE : _target;
  const auto laneList = [this](int index) -> const std::vector<std::shared_ptr<Node>>* {
    if (index < 0 || index >= Node::LANE_COUNT) return nullptr;
    return &_currentNode->shelfNodes[static_cast<std::size_t>(index)];
  };
  const std::vector<std::shared_ptr<Node>>* list = laneList(lane);
  // The route to the other bed, when this one has none from here.
  if ((list == nullptr || list->empty()) && _target >= 0 && _target < CONST::BED_COUNT)
    list = laneList(1 - _target);
  std::shared_ptr<Node> next;
  if (list == nullptr || list->empty()) {
    // Nowhere to go: one cell left on the same shelf, and so on until it leaves the board.
    next = std::make_shared<Node>(_currentNode->x - 1, _currentNode->y, _currentNode->shelf);
  } else {
    next = (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
  }
  StartMoveToCell(std::move(next));
}

void JumpEnemy::StartMoveToCell(std::shared_ptr<Node> node) {
  _nextNode = std::move(node);
  if (_currentNode->shelf == _nextNode->shelf) {
    SetPhase(PHASE::MOVE_TO_CELL, ANIM::MOVE, _time);
  } else {
    SetPhase(PHASE::JUMP_START, ANIM::JUMP_START, _time);
  }
}

void JumpEnemy::GoalTest() {
  if (_back) {
    StartAttack();
    SetDefaultEffect();
    return;
  }
  const auto& ends = Node::endNodes();
  const auto found = std::find(ends.begin(), ends.begin() + Node::END_COUNT, _nextNode);
  if (found == ends.begin() + Node::END_COUNT) {
    ArrivalStep(true);
    return;
  }
  const int bed = static_cast<int>(found - ends.begin());
  _currentNode = _nextNode;
  if (Fertilizer::CanAttack(bed)) {
    _target = bed;
    StartAttack();
  } else if (Fertilizer::CanAttack(1 - bed)) {
    ChangeTarget(1 - bed);
  } else {
    StartEscape();
  }
  // Slowdown and freeze end when the walker reaches its goal.
  SetDefaultEffect();
}

void JumpEnemy::ArrivalStep(bool afterJump) {
  if (!_retireStarted && StartSpecial()) return;
  if (_nextNode->x < LEFT_EDGE_COLUMN) {
    DestroySelf();
    return;
  }
  if (_nextNode->x == LEFT_EDGE_COLUMN) ReachLeftEdge();
  const int oldRow = _currentNode->y;
  const int newRow = _nextNode->y;
  StartMoveInCell(_nextNode);
  if (afterJump && newRow != oldRow) Resort(newRow < oldRow);
}

void JumpEnemy::AttackDecision() {
  if (_back) {
    // A rightward walker that reaches the right end hurts the boss and dies.
    StartDeath(false);
    Enemies::ApplyDamageBoss(CONST::CARROT_DAMAGE);
    return;
  }
  if (!HasClip(ANIM::ATTACK_LOOP)) {
    Fertilizer::MakeDamage(_target);
    StartEscape();
  } else if (_retireStarted) {
    StartEscape();
  } else if (Fertilizer::CanAttack(_target)) {
    SetPhase(PHASE::ATTACK_LOOP, ANIM::ATTACK_LOOP, _time);
  } else if (Fertilizer::CanAttack(1 - _target)) {
    ChangeTarget(1 - _target);
  } else {
    StartEscape();
  }
}

bool JumpEnemy::CanAttack() {
  return !_retireStarted;
}

void JumpEnemy::StartSpecialEnd() {
  SetPhase(PHASE::SPECIAL_END, ANIM::SPECIAL_END, _time);
}

void JumpEnemy::ChangeTarget(int target) {
  if (target < 0 || target >= Node::END_NODE_COUNT) {
    engine::LogError("JumpEnemy: no goal " + std::to_string(target));
    StartEscape();
    return;
  }
  _target = target;
  _currentNode = _nextNode;
  _nextNode = Node::endNodes()[static_cast<std::size_t>(target)];
  SetPhase(PHASE::CHANGE_START, ANIM::JUMP_START, _time);
}

void JumpEnemy::StartAttack() {
  BaseEnemy::StartAttack();
  SetPhase(PHASE::ATTACK_START, ANIM::ATTACK_START, _time);
}

void JumpEnemy::StartEscape() {
  BeginEscape(!_back);
}

void JumpEnemy::BeginEscape(bool turn) {
  _phase = PHASE::ESCAPE_START;
  if (turn) {
    Vector3 scale = transform()->localScale();
    scale.x = -scale.x;
    transform()->SetLocalScale(scale);
  }
  PlayAnim(ANIM::JUMP_START, _time);
}

// ---- questions others ask ----

bool JumpEnemy::IsOnShelf(const Shelf* shelf) const {
  const Node* own = StandingNode(_phase, _currentNode.get(), _nextNode.get());
  return own != nullptr && own->shelf.get() == shelf;
}

bool JumpEnemy::PumpkinCollide(const Node* node) {
  // Attackers are within a pumpkin's reach, though they stand on no shelf.
  const bool attacking = _phase == PHASE::ATTACK_START || _phase == PHASE::ATTACK_LOOP;
  const Node* own =
      attacking ? _currentNode.get() : StandingNode(_phase, _currentNode.get(), _nextNode.get());
  return own != nullptr && node != nullptr && std::abs(own->x - node->x) <= 1 &&
         std::abs(own->y - node->y) <= 1;
}

bool JumpEnemy::CanCollide() {
  // A walker stepping off the left edge cannot be hit.
  return BaseEnemy::CanCollide() && _phase <= PHASE::ATTACK_LOOP && (!_nextNode || _nextNode->x >= 0);
}

bool JumpEnemy::CanEat() {
  return BaseEnemy::CanEat() && _phase < PHASE::ATTACK_START;
}

int JumpEnemy::GetY() {
  return _currentNode ? _currentNode->y : 0;
}

void JumpEnemy::StartEat() {
  BaseEnemy::StartEat();
  // It keeps its pose while the frog pulls it in.
  if (engine::AnimationState* state = ClipState(_currentAnim)) state->speed = 0;
}

// ---- effects ----

float JumpEnemy::GetCoef() {
  if (!IsWalking(_phase)) return 1;
  if (_slowdownTime > 0) return CONST::EFFECT_SLOWDOWN_COEF;
  return _freezeTime > 0 ? 0 : 1;
}

bool JumpEnemy::Slowdown(float time) {
  if (_phase > PHASE::SPECIAL_END) return false;
  return BaseEnemy::Slowdown(time);
}

bool JumpEnemy::Freeze(float time) {
  if (_phase > PHASE::SPECIAL_END) return false;
  if (IsWalking(_phase)) return BaseEnemy::Freeze(time);
  // Landing, jumping or in a special: the freeze waits for the next cell.
  _mustSetFreezeEffectTime = std::max(time, _mustSetFreezeEffectTime);
  return true;
}

void JumpEnemy::Poison(float time) {
  if (_phase > PHASE::ATTACK_LOOP) return;
  BaseEnemy::Poison(time);
}

std::vector<ANIM> JumpEnemy::WalkingClips() const {
  if (HasClip(ANIM::MOVE_2)) return {ANIM::MOVE, ANIM::MOVE_2};
  return {ANIM::MOVE};
}

void JumpEnemy::SaveWalkingSpeeds() {
  if (!_animSpeed.empty()) return;
  for (ANIM clip : WalkingClips()) _animSpeed.push_back(ClipSpeed(clip));
}

void JumpEnemy::ScaleWalkingSpeeds(float factor) {
  const std::vector<ANIM> clips = WalkingClips();
  for (std::size_t i = 0; i < clips.size() && i < _animSpeed.size(); ++i)
    SetClipSpeed(clips[i], _animSpeed[i] * factor);
}

void JumpEnemy::SetSlowdownEffect() {
  SaveWalkingSpeeds();
  BaseEnemy::SetSlowdownEffect();
  ScaleWalkingSpeeds(CONST::EFFECT_SLOWDOWN_COEF);
}

void JumpEnemy::SetFreezeEffect() {
  SaveWalkingSpeeds();
  BaseEnemy::SetFreezeEffect();
  ScaleWalkingSpeeds(0);
}

void JumpEnemy::SetDefaultEffect() {
  BaseEnemy::SetDefaultEffect();
  if (!_animSpeed.empty()) ScaleWalkingSpeeds(1);
}

// ---- death ----

void JumpEnemy::StartDeath(bool burn) {
  BaseEnemy::StartDeath(burn);
  if (_phase == PHASE::LAND_START) transform()->SetLocalScale(Vector3::one() * Csm());
  if (burn) {
    StartBurn();
  } else {
    StartFall();
  }
}

void JumpEnemy::StartBurn() {
  _burnTime = BURN_TIME;
  PlayAnim(ANIM::MOVE, 0);
  for (ANIM clip : WalkingClips()) SetClipSpeed(clip, 0);
  const std::shared_ptr<engine::Material> look = TemplateRegistry::burnShader();
  _burnMat = look ? std::make_shared<engine::Material>(*look) : std::make_shared<engine::Material>();
  _burnMat->mainTexture = TemplateRegistry::burnTexture();
  _burnMat->mainTextureScale = {1, BURN_TEXTURE_SCALE};
  _burnMat->mainTextureOffset = {0, BURN_TEXTURE_OFFSET};
  ShowBurning(smr);
  for (const engine::Ref<engine::SkinnedMeshRenderer>& extra : smrAdd) ShowBurning(extra);
  if (const engine::Ref<engine::ParticleEmitter> flames = TemplateRegistry::burnFX()) {
    engine::GameObject* copy = engine::Instantiate(flames->gameObject(), transform()->parent());
    if (copy != nullptr) {
      _burnFX = copy->GetComponent<engine::ParticleEmitter>();
      PlaceFlames();  // before they start, so that their first burst leaves from the feet
      copy->SetActive(true);
    }
  }
}

void JumpEnemy::ShowBurning(engine::SkinnedMeshRenderer* renderer) {
  if (renderer == nullptr || !renderer->sharedMaterial || !renderer->sharedMaterial->mainTexture) return;
  const std::shared_ptr<engine::Texture>& body = renderer->sharedMaterial->mainTexture;
  auto baked = std::make_shared<engine::Texture>(body->name() + "_burning", body->width(), body->height());
  engine::OverlayInside(*body, *_burnMat, *baked);
  // A material of its own: the template and the other walkers keep theirs.
  auto shown = std::make_shared<engine::Material>(*renderer->sharedMaterial);
  shown->mainTexture = baked;
  renderer->sharedMaterial = std::move(shown);
  _burnViews.push_back({.renderer = renderer, .body = body, .baked = std::move(baked)});
}

void JumpEnemy::PlaceFlames() {
  if (!_burnFX) return;
  // The flames rise from the feet to the head during the second.
  const Vector2 top = (_collider.topLeft() + _collider.topRight()) * HALF;
  const Vector2 bottom = (_collider.bottomLeft() + _collider.bottomRight()) * HALF;
  const Vector2 at = top * (1 - _burnTime) + bottom * _burnTime;
  _burnFX->transform()->SetPosition({at.x, at.y, transform()->position().z - FLAME_DEPTH});
}

void JumpEnemy::UpdateBurn() {
  const float b = _burnTime - engine::Time::deltaTime;
  _burnTime = b;
  _burnMat->mainTextureOffset = {0, b * BURN_TEXTURE_OFFSET};
  for (const BurnView& view : _burnViews) {
    if (view.renderer) engine::OverlayInside(*view.body, *_burnMat, *view.baked);
  }
  PlaceFlames();
  if (b <= 0) DestroySelf();
}

void JumpEnemy::StartFall() {
  _currentNode = std::make_shared<Node>(0, DEATH_ROW, nullptr);
  Resort(true);
  _startDeathPosition = transform()->position();
  _startDeathVelocity = Vector3::zero();
  _time = 0;
  SetPhase(PHASE::DEATH_START, ANIM::DEATH_START, 0);
}

void JumpEnemy::NextDeathPhase() {
  if (_phase == PHASE::DEATH_START) {
    if (!HasClip(ANIM::DEATH_LOOP)) {
      DestroySelf();
      return;
    }
    SetPhase(PHASE::DEATH_LOOP, ANIM::DEATH_LOOP, _time);
    _startDeathVelocity = CONST::GRAVITY * AnimLength(ANIM::DEATH_START);
  } else {
    PlayAnim(ANIM::DEATH_LOOP, _time);
  }
  _startDeathPosition = transform()->position();
}

void JumpEnemy::DestroySelf() {
  engine::Destroy(gameObject());
}

}  // namespace rootmire
