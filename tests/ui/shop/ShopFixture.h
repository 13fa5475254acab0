#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Sprite.h"
#include "support/MenuFixture.h"
#include "ui/shop/Parts.h"
#include "ui/shop/ShopMenu.h"

namespace rootmire {
class ShopCoinsTab;
class ShopMedalsTab;
class ShopPlantsTab;
class ShopPowerupsTab;
class ShopSalesTab;
}  // namespace rootmire

namespace rootmire::test {

// A picture that names itself, to tell which one a part shows.
std::shared_ptr<engine::ui::Sprite> NamedSprite(const std::string& name);
// count pictures named prefix0, prefix1, ...
Parts::Sprites NamedSprites(const std::string& prefix, int count);
// The name of the picture an image shows; "" for none.
std::string SpriteName(const engine::ui::Image* image);

// A shop made of plain parts, wired as the interface scene wires it: six pages with their tab's
// rows (seven plants and the extra damage, seven power-ups, five coin packs, three medal packs,
// three free-coins rows, the three fixed sales and two offer rows), the badges, the sales tab's
// button, the shop's message and success boxes, and a screen it was opened from. The shop is
// hidden until a test opens it.
class ShopTest : public MenuTest {
 protected:
  ShopTest();

  // Opens the shop over the screen, as the main menu and the map do.
  void OpenShop();
  // The tab whose page is shown; -1 when none is.
  int OpenedTab() const;
  static bool Active(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
  static bool Active(const engine::GameObject* object) { return object && object->activeSelf(); }
  static const std::string& TextOf(const engine::ui::Text* text);
  // Presses the box's ok button, or its close button.
  void Confirm(WaitMenu* box);
  void Refuse(WaitMenu* box);

  BaseMenu* screen = nullptr;
  ShopMenu* shop = nullptr;
  WaitMenu* waitMenu = nullptr;
  SuccessMenu* successMenu = nullptr;
  ShopPlantsTab* plantsTab = nullptr;
  ShopPowerupsTab* powerupsTab = nullptr;
  ShopCoinsTab* coinsTab = nullptr;
  ShopMedalsTab* medalsTab = nullptr;
  ShopCoinsTab* freeCoinsTab = nullptr;
  ShopSalesTab* salesTab = nullptr;
  engine::GameObject* hint = nullptr;
};

}  // namespace rootmire::test
