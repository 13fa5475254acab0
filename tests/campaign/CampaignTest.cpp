// A new player's whole campaign, played headless through the game's own screens by injected
// presses: the logo, the main menu, the introductory level and its cut-scene, then every level in
// order from the map and its briefing, the battle fought by the scripted player, the end-of-level
// screen, the shop when the coins pay for an upgrade, the locations as they open, up to the King's
// level and the final cut-scene, after which the store must hold a finished campaign.
//
// The campaign is cut into parts that run side by side, each a process of its own in a data
// folder of its own under ROOTMIRE_CAMPAIGN_DIR. A part starts the game again on the store the
// part before it leaves, kept in the source tree (ROOTMIRE_CAMPAIGN_STORES, one text a part:
// every key, its type and its value): the part writes that text into a new store, checks that the
// game reads it back exactly, plays its levels, and checks that the store it saves is, key for
// key, the text the next part starts from. So each part starts where the one before really ends,
// and the whole campaign from a new player to the final cut-scene is proven. With
// ROOTMIRE_RECORD_CAMPAIGN set, a part writes the text of the store it leaves instead of
// comparing it: scripts/record-campaign plays the parts in order that way, when a change of the
// game changes how the campaign plays. Each part prints one line per level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "assets/BattleScene.h"
#include "assets/StartScenes.h"
#include "battle/GAME_PHASE.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "data/UPGRADE_ENTITY.h"
#include "data/Upgrade.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/ScrollRect.h"
#include "framework/BaseMenu.h"
#include "framework/MenuController.h"
#include "services/Tovrek_Platform.h"
#include "support/ScriptedPlayer.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/WaitMenu.h"
#include "ui/battle/WinLoseMenu.h"
#include "ui/map/BriefingMenu.h"
#include "ui/map/LevelButtonNew.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopSlots.h"
#include "ui/start/CameraHorFOV.h"
#include "ui/start/MainMenu.h"

