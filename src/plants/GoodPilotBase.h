#pragma once

#include <array>
#include <string_view>

#include "battle/Gemtrix.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "plants/AllyClips.h"

namespace engine {
class Animation;
}

namespace rootmire {

class PilotAmmoBase;

enum class GOOD_PILOT_ANIM : int { MOVE = 0, ATTACK = 1 };
enum class GOOD_PILOT_PHASE : int { NO = -1, MOVE = 0, ATTACK = 1, ESCAPE = 2 };

// An ally plane that crosses the top of the board from one side to the other. It cannot be shot
// and does nothing by itself: a tap on it (its GoodPilotClick) drops one bomb, which costs
// points that its explosion pays back, and the plane climbs away. Untapped, it leaves the board
// on the far side.
class GoodPilotBase : public engine::Behaviour {
 public:
  static constexpr int CLIP_COUNT = 2;

  // Set in the template.
  engine::Ref<engine::Animation> anim;
  engine::Ref<PilotAmmoBase> ammo;  // the bomb

  // Enters just outside the board, from the left when fromLeft, else from the side drawn at
  // creation, level with the bottom of the top row, and joins the fliers.
  void Appearance(bool fromLeft);
  // Drops the bomb half a cell ahead and goes on cruising through the "at" clip.
  void StartAttack();
  void StartEscape();
  // Turns the nose up along a velocity away from the entry side; nothing toward it.
  void SetRotation(engine::Vector3 velocity);
  // Back to cruising; nothing calls it.
  void StartMove();
  // The box a tap must hit, around the plane's position.
  Gemtrix::Box GetCollider() const;

  GOOD_PILOT_PHASE phase() const { return _phase; }
  // +1 entered from the right and flying left, -1 the other way.
  float side() const { return _side; }
  float speed() const { return _speed; }

 protected:
  // The kind's cruise speed before its spread.
  virtual float BaseSpeed() const = 0;
  // The clip lengths, the side drawn and the kind's speed.
  virtual void Init();
  // Plays clip (a GOOD_PILOT_ANIM value) from time unless blend (the plane never blends);
  // answers the time left in it. A clip the template lacks is logged and lasts no time.
  virtual float PlayAnim(int clip, float time, bool blend);
  void Awake() override { Init(); }
  // The after-update step: stands still while the battle is paused, else flies its phase.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float PlayAnim(GOOD_PILOT_ANIM clip, float time) { return PlayAnim(static_cast<int>(clip), time, false); }
  // Away from the entry side at the cruise speed; gone past either edge.
  void Cruise();
  void Climb();

  static const std::array<std::string_view, CLIP_COUNT> _animName;

  AllyClips _clips{_animName, AllyClips::MISSING_CLIP::NONE};
  GOOD_PILOT_PHASE _phase = GOOD_PILOT_PHASE::NO;
  float _side = 1;
  float _speed = 0;
  float _time = 0;
  engine::Vector3 _startEscapePosition;
  engine::Vector3 _startEscapeVelocity;
};

// The ally pilot and its bomb.
class PilotGood : public GoodPilotBase {
 protected:
  float BaseSpeed() const override;
};

// The slower ally Skarvold with the heavier bomb.
class SkarvoldGood : public GoodPilotBase {
 protected:
  float BaseSpeed() const override;
};

}  // namespace rootmire
