/*
 * Runs the end-of-level screen, from the counting result to the way out. Setup stores the result
 * and picks the phase; Tick then moves from the count-up to the stamp, if there is a new best, and
 * to the end. OnEnable and OnDisable rely on that stored state, and OnDisable jumps to the
 * finished picture. The next, restart and map buttons may first put an offer in the way, and
 * whatever the player declines leads on to GoToMap or _RestartLevel. Callbacks hold a checked
 * reference, as the screen may be gone when they run.
 */
#include "ui/battle/WinLoseMenu.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "content/ShopDesc.h"
#include "data/CONST.h"
#include "data/LevelInPlay.h"
#include "data/Localization_Tovrek.h"
#include "data/LocalizedTexts.h"
#include "data/PLANT_TYPE.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/platform/Network.h"
#include "engine/platform/VideoAds.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/Text.h"
#include "framework/MenuController.h"
#include "services/ApplicationStatistics.h"
#include "services/Review_Tovrek.h"
#include "services/VEX_ADV.h"
#include "ui/CoinShortfall.h"
#include "ui/ShopBadge.h"
#include "ui/SuccessMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/WaitMenu.h"
#include "ui/battle/BattleExit.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/map/LivesRefill.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopPowerupsTab.h"

namespace rootmire {

namespace {

using PHASE = WinLoseMenu::WIN_LOSE_PHASE;

// Both counts live in the preferences, so they carry over between runs of the game.
constexpr std::string_view WIN_COUNT_KEY = "_WinCount_";
constexpr std::string_view LOSE_COUNT_KEY = "_LoseCount_";
constexpr const char* STAMP_CLIP = "stamp";
// Seconds the stamp clip plays before the new-best mark itself turns visible.
constexpr float STAMP_TIME = 0.33f;
// A doubled reward counts half of it in the first second, waits a second for the x2 and counts
// the other half in the third.
constexpr float DOUBLED_COUNT_UP_END = 3;
constexpr float COUNT_UP_END = 1;
constexpr float DOUBLED_SECOND_HALF = 2;
// The last quarter of the star value counts from the third threshold to the score.
constexpr float TOP_STAR_SCALE = 4;
// Layout of the screen's parts, set on its first frame.
constexpr engine::Vector2 HINT_POINTER{-382, -518};
// Every third use of the loss rule shows a full-screen video.
constexpr int FULL_SCREEN_LOSSES = 3;
// The level after whose win without a sunflower upgrade the hint points to the shop.
constexpr int SUNFLOWER_HINT_LEVEL = CONST::TUTORIAL_UPGRADE_LEVEL_NUMBER;
// The level of the first location whose points the offers' trace line reports ("pass7").
constexpr int PASS_LOG_LEVEL = 6;

// The plants as the offer rule sees them: their entity, their kind in level texts and the shop
// rows of their first and second upgrade steps, in the shop's slot order.
struct OfferPlant {
  UPGRADE_ENTITY entity;
  PLANT_TYPE type;
  SHOP_ITEM firstStep;
  SHOP_ITEM secondStep;
};
// clang-format off
constexpr std::array OFFER_PLANTS = {
    OfferPlant{UPGRADE_ENTITY::SUNFLOWER, PLANT_TYPE::SUNFLOWER_AG, SHOP_ITEM::SUNFLOWER_1, SHOP_ITEM::SUNFLOWER_2},
    OfferPlant{UPGRADE_ENTITY::TOMATO, PLANT_TYPE::TOMATO, SHOP_ITEM::TOMATO_1, SHOP_ITEM::TOMATO_2},
    OfferPlant{UPGRADE_ENTITY::PUMPKIN, PLANT_TYPE::PUMPKIN, SHOP_ITEM::PUMPKIN_1, SHOP_ITEM::PUMPKIN_2},
    OfferPlant{UPGRADE_ENTITY::PEAS, PLANT_TYPE::PEAS, SHOP_ITEM::PEAS_1, SHOP_ITEM::PEAS_2},
    OfferPlant{UPGRADE_ENTITY::CUCUMBER, PLANT_TYPE::CUCUMBER, SHOP_ITEM::CUCUMBER_1, SHOP_ITEM::CUCUMBER_2},
    OfferPlant{UPGRADE_ENTITY::CORN, PLANT_TYPE::CORN, SHOP_ITEM::CORN_1, SHOP_ITEM::CORN_2},
    OfferPlant{UPGRADE_ENTITY::PEPPER, PLANT_TYPE::PEPPER, SHOP_ITEM::PEPPER_1, SHOP_ITEM::PEPPER_2},
};
// clang-format on
// The power-ups in the rule's order, first aid first, with their single-charge rows.
struct OfferPowerup {
  int id;
  SHOP_ITEM item;
};
constexpr std::array OFFER_POWERUPS = {
    OfferPowerup{2, SHOP_ITEM::FIRS_AID},
    OfferPowerup{1, SHOP_ITEM::UNTOUCHABLE},
    OfferPowerup{0, SHOP_ITEM::TOTAL_ANNIHILATION},
};
// Location 1 offers these plants' first steps first, in this order.
constexpr std::array LOCATION_1_PLANTS = {UPGRADE_ENTITY::PEAS, UPGRADE_ENTITY::CUCUMBER,
                                          UPGRADE_ENTITY::CORN};
// Location 0 offers these.
constexpr std::array LOCATION_0_PLANTS = {UPGRADE_ENTITY::TOMATO, UPGRADE_ENTITY::PUMPKIN};

// Where the shop's lists scroll to for an accepted offer: the power-up rows by item - 14, the
// plant rows by item / 2 (the extra damage is row 8).
constexpr std::array<float, 7> POWERUP_SCROLL = {0.49f, 0.235f, 1.0f, 0.745f, 0, 0, 0};
constexpr std::array<float, 9> PLANT_SCROLL = {1.0f, 0.83f, 0.66f, 0.48f, 0.32f, 0.15f, 0, 0, 0};
constexpr int ADD_DAMAGE_ROW = 8;
constexpr int POWERUP_TAB = 1;
constexpr int PLANTS_TAB = 0;

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

// The entity must be in OFFER_PLANTS: the search result is dereferenced without a test for the
// end. The location lists above name only plants from that table.
const OfferPlant& PlantOf(UPGRADE_ENTITY entity) {
  return *std::find_if(OFFER_PLANTS.begin(), OFFER_PLANTS.end(),
                       [entity](const OfferPlant& p) { return p.entity == entity; });
}

// A uniform element of the list; UNKNOWN for an empty one.
SHOP_ITEM RandomItem(const std::vector<SHOP_ITEM>& list) {
  if (list.empty()) return SHOP_ITEM::UNKNOWN;
  const auto last = static_cast<int>(list.size()) - 1;
  // The clamp covers a draw of exactly 1: with three items 0.5 gives index 1, while 1.0 would give
  // 3 and is held at 2.
  const int index =
      std::min(static_cast<int>(engine::Random::value() * static_cast<float>(list.size())), last);
  return list[static_cast<std::size_t>(index)];
}

// How far a score s has got from one threshold to the next, 0 to 1; a step between two equal
// thresholds is made or not.
float Share(float s, float low, float high) {
  // This also keeps the division below away from a zero span.
  if (high <= low) return s >= high ? 1.0f : 0.0f;
  // A score of 150 between 100 and 300 gives 0.25.
  return std::clamp((s - low) / (high - low), 0.0f, 1.0f);
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetShown(engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

void SetWidth(engine::GameObject* object, float width) {
  auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

WinLoseMenu::WinLoseMenu() {
  Bind("NextLevel", &WinLoseMenu::NextLevel);
  Bind("RestartLevel", &WinLoseMenu::RestartLevel);
  Bind("OpenLevelSelect", &WinLoseMenu::OpenLevelSelect);
  Bind("OpenShop", &WinLoseMenu::OpenShop);
  Bind("FreeCoins", &WinLoseMenu::FreeCoins);
}

// --- Counters ---------------------------------------------------------------------------------

int WinLoseMenu::winCount() {
  return engine::Prefs::GetInt(WIN_COUNT_KEY, 0);
}

void WinLoseMenu::SetWinCount(int value) {
  // A negative count is stored as 0, here and for the losses.
  engine::Prefs::SetInt(WIN_COUNT_KEY, std::max(value, 0));
}

int WinLoseMenu::loseCount() {
  return engine::Prefs::GetInt(LOSE_COUNT_KEY, 0);
}

void WinLoseMenu::SetLoseCount(int value) {
  engine::Prefs::SetInt(LOSE_COUNT_KEY, std::max(value, 0));
}

// --- Result and count-up ----------------------------------------------------------------------

float WinLoseMenu::StarValue(int points, const Thresholds& p) {
  // The whole part of the result is the number of stars earned, the fraction the way to the next.
  // With thresholds 100, 200 and 400, a score of 50 gives 0.5, 150 gives 1.5 and 300 gives 2.5;
  // from 400 on it is MAX_STAR_VALUE. Testing from the top down makes a score equal to a threshold
  // count as having reached it.
  const auto x = static_cast<float>(points);
  const auto p0 = static_cast<float>(p[0]);
  const auto p1 = static_cast<float>(p[1]);
  const auto p2 = static_cast<float>(p[2]);
  if (x >= p2) return MAX_STAR_VALUE;
  if (x >= p1) return 2 + Share(x, p1, p2);
  if (x >= p0) return 1 + Share(x, p0, p1);
  return Share(x, 0, p0);
}

WinLoseMenu::Thresholds WinLoseMenu::LevelThresholds() {
  const int location = GameLogic::locationNumber();
  const int level = GameLogic::levelNumber();
  // Both indices are tested before the table is read, since the introductory level and a bad
  // number fall outside it.
  const bool known = location >= 0 && location < static_cast<int>(CONST::STAR_PRICE.size()) && level >= 0 &&
                     level < CONST::LEVEL_COUNT;
  // The introductory level earns no stars: its end leads to the cut-scene, not to this screen.
  if (!known && GameLogic::IsIntroNumber(GameLogic::levelLocationNumber())) return {};
  if (!known) {
    engine::LogError("WinLoseMenu: no star thresholds for level " +
                     std::to_string(GameLogic::levelLocationNumber()));
    return {};
  }
  return CONST::STAR_PRICE[static_cast<std::size_t>(location)][static_cast<std::size_t>(level)];
}

void WinLoseMenu::Setup(int points, int coins, bool isNewHighScore) {
  _points = points;
  // For a doubled reward this is the full sum with the doubling already in it: for 200, ShowCoins
  // counts to 100 and then on to 200.
  _coins = coins;
  _newHighScore = isNewHighScore;
  _doubleCoins = Upgrade::doubleCoins();
  _doubled = false;
  _time = 0;
  // A score of 0 or less goes straight to the end, so a loss has neither count-up nor stamp and
  // EndCountUp does not run for it.
  _phase = points > 0 ? PHASE::COINS_START : PHASE::END;
  // The thresholds must be in place before the star value is computed from them.
  _thresholds = LevelThresholds();
  _starCount = StarValue(points, _thresholds);
  if (stars.size() == STAR_COUNT) {
    for (const auto& star : stars) {
      if (star) star->SetFillAmount(0);
    }
  }
  SetText(pointsCount.get(), "0");
  SetText(coinsCount.get(), "0");
  // Hidden by colour, not by switching the object off; the stamp phase turns it white.
  if (newHighScore) newHighScore->SetColor(engine::Color::clear());
  // Layout 0 is the win and layout 1 the loss. Points are whole numbers, so this split matches the
  // one used for the phase.
  SetShown(winOrLose[0].get(), points >= 1);
  SetShown(winOrLose[1].get(), points < 1);
  SetText(caption.get(), LocalizedTexts::FirstLine(TEXT_ID::WIN_LOSE_HEADER) +
                             std::to_string(GameLogic::levelLocationNumber() + 1));
  // Hidden until ShowCoins starts it at the doubling.
  if (doubleCoinsAnim) doubleCoinsAnim->gameObject()->SetActive(false);
  // The end of a headless run's story.
  engine::Log("WinLoseMenu " + std::string(points > 0 ? "win" : "lose") + ": " + std::to_string(points) +
              " points, " + std::to_string(coins) + " coins, " +
              std::to_string(std::min(STAR_COUNT, static_cast<int>(_starCount))) + " stars" +
              (isNewHighScore ? ", new best" : ""));
}

void WinLoseMenu::Tick() {
  BaseMenu::Tick();
  const float dt = engine::Time::deltaTime;
  switch (_phase) {
    case PHASE::COINS_START:
      TickCountUp(dt);
      break;
    case PHASE::STAMP_START:
      _time += dt;
      if (_time >= STAMP_TIME) {
        // The mark appears only once, as the phase changes in the same step.
        _time = 0;
        _phase = PHASE::END;
        if (newHighScore) newHighScore->SetColor(engine::Color::white());
      }
      break;
    case PHASE::END:
      break;
  }
}

void WinLoseMenu::TickCountUp(float dt) {
  // The score counts up in _starCount x 0.6 s; a doubled reward's last two seconds run in real time.
  const float span = _starCount * CONST::WIN_STAR_TIME;
  // Up to 1 the time is a fraction of the span, after that plain seconds. With 2 stars at 0.6 s
  // each the span is 1.2 s, so a 0.06 s frame adds 0.05. An empty span would divide by zero and
  // therefore takes the plain step.
  _time += _time > 1 || span <= 0 ? dt : dt / span;
  // Progress in star units, held at its final value while a doubled reward goes on counting coins.
  const float a = _starCount * std::min(_time, 1.0f);
  const auto p = [this](int i) { return static_cast<float>(_thresholds[static_cast<std::size_t>(i)]); };
  float shown = 0;
  // The three branches undo StarValue, so every star takes the same time however far apart its
  // thresholds are.
  if (a < 1) {
    shown = a * p(0);
  } else if (a < STAR_COUNT) {
    // k is 1 or 2 here, so both threshold indices stay in range. With thresholds 100, 200 and 400,
    // a = 2.5 gives 200 + 0.5 x 200 = 300.
    const int k = static_cast<int>(a);
    shown = p(k - 1) + (a - static_cast<float>(k)) * (p(k) - p(k - 1));
  } else {
    // The factor and MAX_STAR_VALUE belong together: the part above STAR_COUNT has to reach a
    // quarter for the count to end on the score. With a third threshold of 400 and 500 points,
    // 0.25 x 100 x 4 adds the missing 100.
    shown = p(2) + (a - STAR_COUNT) * (static_cast<float>(_points) - p(2)) * TOP_STAR_SCALE;
  }
  // Cut to a whole number before both uses, so a star fills only when the number on show has
  // reached its threshold.
  shown = std::trunc(shown);
  SetText(pointsCount.get(), std::to_string(static_cast<int>(shown)));
  ShowCoins();
  // Must come before EndCountUp, whose own fill plays no bursts: a star completed on the last tick
  // gets its burst here.
  FillStars(shown, true);
  if (_time >= (_doubleCoins ? DOUBLED_COUNT_UP_END : COUNT_UP_END)) EndCountUp();
}

void WinLoseMenu::ShowCoins() {
  const auto coins = static_cast<float>(_coins);
  if (!_doubleCoins) {
    // The last tick can overshoot 1 and the sum with it; EndCountUp writes the exact sum in the
    // same tick.
    SetText(coinsCount.get(), std::to_string(static_cast<int>(_time * coins)));
    return;
  }
  if (_time < 1) {
    SetText(coinsCount.get(), std::to_string(static_cast<int>(_time * coins * 0.5f)));
    return;
  }
  // The flag starts the animation once, although this branch runs on every later tick.
  if (!_doubled) {
    _doubled = true;
    if (doubleCoinsAnim) {
      doubleCoinsAnim->gameObject()->SetActive(true);
      doubleCoinsAnim->Play();
    }
  }
  // Between 1 and 2 the label keeps its last value, about half. From there 200 coins show 100 at
  // time 2, 150 at 2.5 and 200 at 3.
  if (_time > DOUBLED_SECOND_HALF)
    SetText(coinsCount.get(), std::to_string(static_cast<int>((_time - 1) * 0.5f * coins)));
}

void WinLoseMenu::FillStars(float score, bool bursts) {
  // Bounded by the thresholds as well as by the images, since each star reads its own threshold.
  for (std::size_t i = 0; i < stars.size() && i < STAR_COUNT; ++i) {
    engine::ui::Image* star = stars[i].get();
    if (!star) continue;
    // Read before the new fill is set, because the burst depends on the step from unfilled to
    // full.
    const float before = star->fillAmount();
    // The first star starts from zero, each later one from the threshold before it.
    const auto low = i == 0 ? 0.0f : static_cast<float>(_thresholds[i - 1]);
    float fill = Share(score, low, static_cast<float>(_thresholds[i]));
    // A star the score nearly completes stops short, one it barely starts shows a little.
    const float e = _starCount - static_cast<float>(i);
    // e is where this star will end, and the whole fill is scaled by it, so the star grows
    // smoothly to its adjusted end. If STAR_TRESHOLD were 0.1, an end of 0.95 would become 0.9 and
    // one of 0.02 would become 0.1. Stars that end full or empty are left alone.
    if (e > 1 - CONST::STAR_TRESHOLD && e < 1) {
      fill *= (1 - CONST::STAR_TRESHOLD) / e;
    } else if (e > 0 && e < CONST::STAR_TRESHOLD) {
      fill *= CONST::STAR_TRESHOLD / e;
    }
    star->SetFillAmount(fill);
    // Only the call that completes a star plays its burst, so later ticks with the star full stay
    // quiet. The list of bursts may be shorter than the list of stars.
    if (bursts && before < 1 && fill >= 1 && i < starFXs.size() && starFXs[i]) {
      starFXs[i]->Play();
      if (auto* sound = starFXs[i]->GetComponent<engine::AudioSource>()) sound->Play();
    }
  }
}

void WinLoseMenu::EndCountUp() {
  // The stamp phase uses the same timer and has to start from zero.
  _time = 0;
  if (_newHighScore) {
    _phase = PHASE::STAMP_START;
    if (newHighScore) newHighScore->SetColor(engine::Color::clear());
    if (stampAnim) {
      // The object is made active before its clip is played, since OnDisable leaves it switched
      // off.
      stampAnim->gameObject()->SetActive(true);
      stampAnim->Stop(STAMP_CLIP);
      stampAnim->Play(STAMP_CLIP);
      if (auto* sound = stampAnim->GetComponent<engine::AudioSource>()) sound->Play();
    }
  } else {
    _phase = PHASE::END;
  }
  // The exact totals replace what truncation or a long last frame left on the labels.
  SetText(pointsCount.get(), std::to_string(_points));
  SetText(coinsCount.get(), std::to_string(_coins));
  FillStars(static_cast<float>(_points), false);
  // OnDisable makes the same call after a win, so Leave can get one level's number more than once.
  Review_Tovrek::Leave(GameLogic::levelLocationNumber());
}

// --- Showing and hiding -----------------------------------------------------------------------

void WinLoseMenu::OnEnable() {
  if (_newHighScore && _phase == PHASE::STAMP_START && newHighScore)
    newHighScore->SetColor(engine::Color::white());
  // In this phase no tick will touch the stars any more, so they have to be set here.
  if (_phase == PHASE::END) {
    // Whole stars only: each is full once its threshold is reached.
    for (std::size_t i = 0; i < stars.size() && i < STAR_COUNT; ++i) {
      if (stars[i]) stars[i]->SetFillAmount(_points >= _thresholds[i] ? 1.0f : 0.0f);
    }
    if (doubleCoinsAnim) doubleCoinsAnim->gameObject()->SetActive(_doubleCoins);
  }
  SetShown(hint.get(), ShowsSunflowerHint());
  // Comes last because it overrules the end branch above, which would show the x2 mark on a loss
  // too while coins are doubled.
  if (_points <= 0 && doubleCoinsAnim) doubleCoinsAnim->gameObject()->SetActive(false);
}

// Finishes whatever was still running: a screen hidden in mid-count comes back with its final
// numbers and does not count again.
void WinLoseMenu::OnDisable() {
  SetText(pointsCount.get(), std::to_string(_points));
  SetText(coinsCount.get(), std::to_string(_coins));
  if (newHighScore) newHighScore->SetColor(engine::Color::white());
  if (stampAnim) stampAnim->gameObject()->SetActive(false);
  _phase = PHASE::END;
  for (const auto& burst : starFXs) {
    if (!burst) continue;
    burst->Stop();
    burst->Clear();
  }
  if (_points > 0) Review_Tovrek::Leave(GameLogic::levelLocationNumber());
  if (doubleCoinsAnim) doubleCoinsAnim->gameObject()->SetActive(false);
}

// Skips to the finished picture without hiding the screen, by running both handlers directly. The
// buttons call it before something opens over a count-up that is still running.
void WinLoseMenu::Refresh() {
  if (!gameObject()->activeSelf()) return;
  OnDisable();
  OnEnable();
}

// Asked afresh each time, so once the sunflower has an upgrade the shop button opens the shop in
// the ordinary way.
bool WinLoseMenu::ShowsSunflowerHint() const {
  return GameLogic::levelLocationNumber() == SUNFLOWER_HINT_LEVEL &&
         Upgrade::GetValue(UPGRADE_ENTITY::SUNFLOWER) <= 0 && GameLogic::isEnd() && !GameLogic::isLose();
}

void WinLoseMenu::Start() {
  BaseMenu::Start();
  OnChangeCoins(Upgrade::GetCoins());
  _coinsToken = Upgrade::onChangeCoins.Subscribe([this](int coins) { OnChangeCoins(coins); });
  for (const auto& layout : winOrLose) SetWidth(layout.get(), LAYOUT_WIDTH);
  // The pointer is the hint's first child, so the order of children in the scene matters.
  if (hint && hint->transform()->childCount() > 0) {
    auto* pointer = hint->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (pointer) pointer->SetAnchoredPosition(HINT_POINTER);
  }
}

void WinLoseMenu::OnDestroy() {
  // The subscribed lambda holds a bare this and must not outlive the screen.
  Upgrade::onChangeCoins.Unsubscribe(_coinsToken);
  BaseMenu::OnDestroy();
}

void WinLoseMenu::OnChangeCoins(int coins) {
  ShopBadge::Show(shopCount.get(), coins);
}

void WinLoseMenu::ClickBackButton() {
  // Back means going on, as the next button does, but not while a popup lies over this screen.
  if (IsFrontMenu()) NextLevel();
}

// --- Shop and free coins ----------------------------------------------------------------------

void WinLoseMenu::OpenShop() {
  if (!shopMenu) return;
  shopMenu->OpenWithBack(this);
  if (!ShowsSunflowerHint()) return;
  // Straight to the sunflower's row.
  shopMenu->OpenTab(PLANTS_TAB);
  // Row 0 is the sunflower's, and the scroll position 1 below is the top of the list, where that
  // row stands.
  if (shopMenu->shopPlantsTab) shopMenu->shopPlantsTab->Foldout(0);
  if (!shopMenu->scrollRects.empty() && shopMenu->scrollRects[0])
    shopMenu->scrollRects[0]->SetVerticalNormalizedPosition(1);
}

void WinLoseMenu::FreeCoins() {
  // The video code takes its message box from this static, so it is set before any video is asked
  // for.
  VEX_ADV::_waitmenu = waitMenu.get();
  const engine::platform::VideoAds& ads = engine::platform::VideoAds::Get();
  // All four must hold. A missing network and a video that is not ready yet end in the same
  // message below.
  if (engine::platform::Network::IsReachable() && ads.isSupported() && ads.isInitialized() && ads.IsReady()) {
    VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::FreeCoins_Game);
    return;
  }
  if (waitMenu)
    waitMenu->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
                   LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE), false, true, false, nullptr,
                   [](bool) {});
}

// --- Offers -----------------------------------------------------------------------------------

SHOP_ITEM WinLoseMenu::PrepearShowOffer(bool isWin) {
  // Counts uses of the loss rule, not losses, as the map button comes through here after a win
  // too. The order of the test keeps the win rule from counting.
  if (!isWin && ++loseCountFullScreen >= FULL_SCREEN_LOSSES) {
    loseCountFullScreen = 0;
    VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::Faillevel);
  }
  engine::Log(std::string("PrepearShowOffer + win:") + BoolText(isWin) +
              " ,winCount:" + std::to_string(winCount()) + " ,loseCount:" + std::to_string(loseCount()) +
              " pass7:" + BoolText(Tovrek_Progress::GetLevelPoints(0, PASS_LOG_LEVEL) > 0));
  const bool counted =
      isWin ? winCount() >= CONST::SHOP_OFFER_WIN_COUNT : loseCount() >= CONST::SHOP_OFFER_LOSE_COUNT;
  // Returns before the counts are cleared, so they keep growing until the start level has been
  // passed.
  if (!counted || Tovrek_Progress::GetLevelPoints(0, CONST::SHOP_OFFER_START_LEVEL) < 1)
    return SHOP_ITEM::UNKNOWN;