namespace rootmire::test {
namespace {

namespace fs = std::filesystem;
using engine::Vector2;

constexpr int INTRO = GameLogic::INTRO_LEVEL_NUMBER;
constexpr int KINGS_LEVEL = 90;
// What the level set's own tests give a level to be won or lost.
constexpr float BATTLE_SECONDS = 480;
// A person tries a lost level again a few times before giving up on it.
constexpr int MAX_TRIES = 5;
// The longest any screen may take to come up: a cut-scene that nobody skips ends by itself
// within this, and so does the slowest walk on the map with its offer.
constexpr float SCREEN_SECONDS = 30;
// Taps on the edge of a rectangle may miss it: a target must lie this far inside the screen or
// its scroll view.
constexpr float EDGE = 40;

// What the campaign earns whoever plays it: the caged plants freed (the tomato, the pumpkin, the
// cucumber and the corn give one each) and the bosses that must die at the ends of the first
// three locations. The King dies only at a level the campaign does not reach.
constexpr ACHIEVEMENT CAMPAIGN_ACHIEVEMENTS[] = {
    ACHIEVEMENT::TOMATO,  ACHIEVEMENT::PUMPKIN, ACHIEVEMENT::CUCUMBER, ACHIEVEMENT::CORN,
    ACHIEVEMENT::CAPTAIN, ACHIEVEMENT::DRACULA, ACHIEVEMENT::GRENADORN};

const fs::path FOLDERS = ROOTMIRE_CAMPAIGN_DIR;
const fs::path STORES = ROOTMIRE_CAMPAIGN_STORES;
constexpr const char* RECORD_VARIABLE = "ROOTMIRE_RECORD_CAMPAIGN";

// "loc2_level05" for level number 34, as the level set names the levels.
std::string NameOf(int n) {
  if (GameLogic::IsIntroNumber(n)) return "intro";
  char name[32];
  std::snprintf(name, sizeof name, "loc%d_level%02d", GameLogic::LocationOf(n) + 1,
                GameLogic::LevelOf(n) + 1);
  return name;
}

int Points(int n) {
  return Tovrek_Progress::GetLevelPoints(GameLogic::LocationOf(n), GameLogic::LevelOf(n));
}

int Stars(int n) {
  return Tovrek_Progress::GetLevelStars(GameLogic::LocationOf(n), GameLogic::LevelOf(n));
}

bool Shown(const engine::Component* component) {
  return component && component->gameObject()->activeInHierarchy();
}

bool SceneIs(std::string_view name) {
  return engine::SceneManager::GetActiveScene().name == name;
}

engine::ui::RectTransform* RectOf(const engine::Component* component) {
  return component ? component->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// The shown child at path under component, or null.
engine::ui::RectTransform* Part(const engine::Component* component, const std::string& path) {
  engine::Transform* found = component ? component->transform()->Find(path) : nullptr;
  return found && found->gameObject()->activeInHierarchy() ? RectOf(found) : nullptr;
}

// The first shown object named name at any depth under transform, or null.
engine::ui::RectTransform* ShownNamed(const engine::Transform* transform, std::string_view name) {
  for (int i = 0; i < transform->childCount(); ++i) {
    const engine::Transform* child = transform->GetChild(i);
    if (!child->gameObject()->activeInHierarchy()) continue;
    if (child->gameObject()->name == name) return RectOf(child);
    if (engine::ui::RectTransform* found = ShownNamed(child, name)) return found;
  }
  return nullptr;
}

// What the player sees: the scene, the screen and the popup over it.
std::string Screens() {
  const BaseMenu* screen = BaseMenu::activeMenu();
  const BaseMenu* popup = BaseMenu::activePopupMenu();
  return "scene " + engine::SceneManager::GetActiveScene().name + ", screen " +
         (Shown(screen) ? screen->gameObject()->name : "none") + ", popup " +
         (Shown(popup) ? popup->gameObject()->name : "none");
}

// The store's whole contents, one key a line in key order: "coins int 120", "speed float 0.5",
// "Discount string \"...\"" (the string as JSON writes it).
std::string StoreText() {
  std::string text;
  for (const auto& [key, value] : engine::Prefs::All()) {
    text += key;
    if (const int* number = std::get_if<int>(&value)) {
      text += " int " + std::to_string(*number);
    } else if (const float* real = std::get_if<float>(&value)) {
      text += " float " + engine::text::FormatFloat(*real);
    } else {
      text += " string " + nlohmann::json(std::get<std::string>(value)).dump();
    }
    text += "\n";
  }
  return text;
}

// The lines of a store text kept in a file, without its comments.
std::string StoreTextOf(const fs::path& file) {
  std::ifstream in(file);
  std::string text;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') text += line + "\n";
  }
  return text;
}

void KeepStoreText(const fs::path& file, const std::string& text, int next) {
  std::ofstream(file) << "# The store of a new player's campaign before " << NameOf(next)
                      << ", one key a line: its name, type and value.\n"
                      << "# Written by scripts/record-campaign from a play of the campaign, never by hand.\n"
                      << text;
}

// Sets every key of a store text in the open store; fails on a line it cannot read.
void SetStoreText(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t space = line.find(' ');
    const std::size_t second = line.find(' ', space + 1);
    ASSERT_TRUE(space != std::string::npos && second != std::string::npos) << "unreadable line: " << line;
    const std::string key = line.substr(0, space);
    const std::string type = line.substr(space + 1, second - space - 1);
    const std::string value = line.substr(second + 1);
    if (type == "int") {
      const auto number = engine::text::ParseInt(value);
      ASSERT_TRUE(number) << "unreadable line: " << line;
      engine::Prefs::SetInt(key, *number);
    } else if (type == "float") {
      const auto real = engine::text::ParseFloat(value);
      ASSERT_TRUE(real) << "unreadable line: " << line;
      engine::Prefs::SetFloat(key, *real);
    } else {
      ASSERT_EQ(type, "string") << "unreadable line: " << line;
      engine::Prefs::SetString(key, nlohmann::json::parse(value).get<std::string>());
    }
  }
}

// The game's store and scenes in this process, as the program sets them up: the data folder, the
// file-backed store in it, the scenes.
void OpenStore(const fs::path& folder) {
  ASSERT_TRUE(Tovrek_Platform::Init());  // the store's signature needs the edition settings
  ASSERT_TRUE(engine::Prefs::Open((folder / "prefs.db").string())) << engine::Prefs::OpenFailure();
}

void OpenGame(const fs::path& folder) {
  engine::Application::persistentDataPath = folder.string();
  OpenStore(folder);
  StartScenes::Register();
  BattleScene::Register();
}

// Quits as the program quits and saves; answers what the store holds.
std::string CloseGame(TestApp& test) {
  test.app().Quit();
  EXPECT_TRUE(engine::Prefs::Save());
  std::string saved = StoreText();
  engine::Prefs::Close();
  return saved;
}

// The campaign log's line of a won level.
void Report(int n, int tries) {
  std::printf("[ campaign ] %-13s tries %d  stars %d  coins %d%s\n", NameOf(n).c_str(), tries, Stars(n),
              Upgrade::GetCoins(), Stars(n) == 0 ? "   <- won without a star" : "");
  std::fflush(stdout);
}

// A player who goes through the campaign screen by screen, pressing what a person presses.
class Campaign {
 public:
  explicit Campaign(TestApp& test) : _test(test) {}

