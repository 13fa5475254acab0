/*
 * Builds two widget trees, the achievements screen and the new-achievement popup, and wires their
 * parts into the fields of the menu classes. Build makes the header, then the scrolling list with
 * its tab, then one Row for each entry of CONST::ACHIEVEMENT_ORDER. Badges are looked up by the
 * ACHIEVEMENT value while rows stand in display order, so the two numbers must not be mixed.
 * Buttons name their handlers by strings, so renaming a handler means changing the string here
 * too.
 */
#include "assets/AchievementsLayout.h"

#include <string>

#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "assets/ShopArt.h"
#include "data/CONST.h"
#include "data/TEXT_ID.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Text.h"
#include "ui/WaitMenu.h"
#include "ui/shop/AchievementsMenu.h"
#include "ui/shop/AchievementsNewWindow.h"
#include "ui/shop/AchievementsSlot.h"
#include "ui/shop/AchievementsTab.h"

namespace rootmire::AchievementsLayout {

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;
using ICON = MenuArt::ICON;
using TINT = MenuArt::TINT;

constexpr Color BACKDROP = Color::Hex(0x6E9CB8);
constexpr Color PROGRESS = Color::Hex(0x5FA83A);
constexpr Color PROGRESS_LEFT = Color::Hex(0xC9C0AE);
constexpr float MARGIN = 40;
constexpr float LIST_TOP = 230;
// Room kept free at a row's right edge: the fold button reaches 360 + 100 = 460 units in, so the
// text stops 40 units short of it.
constexpr float TEXT_RIGHT = 500;
constexpr float POST_BUTTON = 110;
constexpr Vector2 POPUP_BOX{1300, 760};

RectTransform* RectOf(const engine::Component* part) {
  return part->gameObject()->GetComponent<RectTransform>();
}

// A post button; its first child is the mark that the achievement was posted there.
ButtonOnlyLeft* PostButton(RectTransform* parent, Vector2 position, engine::Behaviour* target,
                           const std::string& method) {
  ButtonOnlyLeft* button =
      RoundButton(method, parent, {1, 1}, position, POST_BUTTON, TINT::BLUE, ICON::SOCIAL, target, method);
  RectTransform* rect = RectOf(button);
  RectTransform* mark = Place("Posted", rect, {1, 0}, {10, -10}, {56, 56});
  Decoration(mark, ShopArt::Mark(ShopArt::MARK::DONE));
  // RoundButton may already have added children, so the mark is moved to the front to become the
  // first one.
  mark->transform()->SetSiblingIndex(0);
  mark->gameObject()->SetActive(false);
  return button;
}

// Makes one row in its folded state and fills its slot. The enum value serves as the object's name
// suffix, the slot's index and the position in badges, so badges needs an entry for each
// achievement passed here.
AchievementsSlot* Row(RectTransform* content, ACHIEVEMENT a, const Parts::Sprites& badges) {
  const int index = static_cast<int>(a);
  RectTransform* rect =
      Band("Achievement" + std::to_string(index), content, 0, AchievementsTab::FOLDED_HEIGHT, 0, 0);
  auto* slot = rect->gameObject()->AddComponent<AchievementsSlot>();
  slot->index = index;
  slot->back = Decoration(Stretch("Back", rect), ShopArt::RowBacks()[0]);
  // The details: a band with the picture large, shown while unfolded.
  RectTransform* details = Band("Details", rect, AchievementsTab::FOLDED_HEIGHT - 16, 110, 40, 40);
  Decoration(details, ShopArt::Bar(), ListStyle::DETAILS);
  RectTransform* large =
      Place("Large", rect, {0.5f, 1}, {0, -AchievementsTab::FOLDED_HEIGHT + 10}, {100, 100});
  Decoration(large, badges[static_cast<std::size_t>(index)]);
  // This assignment starts the list and the two post buttons are appended further down, so it has
  // to come before them.
  slot->toDisable = {details->gameObject(), large->gameObject()};
  RectTransform* icon = Place("Icon", rect, {0, 1}, {26, -14}, {ListStyle::ICON, ListStyle::ICON});
  slot->icons[AchievementsSlot::PICTURE] =
      Decoration(Stretch("Picture", icon), badges[static_cast<std::size_t>(index)]);
  slot->icons[AchievementsSlot::DONE] =
      Decoration(Place("Done", icon, {1, 0}, {16, -8}, {70, 70}), ShopArt::Mark(ShopArt::MARK::DONE));
  slot->caption =
      TextBand("Caption", rect, 20, 70, ListStyle::TEXT_LEFT, TEXT_RIGHT, ListStyle::CAPTION_SIZE);
  // The two lines adjoin: the first covers 94 to 138 units from the row's top, the second 138 to
  // 182.
  slot->description = {
      TextBand("Task", rect, 94, 44, ListStyle::TEXT_LEFT, TEXT_RIGHT, ListStyle::LINE_SIZE),
      TextBand("TaskMore", rect, 138, 44, ListStyle::TEXT_LEFT, TEXT_RIGHT, ListStyle::LINE_SIZE)};
  // The progress bar on the right: done from the left, the rest from the right.
  RectTransform* bar = Place("Progress", rect, {1, 1}, {-40, -70}, {300, 50});
  // Both fills cover the whole bar from opposite ends, so they meet without gap or overlap when
  // their amounts add up to 1: 0.3 and 0.7 meet 90 units along the 300.
  for (const auto part : {AchievementsSlot::PROGRESS, AchievementsSlot::PROGRESS_LEFT}) {
    engine::ui::Image* fill = Decoration(Stretch("Fill", bar), ShopArt::Bar(),
                                         part == AchievementsSlot::PROGRESS ? PROGRESS : PROGRESS_LEFT);
    fill->SetType(engine::ui::IMAGE_TYPE::FILLED);
    fill->SetFillMethod(engine::ui::FILL_METHOD::HORIZONTAL);
    fill->SetFillOrigin(part == AchievementsSlot::PROGRESS ? engine::ui::FILL_ORIGIN::ORIGIN_0
                                                           : engine::ui::FILL_ORIGIN::ORIGIN_1);
    slot->icons[part] = fill;
  }
  slot->toDisable.emplace_back(
      PostButton(rect, {-220, -AchievementsTab::FOLDED_HEIGHT}, slot, "PostFacebook")->gameObject());
  slot->toDisable.emplace_back(
      PostButton(rect, {-80, -AchievementsTab::FOLDED_HEIGHT}, slot, "PostTwitter")->gameObject());
  RectTransform* fold = Place("Foldout", rect, {1, 1}, {-360, -44}, {100, 100});
  slot->foldout = Picture(fold, ShopArt::Mark(ShopArt::MARK::FOLDED));
  fold->gameObject()->AddComponent<ButtonOnlyLeft>()->AddCall(slot, "Foldout");
  return slot;
}

// Makes the title plate a button and adds the two counters. adsButtons holds the plate at 0 and
// the counters at 1 and 2, one more than the number ShowCounter receives, so it needs room for
// three.
void HiddenCounters(AchievementsMenu& menu, RectTransform* rect, RectTransform* titlePlate) {
  // Five taps on the title open two counters at the foot of the screen.
  auto* trigger = titlePlate->gameObject()->AddComponent<ButtonOnlyLeft>();
  // Without a transition the plate looks no different when pressed.
  trigger->transition = engine::ui::TRANSITION::NONE;
  trigger->AddCall(&menu, "ShowAds");
  menu.adsButtons[0] = titlePlate->gameObject();
  for (int i = 0; i < 2; ++i) {
    // Steps of 260 with a width of 240 put the counters at x 40 and 300, 20 units apart.
    RectTransform* counter = Place("Counter" + std::to_string(i), rect, {0, 0},
                                   {MARGIN + 260 * static_cast<float>(i), MARGIN}, {240, 120});
    MenuWidgets::Button(counter, TINT::WOOD, nullptr, "")->AddCall(&menu, "ShowCounter", i);
    Label(Stretch("Label", counter, 10), std::string(i == 0 ? "A" : "B") + "\n000", 40, MenuArt::LIGHT_INK);
    menu.adsButtons[static_cast<std::size_t>(i) + 1] = counter->gameObject();
  }
}

}  // namespace

