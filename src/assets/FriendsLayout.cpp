/*
 * Builds the friends' scores popup and the button that opens it. Build makes the box, fills the
 * menu's slots with what Row returns, then adds the message and the connect button to the same
 * box. The menu and its slots keep the parts made for them here. Buttons name their handler on the
 * menu by a string such as "Invite", which has to match the method's name.
 */
#include "assets/FriendsLayout.h"

#include <string>

#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "assets/ShopArt.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/Text.h"
#include "ui/FBMenu.h"
#include "ui/FBMenuSlot.h"
#include "ui/map/BriefingMenu.h"

namespace rootmire::FriendsLayout {

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;
using ICON = MenuArt::ICON;
using TINT = MenuArt::TINT;

// Five rows of the table under the caption; the box fits the narrowest screen, 4:3.
constexpr Vector2 BOX{1400, 1090};
constexpr float CLOSE = 130;
constexpr int ROW_SIZE = 56;
constexpr int MESSAGE_SIZE = 56;
constexpr float ROWS_TOP = 200;
constexpr float ROW_HEIGHT = 150;
// With rows 150 high, a step of 164 leaves a gap of 14. The fifth row runs from 200 + 4 * 164 =
// 856 to 1006, inside the box's 1090; a sixth would end at 1170.
constexpr float ROW_STEP = 164;
constexpr float ROW_INSET = 70;
constexpr float PLACE_WIDTH = 110;
constexpr float AVATAR = 120;
constexpr float NAME_LEFT = 300;
constexpr float SCORE_WIDTH = 300;
constexpr Vector2 INVITE{640, 120};
constexpr Vector2 CONNECT{520, 150};
// The opening button, at the lower left of the briefing's board.
constexpr float OPEN_BUTTON = 150;
constexpr Vector2 OPEN_AT{60, 50};

FBMenuSlot* Row(RectTransform* box, int index, FBMenu* menu) {
  RectTransform* rect =
      Band("Row" + std::to_string(index), box, ROWS_TOP + ROW_STEP * static_cast<float>(index), ROW_HEIGHT,
           ROW_INSET, ROW_INSET);
  Decoration(rect, ShopArt::RowBacks()[0]);
  auto* slot = rect->gameObject()->AddComponent<FBMenuSlot>();
  slot->position = Label(Place("Place", rect, {0, 0.5f}, {20, 0}, {PLACE_WIDTH, ROW_HEIGHT}), "", ROW_SIZE);
  // An inset of 0.15 * 120 = 18 leaves the picture 84 wide, so its half diagonal, about 59.4,
  // stays within the disc's radius of 60. The picture is added after the icon, to lie over it.
  RectTransform* frame = Place("Avatar", rect, {0, 0.5f}, {PLACE_WIDTH + 40, 0}, {AVATAR, AVATAR});
  Decoration(frame, MenuArt::Round(TINT::BLUE));
  Decoration(Stretch("Person", frame, AVATAR * 0.2f), MenuArt::Icon(ICON::SOCIAL));
  // Square, inside the round frame.
  auto* picture =
      Stretch("Picture", frame, AVATAR * 0.15f)->gameObject()->AddComponent<engine::ui::RawImage>();
  picture->raycastTarget = false;
  slot->avatar = picture;
  slot->playerName = TextBand("Name", rect, 0, ROW_HEIGHT, NAME_LEFT, SCORE_WIDTH + 40, ROW_SIZE);
  slot->score = Label(Place("Score", rect, {1, 0.5f}, {-30, 0}, {SCORE_WIDTH, ROW_HEIGHT}), "", ROW_SIZE,
                      MenuArt::INK, engine::TEXT_ANCHOR::MIDDLE_RIGHT);
  // The button takes the same middle stretch of the row as the name, so the slot is handed its
  // whole object.
  RectTransform* invite = Place("Invite", rect, {0.5f, 0.5f}, {}, INVITE);
  LabelButton(invite, TINT::BLUE, TEXT_ID::FB_YES_INVITE, menu, "Invite");
  slot->inviteButton = invite->gameObject();
  return slot;
}

}  // namespace

FBMenu* Build(RectTransform* menus, BriefingMenu& briefing) {
  RectTransform* box = nullptr;
  auto* menu = Popup<FBMenu>("FBMenu", menus, BOX, box);
  Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {BOX.x - 2 * CLOSE - 60, 110}), TEXT_ID::FB_SCORES_CAPTION,
        TITLE_SIZE);
  RoundButton("Close", box, {1, 1}, {-20, -20}, CLOSE, TINT::RED, ICON::CROSS, menu, "ClickBackButton");
  for (std::size_t i = 0; i < menu->slots.size(); ++i) menu->slots[i] = Row(box, static_cast<int>(i), menu);

  menu->message = Label(Place("Message", box, {0.5f, 0.5f}, {0, 80}, {BOX.x - 200, 260}), "", MESSAGE_SIZE);
  Fit(menu->message.get(), MESSAGE_SIZE);
  menu->connectButton = LabelButton(Place("Connect", box, {0.5f, 0.5f}, {0, -170}, CONNECT), TINT::BLUE,
                                    TEXT_ID::FB_NO_CONNECT_BUTTON, menu, "Connect");

  const engine::Transform* board = briefing.transform()->Find("Board");
  // A briefing without a "Board" child gets the button on its own rect instead. Either way the
  // button hangs outside the popup, yet calls the popup's menu.
  RectTransform* under = (board ? board->gameObject() : briefing.gameObject())->GetComponent<RectTransform>();
  RoundButton("Friends", under, {0, 0}, OPEN_AT, OPEN_BUTTON, TINT::BLUE, ICON::SOCIAL, menu, "Open");
  return menu;
}

}  // namespace rootmire::FriendsLayout