  // The plants of the level that comes next after a win (up to the last regular one), of this one
  // after a loss.
  int n = GameLogic::levelLocationNumber();
  // The last regular level has no successor here, so its own plants are looked at again.
  if (isWin && n < LevelInPlay::LAST_REGULAR_LEVEL) ++n;
  std::array<bool, static_cast<std::size_t>(PLANT_TYPE::TOTAL)> present{};
  const GameLogic* logic = GameLogic::instance();
  const std::optional<GameLevel> target =
      logic ? logic->GetLevel(GameLogic::LocationOf(n), GameLogic::LevelOf(n)) : std::nullopt;
  // False for a missing level, for an empty list and for one that holds nothing but NONE.
  const bool anyPlant = target && std::any_of(target->plants.begin(), target->plants.end(),
                                              [](PLANT_TYPE t) { return t != PLANT_TYPE::NONE; });
  if (anyPlant) {
    for (const PLANT_TYPE type : target->plants) {
      const auto index = static_cast<std::size_t>(type);
      // The index is unsigned, so a negative type becomes a huge number and is dropped by the same
      // test.
      if (index < present.size()) present[index] = true;
    }
  } else {
    // Without a plant list a win treats all plants as present and a loss none, which leaves a loss
    // only power-ups and extra damage.
    present.fill(isWin);
  }
  // The count is used up here, even if no candidate turns up below; the next offer has to be
  // earned again.
  if (isWin) {
    SetWinCount(0);
  } else {
    SetLoseCount(0);
  }
  // The owned step has to match exactly, so a plant with a negative value fits neither step 0 nor
  // step 1.
  const auto atLevel = [&present](UPGRADE_ENTITY entity, int level) {
    return present[static_cast<std::size_t>(PlantOf(entity).type)] && Upgrade::GetOwnedValue(entity) == level;
  };

