#include "ui/HintMenu.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

struct HintSprite {
  int hint;
  std::string_view sprite;
};
// clang-format off
constexpr std::array<HintSprite, 15> HINT_SPRITES = {{
    {0, "hint_sunflower"},   {1, "hint_tomato"},        {2, "hint_bombing"},       {3, "hint_airfall"},
    {4, "hint_air_support"}, {5, "hint_kamikaze"},      {6, "hint_nosedive"},      {7, "hint_frog"},
    {8, "hint_pyrotechnist"}, {10, "hint_avalanche"},   {11, "hint_pumpkin"},      {12, "hint_carrot"},
    {13, "hint_plant_boss"}, {14, "hint_sunflower_zero"}, {15, "hint_tomato_zero"},
}};
// clang-format on

}  // namespace

void HintMenu::Awake() {
  WaitMenu::Awake();
  for (const std::shared_ptr<engine::ui::Sprite>& sprite : engine::ui::Sprite::LoadAll(std::string(ATLAS))) {
    for (const HintSprite& entry : HINT_SPRITES) {
      if (entry.sprite != sprite->name || entry.hint >= static_cast<int>(hintList.size())) continue;
      engine::GameObject* hint = hintList[static_cast<std::size_t>(entry.hint)].get();
      if (auto* image = hint ? hint->GetComponent<engine::ui::Image>() : nullptr) image->SetSprite(sprite);
    }
  }
}

void HintMenu::Show(int index, BaseMenu* back, Callback callback) {
  WaitMenu::Show("", "", false, false, true, back, std::move(callback));
  for (std::size_t i = 0; i < hintList.size(); ++i) {
    if (hintList[i]) hintList[i]->SetActive(static_cast<int>(i) == index);
  }
}

}  // namespace rootmire
