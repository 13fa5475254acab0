#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace rootmire {

// The root of a battle background scene: it scales itself to the board's cells (its art was
// drawn for cells of 0.8 units) and adds the battle scene, then removes what only stood in
// until the battle came (a camera of its own, say).
class BackScale : public engine::Behaviour {
 public:
  static constexpr float ART_CELL = 0.8f;

  std::vector<engine::Ref<engine::GameObject>> toDestroy;

 protected:
  void Awake() override;
  void Start() override { StartRoutine(AddBattle()); }

 private:
  engine::Routine AddBattle();
};

}  // namespace rootmire
