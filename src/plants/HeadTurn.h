#pragma once

#include "plants/BasePlant.h"

namespace rootmire {

// Where a plant's head turn stands: its phase and the shares of AIM_START and ATTACK_END gone by
// (negative for a phase without length, which then keeps the animated pose).
struct HeadPhase {
  PLANT_PHASE phase = PLANT_PHASE::NO;
  float aimStart = -1;
  float attackEnd = -1;
};

// How the plant kinds turn their head toward the aim: from the angle the animation posed this
// frame (animated) to the kind's target, easing in while the plant rises and out while it ends
// its attack. Outside the aim and attack phases the head keeps its animated pose.
namespace HeadTurn {

// The target added to the animated angle (peas, cucumber).
float Added(const HeadPhase& at, float animated, float target);
// The target in place of the animated angle (sunflower, corn).
float Replaced(const HeadPhase& at, float animated, float target);
// The lobbing kinds' replaced angle: rising toward target + startWrap (360 for the pepper,
// whose clips pose the head a turn further), and returning over the first half of ATTACK_END
// the short way round to the animated pose.
float Lob(const HeadPhase& at, float animated, float target, float startWrap);

}  // namespace HeadTurn

}  // namespace rootmire
