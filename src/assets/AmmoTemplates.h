#pragma once

#include "battle/TemplateRegistry.h"
#include "data/PLANT_TYPE.h"

namespace engine {
class Transform;
}

namespace rootmire {

class BaseAmmo;
class RockAmmo;

// The projectiles' templates: each plant kind's shot with its picture, hit effect and kind
// identifier, the pepper's burning ground, the earthquake's rock, and the super blast's effect.
// Templates are inactive prototypes hung under a holder.
class AmmoTemplates {
 public:
  // The kind identifiers: the parachuted boxes reward the shot whose identifier is their box
  // number (BOX_PEPPER .. BOX_CORN), and a liana cut by the rock counts for its achievement.
  static constexpr int PEPPER_ID = 0;
  static constexpr int CUCUMBER_ID = 1;
  static constexpr int TOMATO_ID = 2;
  static constexpr int SUNFLOWER_ID = 3;
  static constexpr int PEAS_ID = 4;
  static constexpr int CORN_ID = 5;
  static constexpr int ROCK_ID = 55;

  // The shot of a plant kind; null for the kinds that throw none.
  static BaseAmmo* Build(PLANT_TYPE type, engine::Transform* holder);
  static RockAmmo* BuildRock(engine::Transform* holder);
  // Sets the blast effect of the super shot.
  static void FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder);
};

}  // namespace rootmire
