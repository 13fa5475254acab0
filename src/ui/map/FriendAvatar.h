#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RawImage;
class RectTransform;
}  // namespace engine::ui

namespace rootmire {

// A friend's marker on the location map: its rectangle, the friend's picture and the arrow that
// points at the friend's level. Fields only: no friend becomes known in this build.
class FriendAvatar : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<engine::ui::RawImage> image;
  engine::Ref<engine::GameObject> arrow;
};

}  // namespace rootmire
