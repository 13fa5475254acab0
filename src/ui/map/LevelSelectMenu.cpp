/*
 * Drives the location map: which levels are open, where the player's and the bosses' figures
 * stand, and the animated walk to a newly opened level. Setup derives buttons, figures and locks
 * from the stored progress and, when a move is wanted, sets _time to 1. Tick then counts _time
 * down to 0 and the Step methods compute their positions from it, until EndWalk settles the boss
 * figure and opens the next briefing. Unlocking a location, by stars or by coins, goes through
 * OpenLocation, which runs Setup again.
 */
#include "ui/map/LevelSelectMenu.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "battle/GameLogic.h"
#include "content/AllBriefing.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Text.h"
#include "ui/CoinShortfall.h"
#include "ui/ShopBadge.h"
#include "ui/WaitMenu.h"
#include "ui/map/BriefingMenu.h"
#include "ui/map/CutoffImage.h"
#include "ui/map/Easing.h"
#include "ui/map/Flags.h"
#include "ui/map/LevelButtonNew.h"
#include "ui/map/LivesRefill.h"
#include "ui/map/LocationMapNew.h"
#include "ui/shop/HotDealMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/start/CameraHorFOV.h"
#include "ui/start/MainMenu.h"
#include "ui/widgets/CanvasScalerQW.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

constexpr int LEVELS = CONST::LEVEL_COUNT;
constexpr int LAST_LEVEL = LEVELS - 1;
// A boss figure that walks away after a win hops over the four buttons after its level, so it
// walks only from levels whose four next buttons exist on the map.
constexpr int LAST_HOPPING_BOSS_LEVEL = 87;
constexpr int HOP_BUTTONS = 4;
// The new level's button opens in the last quarter of the walk.
constexpr float OPEN_NEXT_AT = 0.25f;
// A walk without a new level to reach ends once the boss figure's exit has played.
constexpr float SHORT_WALK_END = 0.725f;
// The won level's stars appear at 20, 40 and 60 % of the walk.
constexpr float STARS_PER_WALK = 5;
// The lock's balloon rises this far while the location opens.
constexpr float BALLOON_RISE = 1300;
// The figure walks beside the path, this far to its left in the map's world units.
constexpr float FIGURE_SHIFT = 0.75f;
// The focusing step's measures: the buttons' layer is 4/3 as wide as the map.
constexpr float BUTTON_LAYER_SCALE = 1.3333334f;

// Keeps 0, 0.5 and 1 in place and is flat at both ends, so nesting it lengthens the rest at start
// and end. It does not clamp: x must already lie in [0, 1].
float SmoothStep(float x) {
  return x * x * (3 - 2 * x);
}

float ScreenRatio() {
  return static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
}

// Level numbers run through all locations: with 30 levels each, 64 is level 4 of location 2. A
// negative number counts as not won.
int Points(int number) {
  return number < 0 ? 0 : Tovrek_Progress::GetLevelPoints(number / LEVELS, number % LEVELS);
}

// Unlike Points, this has no guard for negative numbers; Tick passes n - 1 only when a previous
// button exists, so n is at least 1 there.
int Stars(int number) {
  return Tovrek_Progress::GetLevelStars(number / LEVELS, number % LEVELS);
}

// Level 0 is always open; any other level once it or the level before it was won.
bool IsOpen(int number) {
  return number == 0 || Points(number) > 0 || Points(number - 1) > 0;
}

bool IsBossLevel(BOSS_TYPE boss, int number) {
  const int location = number / LEVELS;
  const int level = number % LEVELS;
  return CONST::MUST_BOSS_DIE(boss, location, level) || CONST::MUST_BOSS_RETIRE(boss, location, level);
}

// The first of boss's levels from number on; -1 when none is left on the map.
int NextBossLevel(BOSS_TYPE boss, int number) {
  // The search includes number itself, so a caller looking for the level after a beaten one must
  // pass number + 1.
  for (int k = std::max(number, 0); k < LevelSelectMenu::BUTTON_COUNT; ++k) {
    if (IsBossLevel(boss, k)) return k;
  }
  return -1;
}

