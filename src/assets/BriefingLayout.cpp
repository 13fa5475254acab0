/*
 * Builds the briefing screen in code and gives BriefingMenu each widget that changes later. Texts
 * start empty, the icon has no picture and the lecturers are hidden, so the menu must fill them
 * before the screen makes sense. The two buttons name their handlers as strings, which must match
 * the menu's methods.
 */
#include "assets/BriefingLayout.h"

#include <string>

#include "assets/MapArt.h"
#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "ui/WaitMenu.h"
#include "ui/map/BriefingMenu.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;

// Board and lecturer fit side by side on the narrowest screen, 4:3 (1707 units wide).
constexpr Vector2 BOARD{1150, 860};
constexpr float BOARD_X = 250;
constexpr Vector2 STAGE{460, 640};
// The figure covers -820 to -360 and the board -325 to 825, which leaves 35 units between them and
// stays within the half width of about 853.
constexpr float STAGE_X = -590;
constexpr int HEADLINE_SIZE = 96;
constexpr int CAPTION_SIZE = 72;
constexpr int TEXT_SIZE = 52;

}  // namespace

BriefingMenu* BriefingLayout::Build(RectTransform* menus, WaitMenu* healthMenu) {
  auto* menu = Screen<BriefingMenu>("BriefingMenu", menus);
  RectTransform* rect = menu->gameObject()->GetComponent<RectTransform>();
  menu->healthMenu = healthMenu;

  RectTransform* title = Place("Title", rect, {0.5f, 1}, {0, -50}, {760, 170});
  Picture(title, MenuArt::Panel());
  menu->caption = Label(Stretch("Text", title, 24), "", HEADLINE_SIZE);
  Fit(menu->caption.get(), HEADLINE_SIZE);

  // The figure that reads the lecture stands left of the board.
  RectTransform* stage = Place("Lecturers", rect, {0.5f, 0.5f}, {STAGE_X, -90}, STAGE);
  // The place in missionLecturers equals the LECTURER value, so the menu can pick a figure by
  // index.
  for (int i = 0; i < static_cast<int>(LECTURER::TOTAL); ++i) {
    RectTransform* figure = Stretch("Lecturer" + std::to_string(i), stage);
    Picture(figure, MapArt::Lecturer(static_cast<LECTURER>(i)))->raycastTarget = false;
    figure->gameObject()->SetActive(false);
    menu->missionLecturers.emplace_back(figure->gameObject());
  }

  RectTransform* board = Place("Board", rect, {0.5f, 0.5f}, {BOARD_X, -70}, BOARD);
  Picture(board, MenuArt::Panel());
  // The 420 taken off the width are the left margin of 60, a gap of 50, the icon's 260 and its
  // inset of 50.
  menu->missionCaption = Label(Place("Caption", board, {0, 1}, {60, -50}, {BOARD.x - 420, 180}), "",
                               CAPTION_SIZE, MenuArt::INK, engine::TEXT_ANCHOR::UPPER_LEFT);
  Fit(menu->missionCaption.get(), CAPTION_SIZE);
  // Reaches from 210 to 630 above the board's lower edge: just over the play button, which ends at
  // 200, and up to the caption's lower edge.
  menu->missionDescription = Label(Place("Text", board, {0, 0}, {60, 210}, {BOARD.x - 120, 420}), "",
                                   TEXT_SIZE, MenuArt::INK, engine::TEXT_ANCHOR::UPPER_LEFT);
  Fit(menu->missionDescription.get(), TEXT_SIZE);
  RectTransform* icon = Place("Icon", board, {1, 1}, {-50, -40}, {260, 260});
  Picture(icon, MenuArt::Round(MenuArt::TINT::WOOD))->raycastTarget = false;
  menu->missionIcon = Picture(Stretch("Picture", icon, 30), nullptr);
  // A picture that is only looked at must not catch touches.
  menu->missionIcon->raycastTarget = false;

  LabelButton(Place("Play", board, {1, 0}, {-50, 50}, {420, 150}), MenuArt::TINT::GREEN, TEXT_ID::PLAY_BUTTON,
              menu, "Play");
  RoundButton("Back", rect, {0, 1}, {60, -60}, 150, MenuArt::TINT::WOOD, MenuArt::ICON::BACK, menu,
              "ClickBackButton");
  return menu;
}

}  // namespace rootmire