  // From the logo through the main menu's play button: a new player lands in the introductory
  // battle, a returning one on the map.
  void Start();
  // The introductory level, its cut-scene and the map's reveal, which opens the first briefing.
  void PlayIntro();
  // Level n from the map: shopping first when the coins allow, its briefing, its battle until it
  // is won with a star (retrying from the end screen), and on by the next button.
  void PlayLevel(int n);

 private:
  bool Until(const std::function<bool()>& done, float seconds = SCREEN_SECONDS);
  void Tap(const engine::ui::RectTransform* rect);
  // Swipes the rectangle's scroll view, if it has one, until the rectangle lies inside it.
  void ScrollIntoView(const engine::ui::RectTransform* rect);
  // Says no to whatever box or offer is open over the screen: its no or close button.
  void Decline(BaseMenu* popup);
  // Says yes to the box: its ok button.
  void Confirm(WaitMenu* box);
  // Presses until the box has closed, a few times at most.
  void PressUntilClosed(BaseMenu* box, const std::function<void()>& press);
  void WatchCutScene(std::string_view name);
  LevelSelectMenu* Map() const { return MenuController::GetMenu<LevelSelectMenu>(); }
  // On the map with its walk over and nothing over it, or with the briefing of n open.
  void ReachTheMap();
  void OpenBriefing(int n);
  void OpenTheLocationOf(int n);
  void LeaveTheBriefing();
  // Before level n: buys the cheapest plant upgrade the coins pay for, again and again, in the
  // shop from the map.
  void GoShopping(int n);
  static std::optional<int> AffordableUpgrade(int n);
  // With no life left a person waits until one has come back.
  void WaitForALife(int n);
  // The battle under way, fought to its end; whether it was won.
  bool Fight(int n, int tries);
  WinLoseMenu* EndScreen(int n);
  void LeaveByNext(int n);

  // The screens the player saw last, for the message of a failure.
  void Note(const std::string& seen);
  std::string Trace() const;

  TestApp& _test;
  std::deque<std::string> _trace;
};

bool Campaign::Until(const std::function<bool()>& done, float seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds / TestApp::STEP); ++frame) {
    if (done()) return true;
    _test.StepFrames(1);
    Note(Screens());
  }
  return done();
}

void Campaign::Note(const std::string& seen) {
  constexpr std::size_t KEPT = 12;
  if (!_trace.empty() && _trace.back() == seen) return;
  _trace.push_back(seen);
  if (_trace.size() > KEPT) _trace.pop_front();
}

std::string Campaign::Trace() const {
  std::string text = "\nwhat the player saw last:";
  for (const std::string& seen : _trace) text += "\n  " + seen;
  return text;
}

void Campaign::Tap(const engine::ui::RectTransform* rect) {
  ASSERT_NE(rect, nullptr);
  ScrollIntoView(rect);
  const Vector2 at = UiHarness::CenterOf(rect);
  ASSERT_TRUE(at.x >= 0 && at.x <= TestApp::SCREEN_WIDTH && at.y >= 0 && at.y <= TestApp::SCREEN_HEIGHT)
      << rect->gameObject()->name << " is off the screen at " << at.x << ", " << at.y << Trace();
  _test.Tap(at);
}

