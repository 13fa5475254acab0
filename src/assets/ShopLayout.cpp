#include "assets/ShopLayout.h"

#include <memory>
#include <string>
#include <type_traits>

#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "assets/ShopArt.h"
#include "content/SHOP_ITEM.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/TEXT_ID.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Text.h"
#include "ui/SuccessMenu.h"
#include "ui/WaitMenu.h"
#include "ui/shop/HotDealMenu.h"
#include "ui/shop/ShopCoinsTab.h"
#include "ui/shop/ShopMedalsTab.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopPowerupsTab.h"
#include "ui/shop/ShopSalesTab.h"
#include "ui/shop/ShopSlots.h"

namespace rootmire::ShopLayout {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;
using ICON = MenuArt::ICON;
using TINT = MenuArt::TINT;

constexpr Color BACKDROP = Color::Hex(0x7FA86A);
constexpr Color SAVING = Color::Hex(0xC8553A);
constexpr int FEATURE_SIZE = 36;
constexpr int PRICE_SIZE = 50;
constexpr int COUNT_SIZE = 56;
constexpr float ROW_TOP = 14;
constexpr float TEXT_RIGHT = 450;
constexpr float FEATURE_HEIGHT = 56;
constexpr Vector2 PAD{380, 120};
constexpr float FOLD_BUTTON = 100;
constexpr Vector2 CHARGES_MARK{96, 60};
constexpr Vector2 TAB_BUTTON{300, 150};
constexpr float TAB_TOP = 250;
constexpr float TAB_GAP = 165;
constexpr float PAGES_LEFT = 380;
constexpr float PAGES_TOP = 230;
constexpr float MARGIN = 40;
constexpr float BACK_DIAMETER = 150;
constexpr Vector2 TITLE_PLATE{640, 150};
// Left of the middle, clear of the counters on a narrow screen too.
constexpr float TITLE_X = -260;
constexpr int OFFER_ROWS = 2;
constexpr float OFFER_LINE = 156;
constexpr int MEDAL_PACKS = 3;
constexpr int FREE_ROWS = 3;
// Descriptions of the fixed sales: one line after the name for double coins, three for the upgrade
// of all plants, four for the pack.
constexpr int DOUBLE_LINES = 1;
constexpr int UPGRADE_ALL_LINES = 3;
constexpr int PACK_LINES = 4;

RectTransform* RectOf(const engine::Component* part) {
  return part->gameObject()->GetComponent<RectTransform>();
}

// A row of a list, laid out from its top: the background, the details band of a row that
// unfolds, the name and the first line at the right of its picture, then descriptions - 1
// feature lines below.
template <class Slot>
Slot* Row(const std::string& name, RectTransform* content, float height, int descriptions) {
  RectTransform* rect = Band(name, content, 0, height, 0, 0);
  engine::ui::Image* back = Decoration(Stretch("Back", rect), ShopArt::RowBacks()[0]);
  auto* slot = rect->gameObject()->template AddComponent<Slot>();
  if constexpr (std::is_base_of_v<ShopPowerupsSlot, Slot>) {
    slot->back = back;
    RectTransform* details = Band("Details", rect, ShopPowerupsSlot::FOLDED_HEIGHT - 16, 136, 40, 40);
    Decoration(details, ShopArt::Bar(), ListStyle::DETAILS);
    slot->toDisable.emplace_back(details->gameObject());
  }
  slot->caption =
      TextBand("Caption", rect, 20, 70, ListStyle::TEXT_LEFT, TEXT_RIGHT, ListStyle::CAPTION_SIZE);
  slot->description.emplace_back(
      TextBand("Line", rect, 96, 64, ListStyle::TEXT_LEFT, TEXT_RIGHT, ListStyle::LINE_SIZE));
  for (int j = 1; j < descriptions; ++j) {
    const float top = ShopPowerupsSlot::FOLDED_HEIGHT + FEATURE_HEIGHT * static_cast<float>(j - 1);
    slot->description.emplace_back(TextBand("Feature", rect, top, FEATURE_HEIGHT, 80, 80, FEATURE_SIZE));
  }
  return slot;
}

// The picture area on the row's left.
RectTransform* IconArea(const engine::Component* slot, float top = ROW_TOP) {
  return Place("Icon", RectOf(slot), {0, 1}, {26, -top}, {ListStyle::ICON, ListStyle::ICON});
}

// The price pad on the row's right, which the row's own button presses: it calls target's method
// with value.
RectTransform* PricePad(ShopCoinsSlot& slot, engine::Behaviour* target, const std::string& method,
                        engine::MessageArgument value, bool coinPrice) {
  RectTransform* pad = Place("Buy", RectOf(&slot), {1, 1}, {-30, -34}, PAD);
  engine::ui::Image* face = Picture(pad, MenuArt::Button(TINT::GREEN));
  if (coinPrice) Decoration(Place("Coin", pad, {0, 0.5f}, {24, 0}, {84, 84}), MenuArt::Coin());
  slot.price =
      Label(Band("Price", pad, 10, PAD.y - 20, coinPrice ? 120 : 30, 24), "", PRICE_SIZE, MenuArt::LIGHT_INK);
  Fit(slot.price.get(), PRICE_SIZE);
  auto* button = slot.gameObject()->AddComponent<ButtonOnlyLeft>();
  button->targetGraphic = face;
  if (target) button->AddCall(target, method, std::move(value));
  return pad;
}

// The purchase pad and the fold button of a row that unfolds.
void Foldable(ShopPowerupsSlot& slot, ShopMenu* shop, const std::string& method, int value) {
  slot.index = value;
  slot.toDisable.emplace_back(PricePad(slot, shop, method, value, true)->gameObject());
  RectTransform* fold = Place("Foldout", RectOf(&slot), {1, 1}, {-440, -44}, {FOLD_BUTTON, FOLD_BUTTON});
  slot.foldout = Picture(fold, ShopArt::Mark(ShopArt::MARK::FOLDED));
  fold->gameObject()->AddComponent<ButtonOnlyLeft>()->AddCall(&slot, "Foldout");
}

// The plant's picture between its rank layers.
void PlantPicture(ShopPlantsSlot& slot, std::shared_ptr<engine::ui::Sprite> plant) {
  RectTransform* area = IconArea(&slot);
  slot.icons.emplace_back(Decoration(Stretch("RankBack", area), ShopArt::RankBacks()[0]));
  Decoration(Stretch("Plant", area, 22), std::move(plant));
  slot.icons.emplace_back(Decoration(Stretch("RankFront", area), ShopArt::RankFronts()[0]));
}

void SoldOut(ShopPlantsSlot& slot) {
  RectTransform* stamp = Place("SoldOut", RectOf(&slot), {1, 1}, {-120, -24}, {240, 140});
  slot.soldOut = Decoration(stamp, ShopArt::Mark(ShopArt::MARK::SOLD_OUT));
  Fit(Label(Stretch("Text", stamp, 24), TEXT_ID::DISCOUNT_INCLUDE_PURCHASED, 46, Color::Hex(0xC8553A)), 46);
}

// A page of the shop: a vertical scroll view over its list, in the tab's list of objects.
RectTransform* Page(ShopMenu& shop, ShopMenu::TAB tab, RectTransform* pages) {
  RectTransform* page = Stretch("Page" + std::to_string(tab), pages);
  engine::ui::ScrollRect* scroll = VerticalList(page);
  shop.tabObjects[static_cast<std::size_t>(tab)].list.emplace_back(page->gameObject());
  shop.scrollRects.emplace_back(scroll);
  return scroll->content.get();
}

// A tab button in the column on the left; its pressed look belongs to the tab's objects.
ButtonOnlyLeft* TabButton(ShopMenu& shop, ShopMenu::TAB tab, RectTransform* rect) {
  RectTransform* button = Place("Tab" + std::to_string(tab), rect, {0, 1},
                                {MARGIN, -TAB_TOP - TAB_GAP * static_cast<float>(tab)}, TAB_BUTTON);
  ButtonOnlyLeft* control = MenuWidgets::Button(button, TINT::WOOD, nullptr, "");
  control->AddCall(&shop, "OpenTab", static_cast<int>(tab));
  RectTransform* pressed = Stretch("Pressed", button);
  Decoration(pressed, MenuArt::Button(TINT::GOLD));
  shop.tabObjects[static_cast<std::size_t>(tab)].list.emplace_back(pressed->gameObject());
  Decoration(Place("Icon", button, {0.5f, 0.5f}, {}, {110, 110}),
             ShopArt::Tab(static_cast<ShopArt::TAB>(tab)));
  return control;
}

engine::ui::Text* Counter(RectTransform* rect, Vector2 position, float width,
                          std::shared_ptr<engine::ui::Sprite> icon) {
  RectTransform* plate = Place("Counter", rect, {1, 1}, position, {width, 110});
  Decoration(plate, MenuArt::Panel());
  Decoration(Place("Icon", plate, {0, 0.5f}, {14, 0}, {84, 84}), std::move(icon));
  engine::ui::Text* count = Label(Band("Count", plate, 12, 86, 110, 24), "0", COUNT_SIZE, MenuArt::INK,
                                  engine::TEXT_ANCHOR::MIDDLE_RIGHT);
  Fit(count, COUNT_SIZE);
  return count;
}

void MakeFrame(ShopMenu& shop, RectTransform* rect) {
  RectTransform* plate = Place("Title", rect, {0.5f, 1}, {TITLE_X, -50}, TITLE_PLATE);
  Decoration(plate, MenuArt::Panel());
  Fit(Label(Stretch("Text", plate, 30), TEXT_ID::SHOP_HEADER, ListStyle::TITLE_SIZE), ListStyle::TITLE_SIZE);
  RoundButton("Back", rect, {0, 1}, {MARGIN + 30, -40}, BACK_DIAMETER, TINT::WOOD, ICON::BACK, &shop,
              "ClickBackButton");
  shop.coinsCount = Counter(rect, {-330, -50}, 420, MenuArt::Coin());
  shop.medalsCount = Counter(rect, {-MARGIN, -50}, 260, MenuArt::Medal());
}

void MakePlantsPage(ShopMenu& shop, RectTransform* pages) {
  RectTransform* content = Page(shop, ShopMenu::PLANTS, pages);
  auto* tab = content->gameObject()->AddComponent<ShopPlantsTab>();
  tab->content = content;
  tab->backSprites = ShopArt::RowBacks();
  tab->backIconSprites = ShopArt::RankBacks();
  tab->frontIconSprites = ShopArt::RankFronts();
  tab->foldoutSprites = {ShopArt::Mark(ShopArt::MARK::FOLDED), ShopArt::Mark(ShopArt::MARK::UNFOLDED)};
  const Parts::Sprites plants = ShopArt::PlantIcons();
  for (int i = 0; i <= ShopPlantsTab::PLANT_SLOT_COUNT; ++i) {
    // The seven plants, then the extra damage.
    const int value = i < ShopPlantsTab::PLANT_SLOT_COUNT ? i : ShopPlantsTab::ADD_DAMAGE;
    auto* slot =
        Row<ShopPlantsSlot>("Plant" + std::to_string(value), content, ShopPowerupsSlot::FOLDED_HEIGHT, 3);
    PlantPicture(*slot, plants[static_cast<std::size_t>(value)]);
    Foldable(*slot, &shop, "BuyPlant", value);
    SoldOut(*slot);
    tab->slots.emplace_back(slot);
    if (i == 0) {
      // The tutorial pointer to the sunflower's first upgrade.
      shop.hint = Decoration(Place("Hint", RectOf(slot), {1, 1}, {-180, 0}, {100, 100}),
                             ShopArt::Mark(ShopArt::MARK::POINTER))
                      ->gameObject();
      shop.hint->SetActive(false);
    }
  }
  shop.shopPlantsTab = tab;
}

// The picture of power-up purchase v: first aid, untouchable, the airstrike (one and three
// charges each), then the pack.
std::shared_ptr<engine::ui::Sprite> PowerupPicture(int v) {
  if (v == ShopPowerupsTab::PACK) return ShopArt::PowerupPack();
  return ShopArt::Powerups()[static_cast<std::size_t>(ShopArt::POWERUP_COUNT - 1 - v / 2)];
}

Parts::Sprites PowerupPictures() {
  Parts::Sprites pictures;
  for (int v = 0; v < ShopPowerupsTab::SLOT_COUNT; ++v) pictures.push_back(PowerupPicture(v));
  return pictures;
}

// The charges purchase v brings, on its picture's corner: the one- and three-charge rows of a
// power-up tell each other apart at a glance, also while the power-up is locked.
void ChargesMark(RectTransform* picture, int v) {
  const int id = ShopArt::POWERUP_COUNT - 1 - v / 2;
  const int charges =
      CONST::POWERUP_ADD_COUNT[static_cast<std::size_t>(v + ShopPowerupsTab::SLOT_COUNT * id)];
  RectTransform* mark = Place("Charges", picture, {1, 0}, {14, -6}, CHARGES_MARK);
  Decoration(mark, ShopArt::Bar(), SAVING);
  Fit(Label(Stretch("Count", mark, 4), "×" + std::to_string(charges), COUNT_SIZE - 10, MenuArt::LIGHT_INK),
      COUNT_SIZE - 10);
}

void MakePowerupsPage(ShopMenu& shop, RectTransform* pages) {
  RectTransform* content = Page(shop, ShopMenu::POWERUPS, pages);
  auto* tab = content->gameObject()->AddComponent<ShopPowerupsTab>();
  tab->content = content;
  tab->backSprites = ShopArt::RowBacks();
  tab->foldoutSprites = {ShopArt::Mark(ShopArt::MARK::FOLDED), ShopArt::Mark(ShopArt::MARK::UNFOLDED)};
  for (int v = 0; v < ShopPowerupsTab::SLOT_COUNT; ++v) {
    auto* slot =
        Row<ShopPowerupsSlot>("Powerup" + std::to_string(v), content, ShopPowerupsSlot::FOLDED_HEIGHT, 2);
    RectTransform* picture = IconArea(slot);
    Decoration(Stretch("Picture", picture, 8), PowerupPicture(v));
    if (v != ShopPowerupsTab::PACK) ChargesMark(picture, v);
    Foldable(*slot, &shop, "BuyPowerup", v);
    tab->slots.emplace_back(slot);
  }
  shop.shopPowerupsTab = tab;
}

// A plain row: its picture, the name, one line and the pad; label is the pad's text when the row
// shows no price of the catalogue.
ShopCoinsSlot* PackRow(RectTransform* content, const std::string& name,
                       std::shared_ptr<engine::ui::Sprite> picture, engine::Behaviour* target,
                       const std::string& method, engine::MessageArgument value,
                       TEXT_ID label = TEXT_ID::NO) {
  auto* slot = Row<ShopCoinsSlot>(name, content, ShopPowerupsSlot::FOLDED_HEIGHT, 1);
  Decoration(Stretch("Picture", IconArea(slot), 8), std::move(picture));
  PricePad(*slot, target, method, std::move(value), false);
  if (label != TEXT_ID::NO) slot->price->SetText(LocalizedTexts::GetValue(label));
  return slot;
}

void MakeCoinsPage(ShopMenu& shop, RectTransform* pages) {
  RectTransform* content = Page(shop, ShopMenu::COINS, pages);
  auto* tab = content->gameObject()->AddComponent<ShopCoinsTab>();
  tab->content = content;
  tab->startIndex = SHOP_ITEM::COINS_10;
  const Parts::Sprites piles = ShopArt::CoinPiles();
  for (int k = 0; k < ShopCoinsTab::PACK_COUNT; ++k)
    tab->slots.emplace_back(PackRow(content, "Pack" + std::to_string(k), piles[static_cast<std::size_t>(k)],
                                    &shop, "BuyCoins", k));
  shop.shopCoinsTab = tab;
}

void MakeMedalsPage(ShopMenu& shop, RectTransform* pages) {
  RectTransform* content = Page(shop, ShopMenu::MEDALS, pages);
  auto* tab = content->gameObject()->AddComponent<ShopMedalsTab>();
  const Parts::Sprites packs = ShopArt::MedalPacks();
  for (int k = 0; k < MEDAL_PACKS; ++k) {
    ShopCoinsSlot* slot = PackRow(content, "Medals" + std::to_string(k), packs[static_cast<std::size_t>(k)],
                                  &shop, "BuyMedals", k);
    RectOf(slot)->SetAnchoredPosition({0, -static_cast<float>(k) * (ShopPowerupsSlot::FOLDED_HEIGHT + 8)});
    tab->slots.emplace_back(slot);
  }
  content->SetSizeDelta({0, MEDAL_PACKS * (ShopPowerupsSlot::FOLDED_HEIGHT + 8) + 8});
  shop.shopMedalsTab = tab;
}

void MakeFreeCoinsPage(ShopMenu& shop, RectTransform* pages) {
  RectTransform* content = Page(shop, ShopMenu::FREE_COINS, pages);
  auto* tab = content->gameObject()->AddComponent<ShopCoinsTab>();
  tab->content = content;
  tab->startIndex = SHOP_ITEM::COINS_FREE;
  const std::shared_ptr<engine::ui::Sprite> coins = ShopArt::CoinPiles()[1];
  const char* methods[FREE_ROWS] = {"GetFreeCoins", "LikeFB", "FollowTW"};
  const TEXT_ID labels[FREE_ROWS] = {TEXT_ID::VIDEO, TEXT_ID::FREE, TEXT_ID::FREE};
  for (int i = 0; i < FREE_ROWS; ++i) {
    tab->slots.emplace_back(
        PackRow(content, "Free" + std::to_string(i), coins, &shop, methods[i], {}, labels[i]));
  }
  shop.shopFreeCoinsTab = tab;
}

// An offer row's line j: a single picture, or a plant's picture whose back layer holds the plant
// and its front layer, and the line's text.
void OfferLine(ShopPlantsSlot& slot, int j) {
  const float top = ROW_TOP + OFFER_LINE * static_cast<float>(j);
  RectTransform* area = Place("Item" + std::to_string(j), RectOf(&slot), {0, 1}, {26, -top}, {140, 140});
  slot.icons.emplace_back(Decoration(Stretch("Single", area, 8), nullptr));
  engine::ui::Image* back = Decoration(Stretch("RankBack", area), nullptr);
  RectTransform* backRect = RectOf(back);
  slot.icons.emplace_back(back);
  slot.icons.emplace_back(Decoration(Stretch("Plant", backRect, 20), nullptr));
  slot.icons.emplace_back(Decoration(Stretch("RankFront", backRect), nullptr));
  slot.description.emplace_back(TextBand("Text" + std::to_string(j), RectOf(&slot), top + 40, 70, 200,
                                         TEXT_RIGHT, ListStyle::LINE_SIZE));
}

void MakeSalesPage(ShopMenu& shop, RectTransform* pages) {
  RectTransform* content = Page(shop, ShopMenu::SALES, pages);
  auto* tab = content->gameObject()->AddComponent<ShopSalesTab>();
  tab->content = content;
  tab->backSprites = ShopArt::RowBacks();
  tab->powerupsSprites = ShopArt::Powerups();
  tab->coinsSprites = ShopArt::CoinPiles();
  tab->backPlantIconSprites = ShopArt::RankBacks();
  tab->frontPlantIconSprites = ShopArt::RankFronts();
  tab->plantIconSprites = ShopArt::PlantIcons();

  struct Fixed {
    const char* name;
    std::shared_ptr<engine::ui::Sprite> picture;
    int lines;
    const char* method;
    engine::MessageArgument value;
    bool coinPrice;
  };
  const Fixed fixed[] = {
      {"Double", ShopArt::CoinPiles()[ShopArt::COIN_PACK_COUNT], DOUBLE_LINES, "BuyDoubleCoins", {}, false},
      {"UpgradeAll", ShopArt::PlantIcons()[ShopPlantsTab::UPGRADE_ALL], UPGRADE_ALL_LINES, "BuyPlant",
       ShopPlantsTab::UPGRADE_ALL, true},
      {"Pack", ShopArt::PowerupPack(), PACK_LINES, "BuyPowerup", ShopPowerupsTab::PACK, true},
  };
  for (const Fixed& row : fixed) {
    const float height =
        ShopPowerupsSlot::FOLDED_HEIGHT + FEATURE_HEIGHT * static_cast<float>(row.lines - 1) + 16;
    auto* slot = Row<ShopPowerupsSlot>(row.name, content, height, row.lines);
    Decoration(Stretch("Picture", IconArea(slot), 8), row.picture);
    PricePad(*slot, &shop, row.method, row.value, row.coinPrice);
    Parts::Show(slot->toDisable[0], false);  // no details band: the features show at once
    tab->slots.emplace_back(slot);
  }
  for (int i = 0; i < OFFER_ROWS; ++i) {
    RectTransform* rect = Band("Offer" + std::to_string(i), content, 0, ShopSalesTab::TWO_LINE_HEIGHT, 0, 0);
    Decoration(Stretch("Back", rect), ShopArt::RowBacks()[0]);
    auto* slot = rect->gameObject()->AddComponent<ShopPlantsSlot>();
    for (int j = 0; j < OFFER_ROWS; ++j) OfferLine(*slot, j);
    RectTransform* tag = Place("Saving", rect, {0, 1}, {4, -4}, {170, 70});
    Decoration(tag, ShopArt::Bar(), SAVING);
    slot->description.emplace_back(Label(Stretch("Text", tag, 6), "", 46, MenuArt::LIGHT_INK));
    PricePad(*slot, nullptr, "", {}, false);
    tab->slots.emplace_back(slot);
  }
  shop.shopSalesTab = tab;
}

SuccessMenu* MakeShopSuccess(RectTransform* menus) {
  SuccessMenu* success = MakeSuccessMenu(menus);
  success->powerupsSprites = PowerupPictures();
  success->coinsSprites = ShopArt::CoinPiles();
  success->medalsSprites = ShopArt::MedalPacks();
  success->backPlantIconSprites = ShopArt::RankBacks();
  success->frontPlantIconSprites = ShopArt::RankFronts();
  success->plantIconSprites = ShopArt::PlantIcons();
  return success;
}

// The offer popup with its success and message boxes.
HotDealMenu* MakeHotDeal(RectTransform* menus) {
  RectTransform* box = nullptr;
  auto* menu = Popup<HotDealMenu>("HotDealMenu", menus, HotDealMenu::TWO_ITEM_WINDOW, box);
  menu->window = box;
  RectTransform* banner = Place("Banner", box, {0.5f, 1}, {0, 60}, {960, 200});
  menu->banner = Decoration(banner, nullptr);
  menu->caption =
      Label(Band("Caption", banner, 30, 110, 120, 120), "", ListStyle::TITLE_SIZE, MenuArt::LIGHT_INK);
  Fit(menu->caption.get(), ListStyle::TITLE_SIZE);
  RoundButton("Close", box, {1, 1}, {-20, -20}, 130, TINT::RED, ICON::CROSS, menu, "ClickBackButton");
  RectTransform* tag = Place("Saving", box, {0, 1}, {50, -150}, {260, 110});
  Decoration(tag, ShopArt::Bar(), SAVING);
  menu->discountValue = Label(Stretch("Text", tag, 8), "", 64, MenuArt::LIGHT_INK);

  // Views 0 and 1 list the items under the banner; 2 to 4 count them above the foot.
  const Vector2 counts[] = {{0, 250}, {-260, 250}, {260, 250}};
  for (std::size_t i = 0; i < HotDealMenu::SLOT_COUNT; ++i) {
    const bool item = i < 2;
    RectTransform* view = item
                              ? Place("Item" + std::to_string(i), box, {0.5f, 1},
                                      {0, -290 - 210 * static_cast<float>(i)}, {1100, 190})
                              : Place("Count" + std::to_string(i), box, {0.5f, 0}, counts[i - 2], {460, 150});
    HotDealMenu::Slot& slot = menu->slots[i];
    slot.slotObject = view->gameObject();
    const float side = item ? 180 : 130;
    RectTransform* picture = Place("Picture", view, {0, 0.5f}, {10, 0}, {side, side});
    engine::ui::Image* back = Decoration(Stretch("RankBack", picture), nullptr);
    slot.plantIcons = {back, Decoration(Stretch("Plant", RectOf(back), side * 0.14f), nullptr),
                       Decoration(Stretch("RankFront", RectOf(back)), nullptr)};
    slot.coinOrPowerupIcon = Decoration(Stretch("Single", picture, 6), nullptr);
    slot.description =
        Label(Band("Label", view, 10, view->sizeDelta().y - 20, side + 40, 20), "",
              item ? ListStyle::CAPTION_SIZE : COUNT_SIZE, MenuArt::INK, engine::TEXT_ANCHOR::MIDDLE_LEFT);
    Fit(slot.description.get(), item ? ListStyle::CAPTION_SIZE : COUNT_SIZE);
  }
  menu->powerupsSprites = ShopArt::Powerups();
  menu->coinsSprites = ShopArt::CoinPiles();
  menu->backPlantIconSprites = ShopArt::RankBacks();
  menu->frontPlantIconSprites = ShopArt::RankFronts();
  menu->plantIconSprites = ShopArt::PlantIcons();
  menu->bannerSprites = ShopArt::Banners();

  RectTransform* clock = Place("Timer", box, {0, 0}, {60, 60}, {420, 120});
  Decoration(Place("Clock", clock, {0, 0.5f}, {0, 0}, {100, 100}), ShopArt::Mark(ShopArt::MARK::CLOCK));
  menu->timer = Label(Band("Text", clock, 10, 100, 120, 0), "00:00", COUNT_SIZE, MenuArt::INK,
                      engine::TEXT_ANCHOR::MIDDLE_LEFT);
  RectTransform* buy = Place("Buy", box, {1, 0}, {-60, 60}, {400, 130});
  MenuWidgets::Button(buy, TINT::GREEN, menu, "Buy");
  menu->price = Label(Stretch("Price", buy, 16), "", PRICE_SIZE, MenuArt::LIGHT_INK);
  Fit(menu->price.get(), PRICE_SIZE);

  RectTransform* successBox = nullptr;
  auto* success = Popup<BaseMenu>("HotDealSuccess", menus, {1100, 640}, successBox);
  Fit(Label(Place("Text", successBox, {0.5f, 0.5f}, {0, 60}, {960, 300}), TEXT_ID::DISCOUNT_CONGRATULATIONS,
            ListStyle::TITLE_SIZE),
      ListStyle::TITLE_SIZE);
  IconButton(Place("Ok", successBox, {0.5f, 0}, {0, 50}, {300, 140}), TINT::GREEN, ICON::CHECK, success,
             "ClickBackButton");
  menu->successMenu = success;
  menu->waitMenu = MakeWaitMenu(menus);
  return menu;
}

// Each offer row's button fills the popup with its offer and opens it.
void LinkOfferRows(const ShopSalesTab& tab, HotDealMenu* hotDeal) {
  for (std::size_t i = ShopSalesTab::FIRST_OFFER; i < tab.slots.size(); ++i) {
    engine::ui::Button* button = tab.slots[i]->button();
    button->AddCall(hotDeal, "Show", static_cast<int>(i - ShopSalesTab::FIRST_OFFER));
    button->AddCall(hotDeal, "Open");
  }
}

}  // namespace