RectTransform* RectOf(const engine::Component* component) {
  return component ? component->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector3 PositionOf(const engine::Component* component) {
  return component ? component->transform()->position() : Vector3{};
}

void Show(const engine::Component* component, bool value) {
  if (component) component->gameObject()->SetActive(value);
}

std::string StarsOverPrice(int location) {
  return std::to_string(Tovrek_Progress::GetStarCount()) + "/" +
         std::to_string(CONST::LOCATION_START_PRICE[static_cast<std::size_t>(location)]);
}

void SetUvX(engine::ui::RawImage* image, float x) {
  engine::Rect uv = image->uvRect();
  uv.x = x;
  image->SetUvRect(uv);
}

}  // namespace

LevelSelectMenu::LevelSelectMenu() {
  Bind("PlayLevel", &LevelSelectMenu::PlayLevel);
  Bind("OpenShop", &LevelSelectMenu::OpenShop);
  Bind("ScrollMap", &LevelSelectMenu::ScrollMap);
  Bind("ShowLifes", &LevelSelectMenu::ShowLifes);
  // OpenLocation and OpenHotDeal are overloaded, and the cast picks the version that takes only an
  // index.
  Bind("OpenLocation", static_cast<void (LevelSelectMenu::*)(int)>(&LevelSelectMenu::OpenLocation));
  Bind("BuyUnlock", &LevelSelectMenu::BuyUnlock);
  Bind("OpenHotDeal", static_cast<void (LevelSelectMenu::*)(int)>(&LevelSelectMenu::OpenHotDeal));
}

// --- Showing and setting up ------------------------------------------------------------------

void LevelSelectMenu::SetActive(bool value) {
  // This must be read before the base class changes the state. Only a change from hidden to shown
  // runs Setup, so a repeated SetActive(true) does not restart a walk.
  const bool wasShown = gameObject()->activeInHierarchy();
  BaseMenu::SetActive(value);
  if (!value || wasShown) return;
  Setup(true);
  // Setup has just turned needMove from a request into the answer whether a walk is running. If
  // one is, EndWalk handles the offers instead.
  if (!needMove) {
    // No offer popup opens by itself here; the walk's end may show one.
    Discount::StartNext();
    Discount::RemoveUnavailable();
    if (Discount::isNew()) Discount::SetIsNew(false);
  }
  // Tick calls Focus again on its next two runs, which overrides a scroll position changed in the
  // meantime.
  _scroll = 2;
}

LevelButtonNew* LevelSelectMenu::Button(int number) const {
  if (number < 0 || number >= static_cast<int>(buttons.size())) return nullptr;
  return buttons[static_cast<std::size_t>(number)].get();
}

// Takes over the button's upper anchor as a single point with no offset. During a walk StepFigure
// and StepBoss overwrite this with world positions.
void LevelSelectMenu::PlaceOn(RectTransform* figure, const LevelButtonNew* button) {
  const RectTransform* place = RectOf(button);
  if (!figure || !place) return;
  figure->SetAnchors(place->anchorMax(), place->anchorMax());
  figure->SetAnchoredPosition({});
}

