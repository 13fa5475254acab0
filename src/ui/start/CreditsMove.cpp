#include "ui/start/CreditsMove.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/uikit/RectTransform.h"

namespace rootmire {

namespace {

// An interface text moves in interface units: a hundred make one unit of the world.
constexpr float INTERFACE_UNITS = 100;

}  // namespace

void CreditsMove::OnEnable() {
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition({0, 0});
  } else {
    transform()->SetLocalPosition({0, 0, 0});
  }
}

// An interface text keeps its place in its rectangle, which its canvas sets every frame: the
// rectangle moves instead of the transform.
void CreditsMove::Update() {
  const float rise = SPEED * engine::Time::deltaTime;
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
    const float y = rect->anchoredPosition().y + rise * INTERFACE_UNITS;
    rect->SetAnchoredPosition({0, y > ROLL * INTERFACE_UNITS ? 0 : y});
    return;
  }
  engine::Vector3 at = transform()->localPosition();
  at.y += rise;
  transform()->SetLocalPosition(at.y > ROLL ? engine::Vector3{0, 0, 0} : at);
}

}  // namespace rootmire
