/*
 * Blends a head angle in degrees between the animated pose and the aim target, from the arguments
 * alone and with no state kept between frames. The three functions share one shape: ease in over
 * AIM_START, hold while Aiming, ease out over ATTACK_END.
 */
#include "plants/HeadTurn.h"

#include <algorithm>

namespace rootmire::HeadTurn {

namespace {

using PHASE = PLANT_PHASE;

constexpr float TURN = 360;
constexpr float HALF_TURN = 180;

bool Aiming(PHASE phase) {
  return phase == PHASE::AIM_LOOP || phase == PHASE::ATTACK || phase == PHASE::ATTACK_LOOP;
}

}  // namespace

float Added(const HeadPhase& at, float animated, float target) {
  if (at.phase == PHASE::AIM_START && at.aimStart >= 0) return animated + target * at.aimStart;
  if (Aiming(at.phase)) return animated + target;
  if (at.phase == PHASE::ATTACK_END && at.attackEnd >= 0) return animated + target * (1 - at.attackEnd);
  return animated;
}

float Replaced(const HeadPhase& at, float animated, float target) {
  if (at.phase == PHASE::AIM_START && at.aimStart >= 0)
    return target * at.aimStart + animated * (1 - at.aimStart);
  if (Aiming(at.phase)) return target;
  if (at.phase == PHASE::ATTACK_END && at.attackEnd >= 0)
    return animated * at.attackEnd + target * (1 - at.attackEnd);
  return animated;
}

float Lob(const HeadPhase& at, float animated, float target, float startWrap) {
  if (at.phase == PHASE::AIM_START && at.aimStart >= 0)
    return (target + startWrap) * at.aimStart + animated * (1 - at.aimStart);
  if (Aiming(at.phase)) return target;
  if (at.phase == PHASE::ATTACK_END && at.attackEnd >= 0) {
    // The return is over halfway through the phase: a share of 0.25 gives u = 0.5, and from 0.5 on
    // u stays 1.
    const float u = std::min(2 * at.attackEnd, 1.0f);
    // With animated 350, target 15 and u = 0.5 this gives -5 + 7.5 = -2.5; it ends at -10, the
    // same direction as 350.
    if (animated > HALF_TURN) return (animated - TURN) * u + target * (1 - u);
    return animated * u + (target + TURN) * (1 - u);
  }
  return animated;
}

}  // namespace rootmire::HeadTurn
