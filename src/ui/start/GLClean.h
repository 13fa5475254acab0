#pragma once

#include "engine/Behaviour.h"

namespace rootmire {

// A behaviour that scenes may carry and that does nothing: it has no fields and no steps.
class GLClean : public engine::Behaviour {};

}  // namespace rootmire