void Campaign::ScrollIntoView(const engine::ui::RectTransform* rect) {
  engine::ui::ScrollRect* scroll = nullptr;
  for (engine::Transform* t = rect->transform()->parent(); t && !scroll; t = t->parent())
    scroll = t->gameObject()->GetComponent<engine::ui::ScrollRect>();
  if (!scroll) return;
  constexpr int MAX_SWIPES = 40;
  constexpr float MAX_SWIPE = 400;
  for (int swipe = 0; swipe < MAX_SWIPES; ++swipe) {
    engine::Vector3 view[4];
    RectOf(scroll)->GetWorldCorners(view);
    const Vector2 low{std::max(view[0].x, 0.0f) + EDGE, std::max(view[0].y, 0.0f) + EDGE};
    const Vector2 high{std::min(view[2].x, static_cast<float>(TestApp::SCREEN_WIDTH)) - EDGE,
                       std::min(view[2].y, static_cast<float>(TestApp::SCREEN_HEIGHT)) - EDGE};
    const Vector2 at = UiHarness::CenterOf(rect);
    const float dx =
        scroll->horizontal ? std::clamp(std::clamp(at.x, low.x, high.x) - at.x, -MAX_SWIPE, MAX_SWIPE) : 0;
    const float dy =
        scroll->vertical ? std::clamp(std::clamp(at.y, low.y, high.y) - at.y, -MAX_SWIPE, MAX_SWIPE) : 0;
    if (std::abs(dx) < 1 && std::abs(dy) < 1) return;
    // The finger goes down in the middle of the view and drags the content along.
    const Vector2 from{(low.x + high.x) / 2 - dx / 2, (low.y + high.y) / 2 - dy / 2};
    _test.Press(from);
    _test.Drag(from + Vector2{dx, dy}, 0, 8);
    _test.StepFrames(2);  // held still, so that the content stops where the finger stopped
    _test.Release();
    scroll->StopMovement();
    _test.StepFrames(2);
  }
}

void Campaign::Decline(BaseMenu* popup) {
  auto* box = dynamic_cast<WaitMenu*>(popup);
  engine::ui::RectTransform* no = box && box->noButton[0] && box->noButton[0]->activeInHierarchy()
                                      ? RectOf(box->noButton[0]->transform())
                                      : nullptr;
  for (const char* name : {"No", "Close", "Back"}) {
    if (!no) no = ShownNamed(popup->transform(), name);
  }
  std::cout << "[ campaign ] declined " << popup->gameObject()->name << "\n";
  PressUntilClosed(popup, [this, no] {
    if (no) {
      Tap(no);
    } else {
      _test.PressKey(engine::KeyCode::ESCAPE);  // the device's back key
    }
  });
}

void Campaign::Confirm(WaitMenu* box) {
  engine::ui::RectTransform* ok = RectOf(box->okButton.get());
  PressUntilClosed(box, [this, ok] { Tap(ok); });
}

void Campaign::PressUntilClosed(BaseMenu* box, const std::function<void()>& press) {
  // A box that is still coming up may not take the first press.
  constexpr int PRESSES = 3;
  const engine::Ref<BaseMenu> held = box;  // a press may take the player to another scene
  for (int pressed = 0; pressed < PRESSES && Shown(held.get()); ++pressed) {
    press();
    Until([&held] { return !Shown(held.get()); }, 1);
  }
}

void Campaign::WatchCutScene(std::string_view name) {
  ASSERT_TRUE(Until([name] { return SceneIs(name); })) << "no cut-scene " << name;
  std::cout << "[ campaign ] cut-scene " << name << "\n";
  // The skip button slides in after a while; a person who has seen enough presses it.
  const auto* scene = engine::FindObjectOfType<CameraHorFOV>();
  ASSERT_NE(scene, nullptr);
  _test.StepSeconds(CameraHorFOV::FADE_DELAY + 1);
  if (SceneIs(name)) Tap(scene->skipButton.get());
  ASSERT_TRUE(Until([] { return SceneIs(GameScenes::INTERFACE) && BaseMenu::activeMenu(); }))
      << "the cut-scene " << name << " did not return to the menus";
}