void LevelSelectMenu::Setup(bool needScroll) {
  _openBaloon = nullptr;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    LevelButtonNew* button = Button(i);
    if (!button) continue;
    if (!IsOpen(i)) {
      button->SetStarCount(LevelButtonNew::LOCKED);
      continue;
    }
    // This has a lasting effect on GameLogic: the loop runs upwards, so the last open level within
    // LAST_CURRENT_LEVEL becomes the current one, and n below is read back from it.
    if (i <= LAST_CURRENT_LEVEL) GameLogic::SetLevelLocationNumber(i % LEVELS, i / LEVELS);
    // An open level without points has not been won yet and shows empty star frames.
    button->SetStarCount(Points(i) < 1 ? 0 : Stars(i));
  }

  const int n = GameLogic::levelLocationNumber();
  currButton = Button(n);
  prevButton = n > 0 ? Button(n - 1) : nullptr;
  if (flags) flags->ShowFlag(n - 1);

  const int location = n / LEVELS;
  // A level can be open by points while its location is still locked. If the stars suffice, the
  // location is unlocked first and OpenLocation then runs a nested Setup that does the remaining
  // work, hence the return. The _opening flag keeps that nested call out of this branch.
  if (!_opening && n <= LAST_CURRENT_LEVEL && !Upgrade::WasLocationUnlocked(location) &&
      Tovrek_Progress::GetStarCount() >= CONST::LOCATION_START_PRICE[static_cast<std::size_t>(location)]) {
    needMove = true;
    OpenLocation(Upgrade::UnlockNextLocation(true), false, true);
    return;
  }

  // Stars may open the location here too, without its balloon flying.
  Upgrade::CheckUnlock();
  const bool unlocked = Upgrade::WasLocationUnlocked(location);
  RectTransform* figure = RectOf(myAvatar.get());
  int justWon = n;  // the level won during a walk, else the current one
  if (unlocked && needMove && prevButton) {
    _time = 1;
    // The new button stays locked until Tick opens it in the last quarter of the walk.
    currButton->SetStarCount(LevelButtonNew::LOCKED);
    prevButton->SetStarCount(0);  // its stars count up during the walk
    PlaceOn(figure, prevButton.get());
    justWon = n - 1;
  } else if (unlocked) {
    PlaceOn(figure, currButton.get());
  } else {
    // The loop above opened this button because the level before it was won, but its location is
    // still locked, so it is closed again and the figure waits one button back.
    if (currButton) currButton->SetStarCount(LevelButtonNew::LOCKED);
    PlaceOn(figure, prevButton.get());
    if (needMove) {
      // Only the boss figure's exit plays: there is no open level to walk to.
      _time = 1;
      // A null currButton marks the short walk: Tick ends it early and EndWalk opens no briefing.
      currButton = nullptr;
      justWon = n - 1;
    }
  }
  PlaceBosses(justWon);
  SetupLocks();
  // From here on needMove tells whether a walk runs, so a request that could not be met is
  // dropped.
  needMove = _time > 0;
  if (needScroll) Focus();
  StartReveal();
}

// Puts each boss figure on its level and picks the one that moves during the walk. justWon is the
// level just beaten when a walk starts, otherwise the current level.
void LevelSelectMenu::PlaceBosses(int justWon) {
  _bossMove = nullptr;
  _bossMoveTo = -1;
  for (std::size_t j = 0; j < BOSSES.size(); ++j) {
    RectTransform* figure = bossAvatars[j].get();
    if (!figure) continue;
    const BOSS_TYPE boss = BOSSES[j];
    if (IsBossLevel(boss, justWon) && justWon <= LAST_HOPPING_BOSS_LEVEL && Points(justWon) > 0) {
      // Beaten here just now: it walks on to its next level, or vanishes for good.
      Show(figure, true);
      PlaceOn(figure, Button(justWon));
      _bossMove = figure;
      _bossMoveTo = NextBossLevel(boss, justWon + 1);
      continue;
    }
    // It waits on its next level that the player has not won yet.
    const int next = justWon < BUTTON_COUNT ? NextBossLevel(boss, justWon) : -1;
    // A boss due on level 14 stands there for a justWon from its previous level's successor up to
    // 14. One whose level is already won, or lies beyond LAST_CURRENT_LEVEL, is hidden.
    if (next >= 0) PlaceOn(figure, Button(next));
    Show(figure, next >= 0 && next <= LAST_CURRENT_LEVEL && Points(next) <= 0);
  }
}

void LevelSelectMenu::SetupLocks() {
  constexpr int LAST_BALLOON_LOCATION = 2;
  const int count =
      std::min(static_cast<int>(locationLocks.size()), static_cast<int>(CONST::LOCATION_START_PRICE.size()));
  // Location 0 has no lock, so the loop starts at 1 and stops at the shorter of the two lists.
  for (int l = 1; l < count; ++l) {
    const LocationLock& lock = locationLocks[static_cast<std::size_t>(l)];
    // The button to unlock a location appears only after the last level of the location before it
    // was won.
    if (lock.unlockButton)
      lock.unlockButton->SetActive(Tovrek_Progress::GetLevelPoints(l - 1, LAST_LEVEL) > 0);
    if (lock.starLabels) lock.starLabels->SetText(StarsOverPrice(l));
    RectTransform* balloon = lock.baloon.get();
    if (l > LAST_BALLOON_LOCATION) {
      Show(balloon, false);
      continue;
    }
    const bool open = Upgrade::WasLocationUnlocked(l);
    Show(balloon, !open);
    Show(lock.dark.get(), !open);
    // The darkening's soft edge shows only beside an open location.
    if (!open && lock.dark) SetUvX(lock.dark.get(), Upgrade::WasLocationUnlocked(l - 1) ? 0.0f : 1.0f);
    // StepBalloon may have raised the balloon in an earlier opening, so it is put back to its
    // resting place.
    if (balloon) balloon->SetAnchoredPosition({});
  }
}

