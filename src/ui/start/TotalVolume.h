#pragma once

#include "engine/Behaviour.h"

namespace rootmire {

// A volume setting that scenes may carry; nothing reads it, and its first frame does nothing.
class TotalVolume : public engine::Behaviour {
 public:
  float value = 0;

 protected:
  void Start() override {}
};

}  // namespace rootmire