void Campaign::Start() {
  ASSERT_TRUE(engine::SceneManager::LoadScene(GameScenes::LOGO_INDEX));
  ASSERT_TRUE(Until([] {
    return SceneIs(GameScenes::INTERFACE) && Shown(MenuController::GetMenu<MainMenu>());
  })) << "the logo did not lead to the main menu";
  _test.StepFrames(2);
  Tap(Part(MenuController::GetMenu<MainMenu>(), "Play"));
}

void Campaign::PlayIntro() {
  ASSERT_TRUE(Fight(INTRO, 1)) << "the introductory level was lost";
  std::cout << "[ campaign ] " << NameOf(INTRO) << " won\n";
  WatchCutScene(GameScenes::INTRO);
  // The map reveals itself and opens the first briefing.
  ASSERT_TRUE(Until([this] { return Map() && BaseMenu::activeMenu() == Map()->briefingMenu.get(); }))
      << "the map's reveal did not open the first briefing" << Trace();
}

void Campaign::ReachTheMap() {
  const bool reached = Until([this] {
    LevelSelectMenu* map = Map();
    if (!SceneIs(GameScenes::INTERFACE) || !map || map->walkTime() > 0) return false;
    BaseMenu* popup = BaseMenu::activePopupMenu();
    if (popup && Shown(popup)) {
      Decline(popup);
      return false;
    }
    return BaseMenu::activeMenu() == map || BaseMenu::activeMenu() == map->briefingMenu.get();
  });
  ASSERT_TRUE(reached) << "the map did not come to rest" << Trace();
  _test.StepFrames(2);  // a map that comes up without a walk is laid out in its first frames
}

void Campaign::LeaveTheBriefing() {
  const BriefingMenu* briefing = Map()->briefingMenu.get();
  if (!Shown(briefing)) return;
  Tap(Part(briefing, "Back"));
  ASSERT_TRUE(Until([briefing] { return !Shown(briefing); }));
}

void Campaign::OpenTheLocationOf(int n) {
  LevelSelectMenu* map = Map();
  const int location = GameLogic::LocationOf(n);
  const LevelSelectMenu::LocationLock& lock = map->locationLocks.at(static_cast<std::size_t>(location));
  ASSERT_TRUE(lock.unlockButton && lock.unlockButton->activeInHierarchy())
      << NameOf(n) << " is closed and its location offers no purchase";
  const int coins = Upgrade::GetCoins();
  Tap(RectOf(lock.unlockButton->transform()));
  ASSERT_TRUE(Shown(map->openLocationWindow.get())) << "the location's purchase box did not open";
  Confirm(map->openLocationWindow.get());
  // Short of coins, the game offers the pack that covers them; taking it repeats the purchase.
  if (Shown(map->waitMenu.get())) {
    std::cout << "[ campaign ] took the coin pack the location's price asked for\n";
    Confirm(map->waitMenu.get());
  }
  ASSERT_TRUE(Upgrade::WasLocationUnlocked(location)) << "location " << location + 1 << " did not open";
  std::cout << "[ campaign ] opened location " << location + 1 << " for " << coins - Upgrade::GetCoins()
            << " coins, with " << Tovrek_Progress::GetStarCount() << " stars\n";
}

void Campaign::OpenBriefing(int n) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    ReachTheMap();
    if (testing::Test::HasFatalFailure()) return;
    LevelSelectMenu* map = Map();
    const BriefingMenu* briefing = map->briefingMenu.get();
    if (Shown(briefing) && briefing->number() == n) return;
    LeaveTheBriefing();
    const LevelButtonNew* button = map->buttons.at(static_cast<std::size_t>(n)).get();
    if (button->starCount() == LevelButtonNew::LOCKED) {
      OpenTheLocationOf(n);
      continue;  // the figure walks into the location and its first briefing opens
    }
    Tap(RectOf(button));
    if (Shown(briefing) && briefing->number() == n) return;
  }
  FAIL() << "the briefing of " << NameOf(n) << " did not open" << Trace();
}

// The price of the next step of the plant in the shop's slot.
int PlantPrice(int slot) {
  const UPGRADE_ENTITY plant = ShopPlantsTab::adapter[static_cast<std::size_t>(slot)];
  return CONST::PlantPrice(static_cast<int>(plant), Upgrade::GetValue(plant));
}

