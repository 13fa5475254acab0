#pragma once

#include <memory>
#include <span>

#include "battle/TemplateRegistry.h"
#include "data/ENEMY_TYPE.h"
#include "enemies/JumpEnemy.h"
#include "engine/AnimationClip.h"

namespace engine {
class Material;
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace rootmire {

// The walkers' templates for the battle scene: one per walker kind of ENEMY_TYPE (on JumpEnemy
// itself, which stands in for the kinds without a class of their own), each with its body, bones,
// clips, effect visuals and sounds; and the burning look every walker shares. Templates are
// inactive prototypes hung under a holder; the timeline switches its copies on.
class WalkerTemplates {
 public:
  // One clip of the walkers' clip table. Walking and jumping lengths are natural lengths: the
  // walkers fit them to their pace (a half cell per "mov", 0.6 s per "jump"); the others set the
  // rhythm of landing, attacking and dying.
  struct ClipRow {
    JUMP_ENEMY_ANIM clip;
    float length;
    engine::WrapMode wrapMode;
  };
  static std::span<const ClipRow> ClipTable();

  // The walker kinds that have a template.
  static std::span<const ENEMY_TYPE> Kinds();
  // An inactive template of the kind under holder; null, with a log line, for a type that is no
  // walker kind.
  static JumpEnemy* Build(ENEMY_TYPE type, engine::Transform* holder);
  // The flames that follow a burning walker; inactive, playing once a copy is switched on.
  static engine::ParticleEmitter* BuildBurnFX(engine::Transform* holder);
  // The material a burning walker copies for the burn drawn over its body.
  static std::shared_ptr<engine::Material> BurnShader();

  // Puts every walker template at its type's number of enemyTemplates (growing the table when it
  // is shorter) and sets burnShader, burnTexture and burnFX.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