  std::vector<SHOP_ITEM> candidates;
  // The power-ups with the fewest charges, of those already introduced: one of them.
  std::vector<SHOP_ITEM> lowest;
  int fewest = 0;
  for (const OfferPowerup& powerup : OFFER_POWERUPS) {
    const int charges = Upgrade::GetSpec(powerup.id);
    // A negative number of charges marks a power-up that is not introduced yet.
    if (charges < 0) continue;
    // A new minimum throws away the earlier ones, while ties are kept: charges of 2, 1 and 1 leave
    // the last two.
    if (lowest.empty() || charges < fewest) {
      lowest.clear();
      fewest = charges;
    }
    if (charges == fewest) lowest.push_back(powerup.item);
  }
  // At most one power-up becomes a candidate, so several ties do not crowd out the plants in the
  // later draw.
  if (!lowest.empty()) candidates.push_back(RandomItem(lowest));
  if (GameLogic::locationNumber() >= 2 && !Upgrade::IsAddDamage())
    candidates.push_back(SHOP_ITEM::ADD_DAMAGE);

  SHOP_ITEM offer = SHOP_ITEM::UNKNOWN;
  // Decided by the location just played, even where the plants above were taken from the next
  // level.
  switch (GameLogic::locationNumber()) {
    case 0:
    case 1: {
      const auto& firsts = GameLogic::locationNumber() == 0
                               ? std::span<const UPGRADE_ENTITY>(LOCATION_0_PLANTS)
                               : std::span<const UPGRADE_ENTITY>(LOCATION_1_PLANTS);
      const auto first =
          std::find_if(firsts.begin(), firsts.end(), [&](UPGRADE_ENTITY e) { return atLevel(e, 0); });
      // A first step still missing wins outright, without a draw and whatever the candidates hold.
      if (first != firsts.end()) {
        offer = PlantOf(*first).firstStep;
        break;
      }
      // Second steps join on location 1 only once none of its present plants lacks the first.
      if (GameLogic::locationNumber() == 1) {
        for (const UPGRADE_ENTITY e : LOCATION_1_PLANTS) {
          if (atLevel(e, 1)) candidates.push_back(PlantOf(e).secondStep);
        }
      }
      offer = RandomItem(candidates);
      break;
    }
    case 2:
    case 3:
      // Here first and second steps share one list with the power-up and the extra damage, and
      // each entry has the same chance.
      for (const OfferPlant& plant : OFFER_PLANTS) {
        if (atLevel(plant.entity, 0)) candidates.push_back(plant.firstStep);
      }
      for (const OfferPlant& plant : OFFER_PLANTS) {
        if (atLevel(plant.entity, 1)) candidates.push_back(plant.secondStep);
      }
      offer = RandomItem(candidates);
      break;
    // Other locations offer nothing, although the count has been cleared.
    default:
      break;
  }
  engine::Log("PrepearShowOffer " + EnumName(offer));
  return offer;
}

void WinLoseMenu::ShowOffer(SHOP_ITEM offer, TEXT_ID captionText, TEXT_ID text,
                            std::function<void()> declined) {
  if (!proposalMenu) {
    // Without the box the player's way out must still go on, so this counts as a refusal.
    declined();
    return;
  }
  // Pictures are indexed by the item's number. Callers have already sorted out UNKNOWN, which has
  // no shop row to describe.
  const auto index = static_cast<std::size_t>(offer);
  if (proposalMenu->camoline && index < proposalSprites.size())
    proposalMenu->camoline->SetSprite(proposalSprites[index]);
  std::string description = LocalizedTexts::GetValue(text);
  const std::string& name = ShopDesc::Get(offer).offerName.Get(Localization_Tovrek::language());
  // The search goes on behind the inserted name, so a name with a # in it cannot loop for ever. In
  // "Buy # now" the name "Corn" goes in at 4 and the search resumes at 8.
  for (std::size_t at = description.find('#'); at != std::string::npos;
       at = description.find('#', at + name.size()))
    description.replace(at, 1, name);
  const engine::Ref<WinLoseMenu> self = this;
  proposalMenu->Show(LocalizedTexts::GetValue(captionText), description, true, true, true, this,
                     [self, offer, declined = std::move(declined)](bool yes) {
                       if (!self) return;
                       // Accepting does not run declined: the shop has this screen as its back
                       // menu, and the player leaves with another press.
                       if (yes) {
                         self->OpenShopOffer(offer);
                       } else {
                         declined();
                       }
                     });
}

void WinLoseMenu::OpenShopOffer(SHOP_ITEM offer) {
  if (!shopMenu) return;
  shopMenu->OpenWithBack(this);
  const int item = static_cast<int>(offer);
  const int firstPowerup = static_cast<int>(SHOP_ITEM::FIRS_AID);
  // The row indexes POWERUP_SCROLL unchecked, so the items from FIRS_AID to PACK must not
  // outnumber its seven entries.
  if (item >= firstPowerup && item <= static_cast<int>(SHOP_ITEM::PACK)) {
    const int row = item - firstPowerup;
    shopMenu->OpenTab(POWERUP_TAB);
    if (shopMenu->shopPowerupsTab) shopMenu->shopPowerupsTab->Foldout(row);
    if (shopMenu->scrollRects.size() > 1 && shopMenu->scrollRects[1])
      shopMenu->scrollRects[1]->SetVerticalNormalizedPosition(POWERUP_SCROLL[static_cast<std::size_t>(row)]);
    return;
  }
  // A plant's two steps are neighbouring numbers and share a row: items 4 and 5 both give row 2.
  // The extra damage is outside these pairs and has its row by name.
  const int row = offer == SHOP_ITEM::ADD_DAMAGE ? ADD_DAMAGE_ROW : item / 2;
  shopMenu->OpenTab(PLANTS_TAB);
  if (shopMenu->shopPlantsTab) shopMenu->shopPlantsTab->Foldout(row);
  if (!shopMenu->scrollRects.empty() && shopMenu->scrollRects[0])
    shopMenu->scrollRects[0]->SetVerticalNormalizedPosition(CONST::At(PLANT_SCROLL, row));
}

// --- Leaving ----------------------------------------------------------------------------------

void WinLoseMenu::NextLevel() {
  Refresh();
  VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::Restartlevel);
  // A trial plant below the top offers its missing steps first; a locked one offers nothing.
  if (const std::optional<UPGRADE_ENTITY> trial =
          CONST::TempUpgradeEntity(GameLogic::levelLocationNumber())) {
    const int level = Upgrade::GetOwnedValue(*trial);
    // At the top level the sum of missing steps would be empty, so the ordinary offer rule takes
    // over.
    if (level >= 0 && level < Upgrade::TOP_LEVEL) {
      ShowTrialOffer(static_cast<int>(*trial), level);
      // Leaves before PrepearShowOffer, so the win count is neither tested nor cleared by a trial
      // offer.
      return;
    }
  }
  const SHOP_ITEM offer = PrepearShowOffer(true);
  const engine::Ref<WinLoseMenu> self = this;
  const auto toMap = [self] {
    if (self) self->GoToMap();
  };
  if (offer == SHOP_ITEM::UNKNOWN) {
    GoToMap();
    return;
  }
  ShowOffer(offer, TEXT_ID::SHOP_TIME_HEADER, TEXT_ID::SHOP_TIME_TEXT, toMap);
}