// The coins kept back before level n for opening the next location: once its stars can no longer
// be collected on the levels left before it, it must be bought.
int Reserve(int n) {
  // The fourth location opens with the third's last level won, for neither stars nor coins.
  for (int location = 1; location < CONST::LOCATION_COUNT; ++location) {
    if (Upgrade::WasLocationUnlocked(location)) continue;
    const int levelsLeft = location * CONST::LEVEL_COUNT - n;
    const int price = CONST::LOCATION_START_PRICE[static_cast<std::size_t>(location)];
    return Tovrek_Progress::GetStarCount() + WinLoseMenu::STAR_COUNT * levelsLeft < price
               ? CONST::PRICE_SPEC[LevelSelectMenu::LOCATION_PRICE]
               : 0;
  }
  return 0;
}

std::optional<int> Campaign::AffordableUpgrade(int n) {
  const int reserve = Reserve(n);
  std::optional<int> cheapest;
  int cheapestPrice = 0;
  for (int slot = 0; slot < ShopPlantsTab::PLANT_SLOT_COUNT; ++slot) {
    const int level = Upgrade::GetValue(ShopPlantsTab::adapter[static_cast<std::size_t>(slot)]);
    if (level != 0 && level != 1) continue;  // not yet the player's, or at the top
    const int price = PlantPrice(slot);
    if (price > Upgrade::GetCoins() - reserve || (cheapest && price >= cheapestPrice)) continue;
    cheapest = slot;
    cheapestPrice = price;
  }
  return cheapest;
}

void Campaign::GoShopping(int n) {
  if (!AffordableUpgrade(n)) return;
  LeaveTheBriefing();
  LevelSelectMenu* map = Map();
  Tap(Part(map, "Shop"));
  ShopMenu* shop = map->shopMenu.get();
  ASSERT_TRUE(Shown(shop)) << "the shop did not open from the map";
  for (std::optional<int> slot = AffordableUpgrade(n); slot; slot = AffordableUpgrade(n)) {
    Tap(Part(shop, "Tab" + std::to_string(ShopMenu::PLANTS)));
    const UPGRADE_ENTITY plant = ShopPlantsTab::adapter[static_cast<std::size_t>(*slot)];
    const int level = Upgrade::GetValue(plant);
    const int price = PlantPrice(*slot);
    Tap(Part(shop->shopPlantsTab->slots[static_cast<std::size_t>(*slot)].get(), "Buy"));
    ASSERT_EQ(Upgrade::GetValue(plant), level + 1)
        << "the purchase of plant slot " << *slot << " did not go through";
    std::cout << "[ campaign ] bought plant slot " << *slot << " step " << level + 1 << " for " << price
              << " coins, " << Upgrade::GetCoins() << " left\n";
    ASSERT_TRUE(Until([] { return BaseMenu::activePopupMenu() && Shown(BaseMenu::activePopupMenu()); }));
    Decline(BaseMenu::activePopupMenu());  // the success box closes
  }
  Tap(Part(shop, "Back"));
  ASSERT_TRUE(Until([map] { return BaseMenu::activeMenu() == map; })) << "the shop did not return to the map";
}

void Campaign::WaitForALife(int n) {
  if (Upgrade::GetLifes() > 0) return;
  const int seconds = Upgrade::GetNextSeconds() + 1;
  std::cout << "[ campaign ] " << NameOf(n) << ": no life left, waited " << seconds << " s for one\n";
  engine::Clock::Advance(seconds);
  _test.StepFrames(1);
  ASSERT_GT(Upgrade::GetLifes(), 0);
}

bool Campaign::Fight(int n, int tries) {
  // An offer to soften a loss may come before the restart.
  const bool playing = Until([this] {
    const GameLogic* logic = GameLogic::instance();
    if (logic && (logic->phase() == GAME_PHASE::PLAY || logic->phase() == GAME_PHASE::PAUSE)) return true;
    BaseMenu* popup = BaseMenu::activePopupMenu();
    if (popup && Shown(popup)) Decline(popup);
    return false;
  });
  EXPECT_TRUE(playing) << "the battle of " << NameOf(n) << " did not start (try " << tries << ")" << Trace();
  if (!playing) return false;
  EXPECT_EQ(GameLogic::levelLocationNumber(), n);
  ScriptedPlayer player(_test);
  player.PlayToEnd(BATTLE_SECONDS);
  EXPECT_TRUE(GameLogic::isEnd()) << NameOf(n) << " still running after " << BATTLE_SECONDS << " s"
                                  << Trace();
  return GameLogic::isEnd() && !GameLogic::isLose();
}

