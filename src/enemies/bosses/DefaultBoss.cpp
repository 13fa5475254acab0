/*
 * Gives the standing bosses their placing, their hit box, the end of the level and helpers for
 * damage stages and looks. Start calls Place; later hits come through ApplyDamage, which on the
 * killing one sets the progress, starts the win and hands over to the kind's Death. Kinds that
 * override ApplyDamage call this one first, then use NextStage on the lowered health and ShiftLook
 * or a look of their own.
 */
#include "enemies/bosses/DefaultBoss.h"

#include <cmath>
#include <memory>
#include <vector>

#include "battle/BubleText.h"
#include "battle/CameraDebug.h"
#include "battle/ComicsText.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "data/Localization_Tovrek.h"
#include "engine/Animation.h"
#include "engine/Mesh.h"
#include "engine/Random.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr float BOX_LEFT = -0.5f, BOX_RIGHT = 0.4f, BOX_TOP = 1.6f;
// A boss that only retreats fills this share of the progress bar.
constexpr float RETIRE_PROGRESS = 0.65f;
constexpr float WIN_PROGRESS = 1;
// The killing hit's word, a cell left of the boss's middle and tilted.
constexpr float WORD_ROTATION = 30;
// Where the thought bubble points from beside the boss: at its head, a little to the left.
constexpr engine::Vector3 BUBBLE_OFFSET{-0.3f, 1, 0};
constexpr float BUBBLE_TIME = 2.5f;
constexpr float SHAKE_TIME = 0.5f;
constexpr int ENGLISH_BUBBLES = 4;
constexpr int OTHER_BUBBLES = 3;

}  // namespace

void DefaultBoss::Place() {
  _health = _healthMax = GameLogic::GetBossHealth(GameLogic::bossType());
  transform()->SetPosition({PathClass::XToCellCenterX(COLUMN), PathClass::YToCellBottomY(ROW), DEPTH});
  // Multiplies the scale the template brought along, so a second call of Place would enlarge the
  // boss again.
  transform()->SetLocalScale(transform()->localScale() * CONST::CHARACTER_SIZE_MULTIPLIER);
}

Gemtrix::Box DefaultBoss::_GetCollider() {
  return BoxInRadii(BOX_LEFT, 0, BOX_RIGHT, BOX_TOP);
}

Gemtrix::Box DefaultBoss::BoxInRadii(float left, float bottom, float right, float top) const {
  const engine::Vector3 p = transform()->position();
  const float r = CONST::CELL_RADIUS;
  return Gemtrix::Box({p.x + left * r, p.y + bottom * r}, {p.x + right * r, p.y + top * r});
}

bool DefaultBoss::PumpkinCollide(const Node* node) {
  return _health > 0 && node != nullptr && node->x == PUMPKIN_COLUMN && node->y == PUMPKIN_ROW;
}

void DefaultBoss::ApplyDamage(float value, bool /*burn*/) {
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  BaseEnemy::ApplyDamage(value, false);
  // The killing hit gets past this line just once, since later hits stop at the health test at the
  // top.
  if (_health > 0) return;
  const bool retires =
      CONST::MUST_BOSS_RETIRE(BOSS_TYPE::NONE, GameLogic::locationNumber(), GameLogic::levelNumber());
  GameLogic::SetProgress(retires ? RETIRE_PROGRESS : WIN_PROGRESS);
  Enemies::StartWin();
  Death();
  if (ShowsSmashed())
    ComicsText::Appearance(_collider.center() - engine::Vector2{CONST::CELL_SIZE.x, 0}, COMICS_TEXT::SMASHED,
                           WORD_ROTATION);
}

void DefaultBoss::Death() {
  GameLogic::GameOver(true);
}

void DefaultBoss::HaveProblem() {
  const int count = BubbleCount();
  if (count <= 0) return;
  // Truncation turns a draw below 1 into an index from 0 to count - 1: with 4 bubbles, 0.6 gives
  // 2.4 and so index 2.
  const int index = static_cast<int>(engine::Random::value() * static_cast<float>(count));
  BubleText::Create(transform()->position() + BUBBLE_OFFSET, index, BUBBLE_TIME);
}

int DefaultBoss::LanguageBubbleCount(LANGUAGE language) {
  return language == LANGUAGE::ENGLISH ? ENGLISH_BUBBLES : OTHER_BUBBLES;
}

int DefaultBoss::LanguageBubbleCount() {
  return LanguageBubbleCount(Localization_Tovrek::language());
}

void DefaultBoss::ReadClipLengths(float missingLength) {
  const std::span<const std::string_view> names = animName();
  animLength.assign(names.size(), missingLength);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A length of 0 counts as a missing clip, so the entry keeps missingLength; without a clip
    // player all entries do.
    const float length = anim ? (*anim)[names[i]].length : 0;
    if (length > 0) animLength[i] = length;
  }
}

// Only the threshold of the current stage is tested, so a big hit does not skip stages. With 0.75,
// 0.5 and 0.25, a hit from full health to 0.4 gives stage 1, the next hit to 0.39 gives stage 2,
// and a third to 0.38 changes nothing. A threshold of 1 is passed by the first loss of health, not
// at full health.
bool DefaultBoss::NextStage(int& stage, std::span<const float> thresholds) const {
  if (stage < 0 || stage >= static_cast<int>(thresholds.size()) || _healthMax <= 0) return false;
  if (!(thresholds[static_cast<std::size_t>(stage)] > _health / _healthMax)) return false;
  ++stage;
  return true;
}

void DefaultBoss::ShiftLook(engine::Vector2 shift, int keptSubMesh) {
  if (!smr || !smr->sharedMesh) return;
  // Works on a copy, so that other users of the shared mesh keep their look. The copy already
  // holds earlier shifts, so each shift is relative to the current look.
  auto mesh = std::make_shared<engine::Mesh>(*smr->sharedMesh);
  std::vector<bool> kept(mesh->uv.size(), false);
  if (keptSubMesh >= 0) {
    for (int index : mesh->GetTriangles(keptSubMesh))
      if (index >= 0 && static_cast<std::size_t>(index) < kept.size())
        kept[static_cast<std::size_t>(index)] = true;
  }
  // Runs over vertices and not triangles, so a vertex used by several triangles moves once. One
  // that the kept sub-mesh shares with another stays where it is.
  for (std::size_t i = 0; i < mesh->uv.size(); ++i)
    if (!kept[i]) mesh->uv[i] += shift;
  smr->sharedMesh = std::move(mesh);
}

bool DefaultBoss::MustDie(BOSS_TYPE type) {
  return CONST::MUST_BOSS_DIE(type, GameLogic::locationNumber(), GameLogic::levelNumber());
}

void DefaultBoss::Shake() {
  CameraDebug::Shake(SHAKE_TIME);
}

}  // namespace rootmire
