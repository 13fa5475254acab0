#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "plants/AmmoDisplay.h"

namespace engine {
class Material;
}

namespace rootmire {

class CircleFillMesh;

// The indicator under a plant: a row of bullet icons, loaded or spent, for the shots left of its
// load, and a pie that counts the reload down. Icons are cloned from the first as a larger load
// needs them and are only ever hidden, never destroyed. The plant drives it; nothing else does.
class AmmoInfo : public engine::Behaviour, public AmmoDisplay {
 public:
  // [0] a spent shot, [1] a loaded one.
  std::array<std::shared_ptr<engine::Material>, 2> bulletMaterials;
  // From one icon to the next.
  engine::Vector3 offset{0.3f, 0, 0};
  // The icon the others are cloned from; also the first icon.
  engine::Ref<engine::GameObject> firstBullet;
  engine::Ref<CircleFillMesh> reload;

  // count loaded shots of total, and no reload fill. A load of one shot shows no icons.
  void SetInfo(int count, int total) override;
  // The reload fill at value, 1 just started down to 0 done; exactly 1 also hides the icons.
  void Reload(float value) override;

  const std::vector<engine::Ref<engine::GameObject>>& bullets() const { return _bullets; }

 private:
  void ShowIcon(engine::GameObject& icon, bool loaded) const;
  void HideIcons();

  std::vector<engine::Ref<engine::GameObject>> _bullets;
};

}  // namespace rootmire