WinLoseMenu* Campaign::EndScreen(int n) {
  GameLogic* logic = GameLogic::instance();
  WinLoseMenu* end = logic ? logic->gameMenu->winLoseMenu.get() : nullptr;
  // Earned achievements are shown one by one before the screen.
  const bool shown = Until([this, end] {
    BaseMenu* popup = BaseMenu::activePopupMenu();
    if (popup && Shown(popup) && popup != end) {
      Decline(popup);
      return false;
    }
    return Shown(end) && end->phase() == WinLoseMenu::WIN_LOSE_PHASE::END;
  });
  if (!shown) {
    ADD_FAILURE() << "the end-of-level screen of " << NameOf(n) << " did not finish counting" << Trace();
    return nullptr;
  }
  return end;
}

void Campaign::LeaveByNext(int n) {
  WinLoseMenu* end = GameLogic::instance()->gameMenu->winLoseMenu.get();
  Tap(Part(end, GameLogic::isLose() ? "Box/Lose/Next" : "Box/Win/Next"));
  // A trial plant's upgrade or a shop item may be offered on the way out; a person declines.
  const bool left = Until([this] {
    if (SceneIs(GameScenes::INTERFACE) || SceneIs(GameScenes::FINAL)) return true;
    BaseMenu* popup = BaseMenu::activePopupMenu();
    if (popup && Shown(popup)) Decline(popup);
    return false;
  });
  ASSERT_TRUE(left) << "the next button of " << NameOf(n) << " did not leave the battle" << Trace();
  // The last level of the third location, won for the first time, ends the story.
  if (SceneIs(GameScenes::FINAL)) WatchCutScene(GameScenes::FINAL);
}

void Campaign::PlayLevel(int n) {
  OpenBriefing(n);
  if (testing::Test::HasFatalFailure()) return;
  GoShopping(n);
  if (testing::Test::HasFatalFailure()) return;
  OpenBriefing(n);
  if (testing::Test::HasFatalFailure()) return;
  bool starless = false;  // the try before was won, but without a star
  for (int tries = 1; tries <= MAX_TRIES; ++tries) {
    WaitForALife(n);
    if (tries == 1) {
      Tap(Part(Map()->briefingMenu.get(), "Board/Play"));
    } else {
      Tap(Part(GameLogic::instance()->gameMenu->winLoseMenu.get(),
               starless ? "Box/Win/Restart" : "Box/Lose/Restart"));
    }
    const int coinsBefore = Upgrade::GetCoins();
    const bool won = Fight(n, tries);
    if (testing::Test::HasFailure()) return;
    // The king's level, won, goes straight to the final cut-scene.
    if (won && n == KINGS_LEVEL) {
      Report(n, tries);
      WatchCutScene(GameScenes::FINAL);
      return;
    }
    const WinLoseMenu* end = EndScreen(n);
    if (!end) return;
    if (won) {
      EXPECT_GT(Points(n), 0) << NameOf(n) << " was won without a score";
      EXPECT_GE(Upgrade::GetCoins(), coinsBefore + end->coins())
          << "the reward of " << NameOf(n) << " was not paid";
      Report(n, tries);
      // A person who won no star plays the level again for one.
      starless = Stars(n) == 0;
      if (starless && tries < MAX_TRIES) continue;
      LeaveByNext(n);
      return;
    }
    std::printf("[ retry    ] %-13s lost on try %d, %d lives left\n", NameOf(n).c_str(), tries,
                Upgrade::GetLifes());
    std::fflush(stdout);
    // A replay for a star that is lost leaves the level won: the person goes on.
    if (Points(n) > 0) {
      LeaveByNext(n);
      return;
    }
  }
  FAIL() << NameOf(n) << " was not won within " << MAX_TRIES << " tries";
}

