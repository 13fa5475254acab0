/*
 * Matches the tutorial atlas's sprites to the objects in hintList by name, then shows one of them
 * at a time in a wait box without caption or text. The hint's number is the index into both
 * SPRITE_NAMES and hintList, so the two must keep the same order.
 */
#include "ui/HintMenu.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

// By hint number.
// clang-format off
constexpr std::array<std::string_view, HINT_COUNT> SPRITE_NAMES = {
    "hint_sunflower",   "hint_tomato",    "hint_bombing",    "hint_airfall",
    "hint_air_support", "hint_kamikaze",  "hint_nosedive",   "hint_frog",
    "hint_pyrotechnist", "",              "hint_avalanche",  "hint_pumpkin",
    "hint_carrot",      "hint_plant_boss", "hint_sunflower_zero", "hint_tomato_zero",
};
// clang-format on
static_assert(SPRITE_NAMES[static_cast<std::size_t>(HINT::POWERUPS)].empty());

}  // namespace

void HintMenu::Awake() {
  WaitMenu::Awake();
  for (const std::shared_ptr<engine::ui::Sprite>& sprite : engine::ui::Sprite::LoadAll(std::string(ATLAS))) {
    for (std::size_t i = 0; i < hintList.size() && i < SPRITE_NAMES.size(); ++i) {
      // An empty name marks a hint without an atlas picture, whose image is left as it is.
      // Comparing names makes the order of the sprites in the atlas irrelevant.
      if (SPRITE_NAMES[i].empty() || SPRITE_NAMES[i] != sprite->name || !hintList[i]) continue;
      if (auto* image = hintList[i]->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
    }
  }
}

std::string_view HintMenu::SpriteName(HINT hint) {
  const auto index = static_cast<std::size_t>(hint);
  // The bounds check makes a number past the table give an empty name instead of a read out of
  // range.
  return index < SPRITE_NAMES.size() ? SPRITE_NAMES[index] : std::string_view{};
}

void HintMenu::Show(HINT hint, BaseMenu* back, Callback callback) {
  WaitMenu::Show("", "", false, false, true, back, std::move(callback));
  for (std::size_t i = 0; i < hintList.size(); ++i) {
    // Every other picture is switched off, including the one from an earlier call; a hint past the
    // end of the list leaves them all off.
    if (hintList[i]) hintList[i]->SetActive(i == static_cast<std::size_t>(hint));
  }
}

}  // namespace rootmire