void WinLoseMenu::ShowTrialOffer(int value, int level) {
  int price = 0;
  // Sums the steps still missing. If TOP_LEVEL were 2, level 0 would pay steps 0 and 1, and level
  // 1 only step 1.
  for (int step = level; step < Upgrade::TOP_LEVEL; ++step) price += CONST::PlantPrice(value, step);
  // With no box to ask in, the player goes on to the map as after a refusal.
  if (!tempUpgradeMenu) {
    GoToMap();
    return;
  }
  const engine::Ref<WinLoseMenu> self = this;
  tempUpgradeMenu->Show(value, level, std::to_string(price), this, [self, value, price](bool buy) {
    engine::Log(std::string("WinLoseMenu: trial upgrade ") + BoolText(buy));
    if (!self) return;
    if (buy) {
      self->BuyUpgrade(value, price);
    } else {
      self->GoToMap();
    }
  });
}

void WinLoseMenu::BuyUpgrade(int value, int price) {
  // The direct purchase comes first, and on success it has already arranged the way to the map.
  if (_BuyUpgrade(value, price)) return;
  const engine::Ref<WinLoseMenu> self = this;
  const int level = Upgrade::GetOwnedValue(static_cast<UPGRADE_ENTITY>(value));
  // Refusing the coin pack returns to the trial offer.
  BuyPlantOrPowerup(value, price, &WinLoseMenu::_BuyUpgrade, [self, value, level] {
    if (self) self->ShowTrialOffer(value, level);
  });
}

