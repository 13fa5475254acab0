/*
 * Builds menu interfaces in code from a few layers of helpers. Place, Band and Stretch make bare
 * rectangles; Picture, Label and the button helpers put components on them; the Make functions
 * assemble whole menus and store the parts that change later in the menu's own fields. A menu's
 * root is switched off before its component is added, so those fields are filled while it is
 * hidden. Order matters in two ways: a rectangle needs its size before a button helper measures
 * it, and parts added later lie over earlier ones.
 */
#include "assets/MenuWidgets.h"

#include "assets/TutorialArt.h"
#include "data/LocalizedUIText.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/LayoutElement.h"
#include "engine/uikit/LayoutGroup.h"
#include "engine/uikit/RectMask2D.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/Text.h"
#include "engine/uikit/Toggle.h"
#include "ui/HintMenu.h"
#include "ui/SuccessMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/WaitMenu.h"
#include "ui/visuals/Rotate.h"

namespace rootmire::MenuWidgets {

namespace {

using engine::Vector2;

constexpr int BADGE_SIZE = 44;
constexpr float ICON_SHARE = 0.62f;  // of a button's shorter side
constexpr float BACK_DIAMETER = 160;
constexpr Vector2 TITLE_PLATE{900, 170};
constexpr Vector2 BOX_BUTTON{300, 140};
constexpr float CLOSE_DIAMETER = 130;
constexpr Vector2 WAIT_BOX{1100, 640};
// The success box stacks its caption, the picture of what was received and its line.
constexpr Vector2 SUCCESS_BOX{1100, 800};
constexpr float SUCCESS_PICTURE = 220;
// The trial box: the caption, the plant, its line, then the confirm or buy button.
constexpr Vector2 TRIAL_BOX{1100, 820};
constexpr float TRIAL_PLANT = 240;
constexpr Vector2 BUY_BUTTON{420, 140};
constexpr Vector2 HINT_BOX{1000, 900};
// The spinner ticks a twelfth of a turn eight times a second.
constexpr float SPINNER_TICKS = 8;

// The box's close button in its top-right corner, and the confirm button at its foot.
void AddBoxButtons(WaitMenu* menu, RectTransform* box) {
  // The field keeps the button's game object, not the button itself. The button takes up the 150
  // units nearest the box's right edge: 20 of margin and 130 of diameter. The captions of the
  // boxes are 300 narrower than their box, 150 on each side, to stay clear of it.
  menu->noButton[0] = RoundButton("Close", box, {1, 1}, {-20, -20}, CLOSE_DIAMETER, MenuArt::TINT::RED,
                                  MenuArt::ICON::CROSS, menu, "ClickBackButton")
                          ->gameObject();
  // Place runs first because IconButton sizes its icon from the rectangle's sizeDelta.
  menu->okButton = IconButton(Place("Ok", box, {0.5f, 0}, {0, 50}, BOX_BUTTON), MenuArt::TINT::GREEN,
                              MenuArt::ICON::CHECK, menu, "Confirm");
}

}  // namespace

// Since the pivot is the anchor too, the position moves the matching corner or edge of the
// rectangle. Positive values go right and up, so a part at the top right, anchor {1, 1}, needs
// negative ones to come inside its parent: {-20, -20} leaves a margin of 20 on both sides.
RectTransform* Place(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position,
                     Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  // With both anchors on one point, sizeDelta is the size itself, which lets the button helpers
  // read it back.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* Band(const std::string& name, RectTransform* parent, float top, float height, float left,
                    float right) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  // Offsets are measured from the parent's top edge, where down is negative: top 50 and height 100
  // give -150 for the lower edge and -50 for the upper.
  rect->SetOffsetMin({left, -(top + height)});
  rect->SetOffsetMax({-right, -top});
  return rect;
}

RectTransform* Stretch(const std::string& name, RectTransform* parent, float inset) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, sizeDelta is the difference from the parent's size:
  // an inset of 10 in a parent 84 wide stores -20 and leaves 64. Such a rectangle does not suit
  // LabelButton or IconButton, which take sizeDelta for the real size.
  rect->SetSizeDelta({-2 * inset, -2 * inset});
  return rect;
}

