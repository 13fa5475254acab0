#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/OnlyLeft.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace rootmire {

// One level's button on the location map: open or locked, with the stars its level has earned.
// The path of the map runs through it between its two control points.
class LevelButtonNew : public engine::Behaviour {
 public:
  static constexpr int LOCKED = -1;
  static constexpr int STAR_COUNT = 3;

  // The button's level number.
  int index = 0;
  // The path's control points where it arrives at this button and where it leaves it.
  engine::Ref<engine::ui::RectTransform> inTangent;
  engine::Ref<engine::ui::RectTransform> outTangent;
  engine::Ref<ButtonOnlyLeft> back;
  // The star marks; each star's parent object is its empty frame.
  std::array<engine::Ref<engine::ui::Image>, STAR_COUNT> stars;
  engine::Ref<engine::ui::Text> number;
  // Shown while the level is locked (our addition to the look: the padlock).
  engine::Ref<engine::GameObject> lockMark;

  // LOCKED: the level cannot be chosen and shows no star frames; 0..3: open with that many stars.
  void SetStarCount(int starCount);
  int starCount() const { return _starCount; }

 private:
  int _starCount = LOCKED;
};

}  // namespace rootmire
