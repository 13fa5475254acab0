#pragma once

#include <span>
#include <string>

#include "battle/TemplateRegistry.h"
#include "data/ENEMY_TYPE.h"
#include "engine/AnimationClip.h"

namespace engine {
class Animation;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace rootmire {

class BaseEnemy;
struct PlaneLook;

// The enemy fliers' templates for the battle scene: the three birds and the two paratrooper
// planes, each with its rig, clips, effect visuals and sounds. It also hangs a parachute over the
// walkers the planes drop, shown while they are still landing. Templates are inactive prototypes
// hung under a holder; the timeline switches its copies on.
class FlierTemplates {
 public:
  // One clip of a flier's table. The birds fit their flight clips to their cycle; the other
  // lengths set the pace of hovering, diving, dropping and falling.
  struct ClipRow {
    const char* name;
    float length;
    engine::WrapMode wrapMode;
  };
  static std::span<const ClipRow> BirdClips();
  static std::span<const ClipRow> PlaneClips();

  // A plane's painted body and its clips of the table rows, for the enemy planes and the allies'.
  static engine::SkinnedMeshRenderer* AddPlaneBody(engine::GameObject& root, const PlaneLook& look,
                                                   const std::string& atlasName);
  static engine::Animation* AddPlaneClips(engine::GameObject& root, const PlaneLook& look,
                                          std::span<const ClipRow> rows);

  // The flier kinds that have a template.
  static std::span<const ENEMY_TYPE> Kinds();
  // An inactive template of the kind under holder; null, with a log line, for a type that is no
  // flier.
  static BaseEnemy* Build(ENEMY_TYPE type, engine::Transform* holder);

  // Puts every flier template in its slot of enemyTemplates, and the parachute on the templates
  // of the walkers the planes drop, which must be in place already.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
