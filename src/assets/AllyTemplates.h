#pragma once

#include <span>

#include "assets/FlierTemplates.h"
#include "battle/TemplateRegistry.h"

namespace engine {
class Transform;
}

namespace rootmire {

class Enemies;
class FlyAmmo;
class Frog;
class GoodPilotBase;
class PilotAmmoBase;
class PlantControl;

// The player's allies for the battle scene: the two ally planes with their bombs (the airstrike
// drops the heavy one too), the frog with its tongue, and the tap-dropped fly. Templates are
// inactive prototypes hung under a holder.
class AllyTemplates {
 public:
  // One clip of an ally's table; the lengths set its pace: how long a frog sits, how long a plane
  // takes to drop its bomb before it climbs away.
  using ClipRow = FlierTemplates::ClipRow;
  static std::span<const ClipRow> FrogClips();
  static std::span<const ClipRow> PlaneClips();

  // The ally pilot or the ally Skarvold.
  static GoodPilotBase* BuildPlane(TemplateRegistry::ALLY_SLOT kind, engine::Transform* holder);
  static PilotAmmoBase* BuildBomb(bool heavy, engine::Transform* holder);
  static Frog* BuildFrog(engine::Transform* holder);
  static FlyAmmo* BuildFly(engine::Transform* holder);

  // Sets goodPilotBase [0] and [1] and the captive frog.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
  // The frog and the fly the timeline holds.
  static void FillTimeline(Enemies& timeline, engine::Transform* holder);
  // The airstrike's bomb.
  static void FillControl(PlantControl& control, engine::Transform* holder);
};

}  // namespace rootmire
