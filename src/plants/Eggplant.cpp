/*
 * Sets up a plant whose parameters are all zero.
 */
#include "plants/Eggplant.h"

namespace rootmire {

void Eggplant::Init() {
  param = PlantParameter(0, 0, 0, 0, 0);
  BasePlant::Init();
}

}  // namespace rootmire
