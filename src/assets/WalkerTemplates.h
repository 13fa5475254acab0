#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "battle/TemplateRegistry.h"
#include "engine/AnimationClip.h"

namespace engine {
class Material;
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace rootmire {

class BaseEnemy;

// How a clip moves the body: the poses the clip tables pick from.
enum class WALKER_POSE : int {
  WALK = 0,
  RUN = 1,
  CROUCH = 2,
  LEAP = 3,
  LAND = 4,
  DANGLE = 5,     // hanging under a parachute
  TOUCHDOWN = 6,  // the parachute's landing
  WIND_UP = 7,
  STRIKE = 8,
  FALL = 9,
  TUMBLE = 10,
  THROW = 11,    // the grave plate over the shoulder
  RELEASE = 12,  // and let go
  KNEEL = 13,    // setting the rocket down
  STAND = 14,    // and up again
  ROAR = 15,
  FIZZLE = 16,  // the rocket going off on its back
  IDLE = 17,
  STOMP = 18,
  SWING = 19,  // a gorilla on its liana
  DRUM = 20,
  SMASH = 21,
};

// The ground enemies' templates for the battle scene: one per slot of the enemy templates that a
// ground kind fills (the walker kinds of ENEMY_TYPE, the crate carrot, the walking boss, the two
// gorillas), each with its kind's behaviour, body, bones, clips, effect visuals, sounds and
// specials; and the burning look every walker shares. A kind is one row of the table in the
// source: its slot, its class with its specials, its clips and its look. Templates are inactive
// prototypes hung under a holder; the timeline switches its copies on.
class WalkerTemplates {
 public:
  // One clip of a kind's clip table, by its index in the kind's clip names. Walking and jumping
  // lengths are natural lengths: the kinds fit them to their pace (a half cell per "mov", 0.6 s
  // per "jump", the boss's and the gorilla's swing by the level); the others set the rhythm of
  // landing, specials, attacks and deaths.
  struct ClipRow {
    int clip;
    float length;
    engine::WrapMode wrapMode;
    WALKER_POSE pose;
    bool carrying = false;  // a carrying variant: the carried prop shows
  };

  // The slots of enemyTemplates that hold a ground kind.
  static std::span<const int> Slots();
  static std::span<const ClipRow> ClipTable(int slot);
  // The names the kind in slot plays its clips by; empty for a slot without a ground kind.
  static std::span<const std::string_view> ClipNames(int slot);
  // An inactive template of the kind in slot under holder; null, with a log line, for a slot
  // that holds no ground kind.
  static BaseEnemy* Build(int slot, engine::Transform* holder);
  // The flames that follow a burning walker; inactive, playing once a copy is switched on.
  static engine::ParticleEmitter* BuildBurnFX(engine::Transform* holder);
  // The material a burning walker copies for the burn drawn over its body.
  static std::shared_ptr<engine::Material> BurnShader();

  // Puts every ground kind's template in its slot of enemyTemplates, then FillEffects.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
  // Sets burnShader, burnTexture and burnFX, and the one-shot effects of the kinds: the crate's
  // burst, a plate breaking, a plate landing.
  static void FillEffects(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