ShopMenu* Build(RectTransform* menus) {
  auto* shop = Screen<ShopMenu>("ShopMenu", menus, BACKDROP);
  RectTransform* rect = RectOf(shop);
  MakeFrame(*shop, rect);
  RectTransform* pages = Stretch("Pages", rect);
  pages->SetOffsetMin({PAGES_LEFT, MARGIN});
  pages->SetOffsetMax({-MARGIN, -PAGES_TOP});
  MakePlantsPage(*shop, pages);
  MakePowerupsPage(*shop, pages);
  MakeCoinsPage(*shop, pages);
  MakeMedalsPage(*shop, pages);
  MakeFreeCoinsPage(*shop, pages);
  MakeSalesPage(*shop, pages);
  for (int tab = 0; tab < ShopMenu::TAB_COUNT; ++tab) {
    ButtonOnlyLeft* button = TabButton(*shop, static_cast<ShopMenu::TAB>(tab), rect);
    RectTransform* buttonRect = RectOf(button);
    if (tab == ShopMenu::PLANTS) shop->upgradeCount = Badge(buttonRect);
    if (tab == ShopMenu::POWERUPS) shop->powerupCount = Badge(buttonRect);
    if (tab == ShopMenu::SALES) {
      shop->saleCount = Badge(buttonRect);
      shop->salesTabButton = button;
    }
  }
  shop->OpenTab(ShopMenu::PLANTS);
  shop->waitMenu = MakeWaitMenu(menus);
  shop->successMenu = MakeShopSuccess(menus);
  // After the shop, so that it shows over it.
  LinkOfferRows(*shop->shopSalesTab, MakeHotDeal(menus));
  return shop;
}

}  // namespace rootmire::ShopLayout
