/*
 * Draws random speeds and start points once, in Awake, for whichever of the two animation
 * components the object has; an object with both gets separate draws.
 */
#include "ui/visuals/AnimationRandom.h"

#include <cmath>

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace rootmire {

float AnimationRandom::DrawPhase() const {
  // Subtracting the floor also wraps negatives: an offset of 0 and a draw of -0.25 give 0.75.
  const float t = phaseOffset + engine::Random::Range(minPhaseOffset, maxPhaseOffset);
  return t - std::floor(t);
}

void AnimationRandom::Awake() {
  if (auto* animation = gameObject()->GetComponent<engine::Animation>()) {
    for (engine::AnimationState& state : animation->states()) {
      state.speed = engine::Random::Range(minSpeed, maxSpeed);
      state.time = DrawPhase() * state.length;
    }
  }
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
    animator->speed = engine::Random::Range(minSpeed, maxSpeed);
    // A zero step lets the state machine enter its first state before its clips are asked for.
    animator->Advance(0);
    const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo();
    // Without a clip the length is 0, so the phase step moves nothing.
    const float length = clips.empty() || !clips.front().clip ? 0 : clips.front().clip->length;
    animator->Advance(DrawPhase() * length);
  }
}

}  // namespace rootmire