engine::ui::Image* Picture(RectTransform* rect, std::shared_ptr<engine::ui::Sprite> sprite,
                           engine::Color tint) {
  auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
  // Read before the sprite is moved away on the next line. A null sprite is allowed and gives a
  // simple picture in the tint alone; the left border stands for all four, which SpriteOf sets
  // alike.
  const bool sliced = sprite && sprite->border.left > 0;
  image->SetSprite(std::move(sprite));
  image->SetType(sliced ? engine::ui::IMAGE_TYPE::SLICED : engine::ui::IMAGE_TYPE::SIMPLE);
  image->SetColor(tint);
  return image;
}

engine::ui::Image* Decoration(RectTransform* rect, std::shared_ptr<engine::ui::Sprite> sprite,
                              engine::Color tint) {
  engine::ui::Image* image = Picture(rect, std::move(sprite), tint);
  image->raycastTarget = false;
  return image;
}

void Fit(engine::ui::Text* text, int size) {
  text->SetResizeTextForBestFit(true);
  // Whole-number halving: size 52 may shrink to 26, and size 67 to 33.
  text->SetResizeTextRange(size / 2, size);
}

engine::ui::Text* Label(RectTransform* rect, const std::string& value, int size, engine::Color color,
                        engine::TEXT_ANCHOR alignment) {
  auto* text = rect->gameObject()->AddComponent<engine::ui::Text>();
  text->SetText(value);
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(alignment);
  // Texts let touches through, so a click on a button's label lands on the button.
  text->raycastTarget = false;
  return text;
}

engine::ui::Text* Label(RectTransform* rect, TEXT_ID row, int size, engine::Color color,
                        engine::TEXT_ANCHOR alignment) {
  // The text starts out empty, and the component added next carries the row that gives it its
  // words. To change such a text for good, change the row, not the string.
  engine::ui::Text* text = Label(rect, std::string(), size, color, alignment);
  rect->gameObject()->AddComponent<LocalizedUIText>(row);
  return text;
}

engine::ui::Text* TextBand(const std::string& name, RectTransform* parent, float top, float height,
                           float left, float right, int size) {
  engine::ui::Text* text = Label(Band(name, parent, top, height, left, right), std::string(), size,
                                 MenuArt::INK, engine::TEXT_ANCHOR::MIDDLE_LEFT);
  Fit(text, size);
  return text;
}

RectTransform* CentredRow(const std::string& name, RectTransform* parent, float top, float height,
                          float spacing) {
  RectTransform* row = Band(name, parent, top, height, 0, 0);
  auto* group = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  group->childAlignment = engine::TEXT_ANCHOR::MIDDLE_CENTER;
  group->spacing = spacing;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  // The group leaves heights alone, so every part must bring its own: RowPicture and RowLabel set
  // it through sizeDelta. With the forced expansion off, spare width stays around the parts
  // instead of being shared out among them.
  group->childControlHeight = false;
  return row;
}

engine::ui::Image* RowPicture(const std::string& name, RectTransform* row,
                              std::shared_ptr<engine::ui::Sprite> sprite, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, row);
  rect->SetSizeDelta(size);
  // The width is given a second time here because the group arranges its parts by their preferred
  // widths, while the height comes from sizeDelta.
  rect->gameObject()->AddComponent<engine::ui::LayoutElement>()->preferredWidthValue = size.x;
  return Decoration(rect, std::move(sprite));
}

engine::ui::Text* RowLabel(const std::string& name, RectTransform* row, const std::string& text, int size,
                           engine::Color color) {
  RectTransform* rect = RectTransform::Create(name, row);
  // The row is expected to come from CentredRow. Its two anchors share the parent's top edge, so
  // sizeDelta.y is the band's height: top 100 and height 80 give offsets of -180 and -100, hence
  // 80. The width starts at 0 and is left to the group.
  rect->SetSizeDelta({0, row->sizeDelta().y});
  return Label(rect, text, size, color);
}

