#pragma once

#include <span>
#include <string_view>

#include "battle/TemplateRegistry.h"
#include "data/PLANT_TYPE.h"
#include "engine/AnimationClip.h"
#include "plants/BasePlant.h"

namespace engine {
class Transform;
}

namespace rootmire {

class PlantControl;

// The plants' templates for the battle scene: one per plant kind of PLANT_TYPE, each with its
// body, bones, clips, projectile, ammo indicator, gadget glows and sounds; the aim line's material
// and the landing dust in the registry; and the plant control's markers, stones and rock.
// Templates are inactive prototypes hung under a holder.
class PlantTemplates {
 public:
  // One clip of a plant's clip table. The reload is the clips: a reload lasts rel_start, the
  // kind's loops of rel_loop and rel_end.
  struct ClipRow {
    PLANT_PHASE phase;
    float length;
    engine::WrapMode wrapMode;
  };
  // The pumpkin has a table of its own: its aim loop is the jump, played once per half radius.
  static std::span<const ClipRow> ClipTable(PLANT_TYPE type);

  // The kinds that have a template: every kind a level may name.
  static std::span<const PLANT_TYPE> Kinds();
  // An inactive template of the kind under holder; null, with a log line, for NONE and ERROR.
  static BasePlant* Build(PLANT_TYPE type, engine::Transform* holder);
  // The child of a plant's template that shows its shots left under its pot.
  static constexpr std::string_view AMMO_INFO = "AmmoInfo";

  // Puts every plant template at its type's number of plantTemplates, sets mat and the landing
  // dust.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
  // The plant control's scene data: the arrow, the marker under a finger that cannot aim, the
  // stomp's stones (new objects of the scene, since the control clears its own children), the
  // earthquake's rock and the sounds.
  static void FillControl(PlantControl& control, engine::Transform* holder);
};

}  // namespace rootmire
