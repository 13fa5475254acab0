#pragma once

#include <memory>
#include <string>

#include "assets/MenuArt.h"
#include "data/TEXT_ID.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/TextMesh.h"
#include "engine/uikit/RectTransform.h"
#include "framework/OnlyLeft.h"

namespace engine {
class Behaviour;
}
namespace engine::ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine::ui

namespace rootmire {

class BaseMenu;
class HintMenu;
class SuccessMenu;
class TempUpgradeMenu;
class WaitMenu;

// The pieces the scenes' interfaces are built from, on a canvas laid out 1280 units high (the
// root canvas's scaler makes 1280 units the screen's height): placed rectangles, pictures,
// texts from the text table, buttons, screens and popups, and the shared boxes.
namespace MenuWidgets {

using engine::ui::RectTransform;

// Interface units of the canvas's height.
constexpr float CANVAS_HEIGHT = 1280;
// The type sizes of the boxes' and screens' titles and of their texts.
constexpr int TITLE_SIZE = 80;
constexpr int BODY_SIZE = 52;

// The lists of the shop and of the achievements screen: the screen's title, a row's caption and
// lines, the row's icon and where its texts start, and the paper colour of a row's details.
namespace ListStyle {
constexpr int TITLE_SIZE = 76;
constexpr int CAPTION_SIZE = 54;
constexpr int LINE_SIZE = 40;
constexpr float ICON = 160;
constexpr float TEXT_LEFT = 210;
constexpr engine::Color DETAILS = engine::Color::Hex(0xEADFC4);
}  // namespace ListStyle

// A rectangle whose anchor and pivot are both at `anchor` (fractions of the parent), at
// `position` from there.
RectTransform* Place(const std::string& name, RectTransform* parent, engine::Vector2 anchor,
                     engine::Vector2 position, engine::Vector2 size);
// A band across the parent's width, top units below its top edge, left and right in from its sides.
RectTransform* Band(const std::string& name, RectTransform* parent, float top, float height, float left,
                    float right);
// A rectangle over the whole parent, inset on every side.
RectTransform* Stretch(const std::string& name, RectTransform* parent, float inset = 0);
// A picture over the rectangle; sliced when the sprite has a border.
engine::ui::Image* Picture(RectTransform* rect, std::shared_ptr<engine::ui::Sprite> sprite,
                           engine::Color tint = engine::Color::white());
// A picture that takes no touch.
engine::ui::Image* Decoration(RectTransform* rect, std::shared_ptr<engine::ui::Sprite> sprite,
                              engine::Color tint = engine::Color::white());
// The text shrinks, down to half its size, to fit its rectangle.
void Fit(engine::ui::Text* text, int size);
// A text over the rectangle: a row of the text table in the current language, or a fixed text.
engine::ui::Text* Label(RectTransform* rect, TEXT_ID row, int size, engine::Color color = MenuArt::INK,
                        engine::TEXT_ANCHOR alignment = engine::TEXT_ANCHOR::MIDDLE_CENTER);
engine::ui::Text* Label(RectTransform* rect, const std::string& text, int size,
                        engine::Color color = MenuArt::INK,
                        engine::TEXT_ANCHOR alignment = engine::TEXT_ANCHOR::MIDDLE_CENTER);
// A line of text in a band of the parent, from its left, shrinking to fit.
engine::ui::Text* TextBand(const std::string& name, RectTransform* parent, float top, float height,
                           float left, float right, int size);
// A row across the parent, height high, at top units below its top edge, whose parts stand side by
// side, spacing apart, centred in it whatever their widths: a picture beside a count that changes
// stays a centred pair.
RectTransform* CentredRow(const std::string& name, RectTransform* parent, float top, float height,
                          float spacing);
// A picture of the given size as a part of a centred row.
engine::ui::Image* RowPicture(const std::string& name, RectTransform* row,
                              std::shared_ptr<engine::ui::Sprite> sprite, engine::Vector2 size);
// A line of text as a part of a centred row, as wide as it reads.
engine::ui::Text* RowLabel(const std::string& name, RectTransform* row, const std::string& text, int size,
                           engine::Color color = MenuArt::INK);
// A list that scrolls up and down inside rect, cut to it: the scroll view on rect, over a content
// band from the top whose height its rows set. The whole view takes the touch, so that a drag
// begun on a part of a row that takes none (its texts, its pictures) still moves the list.
engine::ui::ScrollRect* VerticalList(RectTransform* rect);
// A rounded button with a label or an icon; a click calls target's method by name.
ButtonOnlyLeft* Button(RectTransform* rect, MenuArt::TINT tint, engine::Behaviour* target,
                       const std::string& method);
ButtonOnlyLeft* LabelButton(RectTransform* rect, MenuArt::TINT tint, TEXT_ID label, engine::Behaviour* target,
                            const std::string& method);
ButtonOnlyLeft* IconButton(RectTransform* rect, MenuArt::TINT tint, MenuArt::ICON icon,
                           engine::Behaviour* target, const std::string& method);
// A number on a red disc at the button's corner; the disc is the number's parent.
engine::ui::Text* Badge(RectTransform* button);
// The sound switch: the speaker, crossed out while the sound is off; a change calls target's
// "ToggleSound" with the new state.
engine::ui::Toggle* SoundToggle(RectTransform* parent, engine::Vector2 anchor, engine::Vector2 position,
                                float diameter, engine::Behaviour* target);
// A round icon button of the given diameter.
ButtonOnlyLeft* RoundButton(const std::string& name, RectTransform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, float diameter, MenuArt::TINT tint, MenuArt::ICON icon,
                            engine::Behaviour* target, const std::string& method);

// A rectangle over the parent for a full-screen menu, hidden: a menu wakes when first shown, once
// its settings are all given. Its background, clear unless tinted, holds every touch its controls
// do not take, so that none reaches what lies behind the menu (in a battle, the board).
RectTransform* ScreenRect(const std::string& name, RectTransform* parent,
                          engine::Color background = engine::Color::clear());
// The same without a background: the touches its controls do not take go on to what lies behind.
RectTransform* OverlayRect(const std::string& name, RectTransform* parent);
// A rectangle over the parent for a popup, with a dim layer that holds every touch; box is the
// paper box in its middle.
RectTransform* PopupRect(const std::string& name, RectTransform* parent, engine::Vector2 boxSize,
                         RectTransform*& box);

// A full-screen menu of type T.
template <class T>
T* Screen(const std::string& name, RectTransform* parent, engine::Color background = engine::Color::clear()) {
  return ScreenRect(name, parent, background)->gameObject()->template AddComponent<T>();
}
// A full-screen menu of type T that lets the touches on its bare parts through: the battle display,
// under which the board is played.
template <class T>
T* Overlay(const std::string& name, RectTransform* parent) {
  return OverlayRect(name, parent)->gameObject()->template AddComponent<T>();
}
// A popup of type T; its box scales in.
template <class T>
T* Popup(const std::string& name, RectTransform* parent, engine::Vector2 boxSize, RectTransform*& box) {
  T* menu = PopupRect(name, parent, boxSize, box)->gameObject()->template AddComponent<T>();
  menu->popup = true;
  menu->popupScale.emplace_back(box->transform());
  return menu;
}
// A screen with a title plate, an emblem (none for ICON::COUNT) and a back button: the screens of
// the map, the achievements and the shop until they are built, and the base of the credits.
BaseMenu* StandIn(const std::string& name, RectTransform* parent, TEXT_ID title, MenuArt::ICON icon);

// The shared boxes: the message, question and progress box; the success box; the trial
// upgrade box; the tutorial hint box.
WaitMenu* MakeWaitMenu(RectTransform* parent);
SuccessMenu* MakeSuccessMenu(RectTransform* parent);
TempUpgradeMenu* MakeTempUpgradeMenu(RectTransform* parent);
HintMenu* MakeHintMenu(RectTransform* parent);

// The screen shown while a scene loads.
BaseMenu* MakeLoadingMenu(RectTransform* parent);

// The spinning loading indicator.
engine::ui::Image* Spinner(RectTransform* rect);

}  // namespace MenuWidgets

}  // namespace rootmire
