/*
 * Builds a complete shop out of plain objects so that tests can drive it without a scene. The
 * ShopTest constructor makes a page per tab, fills it with rows through MakeSlot, hands the tabs
 * named sprites and then links tabs, counters, badges and message boxes into the ShopMenu. Tests
 * set the player's state, call OpenShop, act on the shop and read the outcome back through
 * OpenedTab, TextOf and SpriteName. The sprites carry names, so which picture a part shows can be
 * compared as a string.
 */
#include "ui/shop/ShopFixture.h"

#include <type_traits>

#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "ui/WaitMenu.h"
#include "ui/shop/ShopCoinsTab.h"
#include "ui/shop/ShopMedalsTab.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopPowerupsTab.h"
#include "ui/shop/ShopSalesTab.h"
#include "ui/shop/ShopSlots.h"

namespace rootmire::test {

namespace {

using engine::ui::RectTransform;

RectTransform* Child(const std::string& name, RectTransform* parent) {
  return RectTransform::Create(name, parent);
}

template <class Part>
Part* ChildWith(const std::string& name, RectTransform* parent) {
  return Child(name, parent)->gameObject()->AddComponent<Part>();
}

// A row laid out from the top of its content, with every part a row of its kind can have.
template <class Slot>
Slot* MakeSlot(RectTransform* content, const std::string& name, int index, int descriptions, int icons) {
  RectTransform* rect = Child(name, content);
  // Anchored to the top edge and stretched across the width: a zero width delta means as wide as
  // the content, and a row lower down has a more negative y. The tests' expected positions such as
  // -196 rest on this.
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, ShopPowerupsSlot::FOLDED_HEIGHT});
  auto* slot = rect->gameObject()->AddComponent<Slot>();
  slot->caption = ChildWith<engine::ui::Text>("caption", rect);
  for (int j = 0; j < descriptions; ++j)
    slot->description.emplace_back(ChildWith<engine::ui::Text>("description" + std::to_string(j), rect));
  slot->price = ChildWith<engine::ui::Text>("price", rect);
  // The branch is dropped at compile time for coin rows, so ShopCoinsSlot needs none of these
  // fields. is_base_of also holds for a class and itself, so power-up rows and plant rows both
  // come through here.
  if constexpr (std::is_base_of_v<ShopPowerupsSlot, Slot>) {
    rect->gameObject()->AddComponent<ButtonOnlyLeft>();
    slot->index = index;
    slot->back = ChildWith<engine::ui::Image>("back", rect);
    // The order matters to the tests: entry 0 is the part shown while the row is unfolded, entry 1
    // the one shown while the row can be bought.
    slot->toDisable = {Child("details", rect)->gameObject(), Child("buy", rect)->gameObject()};
    slot->foldout = ChildWith<engine::ui::Image>("foldout", rect);
  }
  if constexpr (std::is_same_v<ShopPlantsSlot, Slot>) {
    for (int i = 0; i < icons; ++i)
      slot->icons.emplace_back(ChildWith<engine::ui::Image>("icon" + std::to_string(i), rect));
    slot->soldOut = ChildWith<engine::ui::Image>("soldOut", rect);
  }
  return slot;
}

// A page with a scrolled content rectangle.
RectTransform* Page(ShopMenu& shop, int tab, RectTransform* root, RectTransform*& content) {
  RectTransform* page = Child("page" + std::to_string(tab), root);
  // Handed back through the reference parameter, which the next call overwrites; the caller must
  // finish with one page's content before making the next page.
  content = Child("content", page);
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  // The page object goes in first, and OpenedTab looks at entry 0 to tell whether the tab is
  // shown.
  shop.tabObjects[static_cast<std::size_t>(tab)].list.emplace_back(page->gameObject());
  return page;
}

// A badge: a parent object holding the number.
engine::ui::Text* Badge(const std::string& name, RectTransform* parent) {
  // The number sits one level below the badge object, so hiding the badge hides its number, and a
  // test reaches the badge through the text's parent.
  return ChildWith<engine::ui::Text>("count", Child(name, parent));
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = name;
  return sprite;
}

