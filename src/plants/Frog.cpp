#include "plants/Frog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/Bonus.h"
#include "battle/EnemyClass.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "enemies/ZeroZed.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;
using PHASE = FROG_PHASE;

// Where a frog may sit: the lower shelves, away from the plants and the right edge.
constexpr int ROW_FROM = 5, ROW_TO = 6;
constexpr int COLUMN_FROM = 3, COLUMN_TO = 10;
constexpr float DEPTH = -6.5f;
// A tap counts within this squared distance (world units) of the point half a cell above it.
constexpr float HIT_HEIGHT = 0.5f;
constexpr float HIT_SQUARED_RADIUS = 0.3f;
// The tongue: how wide and thick its model is drawn, how far its tip reaches at the loop's middle
// per unit of distance (h = 0.25 there, times 4 reaches the target), and its tilt.
constexpr Vector3 TONGUE_SCALE{0.54f, 1, 15};
constexpr float TONGUE_TILT_Y = 270, TONGUE_TILT_Z = 90;
// The shortest tongue: an enemy at the mouth is still reached in a moment, not in no time.
constexpr float MIN_TONGUE = 0.25f;  // R
// The idle clips after the first: k = min(6r, 2) picks IDLE_1 + k.
constexpr float IDLE_DRAW = 6;
constexpr int IDLE_LAST = 2;
constexpr float SPIT_DEPTH = -7.3f;
// The pickup is spat upward, in cell heights per second.
constexpr float SPIT_SPEED = 7.3f;

bool Idle(PHASE phase) {
  return phase >= PHASE::IDLE_1 && phase <= PHASE::IDLE_3;
}

Vector2 Flat(Vector3 v) {
  return {v.x, v.y};
}