AchievementsMenu* Build(RectTransform* menus) {
  auto* menu = Screen<AchievementsMenu>("AchievementsMenu", menus, BACKDROP);
  RectTransform* rect = RectOf(menu);
  RectTransform* plate = Place("Title", rect, {0.5f, 1}, {0, -50}, {640, 150});
  Picture(plate, MenuArt::Panel());
  Fit(Label(Stretch("Text", plate, 30), TEXT_ID::ACHIEV_HEADER, ListStyle::TITLE_SIZE),
      ListStyle::TITLE_SIZE);
  RoundButton("Back", rect, {0, 1}, {70, -40}, 150, TINT::WOOD, ICON::BACK, menu, "ClickBackButton");
  // The games-services screen's button: kept only on editions with such an account.
  menu->socialButtons = {RoundButton("Leaderboards", rect, {1, 1}, {-70, -40}, 150, TINT::BLUE, ICON::TROPHY,
                                     menu, "OpenAchievements")
                             ->gameObject()};

  RectTransform* list = Stretch("List", rect);
  // The list gives up 320 units at each side. On a canvas 1280 high it gets 1280 - 230 - 40 = 1010
  // units of height.
  list->SetOffsetMin({MARGIN * 8, MARGIN});
  list->SetOffsetMax({-MARGIN * 8, -LIST_TOP});
  RectTransform* content = VerticalList(list)->content.get();
  auto* tab = content->gameObject()->AddComponent<AchievementsTab>();
  tab->content = content;
  // Folded comes first, unfolded second; Row starts each slot with the folded mark.
  tab->foldoutSprites = {ShopArt::Mark(ShopArt::MARK::FOLDED), ShopArt::Mark(ShopArt::MARK::UNFOLDED)};
  const Parts::Sprites badges = ShopArt::Achievements();
  // A slot's position doesn't tell which achievement it shows: if the order began with value 5,
  // slots[0] would have index 5 and its object the name Achievement5.
  for (const ACHIEVEMENT a : CONST::ACHIEVEMENT_ORDER) tab->slots.emplace_back(Row(content, a, badges));
  menu->achievementsTab = tab;
  HiddenCounters(*menu, rect, plate);
  return menu;
}

