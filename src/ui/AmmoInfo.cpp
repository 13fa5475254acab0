/*
 * Switches a plant's indicator between two states: SetInfo hides the reload pie and shows the row
 * of icons, Reload shows the pie and, at its starting value, hides the row. The row is built on
 * demand in _bullets and reused by later calls.
 */
#include "ui/AmmoInfo.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "ui/CircleFillMesh.h"

namespace rootmire {

namespace {

constexpr std::size_t SPENT = 0;
constexpr std::size_t LOADED = 1;
constexpr float RELOAD_STARTED = 1;

}  // namespace

void AmmoInfo::SetInfo(int count, int total) {
  if (reload) reload->gameObject()->SetActive(false);
  if (total < 2) {
    HideIcons();
    // The first icon joins _bullets only with a load of two or more, so HideIcons may not have
    // reached it.
    if (firstBullet) firstBullet->SetActive(false);
    return;
  }
  if (!firstBullet) return;
  // The template takes index 0, so cloning starts with the second icon.
  if (_bullets.empty()) _bullets.emplace_back(firstBullet.get());
  engine::Transform* first = firstBullet->transform();
  while (_bullets.size() < static_cast<std::size_t>(total)) {
    engine::GameObject* icon = engine::Instantiate(firstBullet.get(), first->parent());
    icon->transform()->SetLocalScale(first->localScale());
    // The list's size is the new icon's index: the third icon is made at size 2 and, with an
    // offset of 0.3, stands 0.6 from the first.
    icon->transform()->SetLocalPosition(first->localPosition() +
                                        offset * static_cast<float>(_bullets.size()));
    _bullets.emplace_back(icon);
  }
  for (std::size_t k = 0; k < _bullets.size(); ++k) {
    engine::GameObject* icon = _bullets[k].get();
    if (!icon) continue;
    if (k < static_cast<std::size_t>(total)) {
      // With count 1 and total 3, icon 0 is loaded and 1 and 2 are spent.
      ShowIcon(*icon, k < static_cast<std::size_t>(count));
    } else {
      icon->SetActive(false);
    }
  }
}

void AmmoInfo::Reload(float value) {
  if (reload) {
    reload->gameObject()->SetActive(true);
    reload->fill = value;
  }
  if (value == RELOAD_STARTED) HideIcons();
}

void AmmoInfo::ShowIcon(engine::GameObject& icon, bool loaded) const {
  icon.SetActive(true);
  if (auto* renderer = icon.GetComponent<engine::MeshRenderer>())
    renderer->sharedMaterial = bulletMaterials[loaded ? LOADED : SPENT];
}

void AmmoInfo::HideIcons() {
  for (const engine::Ref<engine::GameObject>& icon : _bullets) {
    if (icon) icon->SetActive(false);
  }
}

}  // namespace rootmire
