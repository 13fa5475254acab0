#pragma once

#include "engine/Behaviour.h"

namespace rootmire {

// Keeps its object at world depth 0 whatever depth its parent has: the sound children of
// enemies, plants and the frog, so that every source sits on the listener's plane.
class ZeroZed : public engine::Behaviour {
 protected:
  void Update() override;
};

}  // namespace rootmire
