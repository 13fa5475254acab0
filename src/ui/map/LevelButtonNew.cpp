/*
 * Turns one star count into the look of a level button, with LOCKED as the value that closes it.
 */
#include "ui/map/LevelButtonNew.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"

namespace rootmire {

void LevelButtonNew::SetStarCount(int starCount) {
  _starCount = starCount;
  const bool open = starCount != LOCKED;
  if (back) back->SetInteractable(open);
  if (lockMark) lockMark->SetActive(!open);
  for (int i = 0; i < STAR_COUNT; ++i) {
    engine::ui::Image* star = stars[static_cast<std::size_t>(i)].get();
    if (!star) continue;
    // With starCount 2, stars 0 and 1 show; LOCKED is -1, so no star does.
    star->gameObject()->SetActive(i < starCount);
    if (engine::Transform* frame = star->transform()->parent()) frame->gameObject()->SetActive(open);
  }
}

}  // namespace rootmire