// What the store holds once the campaign is over: every level won with a star, the stars that
// open locations counted, both locations bought or earned open, the campaign's achievements.
void ExpectAFinishedCampaign() {
  int stars = 0;
  for (int n = 0; n <= KINGS_LEVEL; ++n) {
    EXPECT_GT(Points(n), 0) << NameOf(n) << " was not won";
    EXPECT_GE(Stars(n), 1) << NameOf(n) << " has no star";
    if (GameLogic::LocationOf(n) < CONST::LOCATION_COUNT) stars += Stars(n);
  }
  EXPECT_EQ(Tovrek_Progress::GetStarCount(), stars);
  for (int location = 1; location < CONST::LOCATION_COUNT; ++location)
    EXPECT_TRUE(Upgrade::WasLocationUnlocked(location)) << "location " << location + 1 << " is closed";
  for (const ACHIEVEMENT a : CAMPAIGN_ACHIEVEMENTS) {
    EXPECT_EQ(Tovrek_Progress::GetAchievementProgress(static_cast<int>(a)), Tovrek_Progress::FULL_PROGRESS)
        << EnumName(a) << " was not earned";
  }
}

// One part of the campaign, the levels first..last: the game started again in a new data folder,
// for a new player at the introductory level, else on the store the part before leaves. The
// store it saves must read back the same at the next opening, which then passes the check, if
// any, and must be the store the next part starts from.
void PlayPart(int first, int last, const std::function<void()>& checkReopened = {}) {
  const fs::path folder = FOLDERS / testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::remove_all(folder);
  fs::create_directories(folder);
  const bool fresh = first == INTRO;
  const fs::path start = STORES / (NameOf(first) + ".txt");
  if (!fresh) {
    const std::string text = StoreTextOf(start);
    ASSERT_FALSE(text.empty()) << "no store to start from in " << start;
    const TestApp writer;
    OpenStore(folder);
    SetStoreText(text);
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
  }
  std::string saved;
  {
    TestApp test;
    OpenGame(folder);
    if (testing::Test::HasFatalFailure()) return;
    if (!fresh) {
      ASSERT_EQ(StoreText(), StoreTextOf(start)) << "the store did not read back as " << start;
    }
    Campaign campaign(test);
    campaign.Start();
    if (fresh) campaign.PlayIntro();
    for (int n = std::max(first, 0); n <= last && !testing::Test::HasFailure(); ++n) {
      campaign.PlayLevel(n);
    }
    if (testing::Test::HasFatalFailure()) return;
    saved = CloseGame(test);
  }
  {
    const TestApp again;
    OpenStore(folder);
    EXPECT_EQ(StoreText(), saved) << "the store did not read back as it was saved";
    if (checkReopened) checkReopened();
    engine::Prefs::Close();
  }
  if (last == KINGS_LEVEL || testing::Test::HasFailure()) return;
  const fs::path end = STORES / (NameOf(last + 1) + ".txt");
  if (std::getenv(RECORD_VARIABLE)) {
    KeepStoreText(end, saved, last + 1);
    return;
  }
  EXPECT_EQ(saved, StoreTextOf(end))
      << "the campaign no longer leaves the store its next part starts from, " << end
      << ". If the game is meant to play differently now, scripts/record-campaign plays the campaign "
         "through in order and writes the stores of its parts anew.";
}

// Each part takes about a minute in the sanitizers' build: the later levels are longer.
TEST(Campaign, TheIntroductionAndTheFirstLocation) {
  PlayPart(INTRO, 29);
}

TEST(Campaign, TheSecondLocationToItsEighteenthLevel) {
  PlayPart(30, 47);
}

TEST(Campaign, TheSecondLocationFromItsNineteenthLevel) {
  PlayPart(48, 59);
}

TEST(Campaign, TheThirdLocationToItsNinthLevel) {
  PlayPart(60, 68);
}

TEST(Campaign, TheThirdLocationsTenthToSeventeenthLevels) {
  PlayPart(69, 76);
}

TEST(Campaign, TheThirdLocationsEighteenthToTwentyThirdLevels) {
  PlayPart(77, 82);
}

TEST(Campaign, TheThirdLocationFromItsTwentyFourthLevel) {
  PlayPart(83, 89);
}

TEST(Campaign, TheKingAndTheEnd) {
  PlayPart(KINGS_LEVEL, KINGS_LEVEL, ExpectAFinishedCampaign);
}

}  // namespace
}  // namespace rootmire::test