// The purchase is handed over as a member pointer, so that it can run again with the same plant
// and price once the coins are there.
void WinLoseMenu::BuyPlantOrPowerup(int value, int price, BuyFunc buyFunc, std::function<void()> failed) {
  const engine::Ref<WinLoseMenu> self = this;
  CoinShortfall::Offer(
      waitMenu.get(), this, price,
      [self, value, price, buyFunc] { return self && (self.get()->*buyFunc)(value, price); },
      std::move(failed));
}

bool WinLoseMenu::_BuyUpgrade(int value, int price) {
  const auto entity = static_cast<UPGRADE_ENTITY>(value);
  // Looked up before any coins are spent, so an unknown plant costs nothing.
  const auto slot = std::find(ShopPlantsTab::adapter.begin(), ShopPlantsTab::adapter.end(), entity);
  if (slot == ShopPlantsTab::adapter.end()) {
    engine::LogError("WinLoseMenu: no plant " + std::to_string(value));
    return false;
  }
  if (!Upgrade::SpendCoins(price)) return false;
  // The price covered all missing steps, so the plant goes straight to the top.
  Upgrade::SetValue(entity, Upgrade::TOP_LEVEL);
  const int plantSlot = static_cast<int>(slot - ShopPlantsTab::adapter.begin());
  // The box describes the second step, the odd item of the plant's pair: slot 3 gives item 7.
  const ShopDesc& row = ShopDesc::Get(static_cast<SHOP_ITEM>(2 * plantSlot + 1));
  const LANGUAGE language = Localization_Tovrek::language();
  const engine::Ref<WinLoseMenu> self = this;
  if (successMenu) {
    successMenu->Show(std::string(row.Line(language, ShopDesc::NAME_LINE)),
                      std::string(row.Line(language, ShopDesc::FIRST_LINE)), this,
                      SuccessMenu::SUCCESS_TYPE::PLANTS, plantSlot, [self](bool) {
                        if (self) self->GoToMap();
                      });
  } else {
    // The box would have led to the map when closed; without it the way there starts at once.
    GoToMap();
  }
  GameLogic::AfterUpgrade();
  return true;
}