engine::ui::ScrollRect* VerticalList(RectTransform* rect) {
  auto* scroll = rect->gameObject()->AddComponent<engine::ui::ScrollRect>();
  RectTransform* viewport = Stretch("Viewport", rect);
  viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
  Picture(viewport, nullptr, engine::Color::clear());  // takes the touches the rows let through
  scroll->viewport = viewport;
  // The content starts with no height, and its pivot is on its top edge, so it grows downward as
  // its height is set. It is a child of the viewport so that the mask there cuts it.
  scroll->content = Band("Content", viewport, 0, 0, 0, 0);
  scroll->horizontal = false;
  return scroll;
}

// The picture is the part that takes the touch, so it must not become a Decoration. The method is
// found by a plain string, which the compiler does not check: renaming the method in the target
// means changing the string at the call too.
ButtonOnlyLeft* Button(RectTransform* rect, MenuArt::TINT tint, engine::Behaviour* target,
                       const std::string& method) {
  Picture(rect, MenuArt::Button(tint));
  auto* button = rect->gameObject()->AddComponent<ButtonOnlyLeft>();
  // A null target leaves the button without a call, for the caller to bind.
  if (target) button->AddCall(target, method);
  return button;
}

ButtonOnlyLeft* LabelButton(RectTransform* rect, MenuArt::TINT tint, TEXT_ID label, engine::Behaviour* target,
                            const std::string& method) {
  ButtonOnlyLeft* button = Button(rect, tint, target, method);
  // Inset and type size both follow the button's height: 150 gives an inset of 22.5 and a size of
  // 67, cut from 67.5, which Fit may shrink to 33.
  const Vector2 size = rect->sizeDelta();
  Fit(Label(Stretch("Label", rect, size.y * 0.15f), label, static_cast<int>(size.y * 0.45f),
            MenuArt::LIGHT_INK),
      static_cast<int>(size.y * 0.45f));
  return button;
}

ButtonOnlyLeft* IconButton(RectTransform* rect, MenuArt::TINT tint, MenuArt::ICON icon,
                           engine::Behaviour* target, const std::string& method) {
  ButtonOnlyLeft* button = Button(rect, tint, target, method);
  // The shorter side rules, so the icon stays square and inside: a button of 300 by 140 gets an
  // icon of 86.8.
  const float side = std::min(rect->sizeDelta().x, rect->sizeDelta().y) * ICON_SHARE;
  Picture(Place("Icon", rect, {0.5f, 0.5f}, {}, {side, side}), MenuArt::Icon(icon))->raycastTarget = false;
  return button;
}

ButtonOnlyLeft* RoundButton(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 position,
                            float diameter, MenuArt::TINT tint, MenuArt::ICON icon, engine::Behaviour* target,
                            const std::string& method) {
  RectTransform* rect = Place(name, parent, anchor, position, {diameter, diameter});
  Picture(rect, MenuArt::Round(tint));
  auto* button = rect->gameObject()->AddComponent<ButtonOnlyLeft>();
  if (target) button->AddCall(target, method);
  const float side = diameter * ICON_SHARE;
  // The icon sits a little above the middle, by 3.2 units on a diameter of 160. It takes no touch,
  // so that the disc beneath gets the click.
  Picture(Place("Icon", rect, {0.5f, 0.5f}, {0, diameter * 0.02f}, {side, side}), MenuArt::Icon(icon))
      ->raycastTarget = false;
  return button;
}

engine::ui::Text* Badge(RectTransform* button) {
  // The positive offset pushes the disc 16 units past the button's top-right corner. The inset of
  // 10 leaves the number 64 of the disc's 84 units.
  RectTransform* disc = Place("Badge", button, {1, 1}, {16, 16}, {84, 84});
  Decoration(disc, MenuArt::Round(MenuArt::TINT::RED));
  return Label(Stretch("Count", disc, 10), "0", BADGE_SIZE, MenuArt::LIGHT_INK);
}

