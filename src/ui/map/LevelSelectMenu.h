#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "content/Discount.h"
#include "data/BOSS_TYPE.h"
#include "data/CONST.h"
#include "data/LevelInPlay.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "engine/Routine.h"
#include "ui/CurrencyMenu.h"

namespace engine::ui {
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace rootmire {

class BriefingMenu;
class Flags;
class FriendAvatar;
class HotDealMenu;
class LevelButtonNew;
class LocationMapNew;
class MainMenu;
class ShopMenu;
class WaitMenu;

// The location map: a button per level along a path over the long picture of the locations,
// scrolled sideways. It decides which levels are open and which one is current, opens a location
// once the player has its stars, walks the player's figure on to a newly opened level after a
// first win, and opens the chosen level's briefing. Its small flows sell lives and locations and
// show the running offers.
class LevelSelectMenu : public CurrencyMenu {
 public:
  // One closed location's lock: the star count over its price, the button that offers it for
  // coins, the balloon that carries the lock away and the darkening over the location.
  struct LocationLock {
    engine::Ref<engine::ui::Text> starLabels;
    engine::Ref<engine::GameObject> unlockButton;
    engine::Ref<engine::ui::RectTransform> baloon;
    engine::Ref<engine::ui::RawImage> dark;
  };

  // The boss figures, in the order of bossAvatars.
  static constexpr std::array<BOSS_TYPE, 5> BOSSES{
      BOSS_TYPE::DEFAULT, BOSS_TYPE::DRACULA, BOSS_TYPE::GRENADORN, BOSS_TYPE::SLURVANE, BOSS_TYPE::KING};
  // A button for every level number of the four locations, for the boss figures' places; no level
  // after the last regular one becomes current.
  static constexpr int BUTTON_COUNT = CONST::LEVEL_NUMBER_COUNT;
  static constexpr int LAST_CURRENT_LEVEL = LevelInPlay::LAST_REGULAR_LEVEL;
  static constexpr float WALK_SECONDS = 2.75f;
  // The element of CONST::PRICE_SPEC that prices opening the next location for coins.
  static constexpr std::size_t LOCATION_PRICE = 8;
  // The map's world: a screen's height is this many units.
  static constexpr float SCREEN_HEIGHT_UNITS = 10.24f;
  // The map is this many screen heights wide.
  static constexpr float MAP_SCREENS = 24;

  // The figure walks to a newly opened level the next time the map is set up: set by the battle
  // on a level's first win; survives scene loads.
  static inline bool needMove = false;

  LevelSelectMenu();

  engine::Ref<ShopMenu> shopMenu;
  engine::Ref<LocationMapNew> locationMapNew;
  engine::Ref<engine::ui::ScrollRect> mapScroll;
  // By level number.
  std::vector<engine::Ref<LevelButtonNew>> buttons;
  // Pictures for the buttons' backs, as the scene gives them; no code reads them.
  std::vector<std::shared_ptr<engine::ui::Sprite>> buttonBackSprites;
  engine::Ref<engine::ui::RawImage> myAvatar;
  // Friends' markers; none in this build, where no friend becomes known.
  std::vector<engine::Ref<FriendAvatar>> friendAvatars;
  std::array<engine::Ref<engine::ui::RectTransform>, BOSSES.size()> bossAvatars;
  engine::Ref<Flags> flags;
  // One per location; element 0 is never used.
  std::vector<LocationLock> locationLocks;
  // The reveal picture after the introductory level; its material's cut-out threshold wears it
  // away.
  engine::Ref<engine::ui::RawImage> hole;
  // Holds every touch while a walk runs.
  engine::Ref<engine::GameObject> lockInput;
  engine::Ref<BriefingMenu> briefingMenu;
  // The lives box, the not-enough-coins box and the location purchase box.
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<WaitMenu> openLocationWindow;
  // The main menu: the back key's target.
  engine::Ref<MainMenu> mainMenu;
  // The two offer icons; each icon's parent object is its button.
  std::array<engine::Ref<engine::ui::Image>, 2> buttonIcons;
  // Offer icon pictures by Discount::TYPE value.
  std::vector<std::shared_ptr<engine::ui::Sprite>> buttonIconSprites;
  // The offer popup.
  engine::Ref<HotDealMenu> hotDealMenu;
  // The shop badge.
  engine::Ref<engine::ui::Text> shopCount;

  // Showing a hidden map sets it up, starts the pending offers and focuses it on the current level.
  void SetActive(bool value) override;
  // Rebuilds the map from the player's progress: open levels and stars, the current level, the
  // figures, the locks, a walk to a newly opened level; focuses the view when asked.
  void Setup(bool needScroll);
  // Sets the map up for the walk into a location that has just opened and flies its lock away.
  void OpenLocation(int locationNumber, bool hideBoss, bool needScroll);
  // Opens the briefing of level number (bound to the level buttons). Levels without a briefing
  // open nothing.
  void PlayLevel(int number);
  void OpenShop(int tab);
  // The back key: the main menu.
  void ClickBackButton() override;
  // Moves the background with the scroll view.
  void ScrollMap(engine::Vector2 value);

  // Offers, lives and purchases.
  void OnChange(const Discount::List& discounts);
  void ShowLifes();
  // The purchase box of location index (bound to the locks' unlock buttons).
  void OpenLocation(int index);
  void BuyUnlock();
  // The not-enough-coins offer for a purchase of price coins; buyFunc repeats the purchase.
  void BuyPlantOrPowerup(int price, std::function<bool()> buyFunc);
  // The offer popup of offer index (bound to the offer icons); then callback.
  void OpenHotDeal(int index);
  void OpenHotDeal(int index, std::function<void()> callback);

  // The cubic path from outPoint (value 0) to inPoint (value 1) through the two control points.
  static engine::Vector3 CalculateBezier(engine::Vector3 outPoint, engine::Vector3 inPoint,
                                         engine::Vector3 outTangent, engine::Vector3 inTangent, float value);
  // The reveal: the picture's threshold rises over time seconds, then the first level's
  // briefing opens.
  engine::Routine Hole(float time);

  // The walk's progress, 1 down to 0 (0: no walk), and the buttons it runs between.
  float walkTime() const { return _time; }
  LevelButtonNew* currentButton() const { return currButton.get(); }
  LevelButtonNew* previousButton() const { return prevButton.get(); }
  engine::ui::RectTransform* movingBoss() const { return _bossMove.get(); }
  int movingBossTarget() const { return _bossMoveTo; }

 protected:
  void Tick() override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  LevelButtonNew* Button(int number) const;
  // The figure stands on the button: both anchors at the button's upper anchor, no offset.
  static void PlaceOn(engine::ui::RectTransform* figure, const LevelButtonNew* button);
  void PlaceBosses(int justWon);
  void SetupLocks();
  void Focus();
  // The badge on the shop button, beside the coin counter's own handler.
  void UpdateShopBadge(int coins);
  bool _BuyUnlock();
  void StepBoss(int n);
  void StepBalloon();
  void EndWalk();
  void StepFigure();
  // After the introductory cut-scene, on the first level.
  void StartReveal();

  float _time = 0;
  engine::Ref<LevelButtonNew> currButton;
  engine::Ref<LevelButtonNew> prevButton;
  engine::Ref<engine::ui::RectTransform> _bossMove;
  int _bossMoveTo = -1;
  engine::Ref<engine::ui::RectTransform> _openBaloon;
  engine::Ref<engine::ui::RawImage> _openLocationDark;
  // Frames in which the view is focused again after the map was shown.
  int _scroll = 0;
  // A set-up inside an opening must not open a location again.
  bool _opening = false;
  engine::Event<const Discount::List&>::Token _offersToken = 0;
  engine::Event<int>::Token _badgeToken = 0;

  static inline const bool _reset = engine::OnReset([] { needMove = false; });
};

}  // namespace rootmire
