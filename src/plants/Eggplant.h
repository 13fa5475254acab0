#pragma once

#include "plants/BasePlant.h"

namespace rootmire {

// The eggplant: only ever a captive figure of a plant boss. It idles and plays its clips and
// takes part in no attack.
class Eggplant : public BasePlant {
 public:
  PLANT_TYPE type() const override { return PLANT_TYPE::EGGPLANT; }

 protected:
  void Init() override;
};

}  // namespace rootmire