engine::ui::Toggle* SoundToggle(RectTransform* parent, Vector2 anchor, Vector2 position, float diameter,
                                engine::Behaviour* target) {
  RectTransform* rect = Place("Sound", parent, anchor, position, {diameter, diameter});
  Picture(rect, MenuArt::Round(MenuArt::TINT::WOOD));
  auto* toggle = rect->gameObject()->AddComponent<ToggleOnlyLeft>();
  const float side = diameter * ICON_SHARE;
  auto* off =
      Decoration(Place("Off", rect, {0.5f, 0.5f}, {}, {side, side}), MenuArt::Icon(MenuArt::ICON::SOUND_OFF));
  auto* on =
      Decoration(Place("On", rect, {0.5f, 0.5f}, {}, {side, side}), MenuArt::Icon(MenuArt::ICON::SOUND));
  // Both speakers lie on the same spot, and the toggle is given one for each state.
  toggle->graphic = on;
  toggle->offGraphic = off;
  // The switch starts as on without calling anyone. Use the same silent setter to show a stored
  // state, or the target would hear of a change that nobody made.
  toggle->SetIsOnWithoutNotify(true);
  engine::ui::MessageBinding toTarget;
  toTarget.target = target;
  toTarget.method = "ToggleSound";
  toTarget.passValue = true;
  toggle->onValueChangedCalls.push_back(toTarget);
  return toggle;
}

RectTransform* OverlayRect(const std::string& name, RectTransform* parent) {
  RectTransform* rect = Stretch(name, parent);
  // This must come before the menu component is added, as Screen, Overlay and Popup do: on an
  // active object the menu would wake at once, with its fields still unset.
  rect->gameObject()->SetActive(false);
  return rect;
}

RectTransform* ScreenRect(const std::string& name, RectTransform* parent, engine::Color background) {
  RectTransform* rect = OverlayRect(name, parent);
  Picture(rect, nullptr, background);
  return rect;
}

RectTransform* PopupRect(const std::string& name, RectTransform* parent, Vector2 boxSize,
                         RectTransform*& box) {
  // The dim layer holds every touch outside the box.
  RectTransform* rect = ScreenRect(name, parent, MenuArt::DIM);
  // The caller's pointer is overwritten here, so its earlier value does not matter. The box is a
  // child of the dim layer, so it shows, hides and lies above it.
  box = Place("Box", rect, {0.5f, 0.5f}, {}, boxSize);
  Picture(box, MenuArt::Panel());
  return rect;
}

BaseMenu* StandIn(const std::string& name, RectTransform* parent, TEXT_ID title, MenuArt::ICON icon) {
  auto* menu = Screen<BaseMenu>(name, parent);
  RectTransform* rect = menu->gameObject()->GetComponent<RectTransform>();
  RectTransform* plate = Place("Title", rect, {0.5f, 1}, {0, -60}, TITLE_PLATE);
  Picture(plate, MenuArt::Panel());
  Fit(Label(Stretch("Text", plate, 30), title, TITLE_SIZE), TITLE_SIZE);
  // COUNT is one past the last pictogram and has no picture, so it serves as the sign for no
  // emblem.
  if (icon != MenuArt::ICON::COUNT) {
    RectTransform* emblem = Place("Emblem", rect, {0.5f, 0.5f}, {0, -40}, {420, 420});
    Picture(emblem, MenuArt::Round(MenuArt::TINT::WOOD));
    Picture(Place("Icon", emblem, {0.5f, 0.5f}, {}, {260, 260}), MenuArt::Icon(icon));
  }
  RoundButton("Back", rect, {0, 1}, {60, -60}, BACK_DIAMETER, MenuArt::TINT::WOOD, MenuArt::ICON::BACK, menu,
              "ClickBackButton");
  return menu;
}

engine::ui::Image* Spinner(RectTransform* rect) {
  engine::ui::Image* image = Picture(rect, MenuArt::Icon(MenuArt::ICON::SPINNER));
  image->raycastTarget = false;
  // The turn is about the rectangle's pivot, so the caller must pass one with its pivot in the
  // middle, or the spinner swings round an edge. At eight ticks a second, twelve ticks make a full
  // turn in 1.5 seconds.
  rect->gameObject()->AddComponent<Rotate>()->speed = SPINNER_TICKS;
  return image;
}