void WinLoseMenu::RestartLevel(bool win) {
  const SHOP_ITEM offer = PrepearShowOffer(win);
  if (offer == SHOP_ITEM::UNKNOWN) {
    _RestartLevel(win);
    return;
  }
  // The count-up is finished first, as the offer opens over this screen.
  Refresh();
  const engine::Ref<WinLoseMenu> self = this;
  ShowOffer(offer, win ? TEXT_ID::SHOP_TIME_HEADER : TEXT_ID::HARD_POPUP_HEADER,
            win ? TEXT_ID::SHOP_TIME_TEXT : TEXT_ID::HARD_POPUP_TEXT, [self, win] {
              if (self) self->_RestartLevel(win);
            });
}

void WinLoseMenu::_RestartLevel(bool win) {
  if (Upgrade::GetLifes() > 0) {
    // Recorded only when a life is there and the level really restarts, not each time the lives
    // box comes up.
    ApplicationStatistics::RestartLevel(win ? "Win" : "Lose", GameLogic::levelLocationNumber());
    if (GameLogic* logic = GameLogic::instance()) logic->PreStartLevel(false);
    // The base version on purpose: this class's own back button would go on to the next level.
    BaseMenu::ClickBackButton();
    return;
  }
  // After a refill the level restarts; a declined medal pack shows the lives box again.
  const engine::Ref<WinLoseMenu> self = this;
  // The answer is ignored, as _RestartLevel reads the lives again and decides by them.
  LivesRefill::Show(healthMenu.get(), this, [self, win](bool) {
    if (self) self->_RestartLevel(win);
  });
}