float Distance(Vector2 a, Vector2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

const std::array<std::string_view, Frog::CLIP_COUNT> Frog::_animName = {
    "jump_start", "idle",      "idle2", "idle3",    "spc_start", "spc_loop",
    "spc_end",    "spc_loop2", "spit",  "spit_end", "jump_end",  "victory"};

// ---- life ----

void Frog::Register() {
  InputElementBase::Register();
  Init();
  ++_Count;
  transform()->SetLocalScale(transform()->localScale() * CONST::CHARACTER_SIZE_MULTIPLIER);
  PlayAnim(PHASE::IDLE_1, 0);
}

void Frog::Init() {
  _clips.Read(anim.get());
  AddAudio();
}

void Frog::AddAudio() {
  _audio = ZeroZed::AddSoundChild(transform())->GetComponent<ZeroZed>();
}

void Frog::Unregister() {
  InputElementBase::Unregister();
  --_Count;
  // However it goes, its cell is free again.
  if (_node) _node->isBusy = false;
}

void Frog::Appearance() {
  _phase = PHASE::NO;
  NextPhase();
}

bool Frog::Place() {
  std::vector<std::shared_ptr<Node>> free;
  for (const std::shared_ptr<Node>& node : Node::all()) {
    if (node->y >= ROW_FROM && node->y <= ROW_TO && node->x >= COLUMN_FROM && node->x <= COLUMN_TO &&
        !node->isBusy)
      free.push_back(node);
  }
  if (free.empty()) {
    engine::LogError("FROG: No position");
    engine::Destroy(gameObject());
    return false;
  }
  _node = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  _node->isBusy = true;
  Vector3 at = PathClass::NodeToCellBottom(*_node);
  at.z = DEPTH;
  transform()->SetPosition(at);
  return true;
}

float Frog::PlayAnim(int clip, float time, bool blend) {
  return _clips.Play(anim.get(), clip, time, blend);
}

void Frog::PlaySound(FROG_SOUND sound) {
  std::shared_ptr<engine::AudioClip> clip;
  switch (sound) {
    case FROG_SOUND::JUMP:
      clip = jumpSound;
      break;
    case FROG_SOUND::ATTACK:
      clip = attackSound;
      break;
    case FROG_SOUND::CHEW:
      clip = chewSound;
      break;
    case FROG_SOUND::SPLIT:
      clip = splitSound;
      break;
  }
  engine::AudioSource* source = _audio ? _audio->GetComponent<engine::AudioSource>() : nullptr;
  if (!clip || source == nullptr) return;
  source->clip = clip;
  source->Play();
}

// ---- the frame ----

void Frog::LateUpdate() {
  if (_clips.Hold(anim.get())) return;
  _time += engine::Time::deltaTime;
  const float length = _clips.Length(_clips.current());
  if (_time >= length) {
    _time -= length;
    NextPhase();
    if (IsPendingDestroy()) return;
  }
  UpdateTongue();
}

void Frog::NextPhase() {
  switch (_phase) {
    case PHASE::NO:
      if (!Place()) return;
      _phase = PHASE::JUMP_START;
      break;
    case PHASE::JUMP_START:
      GameLogic::ViewEnemy(EnemyClass::FROG);
      _phase = PHASE::IDLE_1;
      break;
    case PHASE::IDLE_1:
    case PHASE::IDLE_2:
    case PHASE::IDLE_3:
      if (--_visibleCount >= 1) {
        const int k =
            static_cast<int>(std::min(IDLE_DRAW * engine::Random::value(), static_cast<float>(IDLE_LAST)));
        _phase = static_cast<PHASE>(static_cast<int>(PHASE::IDLE_1) + k);
      } else {
        _phase = PHASE::JUMP_END;
      }
      break;
    case PHASE::SPECIAL_START:
      if (_targetEnemy) _target = _targetEnemy->GetCollider().center();
      _phase = PHASE::SPECIAL_LOOP;
      break;
    case PHASE::SPECIAL_LOOP:
      Swallow();
      _phase = PHASE::SPECIAL_END;
      break;
    case PHASE::SPECIAL_END:
      _phase = PHASE::CHEW_LOOP;
      break;
    case PHASE::CHEW_LOOP:
      if (--_chewCount < 1) {
        _chewCount = CONST::FROG_CHEW_COUNT;
        _phase = PHASE::SPIT_START;
      }
      break;
    case PHASE::SPIT_START:
      Spit();
      _phase = PHASE::SPIT_END;
      break;
    case PHASE::SPIT_END:
      _phase = PHASE::JUMP_END;
      break;
    case PHASE::JUMP_END:
      // Unregister frees the cell.
      engine::Destroy(gameObject());
      return;
    default:
      break;
  }
  PlayAnim(_phase, _time);
  if (_phase == PHASE::JUMP_START) PlaySound(FROG_SOUND::JUMP);
  if (_phase == PHASE::CHEW_LOOP) PlaySound(FROG_SOUND::CHEW);
  if (_phase == PHASE::SPIT_END) PlaySound(FROG_SOUND::SPLIT);
}

// ---- the tap ----

InputElementBase* Frog::Press(Vector2 position) {
  if (!CanProcess() || GameLogic::isPause() || GameLogic::isEnd() || !HitTest(position) || !StartSpecial())
    return nullptr;
  return this;
}

bool Frog::HitTest(Vector2 position) const {
  if (!Idle(_phase)) return false;
  const Vector3 p = transform()->position();
  const float dx = position.x - p.x;
  const float dy = position.y - (p.y + HIT_HEIGHT * CONST::CELL_SIZE.y);
  return dx * dx + dy * dy <= HIT_SQUARED_RADIUS;
}

// Nearest first beyond the reach, farthest first within it: the farthest candidate when none is
// beyond the reach, else the nearest of the first one beyond it and all after it. Ties go to the
// earlier one. The first candidate is always taken, even one right at the mouth.
bool Frog::StartSpecial() {
  const float reach = CONST::FROG_RADIUS * CONST::CELL_RADIUS;
  const Vector2 mouthAt = MouthPosition();
  BaseEnemy* choice = nullptr;
  float best = -1;
  bool near = true;
  for (BaseEnemy* enemy : BaseEnemy::all()) {
    if (!enemy->CanEat()) continue;
    const float d = Distance(mouthAt, enemy->GetCollider().center());
    const bool take = near ? d > reach || d > best : d < best;
    if (d > reach) near = false;
    if (!take) continue;
    choice = enemy;
    best = d;
  }
  if (choice == nullptr) return false;
  _targetEnemy = choice;
  choice->StartEat();
  _targetEnemyScale = choice->transform()->localScale();
  _time = 0;
  _phase = PHASE::SPECIAL_START;
  PlayAnim(PHASE::SPECIAL_START, 0);
  PlaySound(FROG_SOUND::ATTACK);
  const float reachLength = std::max(best, MIN_TONGUE * CONST::CELL_RADIUS);
  _clips.SetLength(anim.get(), static_cast<int>(PHASE::SPECIAL_LOOP),
                   reachLength / CONST::FROG_SPEED / CONST::CELL_RADIUS);
  GameLogic::AddPoints(CONST::FROG_EAT_POINTS, "FROG EAT");
  return true;
}

const BaseEnemy* Frog::targetEnemy() const {
  return _targetEnemy.get();
}

const ZeroZed* Frog::audio() const {
  return _audio.get();
}

// ---- eating ----

void Frog::UpdateTongue() {
  if (!tongue) return;
  if (_phase != PHASE::SPECIAL_LOOP) {
    tongue->SetLocalScale(Vector3::zero());
    return;
  }
  const Vector2 mouthAt = MouthPosition();
  const Vector2 d = _target - mouthAt;
  const float length = _clips.Length(static_cast<int>(PHASE::SPECIAL_LOOP));
  const float t = length > 0 ? _time / length : 1;
  const float h = t * (1 - t);
  const float csm = CONST::CHARACTER_SIZE_MULTIPLIER;
  tongue->SetLocalScale(Vector3{TONGUE_SCALE.x, TONGUE_SCALE.y, std::hypot(d.x, d.y) * h * TONGUE_SCALE.z} /
                        csm);
  tongue->SetPosition(MouthPosition3D());
  tongue->SetEulerAngles({std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg, TONGUE_TILT_Y, TONGUE_TILT_Z});
  if (t <= 0.5f || !_targetEnemy) return;
  // Coming back: the enemy's box centre rides on the tongue's tip, shrinking into the mouth.
  const float g = 4 * h;
  engine::Transform* enemy = _targetEnemy->transform();
  const float e = enemy->position().y - _targetEnemy->GetCollider().center().y;
  enemy->SetPosition(Vector3{_target.x, _target.y + e, 0} * g + MouthPosition3D() * (1 - g));
  enemy->SetLocalScale(_targetEnemyScale * g);
}

void Frog::Swallow() {
  if (!_targetEnemy) return;
  GameLogic::DeathEnemy(_targetEnemy->GetType(), _targetEnemy->pointsMul);
  engine::Destroy(_targetEnemy->gameObject());
  _targetEnemy = nullptr;
}

void Frog::Spit() {
  if (!bonusTemplate) return;
  const Vector3 mouthAt = MouthPosition3D();
  engine::GameObject* copy = engine::Instantiate(bonusTemplate->gameObject(), transform()->parent());
  copy->transform()->SetPosition({mouthAt.x, mouthAt.y, SPIT_DEPTH});
  copy->GetComponent<Bonus>()->startSpeed = SPIT_SPEED * CONST::CELL_SIZE.y;
  copy->SetActive(true);
}

Vector3 Frog::MouthPosition3D() const {
  return mouth ? mouth->position() : transform()->position();
}

Vector2 Frog::MouthPosition() const {
  return Flat(MouthPosition3D());
}

}  // namespace rootmire
