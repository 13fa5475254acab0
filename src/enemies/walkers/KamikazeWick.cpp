#include "enemies/walkers/KamikazeWick.h"

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/LevelParameters.h"
#include "enemies/walkers/Kamikaze.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The burn cycle in wick seconds below 0: fading in down to -FADE, full flame down to
// -(BURN - FADE), fading out down to -BURN.
constexpr float FADE = CONST::KAMIKAZE_WICK_TIME_SCALE;
constexpr float BURN = CONST::KAMIKAZE_WICK_TIME;
constexpr float FULL_END = -(BURN - FADE);
// A flame held by _MustFire stays full down to here, then goes on from the end of the full flame.
constexpr float HELD_END = -(FADE + BURN);
constexpr float MUST_FIRE_TIME = 1.5f;
// The flame grows by half at full strength.
constexpr float FLAME_GROWTH = 0.5f;

}  // namespace

void KamikazeWick::Start() {
  _restScale = transform()->localScale();
  Arm();
}

void KamikazeWick::Arm() {
  const KamikazeParameter* level = GameLogic::kamikazeParameter();
  const float min = level != nullptr && level->wickTimeMin > 0
                        ? level->wickTimeMin
                        : static_cast<float>(CONST::KAMIKAZE_WICK_TIME_MIN);
  const float max = level != nullptr && level->wickTimeMax > 0
                        ? level->wickTimeMax
                        : static_cast<float>(CONST::KAMIKAZE_WICK_TIME_MAX);
  _time = min + engine::Random::value() * (max - min);
  if (mr) {
    mr->sharedMaterial = shader;
    mr->enabled = false;
  }
  transform()->SetLocalScale(_restScale);
}

void KamikazeWick::Light() {
  if (mr) {
    mr->sharedMaterial = shader;
    mr->enabled = true;
  }
  if (kamikaze) kamikaze->FireWick();
  GameLogic::KamikazeHint(false);
}

void KamikazeWick::LateUpdate() {
  if (GameLogic::isPause() || !kamikaze || !kamikaze->WickEnabled()) return;
  const float old = _time;
  _time -= engine::Time::deltaTime * _timeScalse;
  if (old * _time <= 0) Light();
  if (_time < 0) Burn(old);
  if (_time <= -BURN && !_neverStopFire) Arm();
}

void KamikazeWick::Burn(float old) {
  if (_time > -FADE) {
    const float alpha = -_time / FADE;
    ShowFlame(alpha, 1 + FLAME_GROWTH * alpha);
  } else if (_neverStopFire) {
    ShowFlame(1, 1 + FLAME_GROWTH);
    if (old > -FADE) GameLogic::SetHint(HINT::KAMIKAZE);
    if (_time <= HELD_END) {
      _neverStopFire = false;
      _time = FULL_END;
    }
  } else if (_time >= FULL_END) {
    ShowFlame(1, 1 + FLAME_GROWTH);
  } else {
    const float alpha = engine::Mathf::Clamp01((_time + BURN) / FADE);
    ShowFlame(alpha, 1 + FLAME_GROWTH * alpha);
  }
}

void KamikazeWick::ShowFlame(float alpha, float size) {
  transform()->SetLocalScale(_restScale * size);
  if (!mr || !kamikaze || kamikaze->health() <= 0) return;
  engine::Material* flame = mr->material();
  flame->color.a = alpha;
}

InputElementBase* KamikazeWick::Press(engine::Vector2 position) {
  if (!InputElementBase::Press(position) || GameLogic::isPause() || !kamikaze) return nullptr;
  const engine::Vector3 tip = center ? center->position() : transform()->position();
  const float dx = tip.x - position.x, dy = tip.y - position.y;
  // The squared distance against the unsquared reach, as the game has always measured it.
  const bool within = dx * dx + dy * dy <= CONST::KAMIKAZE_WICK_RADIUS * CONST::CELL_RADIUS;
  if (!within || _time >= -FADE || !kamikaze->WickEnabled()) return nullptr;
  GameLogic::AddPoints(CONST::INTERACTIVE_POINTS, "KAMIKAZE CLICK");
  kamikaze->BlowUpByWick();
  GameLogic::KamikazeHint(true);
  return this;
}

void KamikazeWick::_MustFire() {
  if (_time > 0) _time = MUST_FIRE_TIME;
  _neverStopFire = true;
}

void KamikazeWick::Disable(float time) {
  if (_time < 0) {
    // The same brightness on the way out while it still fades in, else the start of the fade-out.
    _time = _time > -FADE ? -BURN - _time : FULL_END;
    _timeScalse = time > 0 ? FADE / time : FADE;
  } else {
    _timeScalse = 0;
  }
}

}  // namespace rootmire