void WinLoseMenu::OpenLevelSelect() {
  // The map button asks the loss rule, whatever the result.
  const SHOP_ITEM offer = PrepearShowOffer(false);
  if (offer == SHOP_ITEM::UNKNOWN) {
    GoToMap();
    return;
  }
  Refresh();
  const engine::Ref<WinLoseMenu> self = this;
  ShowOffer(offer, TEXT_ID::HARD_POPUP_HEADER, TEXT_ID::HARD_POPUP_TEXT, [self] {
    if (self) self->GoToMap();
  });
}

void WinLoseMenu::GoToMap() {
  if (loadingMenu) loadingMenu->Open();
  // The final scene needs both the last regular level and a pending walk on the map. Clearing the
  // flag uses that walk up, so leaving the level again without a new one leads to the map.
  if (GameLogic::levelLocationNumber() >= LevelInPlay::LAST_REGULAR_LEVEL && LevelSelectMenu::needMove) {
    LevelSelectMenu::needMove = false;
    engine::SceneManager::LoadSceneAsync(GameScenes::FINAL);
    return;
  }
  VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::Restartlevel);
  // The map whatever the level, unlike the pause screen, which asks MenuAfter.
  BattleExit::ToMenus(MenuController::MAP_MENU);
}

}  // namespace rootmire