BaseMenu* MakeLoadingMenu(RectTransform* parent) {
  auto* menu = Screen<BaseMenu>("LoadingMenu", parent, MenuArt::DIM);
  RectTransform* rect = menu->gameObject()->GetComponent<RectTransform>();
  // Measured from the screen's middle, the text reaches from 100 below to 20 above, and the
  // spinner from 30 to 210 above, so they do not touch.
  Label(Place("Text", rect, {0.5f, 0.5f}, {0, -40}, {900, 120}), TEXT_ID::LOADING, TITLE_SIZE,
        MenuArt::LIGHT_INK);
  Spinner(Place("Spinner", rect, {0.5f, 0.5f}, {0, 120}, {180, 180}));
  return menu;
}

WaitMenu* MakeWaitMenu(RectTransform* parent) {
  RectTransform* box = nullptr;
  auto* menu = Popup<WaitMenu>("WaitMenu", parent, WAIT_BOX, box);
  menu->caption = Label(Place("Caption", box, {0.5f, 1}, {0, -60}, {WAIT_BOX.x - 300, 110}), "", TITLE_SIZE);
  Fit(menu->caption.get(), TITLE_SIZE);
  menu->description =
      Label(Place("Description", box, {0.5f, 0.5f}, {0, 30}, {WAIT_BOX.x - 140, 240}), "", BODY_SIZE);
  // This is the confirm button's place at the foot of the box, so the two overlap if both are
  // shown.
  RectTransform* waiting = Place("Waiting", box, {0.5f, 0}, {0, 135}, {130, 130});
  waiting->SetPivot({0.5f, 0.5f});  // it turns about its middle
  menu->camoline = Spinner(waiting);
  AddBoxButtons(menu, box);
  return menu;
}

SuccessMenu* MakeSuccessMenu(RectTransform* parent) {
  RectTransform* box = nullptr;
  auto* menu = Popup<SuccessMenu>("SuccessMenu", parent, SUCCESS_BOX, box);
  menu->caption =
      Label(Place("Caption", box, {0.5f, 1}, {0, -50}, {SUCCESS_BOX.x - 300, 110}), "", TITLE_SIZE);
  Fit(menu->caption.get(), TITLE_SIZE);
  RectTransform* icons = Place("Icons", box, {0.5f, 1}, {0, -170}, {SUCCESS_PICTURE, SUCCESS_PICTURE});
  menu->coinsIcon = Picture(Stretch("Single", icons), MenuArt::Coin());
  // The layers share one rectangle with the coin picture, each over the one before, and start
  // without a sprite.
  for (std::size_t i = 0; i < menu->plantIcons.size(); ++i)
    menu->plantIcons[i] = Picture(Stretch("Layer" + std::to_string(i), icons), nullptr);
  menu->description =
      Label(Place("Description", box, {0.5f, 1}, {0, -410}, {SUCCESS_BOX.x - 140, 150}), "", BODY_SIZE);
  Fit(menu->description.get(), BODY_SIZE);
  menu->coinsSprites = {MenuArt::Coin()};
  menu->medalsSprites = {MenuArt::Medal()};
  AddBoxButtons(menu, box);
  return menu;
}

