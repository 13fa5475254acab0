#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/SHOP_ITEM.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace rootmire {

class ShopCoinsSlot;

// A page of plain rows from startIndex on: the coin packs (from COINS_10), or the free coins
// (from COINS_FREE: the video, and the like and follow rewards, each paid once).
class ShopCoinsTab : public engine::Behaviour {
 public:
  static constexpr int PACK_COUNT = 5;
  enum FREE_SLOT : int { VIDEO = 0, LIKE = 1, FOLLOW = 2 };
  // Stored as 1 once the reward was paid; only their presence is tested.
  static constexpr std::string_view LIKE_KEY = "tovrek_fb_like";
  static constexpr std::string_view FOLLOW_KEY = "tovrek_tw_follow";

  ShopCoinsTab();

  std::vector<engine::Ref<ShopCoinsSlot>> slots;
  engine::Ref<engine::ui::RectTransform> content;
  // The catalogue row of slot 0.
  SHOP_ITEM startIndex = SHOP_ITEM::COINS_FREE;

  // Rebuilds the rows and stacks the shown ones.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  std::optional<bool> Shown(int slot) const;
};

}  // namespace rootmire
