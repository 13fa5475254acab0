#pragma once

#include <array>
#include <memory>

#include "data/CONST.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Material;
}

namespace rootmire {

// The mission flags of the map: one flag with the icon of the next new enemy, bonus, mechanism
// or boss, on the first level ahead that introduces one and has never been started. The flags are
// the direct children of this object; a flag's place among them is the desk object it announces.
class Flags : public engine::Behaviour {
 public:
  static constexpr int LEVEL_COUNT = CONST::LEVEL_COUNT;
  using Location = std::array<engine::Ref<engine::GameObject>, LEVEL_COUNT>;

  // The flag of each level of locations 0 to 3, or none where a level introduces nothing.
  Location location1;
  Location location2;
  Location location3;
  Location location4;
  // The material that shows the icon of the flag on display.
  std::shared_ptr<engine::Material> iconMaterial;

  // The flag of level number index (level + 30 x location); null beyond the fourth location.
  engine::GameObject* Item(int index) const;
  // Shows the flag of the first level after loc_lev, up to the last regular level, that has a flag and
  // was never started; hides every other flag.
  void ShowFlag(int loc_lev);

 protected:
  void OnDestroy() override;

 private:
  // Only one icon is held at a time: the shown one is dropped before the next is loaded.
  void ReleaseIcon();
};

}  // namespace rootmire