// The notice that a plant plays at its top level in this mission, with the confirm button; or,
// with a price, the offer to keep that level, whose buy button (the box's camoline part) holds
// the price.
TempUpgradeMenu* MakeTempUpgradeMenu(RectTransform* parent) {
  RectTransform* box = nullptr;
  auto* menu = Popup<TempUpgradeMenu>("TempUpgradeMenu", parent, TRIAL_BOX, box);
  Label(Place("Caption", box, {0.5f, 1}, {0, -50}, {TRIAL_BOX.x - 300, 110}), TEXT_ID::TEMP_CAPTION,
        TITLE_SIZE);
  // The single plant and the pair take the same strip, 170 to 410 below the box's top, so they are
  // meant as alternatives. Index 0 is the single plant, 1 and 2 the pair.
  RectTransform* single = Place("Single", box, {0.5f, 1}, {0, -170}, {TRIAL_PLANT, TRIAL_PLANT});
  menu->plantIcon[0] = Picture(Stretch("Plant", single), nullptr);
  // Before and after: the plant as it is, and grown to its top level.
  RectTransform* pair = Place("Pair", box, {0.5f, 1}, {0, -170}, {2 * TRIAL_PLANT, TRIAL_PLANT});
  // In the pair's 480 units the first plant covers 40 to 200 and the second 240 to 480, which
  // leaves 40 between them.
  menu->plantIcon[1] = Picture(Place("Before", pair, {0, 0.5f}, {40, 0}, {160, 160}), nullptr);
  menu->plantIcon[2] = Picture(Place("After", pair, {1, 0.5f}, {0, 0}, {TRIAL_PLANT, TRIAL_PLANT}), nullptr);

  RectTransform* notice = Place("Notice", box, {0.5f, 1}, {0, -430}, {TRIAL_BOX.x - 140, 150});
  Fit(Label(notice, TEXT_ID::TEMP_DESCRIPTION_SHOW, BODY_SIZE), BODY_SIZE);
  // Slot 0 is the close button, set by AddBoxButtons, and slot 1 the notice. The notice starts at
  // the same height as the offer's question, so showing both would overlay the texts.
  menu->noButton[1] = notice->gameObject();

  RectTransform* offer = Stretch("Offer", box);
  // The clear picture draws nothing; it gives the field an image to hold, on the parent of the
  // whole offer. It covers the entire box, so it must let touches through. In MakeWaitMenu the
  // field of this name holds the spinner instead.
  menu->camoline = Picture(offer, nullptr, engine::Color::clear());
  menu->camoline->raycastTarget = false;
  Fit(Label(Place("Question", offer, {0.5f, 1}, {0, -430}, {TRIAL_BOX.x - 140, 110}),
            TEXT_ID::TEMP_DESCRIPTION_BUY, BODY_SIZE),
      BODY_SIZE);
  // The buy button stands where AddBoxButtons later puts the narrower confirm button, and both
  // call Confirm. Across its 420 units the coin takes 20 to 110 and the price 120 to 400.
  RectTransform* buy = Place("Buy", offer, {0.5f, 0}, {0, 50}, BUY_BUTTON);
  Button(buy, MenuArt::TINT::GOLD, menu, "Confirm");
  Decoration(Place("Coin", buy, {0, 0.5f}, {20, 0}, {90, 90}), MenuArt::Coin());
  menu->description =
      Label(Place("Price", buy, {1, 0.5f}, {-20, 0}, {280, 100}), "", BODY_SIZE + 4, MenuArt::LIGHT_INK);
  Fit(menu->description.get(), BODY_SIZE + 4);
  AddBoxButtons(menu, box);
  return menu;
}

HintMenu* MakeHintMenu(RectTransform* parent) {
  TutorialArt::Register();
  RectTransform* box = nullptr;
  auto* menu = Popup<HintMenu>("HintMenu", parent, HINT_BOX, box);
  Label(Place("Caption", box, {0.5f, 1}, {0, -50}, {HINT_BOX.x - 300, 100}), TEXT_ID::HINT, TITLE_SIZE);
  // The hints lie on one another in the same place and are appended in counting order, so a hint's
  // index in hintList is its HINT value.
  for (int i = 0; i < HINT_COUNT; ++i) {
    RectTransform* hint = Place("Hint" + std::to_string(i), box, {0.5f, 0.5f}, {0, -70}, {720, 720});
    // The power-ups' hint has no picture in the atlas: the box shows its own.
    Picture(hint, static_cast<HINT>(i) == HINT::POWERUPS ? TutorialArt::UnnamedPicture() : nullptr);
    menu->hintList.emplace_back(hint->gameObject());
  }
  // The buttons come last so that they lie over the hints. Those pictures take touches and reach
  // down to 20 units above the box's foot, across the confirm button's 50 to 190.
  AddBoxButtons(menu, box);
  return menu;
}

}  // namespace rootmire::MenuWidgets