// Popup hands back the message box through its last argument, so nothing can be placed in the box
// before that call.
AchievementsNewWindow* BuildNewWindow(RectTransform* parent) {
  RectTransform* box = nullptr;
  auto* window = Popup<AchievementsNewWindow>("AchievementsNewWindow", parent, POPUP_BOX, box);
  Fit(Label(Place("Header", box, {0.5f, 1}, {0, -50}, {1000, 110}), TEXT_ID::ACHIEV_POPUP_HEADER,
            ListStyle::TITLE_SIZE),
      ListStyle::TITLE_SIZE);
  // Starts without a picture; the badges are kept in achievementSprites for the window to choose
  // from.
  window->icon = Decoration(Place("Icon", box, {0, 0.5f}, {80, 20}, {260, 260}), nullptr);
  window->achievementSprites = ShopArt::Achievements();
  window->caption = TextBand("Caption", box, 220, 90, 400, 80, ListStyle::CAPTION_SIZE + 10);
  window->description = Label(Band("Description", box, 320, 180, 400, 80), "", ListStyle::LINE_SIZE,
                              MenuArt::INK, engine::TEXT_ANCHOR::UPPER_LEFT);
  window->postButtons = {RoundButton("PostFacebook", box, {0, 0}, {80, 50}, 130, TINT::BLUE, ICON::SOCIAL,
                                     window, "PostFacebook"),
                         RoundButton("PostTwitter", box, {0, 0}, {240, 50}, 130, TINT::BLUE, ICON::SOCIAL,
                                     window, "PostTwitter")};
  IconButton(Place("Ok", box, {1, 0}, {-60, 50}, {300, 140}), TINT::GREEN, ICON::CHECK, window,
             "ClickBackButton");
  window->waitMenu = MakeWaitMenu(parent);
  return window;
}

}  // namespace rootmire::AchievementsLayout
