/*
 * Builds a complete level-select screen out of game objects and components, so that a test can
 * open it, drive it and read it back. The constructor creates the hidden screen and its menu
 * component first, then adds one group of parts after another and stores each in the menu's
 * fields. The scroll view has to come early, since the buttons, the figures and the flags all hang
 * from the layer it creates. Static helpers write progress straight into the preferences, under
 * one key per level. The reading helpers then work out from rectangles and active flags what the
 * map has done.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/WaitMenu.h"
#include "ui/map/BriefingMenu.h"
#include "ui/map/Flags.h"
#include "ui/map/LevelButtonNew.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/map/LocationMapNew.h"

namespace rootmire::test {

// A location map on the 1280 x 720 test screen with every part the map's operations touch:
// 120 buttons in the buttons' layer of a 24-screen wide scroll view (button i at the layer's
// anchor ButtonAnchor(i)), the figures, the locks, the briefing, the boxes, the background
// pieces 10.24 units apart and the mission flags. The player's progress is written straight
// into the store. The pictures are the test's own: the texture registry outlives the tests of a
// process (the interface scene leaves the map's painters in it), so it is emptied before the map
// is made and again after, and a picture a test leaves no painter for is missing.
class MapTest : public ::testing::Test {
 public:
  static constexpr int PIECES = 24;
  static constexpr float PIECE_WIDTH = 10.24f;
  // The width is counted in screen heights, not in screen widths: at a height of 720 it is 24 *
  // 720 = 17280 units, one square for each background piece. The 24 repeats PIECES without being
  // tied to it, so the two have to change together.
  static constexpr float CONTENT_WIDTH = 24 * TestApp::SCREEN_HEIGHT;
  // Flags on these levels, announcing these desk objects (the flag's place among the siblings).
  static constexpr int FLAG_LEVELS[] = {3, 7, 13, 31};
  // Paired by position with FLAG_LEVELS: level 3 has the flag at place 27, and level 31 the one at
  // place 8. MakeFlags creates places 0 to 27 only, so a larger number here would index past the
  // end of flagObjects.
  static constexpr int FLAG_DESKS[] = {27, 26, 21, 8};

  // With 120 buttons, x runs from 0.75 * 1 / 121, about 0.006, to 0.75 * 120 / 121, about 0.744.
  // Dividing by the count plus one keeps the last button short of the 0.75 edge. Since x grows
  // with i, no two buttons share an anchor, and FigureButton depends on that to name a single
  // button.
  static engine::Vector2 ButtonAnchor(int i) {
    // Three quarters of the layer hold the map, as the focusing step expects.
    return {0.75f * static_cast<float>(i + 1) / (LevelSelectMenu::BUTTON_COUNT + 1),
            i % 2 == 0 ? 0.4f : 0.6f};
  }

  MapTest() : ui(test) {
    engine::Texture::ClearRegistry();
    engine::ui::RectTransform* screen = ui.Rect("LevelSelectMenu", {0, 0, 1280, 720});
    screen->gameObject()->SetActive(false);  // it wakes when first shown, as the scene's menus do
    map = screen->gameObject()->AddComponent<LevelSelectMenu>();
    MakeScroll(screen);
    for (int i = 0; i < LevelSelectMenu::BUTTON_COUNT; ++i) map->buttons.emplace_back(MakeButton(i));
    map->myAvatar = Figure("Avatar")->gameObject()->AddComponent<engine::ui::RawImage>();
    for (std::size_t j = 0; j < map->bossAvatars.size(); ++j)
      map->bossAvatars[j] = Figure("Boss" + std::to_string(j));
    map->lockInput = engine::GameObject::Create("LockInput", screen->transform());
    MakeLocks(screen);
    MakeBoxes();
    MakeBriefing();
    MakeBackground();
    MakeFlags();
  }
  // A destructor's body runs before the members are destroyed, so the registry is emptied while
  // the application and the harness still exist.
  ~MapTest() override { engine::Texture::ClearRegistry(); }

  // --- Progress --------------------------------------------------------------------------------

  static void Win(int number, int stars) {
    // Levels are numbered straight through locations of 30: number 37 is location 1, level 7,
    // stored under "points_1_7".
    const int location = number / 30;
    const int level = number % 30;
    // A win without stars stores 1 point, because 0 is what Started writes for a level that was
    // only begun. Otherwise the score is exactly the price of the wanted star: two stars read
    // entry 1 of the level's prices. A star count beyond that table would read outside it.
    const int points = stars == 0 ? 1 : CONST::STAR_PRICE[location][level][stars - 1];
    engine::Prefs::SetInt("points_" + std::to_string(location) + "_" + std::to_string(level), points);
  }
  static void WinUpTo(int last, int stars) {
    // The last level is included: WinUpTo(3, 2) wins the four levels 0 to 3. A negative last
    // writes nothing.
    for (int n = 0; n <= last; ++n) Win(n, stars);
  }
  // Takes a total but adds a difference: with 5 medals held, SetMedals(3) adds -2.
  static void SetMedals(int medals) { Upgrade::AddMedals(medals - Upgrade::GetMedals()); }
  // Uses the same key as Win with a value of 0, so the level has an entry although no points were
  // earned. Called after Win for the same level, it replaces the score.
  static void Started(int number) {
    engine::Prefs::SetInt("points_" + std::to_string(number / 30) + "_" + std::to_string(number % 30), 0);
  }

  // --- Reading the map -------------------------------------------------------------------------

  LevelButtonNew* Button(int i) const { return map->buttons[static_cast<std::size_t>(i)].get(); }
  static engine::ui::RectTransform* RectOf(const engine::Component* c) {
    return c->gameObject()->GetComponent<engine::ui::RectTransform>();
  }
  // The button the figure stands on, or -1.
  int FigureButton(const engine::ui::RectTransform* figure) const {
    for (int i = 0; i < LevelSelectMenu::BUTTON_COUNT; ++i) {
      // Both the anchor and the offset must match exactly, so a figure on its way between two
      // buttons gives -1. A button's two anchors are the same point, which is why its anchorMax
      // can be compared with the figure's anchorMin.
      if (figure->anchorMin() == RectOf(Button(i))->anchorMax() &&
          figure->anchoredPosition() == engine::Vector2{})
        return i;
    }
    return -1;
  }
  int AvatarButton() const { return FigureButton(RectOf(map->myAvatar.get())); }
  bool Shown(const engine::Component* c) const { return c->gameObject()->activeSelf(); }
  bool BriefingShown() const { return map->briefingMenu->gameObject()->activeSelf(); }
  static engine::Vector3 At(const engine::Component* c) { return c->transform()->position(); }

  // Declared before ui, which is constructed from it: members are initialised in the order of
  // declaration and destroyed in reverse.
  TestApp test;
  UiHarness ui;
  LevelSelectMenu* map = nullptr;
  engine::ui::RectTransform* layer = nullptr;
  LocationMapNew* background = nullptr;
  std::vector<engine::GameObject*> flagObjects;
  // Briefing parts.
  std::vector<engine::GameObject*> lecturers;

 private:
  engine::ui::RectTransform* Rect(const std::string& name, engine::ui::RectTransform* parent) {
    return engine::ui::RectTransform::Create(name, parent);
  }

  void MakeScroll(engine::ui::RectTransform* screen) {
    engine::ui::RectTransform* view = ui.Rect("Scroll", {0, 0, 1280, 720}, screen);
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    engine::ui::RectTransform* content = ui.Rect("Content", {0, 0, CONTENT_WIDTH, 720}, view);
    scroll->content = content;
    scroll->vertical = false;
    map->mapScroll = scroll;
    layer = Rect("Buttons", content);
    // The layer is 4/3 as wide as the content, 17280 * 4 / 3 = 23040 units, so the three quarters
    // that hold buttons cover exactly the content's 17280. The last button then lies at about
    // 17137, still inside the scrollable part. The zero size delta below leaves the size to the
    // anchors alone.
    layer->SetAnchors({0, 0}, {4.0f / 3.0f, 1});
    layer->SetSizeDelta({0, 0});
  }

  LevelButtonNew* MakeButton(int i) {
    engine::ui::RectTransform* rect = Rect("Level" + std::to_string(i), layer);
    // Both anchors are the same point, so the size delta is the button's real size, 60 by 60,
    // however wide the layer is.
    rect->SetAnchors(ButtonAnchor(i), ButtonAnchor(i));
    rect->SetSizeDelta({60, 60});
    auto* button = rect->gameObject()->AddComponent<LevelButtonNew>();
    button->index = i;
    button->back = rect->gameObject()->AddComponent<ButtonOnlyLeft>();
    for (std::size_t s = 0; s < button->stars.size(); ++s) {
      engine::ui::RectTransform* frame = Rect("Frame" + std::to_string(s), rect);
      button->stars[s] = Rect("Star", frame)->gameObject()->AddComponent<engine::ui::Image>();
    }
    // The path leaves to the right and arrives from the left.
    engine::ui::RectTransform* in = Rect("In", rect);
    in->SetAnchoredPosition({-30, 20});
    engine::ui::RectTransform* out = Rect("Out", rect);
    out->SetAnchoredPosition({30, -20});
    button->inTangent = in;
    button->outTangent = out;
    button->number = Rect("Number", rect)->gameObject()->AddComponent<engine::ui::Text>();
    return button;
  }

  engine::ui::RectTransform* Figure(const std::string& name) {
    engine::ui::RectTransform* rect = Rect(name, layer);
    rect->SetSizeDelta({50, 80});
    return rect;
  }

  void MakeLocks(engine::ui::RectTransform* screen) {
    map->locationLocks.resize(4);
    // Locks are indexed by location and the loop starts at 1, so entry 0 keeps its default, empty
    // parts. Code that walks the locks has to allow for that.
    for (std::size_t l = 1; l < map->locationLocks.size(); ++l) {
      LevelSelectMenu::LocationLock& lock = map->locationLocks[l];
      engine::ui::RectTransform* at = Rect("Lock" + std::to_string(l), screen);
      lock.starLabels = Rect("Stars", at)->gameObject()->AddComponent<engine::ui::Text>();
      lock.unlockButton = Rect("Unlock", at)->gameObject();
      lock.baloon = Rect("Balloon", at);
      lock.dark = Rect("Dark", at)->gameObject()->AddComponent<engine::ui::RawImage>();
      // Each lock gets a material of its own, so a change made to one dark cover does not show on
      // the others.
      lock.dark->material = std::make_shared<engine::Material>();
    }
  }

  WaitMenu* Box(const std::string& name) {
    engine::ui::RectTransform* rect = ui.Rect(name, {0, 0, 1280, 720});
    // Switched off before the component is added, so the box does not wake until it is first
    // shown, when its texts and buttons are already in place.
    rect->gameObject()->SetActive(false);
    auto* box = rect->gameObject()->AddComponent<WaitMenu>();
    box->caption = Rect("Caption", rect)->gameObject()->AddComponent<engine::ui::Text>();
    box->description = Rect("Description", rect)->gameObject()->AddComponent<engine::ui::Text>();
    box->okButton = Rect("Ok", rect)->gameObject()->AddComponent<ButtonOnlyLeft>();
    box->noButton = {Rect("No", rect)->gameObject(), Rect("NoAlternative", rect)->gameObject()};
    return box;
  }

  void MakeBoxes() {
    map->healthMenu = Box("HealthMenu");
    map->waitMenu = Box("WaitMenu");
    map->openLocationWindow = Box("OpenLocationWindow");
  }

  void MakeBriefing() {
    engine::ui::RectTransform* rect = ui.Rect("BriefingMenu", {0, 0, 1280, 720});
    rect->gameObject()->SetActive(false);
    BriefingMenu* briefing = rect->gameObject()->AddComponent<BriefingMenu>();
    briefing->caption = Rect("Caption", rect)->gameObject()->AddComponent<engine::ui::Text>();
    briefing->missionCaption = Rect("MissionCaption", rect)->gameObject()->AddComponent<engine::ui::Text>();
    briefing->missionDescription = Rect("MissionText", rect)->gameObject()->AddComponent<engine::ui::Text>();
    briefing->missionIcon = Rect("Icon", rect)->gameObject()->AddComponent<engine::ui::Image>();
    for (int i = 0; i < 6; ++i) {
      lecturers.push_back(Rect("Lecturer" + std::to_string(i), rect)->gameObject());
      briefing->missionLecturers.emplace_back(lecturers.back());
    }
    engine::ui::RectTransform* loading = ui.Rect("Loading", {0, 0, 1280, 720});
    loading->gameObject()->SetActive(false);
    briefing->loadingMenu = loading->gameObject()->AddComponent<BaseMenu>();
    // Copies the pointer that MakeBoxes stored, so the boxes have to be made before the briefing;
    // in the other order this would copy an empty reference.
    briefing->healthMenu = map->healthMenu;
    map->briefingMenu = briefing;
  }

  void MakeBackground() {
    engine::GameObject* root = engine::GameObject::Create("LocationMapNew");
    background = root->AddComponent<LocationMapNew>();
    for (int i = 0; i < PIECES; ++i) {
      engine::GameObject* piece = engine::GameObject::Create("Piece" + std::to_string(i), root->transform());
      // Piece 3 lies at x = 30.72 and the last, piece 23, at 235.52. The transform and the
      // material are appended in the same pass, so one index means the same piece in both lists.
      piece->transform()->SetLocalPosition({PIECE_WIDTH * static_cast<float>(i), 0, 0});
      background->mapTransforms.emplace_back(piece->transform());
      background->mapMaterials.push_back(std::make_shared<engine::Material>());
    }
    root->SetActive(false);  // the map shows it
    map->locationMapNew = background;
  }

  void MakeFlags() {
    engine::GameObject* holder = engine::GameObject::Create("Flags", layer->transform());
    auto* flags = holder->AddComponent<Flags>();
    // A flag's place among its siblings is its desk object: fill the places up to the highest.
    for (int place = 0; place <= 27; ++place)
      flagObjects.push_back(engine::GameObject::Create("Flag", holder->transform()));
    for (std::size_t k = 0; k < std::size(FLAG_LEVELS); ++k) {
      const int level = FLAG_LEVELS[k];
      // Level 31 goes to location2 at index 31 % 30 = 1, and levels below 30 go to location1 under
      // their own number. Levels not listed keep an empty entry, although the holder has 28 flag
      // objects.
      Flags::Location& location = level < 30 ? flags->location1 : flags->location2;
      location[static_cast<std::size_t>(level % 30)] = flagObjects[static_cast<std::size_t>(FLAG_DESKS[k])];
    }
    flags->iconMaterial = std::make_shared<engine::Material>();
    map->flags = flags;
  }
};

}  // namespace rootmire::test