// Plays the opening of a location that has already been unlocked in the stored progress. Both the
// star path in Setup and the coin path in _BuyUnlock unlock first and then come here with the
// location's number.
void LevelSelectMenu::OpenLocation(int locationNumber, bool hideBoss, bool needScroll) {
  needMove = true;
  _opening = true;
  Setup(needScroll);
  _opening = false;
  // Setup picks the boss of the last won level again, so a purchase made later passes hideBoss to
  // keep its exit from being played once more.
  if (hideBoss && _bossMove) {
    Show(_bossMove.get(), false);
    _bossMove = nullptr;
  }
  if (locationNumber < 1 || locationNumber >= static_cast<int>(locationLocks.size())) return;
  const LocationLock& lock = locationLocks[static_cast<std::size_t>(locationNumber)];
  // This has to follow Setup, which clears _openBaloon and, through SetupLocks, hides the balloon
  // and the darkening of an unlocked location. Both are shown again here so that StepBalloon can
  // move them away.
  _openBaloon = lock.baloon;
  _openLocationDark = lock.dark;
  Show(lock.baloon.get(), true);
  if (engine::ui::RawImage* dark = lock.dark.get()) {
    dark->gameObject()->SetActive(true);
    if (dark->material) dark->material->mainTextureOffset = {};
    SetUvX(dark, 0);
  }
}

// --- Focus and scrolling ---------------------------------------------------------------------

void LevelSelectMenu::Focus() {
  const RectTransform* current = RectOf(currButton.get());
  const RectTransform* previous = RectOf(prevButton.get());
  if (!current && !previous) return;
  float a = current ? current->anchorMin().x : previous->anchorMin().x;
  // With both buttons present the view centres on the midpoint between them, so both ends of the
  // walk come into sight.
  if (current && previous) a = (a + previous->anchorMin().x) / 2;
  const float r = ScreenRatio();
  // The result is a share of the scrollable width, which is the map's width less the view's, both
  // in screen heights. MAP_SCREENS must therefore be greater than r. The clamp keeps levels near
  // either end from scrolling past the edge.
  const float v = std::clamp(
      a * BUTTON_LAYER_SCALE * MAP_SCREENS / (MAP_SCREENS - r) + (-0.5f * r) / MAP_SCREENS, 0.0f, 1.0f);
  if (mapScroll) mapScroll->SetNormalizedPosition({v, 0});
  // The direct call moves the map even when there is no mapScroll.
  ScrollMap({v, 0});
}

void LevelSelectMenu::ScrollMap(Vector2 value) {
  const float r = ScreenRatio();
  if (locationMapNew)
    locationMapNew->Scroll((value.x * (r - MAP_SCREENS) - 0.5f * r + 0.5f) * SCREEN_HEIGHT_UNITS);
}

// --- Buttons ---------------------------------------------------------------------------------

void LevelSelectMenu::PlayLevel(int number) {
  engine::Log("PlayLevel " + std::to_string(number));
  // A level without lectures has nothing to brief, so the request ends here with a log entry.
  if (AllBriefing::Get(number).lectures.empty()) {
    engine::Log("PlayLevel: level " + std::to_string(number) + " has no briefing");
    return;
  }
  if (!briefingMenu) return;
  briefingMenu->Setup(number);
  briefingMenu->OpenWithBack(this);
}

void LevelSelectMenu::OpenShop(int tab) {
  if (!shopMenu) return;
  shopMenu->OpenWithBack(this);
  shopMenu->OpenTab(tab);
}

void LevelSelectMenu::ClickBackButton() {
  if (IsFrontMenu() && mainMenu) mainMenu->Open();
}

// --- Offers, lives and purchases -------------------------------------------------------------

