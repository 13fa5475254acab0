// Every box and popup of the menu scene and of the battle, opened as the game opens it, at the
// three screen shapes the game is played on: its texts lie inside their box and the screen, none
// is broken by wrapping or cut at its foot, and every text or picture across the box's middle is
// centred on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/StartScenes.h"
#include "battle/BattleTestScene.h"
#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "battle/GameScenes.h"
#include "content/Discount.h"
#include "content/SHOP_ITEM.h"
#include "data/ACHIEVEMENT.h"
#include "data/Tovrek_Progress.h"
#include "data/UPGRADE_ENTITY.h"
#include "data/Upgrade.h"
#include "engine/Application.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/backend/TtfGlyphSource.h"
#include "engine/uikit/Graphic.h"
#include "engine/uikit/LayoutGroup.h"
#include "engine/uikit/RectMask2D.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/ScrollRect.h"
#include "engine/uikit/Selectable.h"
#include "engine/uikit/Text.h"
#include "framework/BaseMenu.h"
#include "framework/MenuController.h"
#include "support/OfferRecords.h"
#include "support/ScreenShapes.h"
#include "support/TestApp.h"
#include "ui/ExitMenu.h"
#include "ui/HintMenu.h"
#include "ui/SuccessMenu.h"
#include "ui/TempUpgradeMenu.h"
#include "ui/WaitMenu.h"
#include "ui/battle/AdditionalLifeMenu.h"
#include "ui/battle/BuyPowerupMenu.h"
#include "ui/battle/PauseMenu.h"
#include "ui/battle/WinLoseMenu.h"
#include "ui/map/BriefingMenu.h"
#include "ui/map/LevelSelectMenu.h"
#include "ui/shop/AchievementsNewWindow.h"
#include "ui/shop/HotDealMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopPlantsTab.h"
#include "ui/shop/ShopPowerupsTab.h"
#include "ui/start/CreditsMove.h"
#include "ui/start/MainMenu.h"

namespace rootmire::test {
namespace {

using engine::Rect;
using engine::ui::RectTransform;

// Pixels a text or picture may stray from its place: less than a pixel of rounding.
constexpr float SLACK = 1.5f;

Rect ScreenRectOf(const RectTransform* rect) {
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const float xMin = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const float xMax = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const float yMin = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  const float yMax = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - SLACK && inner.xMax() <= outer.xMax() + SLACK &&
         inner.yMin() >= outer.yMin() - SLACK && inner.yMax() <= outer.yMax() + SLACK;
}

std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.xMin() << ".." << r.xMax() << " x " << r.yMin() << ".." << r.yMax() << "]";
  return out.str();
}

// The glyphs a text draws, each as its rectangle on the screen.
std::vector<Rect> Glyphs(engine::ui::Text& text) {
  const engine::ui::VertexHelper& mesh = text.mesh();
  const engine::Matrix4x4 toScreen = text.transform()->localToWorldMatrix();
  std::vector<Rect> glyphs;
  const auto& vertices = mesh.vertices();
  for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
    const engine::Vector3 a = toScreen.MultiplyPoint(vertices[quad].position);
    const engine::Vector3 c = toScreen.MultiplyPoint(vertices[quad + 2].position);
    glyphs.push_back({std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)});
  }
  return glyphs;
}

