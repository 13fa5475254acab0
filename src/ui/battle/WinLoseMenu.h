#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "content/SHOP_ITEM.h"
#include "data/TEXT_ID.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "framework/BaseMenu.h"

namespace engine {
class Animation;
class GameObject;
class ParticleEmitter;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace rootmire {

class ShopMenu;
class SuccessMenu;
class TempUpgradeMenu;
class WaitMenu;

// The end-of-level screen of the battle. After a win it counts the score and the coin reward up
// from zero, fills three stars against the level's thresholds, stamps a new best score and shows
// a doubled reward being doubled; after a loss it shows the lose layout with zeros. Its next,
// restart and map buttons lead on, each first offering one fitting shop item now and then (or,
// on a trial level, the trial plant's missing upgrade steps); the shop and a free-coins video are
// at hand. The back key acts as the next button.
class WinLoseMenu : public BaseMenu {
 public:
  enum class WIN_LOSE_PHASE : int { COINS_START = 0, STAMP_START = 1, END = 2 };
  static constexpr int STAR_COUNT = 3;
  // The star value of a score beyond the third threshold.
  static constexpr float MAX_STAR_VALUE = 3.25f;
  using Thresholds = std::array<int, STAR_COUNT>;
  // The width the screen gives both of its layouts on its first frame.
  static constexpr float LAYOUT_WIDTH = 1400;

  WinLoseMenu();

  engine::Ref<engine::ui::Text> caption;
  engine::Ref<engine::ui::Text> pointsCount;
  engine::Ref<engine::ui::Text> coinsCount;
  // Drawn by their fill amount.
  std::vector<engine::Ref<engine::ui::Image>> stars;
  // A burst per star, each with an audio source of its own.
  std::vector<engine::Ref<engine::ParticleEmitter>> starFXs;
  // Hidden by a clear colour, shown white.
  engine::Ref<engine::ui::Image> newHighScore;
  // Plays the clip "stamp"; its object carries the stamp sound.
  engine::Ref<engine::Animation> stampAnim;
  // [0] the win layout, [1] the lose layout.
  std::array<engine::Ref<engine::GameObject>, 2> winOrLose;
  engine::Ref<BaseMenu> loadingMenu;
  // The x2 of a doubled reward.
  engine::Ref<engine::Animation> doubleCoinsAnim;
  engine::Ref<ShopMenu> shopMenu;
  engine::Ref<TempUpgradeMenu> tempUpgradeMenu;
  // The lives box.
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<SuccessMenu> successMenu;
  // The offer box.
  engine::Ref<WaitMenu> proposalMenu;
  // Offer pictures by SHOP_ITEM value.
  std::vector<std::shared_ptr<engine::ui::Sprite>> proposalSprites;
  // The tutorial pointer to the shop after level 4 is won without the sunflower.
  engine::Ref<engine::GameObject> hint;
  // The shop button's badge number; the badge is its parent object.
  engine::Ref<engine::ui::Text> shopCount;

  // Losses since the last full-screen advertisement, this run.
  static inline int loseCountFullScreen = 0;
  // Wins and losses counted for the offer rule, stored; never below 0.
  static int winCount();
  static void SetWinCount(int value);
  static int loseCount();
  static void SetLoseCount(int value);

  // The star value 0 to 3.25 of a score against the thresholds of one, two and three stars.
  static float StarValue(int points, const Thresholds& thresholds);
  // The thresholds of the level in play; none for the introductory level, which earns no stars.
  static Thresholds LevelThresholds();

  // The level's result, before the screen opens: a win when points > 0.
  void Setup(int points, int coins, bool newHighScore);
  // The next button and the back key: the trial plant's upgrade, or an offer, then the map.
  void NextLevel();
  // The restart buttons, of a won (true) or a lost level.
  void RestartLevel(bool win);
  // The map button.
  void OpenLevelSelect();
  void OpenShop();
  void FreeCoins();
  void ClickBackButton() override;
  void OnChangeCoins(int coins);

  // The offer rule: a shop item fitting the player's stock and the coming level, at most once
  // every few wins (isWin) or losses; UNKNOWN for none.
  SHOP_ITEM PrepearShowOffer(bool isWin);
  // The restart without an offer; without a life left, the lives box.
  void _RestartLevel(bool win);
  // Leaves the battle for the map, or for the final cut-scene after the first win of the last
  // level of the third location.
  void GoToMap();
  // The shop over this screen, open at the item.
  void OpenShopOffer(SHOP_ITEM offerIndex);
  // A purchase for coins: true when it was paid and granted.
  using BuyFunc = bool (WinLoseMenu::*)(int value, int price);
  // The trial plant's missing steps for coins, or the coin pack that pays for them.
  void BuyUpgrade(int value, int price);
  bool _BuyUpgrade(int value, int price);
  // The not-enough-coins box for a purchase of price: taking the smallest pack that covers the
  // shortfall grants it and runs buyFunc again; refusing runs failed. Nothing is shown when no
  // pack covers it.
  void BuyPlantOrPowerup(int value, int price, BuyFunc buyFunc, std::function<void()> failed);

  WIN_LOSE_PHASE phase() const { return _phase; }
  float starCount() const { return _starCount; }
  int points() const { return _points; }
  int coins() const { return _coins; }

 protected:
  void Tick() override;
  void Start() override;
  // Each showing and hiding of the screen's object brings its parts up to date.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void TickCountUp(float deltaTime);
  void ShowCoins();
  // The stars as the shown score s fills them; bursts play for stars that fill in this step.
  void FillStars(float score, bool bursts);
  void EndCountUp();
  // Ends a running count-up: the screen as it is after being hidden and shown again.
  void Refresh();
  bool ShowsSunflowerHint() const;
  // The trial offer of plant value at level level: the missing steps, or the map.
  void ShowTrialOffer(int value, int level);
  // The offer box for offer; no runs declined.
  void ShowOffer(SHOP_ITEM offer, TEXT_ID caption, TEXT_ID text, std::function<void()> declined);

  int _points = 0;
  int _coins = 0;
  bool _newHighScore = false;
  float _time = 0;
  WIN_LOSE_PHASE _phase = WIN_LOSE_PHASE::END;
  float _starCount = 1;
  bool _doubleCoins = true;
  bool _doubled = false;  // the x2 has appeared in this count-up
  Thresholds _thresholds{};
  engine::Event<int>::Token _coinsToken = 0;

  static inline const bool _reset = engine::OnReset([] { loseCountFullScreen = 0; });
};

}  // namespace rootmire