void LevelSelectMenu::OnChange(const Discount::List& discounts) {
  engine::Log("Discounts " + std::to_string(discounts.size()));
  // Slot i stands for offer i. Slots without an offer are hidden, and offers beyond the last slot
  // get no button.
  for (std::size_t i = 0; i < buttonIcons.size(); ++i) {
    engine::ui::Image* icon = buttonIcons[i].get();
    engine::Transform* button = icon ? icon->transform()->parent() : nullptr;
    if (!button) continue;
    const bool shown = i < discounts.size();
    button->gameObject()->SetActive(shown);
    if (!shown) continue;
    const auto type = static_cast<std::size_t>(discounts[i]->type());
    // A type without a picture leaves the icon's previous sprite in place.
    if (type < buttonIconSprites.size()) icon->SetSprite(buttonIconSprites[type]);
  }
}

void LevelSelectMenu::ShowLifes() {
  LivesRefill::Show(healthMenu.get(), this, nullptr);
}

void LevelSelectMenu::OpenLocation(int index) {
  if (index < 1 || index >= static_cast<int>(CONST::LOCATION_START_PRICE.size())) {
    engine::LogWarning("OpenLocation: no location " + std::to_string(index) + " to buy");
    return;
  }
  if (!openLocationWindow) return;
  // This relies on the location names following each other in TEXT_ID; index 1 gives the entry
  // right after LOCATION_NAME_1.
  const auto name = static_cast<TEXT_ID>(static_cast<int>(TEXT_ID::LOCATION_NAME_1) + index);
  openLocationWindow->Show(LocalizedTexts::GetValue(name), StarsOverPrice(index), false, true, true, this,
                           [self = engine::Ref<LevelSelectMenu>(this)](bool buy) {
                             // The index only fills the window's texts: BuyUnlock opens whichever
                             // location is next. The reference is tested because the menu may be
                             // gone when the answer comes.
                             if (buy && self) self->BuyUnlock();
                           });
}

void LevelSelectMenu::BuyUnlock() {
  if (_BuyUnlock()) return;
  // When the coins fall short, the same purchase is handed over as a function that can be tried
  // again and reports whether it succeeded.
  BuyPlantOrPowerup(CONST::PRICE_SPEC[LOCATION_PRICE],
                    [self = engine::Ref<LevelSelectMenu>(this)] { return self && self->_BuyUnlock(); });
}

bool LevelSelectMenu::_BuyUnlock() {
  // Payment comes first, so a failed one leaves the locations as they were.
  if (!Upgrade::SpendCoins(CONST::PRICE_SPEC[LOCATION_PRICE])) return false;
  OpenLocation(Upgrade::UnlockNextLocation(false), true, false);
  return true;
}

void LevelSelectMenu::BuyPlantOrPowerup(int price, std::function<bool()> buyFunc) {
  CoinShortfall::Offer(waitMenu.get(), this, price, std::move(buyFunc));
}

void LevelSelectMenu::OpenHotDeal(int index) {
  OpenHotDeal(index, nullptr);
}

void LevelSelectMenu::OpenHotDeal(int index, std::function<void()> callback) {
  if (hotDealMenu) {
    hotDealMenu->Show(index, this, std::move(callback));
  } else if (callback) {
    // Without the popup, what waits for it to close is not lost.
    callback();
  }
}

void LevelSelectMenu::UpdateShopBadge(int coins) {
  ShopBadge::Show(shopCount.get(), coins);
}

// --- The walk --------------------------------------------------------------------------------

Vector3 LevelSelectMenu::CalculateBezier(Vector3 outPoint, Vector3 inPoint, Vector3 outTangent,
                                         Vector3 inTangent, float value) {
  // A cubic curve with outPoint at value 0 and inPoint at value 1; at 0.5 the end points weigh 1/8
  // each and the tangents 3/8 each. The walk passes the destination as outPoint, so its value runs
  // from 1 down to 0, just as _time does.
  const float t = value;
  const float u = 1 - t;
  return outPoint * (u * u * u) + (outTangent * (u * u * t) + inTangent * (u * t * t)) * 3.0f +
         inPoint * (t * t * t);
}

