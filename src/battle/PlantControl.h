#pragma once

#include <array>

#include "data/CONST.h"
#include "data/PLANT_TYPE.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace rootmire {

// The battle's control of the plants, as far as a level needs it before the plants exist: at
// the level start it clears the previous run, creates the two beds and drops the plants into
// their slots (none yet, so the drop ends in its first step), then tells the level controller
// that play begins. It also runs the airstrike's row of bombs.
class PlantControl : public engine::Behaviour {
 public:
  // Set on the scene: the airstrike's bomb; without it the airstrike drops nothing.
  engine::Ref<engine::GameObject> bombAmmo;

  // The level controller, when it prepares a level, with the level's three plant types.
  void StartLevel(const std::array<PLANT_TYPE, CONST::PLANT_COUNT>& plantTypes);
  // Destroys everything the control made: beds, bombs.
  void RemoveAll();

  // The airstrike: nine bombs over columns 2 to 10, left to right, half a second apart.
  void Annihilation();
  bool CanAnnihilation() const { return _annihilationWave < 0; }

 protected:
  void Update() override;

 private:
  void UpdateDrop();
  void AnnihilationUpdate(float deltaTime);

  float _time = 0;           // the drop's time left for the plant in the air
  int _newActivePlant = -1;  // the slot falling; 3 before the first, -1 once play began
  float _annihilationTime = 0;
  int _annihilationWave = -1;
  int _annihilationCount = -1;
};

}  // namespace rootmire