Parts::Sprites NamedSprites(const std::string& prefix, int count) {
  Parts::Sprites sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(NamedSprite(prefix + std::to_string(i)));
  return sprites;
}

std::string SpriteName(const engine::ui::Image* image) {
  return image && image->sprite() ? image->sprite()->name : "";
}

ShopTest::ShopTest() {
  screen = Menu("screen", false);
  shop = Menu<ShopMenu>("shop", false);
  RectTransform* root = RectTransform::Of(shop->gameObject());
  RectTransform* content = nullptr;

  Page(*shop, ShopMenu::PLANTS, root, content);
  plantsTab = content->gameObject()->AddComponent<ShopPlantsTab>();
  plantsTab->content = content;
  for (int i = 0; i < ShopPlantsTab::PLANT_SLOT_COUNT; ++i)
    plantsTab->slots.emplace_back(MakeSlot<ShopPlantsSlot>(content, "plant" + std::to_string(i), i, 3, 2));
  // Stored after the plants, so its place in the list is PLANT_SLOT_COUNT, while the index it is
  // given is ADD_DAMAGE.
  plantsTab->slots.emplace_back(MakeSlot<ShopPlantsSlot>(content, "damage", ShopPlantsTab::ADD_DAMAGE, 3, 2));
  // The number in the name is what the tests go by: back0 is expected on a row that can be bought
  // and back1 on one that cannot; likewise arrow0 means folded and arrow1 unfolded.
  plantsTab->backSprites = NamedSprites("back", 2);
  plantsTab->backIconSprites = NamedSprites("rankBack", 3);
  plantsTab->frontIconSprites = NamedSprites("rankFront", 3);
  plantsTab->foldoutSprites = NamedSprites("arrow", 2);

  Page(*shop, ShopMenu::POWERUPS, root, content);
  powerupsTab = content->gameObject()->AddComponent<ShopPowerupsTab>();
  powerupsTab->content = content;
  for (int v = 0; v < ShopPowerupsTab::SLOT_COUNT; ++v)
    powerupsTab->slots.emplace_back(
        MakeSlot<ShopPowerupsSlot>(content, "powerup" + std::to_string(v), v, 2, 0));
  powerupsTab->backSprites = NamedSprites("back", 2);
  powerupsTab->foldoutSprites = NamedSprites("arrow", 2);

  Page(*shop, ShopMenu::COINS, root, content);
  coinsTab = content->gameObject()->AddComponent<ShopCoinsTab>();
  coinsTab->content = content;
  // Pack k is expected to show catalogue row COINS_10 + k. The free-coins page below uses the same
  // class but leaves startIndex as it is.
  coinsTab->startIndex = SHOP_ITEM::COINS_10;
  for (int k = 0; k < ShopCoinsTab::PACK_COUNT; ++k)
    coinsTab->slots.emplace_back(MakeSlot<ShopCoinsSlot>(content, "pack" + std::to_string(k), k, 1, 0));

  Page(*shop, ShopMenu::MEDALS, root, content);
  medalsTab = content->gameObject()->AddComponent<ShopMedalsTab>();
  for (int k = 0; k < 3; ++k)
    medalsTab->slots.emplace_back(MakeSlot<ShopCoinsSlot>(content, "medals" + std::to_string(k), k, 1, 0));

  Page(*shop, ShopMenu::FREE_COINS, root, content);
  freeCoinsTab = content->gameObject()->AddComponent<ShopCoinsTab>();
  freeCoinsTab->content = content;
  for (int i = 0; i < 3; ++i)
    freeCoinsTab->slots.emplace_back(MakeSlot<ShopCoinsSlot>(content, "free" + std::to_string(i), i, 1, 0));

  Page(*shop, ShopMenu::SALES, root, content);
  salesTab = content->gameObject()->AddComponent<ShopSalesTab>();
  salesTab->content = content;
  salesTab->slots.emplace_back(MakeSlot<ShopPowerupsSlot>(content, "double", 0, 2, 0));
  salesTab->slots.emplace_back(MakeSlot<ShopPowerupsSlot>(content, "upgradeAll", 1, 3, 0));
  salesTab->slots.emplace_back(MakeSlot<ShopPowerupsSlot>(content, "pack", 2, 4, 0));
  // The two offer rows continue the numbering of the three fixed rows, so they get indexes 3 and
  // 4, and eight icons apiece where a plant row has two.
  for (int i = 0; i < 2; ++i)
    salesTab->slots.emplace_back(MakeSlot<ShopPlantsSlot>(content, "offer" + std::to_string(i), 3 + i, 3, 8));
  salesTab->backSprites = NamedSprites("back", 2);
  salesTab->powerupsSprites = NamedSprites("powerup", 3);
  salesTab->coinsSprites = NamedSprites("coins", 4);
  salesTab->backPlantIconSprites = NamedSprites("rankBack", 3);
  salesTab->frontPlantIconSprites = NamedSprites("rankFront", 3);
  salesTab->plantIconSprites = NamedSprites("plant", 7);

  shop->shopPlantsTab = plantsTab;
  shop->shopPowerupsTab = powerupsTab;
  shop->shopCoinsTab = coinsTab;
  shop->shopMedalsTab = medalsTab;
  shop->shopFreeCoinsTab = freeCoinsTab;
  shop->shopSalesTab = salesTab;
  // These texts must be in place before the shop's first frame, which writes the totals into them.
  shop->coinsCount = ChildWith<engine::ui::Text>("coins", root);
  shop->medalsCount = ChildWith<engine::ui::Text>("medals", root);
  shop->powerupCount = Badge("powerupBadge", root);
  shop->upgradeCount = Badge("upgradeBadge", root);
  shop->saleCount = Badge("saleBadge", root);
  shop->salesTabButton = ChildWith<ButtonOnlyLeft>("salesButton", root);

  waitMenu = Menu<WaitMenu>("waitMenu", true);
  waitMenu->caption = ChildWith<engine::ui::Text>("caption", RectTransform::Of(waitMenu->gameObject()));
  waitMenu->description =
      ChildWith<engine::ui::Text>("description", RectTransform::Of(waitMenu->gameObject()));
  waitMenu->okButton = ChildWith<ButtonOnlyLeft>("ok", RectTransform::Of(waitMenu->gameObject()));
  waitMenu->noButton = {Child("no", RectTransform::Of(waitMenu->gameObject()))->gameObject(), nullptr};
  successMenu = Menu<SuccessMenu>("successMenu", true);
  successMenu->caption = ChildWith<engine::ui::Text>("caption", RectTransform::Of(successMenu->gameObject()));
  successMenu->description =
      ChildWith<engine::ui::Text>("description", RectTransform::Of(successMenu->gameObject()));
  successMenu->okButton = ChildWith<ButtonOnlyLeft>("ok", RectTransform::Of(successMenu->gameObject()));
  shop->waitMenu = waitMenu;
  shop->successMenu = successMenu;
}

void ShopTest::OpenShop() {
  screen->Open();
  shop->OpenWithBack(screen);
  test.StepFrames(1);  // the shop's first frame shows the totals and subscribes to the wallet
}

int ShopTest::OpenedTab() const {
  for (int tab = 0; tab < ShopMenu::TAB_COUNT; ++tab) {
    // Looks at the page's own flag, so the answer also holds after the shop has been closed, which
    // the hint test relies on.
    if (Active(shop->tabObjects[static_cast<std::size_t>(tab)].list[0].get())) return tab;
  }
  return -1;
}

const std::string& ShopTest::TextOf(const engine::ui::Text* text) {
  // The function returns a reference, so the empty text for a null pointer has to outlive the
  // call; a temporary would dangle.
  static const std::string NONE;
  return text ? text->text() : NONE;
}

void ShopTest::Confirm(WaitMenu* box) {
  box->Confirm();
}

void ShopTest::Refuse(WaitMenu* box) {
  box->ClickBackButton();
}

}  // namespace rootmire::test