void LevelSelectMenu::Tick() {
  CurrencyMenu::Tick();
  if (lockInput) lockInput->SetActive(_time > 0);
  if (_scroll > 0) {
    --_scroll;
    Focus();
  }
  if (_time <= 0) return;
  // _time is the share of the walk still to go, so 1 - _time is the share done.
  _time -= engine::Time::deltaTime / WALK_SECONDS;
  const int n = GameLogic::levelLocationNumber();
  if (_time <= OPEN_NEXT_AT && currButton) currButton->SetStarCount(0);
  StepBoss(n);
  StepBalloon();
  // The boss and balloon steps come before this, so EndWalk has the last word on the boss's
  // position. The short walk ends at 1 - 0.725 = 0.275, just after a vanishing boss has shrunk to
  // nothing at 0.273.
  if (_time <= 0 || (_time < SHORT_WALK_END && !currButton)) EndWalk();
  if (!currButton || !prevButton) return;
  const int won = n - 1;
  const int stars = Stars(won);
  // On the first level of a location the stars appear at once, unless a boss is moving. In the
  // final step EndWalk has set _time to 0, so the count of 5 is capped to the stars earned.
  const bool countUp = n % LEVELS != 0 || _bossMove;
  prevButton->SetStarCount(countUp ? std::min(stars, static_cast<int>((1 - _time) * STARS_PER_WALK)) : stars);
  StepFigure();
}

void LevelSelectMenu::StepBoss(int n) {
  RectTransform* boss = _bossMove.get();
  if (!boss) return;
  const float e = 1 - _time;
  if (_bossMoveTo < 0) {
    // Beaten for good: it swells to 1.5 and is gone from e = 0.273.
    const float k = std::max(1 + 10 * e - 50 * e * e, 0.0f);
    boss->transform()->SetLocalScale({k, k, 1});
    return;
  }
  // The whole part of s is the button being left and the fraction is the progress of the hop. For
  // n = 10 and e = 0.3, s = 9 + 1.2 = 10.2: the boss is a fifth of the way from button 10 to 11.
  const float s = static_cast<float>(n - 1) + HOP_BUTTONS * e;
  const int from = static_cast<int>(std::floor(s));
  const LevelButtonNew* to = Button(from + 1);
  const LevelButtonNew* at = Button(from);
  if (!to || !at) return;
  // Each hop leaves along the button's path and settles, with a pause at both ends.
  const float v = SmoothStep(SmoothStep(1 - (s - static_cast<float>(from))));
  boss->SetWorldPosition(CalculateBezier(PositionOf(to), PositionOf(at), PositionOf(to->inTangent.get()),
                                         PositionOf(at->outTangent.get()), v));
}

void LevelSelectMenu::StepBalloon() {
  RectTransform* balloon = _openBaloon.get();
  if (!balloon) return;
  // The last step can bring _time below 0, where SmoothStep turns positive again; the max makes w
  // exactly 0 there, so the darkening is switched off and the balloon reaches its full height.
  const float w = SmoothStep(SmoothStep(SmoothStep(std::max(_time, 0.0f))));
  balloon->SetAnchoredPosition({0, BALLOON_RISE * (1 - w)});
  if (engine::ui::RawImage* dark = _openLocationDark.get()) {
    dark->gameObject()->SetActive(w > 0);
    SetUvX(dark, w - 1);  // it slides off by one full width
  }
}

void LevelSelectMenu::EndWalk() {
  _time = 0;
  needMove = false;
  if (currButton) {
    Discount::StartNext();
    Discount::RemoveUnavailable();
    const int n = GameLogic::levelLocationNumber();
    if (Discount::isNew()) {
      Discount::SetIsNew(false);
      const int newest = static_cast<int>(Discount::list().size()) - 1;
      // The briefing waits until the offer popup closes. The level number is captured now, so a
      // later change of the current level does not affect it.
      OpenHotDeal(newest, [self = engine::Ref<LevelSelectMenu>(this), n] {
        if (self) self->PlayLevel(n);
      });
    } else {
      PlayLevel(n);
    }
  }
  if (RectTransform* boss = _bossMove.get()) {
    // A boss with no level left has _bossMoveTo = -1, for which Button returns null, so it is
    // hidden. Any other is set on its next level, wherever its hops ended.
    if (const LevelButtonNew* next = Button(_bossMoveTo)) {
      boss->SetWorldPosition(PositionOf(next));
    } else {
      Show(boss, false);
    }
  }
}