Rect Bounds(const std::vector<Rect>& rects) {
  float xMin = rects.front().xMin(), xMax = rects.front().xMax();
  float yMin = rects.front().yMin(), yMax = rects.front().yMax();
  for (const Rect& r : rects) {
    xMin = std::min(xMin, r.xMin());
    xMax = std::max(xMax, r.xMax());
    yMin = std::min(yMin, r.yMin());
    yMax = std::max(yMax, r.yMax());
  }
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// Rows of glyphs: glyphs whose heights overlap stand on one row.
int Rows(std::vector<Rect> glyphs) {
  std::sort(glyphs.begin(), glyphs.end(),
            [](const Rect& a, const Rect& b) { return a.center().y > b.center().y; });
  int rows = 0;
  float rowBottom = 0;
  for (const Rect& glyph : glyphs) {
    if (rows == 0 || glyph.center().y < rowBottom) {
      ++rows;
      rowBottom = glyph.yMin();
    } else {
      rowBottom = std::min(rowBottom, glyph.yMin());
    }
  }
  return rows;
}

// The lines the text itself breaks into: those that draw a glyph.
int WrittenLines(const std::string& text) {
  int lines = 0;
  for (const std::string& line : engine::text::Split(text, '\n')) {
    if (line.find_first_not_of(' ') != std::string::npos) ++lines;
  }
  return lines;
}

// In a list or a view that cuts what it holds: its place on the screen is the list's to keep.
bool InView(const engine::ui::Graphic& graphic) {
  if (engine::ui::RectMask2D::ClippingFor(graphic).has_value()) return true;
  for (const engine::Transform* up = graphic.transform(); up; up = up->parent()) {
    if (up->gameObject()->GetComponent<engine::ui::ScrollRect>()) return true;
  }
  return false;
}

// Inside one of the controls: its own parts are laid out on the control.
bool InControl(const engine::Transform* part, const engine::Transform* box) {
  for (const engine::Transform* up = part->parent(); up && up != box; up = up->parent()) {
    if (up->gameObject()->GetComponent<engine::ui::Selectable>()) return true;
  }
  return false;
}

std::string Quoted(const engine::ui::Graphic& graphic) {
  const auto* text = dynamic_cast<const engine::ui::Text*>(&graphic);
  std::string name = graphic.gameObject()->name;
  if (text) {
    std::string shown = text->text();
    std::replace(shown.begin(), shown.end(), '\n', '|');
    name += " \"" + shown + "\"";
  }
  return name;
}

// Every text shown in the menu lies on the screen (in a list, inside the list's view) and keeps
// the lines it was written with, whole.
void ExpectTextsWhole(const std::string& what, const engine::GameObject& menu, const Rect& screen) {
  for (engine::ui::Text* text : menu.GetComponentsInChildren<engine::ui::Text>(false)) {
    const std::vector<Rect> glyphs = Glyphs(*text);
    if (glyphs.empty()) continue;
    const Rect drawn = Bounds(glyphs);
    const Rect place = ScreenRectOf(text->rectTransform());
    if (!InView(*text) && !Inside(drawn, screen))
      ADD_FAILURE() << what << ": " << Quoted(*text) << " off the screen " << Describe(drawn);
    if (Rows(glyphs) != WrittenLines(text->text()))
      ADD_FAILURE() << what << ": " << Quoted(*text) << " broken into " << Rows(glyphs) << " rows";
    if (!Inside(drawn, place))
      ADD_FAILURE() << what << ": " << Quoted(*text) << " drawn " << Describe(drawn) << " over its place "
                    << Describe(place);
  }
}

void ExpectCentred(const std::string& what, const std::string& part, const Rect& place, float middle) {
  if (place.xMin() < middle - SLACK && place.xMax() > middle + SLACK &&
      std::abs(place.center().x - middle) > SLACK)
    ADD_FAILURE() << what << ": " << part << " across the middle of its box but " << place.center().x - middle
                  << " px off it";
}

// The box lies on the screen, what it shows within its width, and whatever crosses its middle is
// centred on it.
void ExpectBoxTidy(const std::string& what, const RectTransform* box, const Rect& screen) {
  const Rect area = ScreenRectOf(box);
  if (!Inside(area, screen)) ADD_FAILURE() << what << ": the box off the screen " << Describe(area);
  const float middle = area.center().x;
  for (engine::ui::Graphic* graphic :
       box->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(false)) {
    if (graphic->gameObject() == box->gameObject() || InControl(graphic->transform(), box->transform()) ||
        graphic->color().a <= 0)
      continue;
    auto* text = dynamic_cast<engine::ui::Text*>(graphic);
    const std::vector<Rect> glyphs = text ? Glyphs(*text) : std::vector<Rect>{};
    if (text && glyphs.empty()) continue;
    const Rect drawn = text ? Bounds(glyphs) : ScreenRectOf(graphic->rectTransform());
    // Within its width; a banner may stand over its top edge, as long as it stays on the screen.
    if (!Inside({drawn.x, area.y, drawn.width, area.height}, area) || !Inside(drawn, screen))
      ADD_FAILURE() << what << ": " << Quoted(*graphic) << " out of its box " << Describe(drawn);
    // A text set to one side is a row's label, and a part of a laid-out row stands where the
    // row puts it; everything else across the middle is centred on it.
    const bool inRow = graphic->transform()->parent()->gameObject()->GetComponent<engine::ui::LayoutGroup>();
    if (inRow || (text && static_cast<int>(text->alignment()) % 3 != 1)) continue;
    ExpectCentred(what, Quoted(*graphic), ScreenRectOf(graphic->rectTransform()), middle);
  }
  // A laid-out row is centred as a whole.
  for (engine::ui::LayoutGroup* row :
       box->gameObject()->GetComponentsInChildren<engine::ui::LayoutGroup>(false)) {
    std::vector<Rect> parts;
    for (const engine::Transform* part : row->transform()->children()) {
      if (part->gameObject()->activeSelf())
        parts.push_back(ScreenRectOf(part->gameObject()->GetComponent<RectTransform>()));
    }
    if (!parts.empty()) ExpectCentred(what, "the row " + row->gameObject()->name, Bounds(parts), middle);
  }
}

class BoxLayoutTest : public ::testing::TestWithParam<ScreenShape> {
 protected:
  BoxLayoutTest() {
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    engine::Font::SetSource(engine::TtfGlyphSource::OpenDefault());
    StartScenes::Register();
  }
  ~BoxLayoutTest() override { engine::Font::SetSource(nullptr); }

  Rect screen() const {
    return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  }

  // Lets the menu settle (a popup scales in over a quarter of a second), then checks it.
  void ExpectTidy(BaseMenu* shown, const std::string& what) {
    const std::string where = what + " at " + NameOf(GetParam());
    const engine::Ref<BaseMenu> menu = shown;
    ASSERT_TRUE(menu) << where;
    test.StepSeconds(0.5f);
    ASSERT_TRUE(menu && menu->gameObject()->activeInHierarchy()) << where << ": not shown";
    ExpectTextsWhole(where, *menu->gameObject(), screen());
    const engine::Transform* box = menu->transform()->Find("Box");
    if (box) ExpectBoxTidy(where, box->gameObject()->GetComponent<RectTransform>(), screen());
  }

  // The same, then closes it as its back or close button does.
  void ExpectTidyAndClose(BaseMenu* shown, const std::string& what) {
    const engine::Ref<BaseMenu> menu = shown;
    ExpectTidy(shown, what);
    if (menu) menu->ClickBackButton();
  }

  TestApp test;
};

TEST_P(BoxLayoutTest, TheMenuScenesBoxes) {
  engine::Prefs::SetInt("was_intro", 1);
  // Two offers, one of them a plant's last step and a power-up.
  Upgrade::SetValue(UPGRADE_ENTITY::SUNFLOWER, 1);
  StoreOffers(
      {RunningOffer("PACK;PLANT_2,SUNFLOWER;POWER_UP,FIRS_AID", 3), RunningOffer("COINS;COINS,POT", 3)});
  ASSERT_TRUE(test.LoadScene(GameScenes::INTERFACE));
  test.StepFrames(2);
  auto* main = MenuController::GetMenu<MainMenu>();
  ASSERT_NE(main, nullptr);
  ExpectTidy(main, "the main menu");
  main->ExitPrompt();
  ExpectTidyAndClose(main->exitMenu.get(), "the exit question");
  main->OpenInfo();
  ExpectTidyAndClose(main->infoMenu.get(), "the credits");
  main->EnterPromoCode();
  ExpectTidy(main->waitMenu.get(), "the promotion code's wait");
  main->waitMenu->SetActive(false);

  main->Play();
  auto* map = MenuController::GetMenu<LevelSelectMenu>();
  ExpectTidy(map, "the map");
  for (const int spent : {0, 2, 5}) {
    Upgrade::SetMaxLifes();
    for (int i = 0; i < spent; ++i) Upgrade::SpendLife();
    map->ShowLifes();
    ExpectTidyAndClose(map->healthMenu.get(), "the lives box with " + std::to_string(spent) + " lives spent");
  }
  Upgrade::SetMaxLifes();
  for (const int location : {1, 2}) {
    map->OpenLocation(location);
    ExpectTidy(map->openLocationWindow.get(), "the purchase of location " + std::to_string(location));
    map->openLocationWindow->Confirm();
    ExpectTidyAndClose(map->waitMenu.get(), "the coins short for a location");
  }
  map->PlayLevel(0);
  ExpectTidyAndClose(map->briefingMenu.get(), "the briefing");
  ASSERT_EQ(Discount::list().size(), 2u);
  for (const int offer : {0, 1}) {
    map->hotDealMenu->Show(offer, map, nullptr);
    ExpectTidyAndClose(map->hotDealMenu.get(), "the offer popup of offer " + std::to_string(offer));
  }
  Upgrade::AddCoins(100000);
  map->hotDealMenu->Show(0, map, nullptr);
  map->hotDealMenu->Buy();
  ExpectTidyAndClose(map->hotDealMenu->successMenu.get(), "a taken offer");
  Upgrade::SpendCoins(Upgrade::GetCoins());

  map->OpenShop(ShopMenu::PLANTS);
  auto* shop = MenuController::GetMenu<ShopMenu>();
  for (int tab = 0; tab < ShopMenu::TAB_COUNT; ++tab) {
    shop->OpenTab(tab);
    ExpectTidy(shop, "the shop's tab " + std::to_string(tab));
  }
  for (const auto entity : {UPGRADE_ENTITY::SUNFLOWER, UPGRADE_ENTITY::PUMPKIN, UPGRADE_ENTITY::PEPPER})
    Upgrade::SetValue(entity, 0);
  shop->BuyPlant(0);
  ExpectTidyAndClose(shop->waitMenu.get(), "the coins short for a plant");
  Upgrade::AddCoins(500000);
  for (const int slot : {0, 2, 6, 0}) {
    shop->BuyPlant(slot);
    ExpectTidyAndClose(shop->successMenu.get(), "the upgrade of plant slot " + std::to_string(slot));
  }
  for (const int variant : {0, 3, 5, 6}) {
    shop->BuyPowerup(variant);
    ExpectTidyAndClose(shop->successMenu.get(), "the power-up purchase " + std::to_string(variant));
  }
  for (const int value : {ShopPlantsTab::UPGRADE_ALL, ShopPlantsTab::ADD_DAMAGE}) {
    shop->BuyPlant(value);
    ExpectTidyAndClose(shop->successMenu.get(), "the purchase " + std::to_string(value));
  }
  shop->BuyCoins(4);
  ExpectTidyAndClose(shop->successMenu.get(), "a coin pack");
  shop->BuyCoins(0);
  ExpectTidyAndClose(shop->waitMenu.get(), "the second coin pack of a day");
  shop->BuyMedals(2);
  ExpectTidyAndClose(shop->successMenu.get(), "a medal pack");
  shop->BuyDoubleCoins();
  ExpectTidyAndClose(shop->successMenu.get(), "the double coins");
  shop->GetFreeCoins();
  ExpectTidyAndClose(shop->waitMenu.get(), "free coins without a network");
}

// The credits name the game, its makers and every library it ships with, read from their first
// line as soon as they open, and rise until their last line has shown before they start again.
TEST_P(BoxLayoutTest, TheCreditsReadAtOnceAndRollThroughTheirLastLine) {
  ASSERT_TRUE(test.LoadScene(GameScenes::INTERFACE));
  test.StepFrames(2);
  auto* main = MenuController::GetMenu<MainMenu>();
  main->OpenInfo();
  test.StepFrames(1);
  auto* roll = main->infoMenu->gameObject()->GetComponentInChildren<CreditsMove>();
  ASSERT_NE(roll, nullptr);
  auto* credits = roll->gameObject()->GetComponent<engine::ui::Text>();
  ASSERT_NE(credits, nullptr);
  const std::vector<std::string> lines = engine::text::Split(credits->text(), '\n');
  for (const std::string named : {"ROOTMIRE", "SDL2", "SDL2_ttf", "SDL2_image", "SQLite", "OpenSSL",
                                  "nlohmann-json", "xxHash", "fontconfig", "文泉驿", "DejaVu"}) {
    const bool begins = std::any_of(lines.begin(), lines.end(), [&named](const std::string& line) {
      return line.starts_with(named) && (line.size() == named.size() || line[named.size()] != '_');
    });
    EXPECT_TRUE(begins) << "no line names " << named;
  }
  EXPECT_NE(credits->text().find("Rootmire"), std::string::npos) << "the makers";
  const std::optional<engine::ui::RectMask2D::Clipping> clip = engine::ui::RectMask2D::ClippingFor(*credits);
  ASSERT_TRUE(clip.has_value()) << "the credits are not shown through a window";
  // Lines fade at the window's edges, so that none is seen cut; what reads is clear of the fades.
  EXPECT_GT(clip->fade, 0) << "lines are cut at the window's edges";
  const Rect window{clip->rect.x, clip->rect.y + clip->fade, clip->rect.width,
                    clip->rect.height - 2 * clip->fade};
  const auto rowShown = [&](bool last) {
    std::vector<Rect> glyphs = Glyphs(*credits);
    const auto end = last ? std::min_element(glyphs.begin(), glyphs.end(),
                                             [](const Rect& a, const Rect& b) { return a.yMin() < b.yMin(); })
                          : std::max_element(glyphs.begin(), glyphs.end(), [](const Rect& a, const Rect& b) {
                              return a.yMax() < b.yMax();
                            });
    return end != glyphs.end() && Inside(*end, window);
  };
  EXPECT_TRUE(rowShown(false)) << "the first line is not in the window when the credits open";
  bool lastShown = false;
  const float once = CreditsMove::ROLL / CreditsMove::SPEED;
  for (float t = 0; t < once && !lastShown; t += 0.5f) {
    test.StepSeconds(0.5f);
    lastShown = rowShown(true);
  }
  EXPECT_TRUE(lastShown) << "the roll starts again before the last line has shown";
  test.StepSeconds(once);
  EXPECT_TRUE(rowShown(false) || rowShown(true)) << "the credits left the window for good";
}

constexpr const char* QUIET_LEVEL =
    "PLANTS\nPEAS\nSHELF_POSITIONS\n4 4 6\nENEMY_APPEARANCE\nWAVE 1000\nWAVE 0";

TEST_P(BoxLayoutTest, TheBattlesBoxes) {
  GameLogic* logic = OpenBattle(test, 0, QUIET_LEVEL);
  ASSERT_NE(logic, nullptr);
  GameMenu* hud = logic->gameMenu.get();
  CloseHint(*hud);
  ExpectTidy(hud, "the battle's display");
  hud->hintMenu->Show(HINT::AIRFALL, hud, nullptr);
  ExpectTidyAndClose(hud->hintMenu.get(), "a tutorial picture");
  for (const int value : {0, 1}) {
    hud->tempUpgradeMenu->Show(static_cast<int>(UPGRADE_ENTITY::CUCUMBER), value, "", hud, nullptr);
    ExpectTidyAndClose(hud->tempUpgradeMenu.get(), "the trial notice at level " + std::to_string(value));
  }
  for (int powerup = 0; powerup < GameMenu::POWERUP_COUNT; ++powerup) {
    hud->buyPowerupMenu->Show(powerup, hud, nullptr);
    ExpectTidyAndClose(hud->buyPowerupMenu.get(), "the charges of power-up " + std::to_string(powerup));
  }
  hud->additionalLifeMenu->OpenWithBack(hud);
  ExpectTidy(hud->additionalLifeMenu.get(), "the continue offer");
  hud->additionalLifeMenu->SetActive(false);
  hud->SetActive(true);

  hud->Pause();
  PauseMenu* pause = hud->pauseMenu.get();
  ExpectTidy(pause, "the pause screen");
  for (const bool afterALife : {false, true}) {
    if (afterALife) test.StepSeconds(11);  // the level takes its life after ten seconds of play
    const std::string when = afterALife ? " once a life is at stake" : "";
    pause->Restart();
    ExpectTidyAndClose(pause->restartExitMenu.get(), "the restart question" + when);
    pause->OpenLevelSelect();
    ExpectTidyAndClose(pause->restartExitMenu.get(), "the leaving question" + when);
  }
  while (Upgrade::GetLifes() > 0) Upgrade::SpendLife();
  pause->Restart();
  pause->restartExitMenu->Confirm();
  ExpectTidyAndClose(pause->healthMenu.get(), "the lives box of a restart");
  Upgrade::SetMaxLifes();
  pause->Resume();

  WinLoseMenu* end = hud->winLoseMenu.get();
  Upgrade::AddCoins(500000);
  engine::Prefs::SetInt("points_0_10", 1000);  // the offers' gate open
  Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::TOMATO);
  end->Setup(99999, 12345, true);
  hud->ShowGotAchievement();
  ExpectTidyAndClose(hud->achievementsNewWindow.get(), "a new achievement");
  ExpectTidy(end, "the end of a won level");
  test.StepSeconds(3);
  ExpectTidy(end, "the end of a won level, counted");
  for (int powerup = 0; powerup < GameMenu::POWERUP_COUNT; ++powerup)
    Upgrade::AddSpec(powerup, 1 - Upgrade::GetSpec(powerup));
  WinLoseMenu::SetWinCount(3);
  end->NextLevel();
  ExpectTidyAndClose(end->proposalMenu.get(), "the shop's offer after a win");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoxLayoutTest, ThreeScreens(), ScreenName);

}  // namespace
}  // namespace rootmire::test
