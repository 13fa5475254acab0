#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/shop/Parts.h"

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class AchievementsSlot;

// The achievements list: a row per achievement with its progress or its completion, rows that
// unfold on a tap, at most one at a time.
class AchievementsTab : public engine::Behaviour {
 public:
  static constexpr float FOLDED_HEIGHT = 188;
  static constexpr float UNFOLDED_HEIGHT = 296;

  AchievementsTab();

  std::vector<engine::Ref<AchievementsSlot>> slots;
  engine::Ref<engine::ui::RectTransform> content;
  // [0] folded, [1] unfolded.
  Parts::Sprites foldoutSprites;

  // Every row's fold button unfolds through this list.
  void Init();
  // Rebuilds every row from the player's progress, all folded.
  void Setup();
  // Unfolds the row of achievement index, or folds it when it is the unfolded one; -1 folds all.
  void Foldout(int index);

 private:
  int _selectedSlot = -1;
};

}  // namespace rootmire