void LevelSelectMenu::StepFigure() {
  RectTransform* figure = RectOf(myAvatar.get());
  if (!figure) return;
  // q falls from 1 at the won button to 0 at the new one.
  const float q = SmoothStep(_time);
  const Vector3 current = PositionOf(currButton.get());
  const Vector3 previous = PositionOf(prevButton.get());
  const Vector3 path = CalculateBezier(current, previous, PositionOf(currButton->inTangent.get()),
                                       PositionOf(prevButton->outTangent.get()), q);
  // The shift is measured in the map's world, where a screen's height is SCREEN_HEIGHT_UNITS,
  // and drawn in screen pixels.
  const auto screenHeight = static_cast<float>(engine::Screen::height);
  const float canvasFit = screenHeight / CanvasScalerQW::REFERENCE_HEIGHT / CanvasScalerQW::scaleFactor;
  // The screen height cancels out, leaving FIGURE_SHIFT * REFERENCE_HEIGHT * scaleFactor /
  // SCREEN_HEIGHT_UNITS.
  const Vector3 beside = path - Vector3{FIGURE_SHIFT * screenHeight / SCREEN_HEIGHT_UNITS / canvasFit, 0, 0};
  // The figure starts exactly on the won button and ends exactly on the new one.
  const float atCurrent = std::pow(1 - q, 8.0f);
  const float atPrevious = std::pow(q, 8.0f);
  // The three weights add up to 1. Halfway, at q = 0.5, each button weighs only 1/256, so the
  // shifted path dominates except near the ends.
  figure->SetWorldPosition(beside * (1 - atCurrent - atPrevious) + current * atCurrent +
                           previous * atPrevious);
}

// --- The reveal ------------------------------------------------------------------------------

void LevelSelectMenu::StartReveal() {
  // The reveal plays only while the first level is the current one and needAnim is still set; Hole
  // clears that flag when it is done.
  if (!hole || currButton.get() != Button(0) || !CameraHorFOV::needAnim) return;
  hole->gameObject()->SetActive(true);
  if (hole->material) hole->material->SetFloat(CutoffImage::CUTOFF, 0);
  StartRoutine(Hole(1));
}

engine::Routine LevelSelectMenu::Hole(float time) {
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  // The routine keeps its own share of the material, which stays valid across the waits even if
  // the hole object goes away.
  const std::shared_ptr<engine::Material> material = hole ? hole->material : nullptr;
  if (material) material->SetFloat(CutoffImage::CUTOFF, 0);
  for (float remaining = time; remaining > 0;) {
    remaining -= engine::Time::deltaTime;
    // For time 1 the threshold is the cube of the time passed.
    if (material)
      material->SetFloat(CutoffImage::CUTOFF, 1 - Easing::EaseOutCubic(std::max(remaining, 0.0f)));
    co_await engine::EndOfFrame{};
  }
  Show(hole.get(), false);
  CameraHorFOV::needAnim = false;
  PlayLevel(0);
}

// --- Lifecycle -------------------------------------------------------------------------------

void LevelSelectMenu::Awake() {
  CurrencyMenu::Awake();
  _offersToken = Discount::onChange().Subscribe([this](const Discount::List& list) { OnChange(list); });
  // The direct call fills the icons with the offers that already exist at this point.
  OnChange(Discount::list());
}

void LevelSelectMenu::Start() {
  CurrencyMenu::Start();
  UpdateShopBadge(Upgrade::GetCoins());
  _badgeToken = Upgrade::onChangeCoins.Subscribe([this](int coins) { UpdateShopBadge(coins); });
}

void LevelSelectMenu::OnEnable() {
  // The map is an object of its own, so it has to be switched on and off along with this menu.
  if (locationMapNew) locationMapNew->gameObject()->SetActive(true);
}

void LevelSelectMenu::OnDisable() {
  if (locationMapNew) locationMapNew->gameObject()->SetActive(false);
}

void LevelSelectMenu::OnDestroy() {
  CurrencyMenu::OnDestroy();
  // Both subscriptions hold a bare pointer to this menu, so they must end before it is gone.
  Discount::onChange().Unsubscribe(_offersToken);
  Upgrade::onChangeCoins.Unsubscribe(_badgeToken);
}

}  // namespace rootmire
