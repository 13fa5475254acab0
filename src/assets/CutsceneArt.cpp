#include "assets/CutsceneArt.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "assets/BattleBackgrounds.h"
#include "assets/BoardArt.h"
#include "assets/HudArt.h"
#include "assets/MenuArt.h"
#include "assets/MenuWidgets.h"
#include "assets/Painter.h"
#include "assets/Tableau.h"
#include "battle/GameScenes.h"
#include "battle/TemplateRegistry.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Sprite.h"

namespace rootmire {

namespace {

using engine::Color;
using BOOM = TemplateRegistry::BOOM_SLOT;
using engine::Vector2;
using engine::ui::RectTransform;
using namespace MenuWidgets;

// Each picture 960 x 540 pixels, shown 1440 x 810 above its caption.
constexpr int PICTURE_WIDTH = 960;
constexpr int PICTURE_HEIGHT = 540;
constexpr Vector2 SHOWN{1440, 810};
constexpr float SHOWN_RAISE = 150;
constexpr Vector2 CAPTION{1500, 300};
constexpr float CAPTION_RAISE = 60;
constexpr float CAPTION_INSET = 40;
constexpr int CAPTION_SIZE = 52;

constexpr Color GO = Tableau::GO;
constexpr Color DANGER = Tableau::DANGER;
// The king's battle and the introductory one share their sky.
constexpr int KING_LOCATION = GameScenes::INTRO_BACKDROP;

// ---- the introductory cut-scene ----

// The army on its way to the garden's beds, their king behind it.
void TheArmyComes(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({2.2f, 1.2f}, 6, 0);
  t.Bed({1.0f, 0.7f});
  t.Arrow({{2.7f, 2.0f}, {1.9f, 1.8f}}, DANGER);
  t.Enemy(ENEMY_TYPE::INFANTRY, {3.1f, 1.2f});
  t.Enemy(ENEMY_TYPE::HEAVY_INFANTRY, {4.1f, 1.2f}, "mov", 0.5f);
  t.Enemy(ENEMY_TYPE::KAMIKAZE, {5.1f, 1.2f});
  t.Enemy(ENEMY_TYPE::GRAVEDIGGER, {6.1f, 1.2f}, "mov", 0.6f);
  t.Draw(t.cast().King(), {.at = {7.8f, 1.2f}, .clip = "idle3", .time = 0.5f});
}

// The three plants in front of the beds they guard.
constexpr float PUMPKIN_IN_POT = 0.1f;  // cells: its bottom just inside the pot's rim
void ThePlantsStandGuard(Tableau& t) {
  t.Backdrop(KING_LOCATION);
  t.Bed({1.5f, 0.65f});
  t.Bed({4.5f, 0.65f});
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, {0.9f, 1.55f}, "victory", 0.4f);
  t.Plant(PLANT_TYPE::TOMATO, {3.0f, 1.55f}, "victory", 0.2f);
  // The pumpkin, which sits on the ground in battle, stands in a pot like the others here.
  const Vector2 pumpkin{5.1f, 1.55f};
  t.Pot(PLANT_TYPE::PUMPKIN, pumpkin);
  t.Plant(PLANT_TYPE::PUMPKIN, pumpkin + Vector2{0, PUMPKIN_IN_POT});
}

// Three lands, each a battle to win for its stars, and the king waiting beyond the last; the
// lines between them end at the frame's border.
constexpr float DIVIDER_INSET = 0.1f;
void TheRoadToTheKing(Tableau& t) {
  const float third = t.width() / 3;
  for (int land = 0; land < 3; ++land) {
    const float left = third * static_cast<float>(land);
    t.Backdrop(land, {left, 0, third, t.height()});
    for (int star = 0; star < 3; ++star) {
      t.Sprite(HudArt::Icon(HudArt::ICON::STAR),
               {left + third / 2 + 0.6f * static_cast<float>(star - 1), t.height() - 0.6f}, {0.55f, 0.55f});
    }
    t.Shelf({left + 0.6f, 1.0f}, 2, land);
  }
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, {0.4f, 2.4f}, "at");
  t.Blast({1.8f, 1.6f}, 0.5f, BOOM::FIRE);
  t.Knocked(ENEMY_TYPE::INFANTRY, {1.8f, 1.0f}, -20);
  t.Draw(t.cast().Enemy(ENEMY_TYPE::SKARVOLD), {.at = {4.6f, 3.3f}, .clip = "mov"});
  t.Enemy(ENEMY_TYPE::QUORLAN, {4.6f, 1.0f});
  t.Draw(t.cast().King(), {.at = {7.5f, 1.0f}, .clip = "spc", .time = 0.4f});
  for (int gap = 1; gap < 3; ++gap) {
    const float x = third * static_cast<float>(gap);
    t.Picture(nullptr, {x, t.height() / 2}, {0.06f, t.height() - 2 * DIVIDER_INSET}, {0, 0, 1, 1},
              MenuArt::INK);
    t.Arrow({{x - 0.35f, 2.5f}, {x + 0.35f, 2.5f}}, GO);
  }
}

// ---- the final cut-scene ----

// The king falls, his army runs, and the plants cheer.
void TheKingFalls(Tableau& t) {
  t.Backdrop(KING_LOCATION);
  t.Shelf({2.6f, 1.2f}, 6, KING_LOCATION);
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, {0.8f, 3.6f}, "victory", 0.2f);
  t.Plant(PLANT_TYPE::TOMATO, {0.8f, 2.2f}, "victory", 0.5f);
  t.Plant(PLANT_TYPE::PUMPKIN, {2.0f, 1.2f}, "victory", 0.8f);
  t.Blast({4.6f, 2.3f}, 1.2f, BOOM::FIRE);
  t.Draw(t.cast().King(), {.at = {4.6f, 1.2f}, .clip = "death_end", .time = 1.0f});
  // Its army runs off to the right.
  for (const float x : {6.6f, 7.7f}) {
    t.Draw(t.cast().Enemy(ENEMY_TYPE::INFANTRY),
           {.at = {x, 1.2f}, .mirrored = true, .clip = "mov", .time = Tableau::WALKING});
  }
  t.Arrow({{6.6f, 2.9f}, {8.4f, 2.9f}}, GO);
}

// The beds full again, the plants grown to their crowns among the flowers.
void TheGardenGrows(Tableau& t) {
  t.Backdrop(0);
  t.Bed({1.6f, 0.6f});
  t.Bed({4.4f, 0.6f});
  // Flowers between the beds, standing on the middle of their bottom edges.
  constexpr std::array<std::pair<float, DECORATION>, 3> FLOWERS{
      {{0.35f, DECORATION::FLOWER}, {3.0f, DECORATION::MUSHROOM}, {5.65f, DECORATION::FLOWER}}};
  for (const auto& [x, kind] : FLOWERS) t.Picture(BoardArt::Decoration(kind), {x, 0.65f}, {0.7f, 0.7f});
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, {0.9f, 1.8f}, "victory", 0.3f, Tableau::GROWTH::TOP);
  t.Plant(PLANT_TYPE::TOMATO, {2.3f, 1.8f}, "victory", 0.6f, Tableau::GROWTH::TOP);
  t.Plant(PLANT_TYPE::PUMPKIN, {3.7f, 1.8f}, "victory", 0.1f, Tableau::GROWTH::TOP);
  t.Plant(PLANT_TYPE::CORN, {5.1f, 1.8f}, "victory", 0.4f, Tableau::GROWTH::TOP);
}

struct Slide {
  int backdrop;  // the sky around the picture
  float cellsAcross;
  void (*compose)(Tableau&);
  TEXT_ID caption;
};

constexpr std::array<Slide, 3> INTRO_SLIDES{{
    {.backdrop = 0, .cellsAcross = 9, .compose = TheArmyComes, .caption = TEXT_ID::MOVIE1},
    {.backdrop = KING_LOCATION,
     .cellsAcross = 6,
     .compose = ThePlantsStandGuard,
     .caption = TEXT_ID::MOVIE1_2},
    {.backdrop = 1, .cellsAcross = 9, .compose = TheRoadToTheKing, .caption = TEXT_ID::MOVIE1_3},
}};
constexpr std::array<Slide, 2> FINAL_SLIDES{{
    {.backdrop = KING_LOCATION, .cellsAcross = 9, .compose = TheKingFalls, .caption = TEXT_ID::MOVIE4_1},
    {.backdrop = 0, .cellsAcross = 6, .compose = TheGardenGrows, .caption = TEXT_ID::MOVIE4_2},
}};

std::span<const Slide> SlidesOf(bool intro) {
  if (intro) return INTRO_SLIDES;
  return FINAL_SLIDES;
}

// The cut-scene's pictures, one above the other in a sheet of their own.
std::vector<std::shared_ptr<engine::ui::Sprite>> PaintPictures(bool intro) {
  const std::vector<Tableau::Composition> compositions = CutsceneArt::Pictures(intro);
  const int count = static_cast<int>(compositions.size());
  auto sheet = Painter::ClearTexture(intro ? "cutscene_intro" : "cutscene_final", PICTURE_WIDTH,
                                     PICTURE_HEIGHT * count);
  std::vector<std::shared_ptr<engine::ui::Sprite>> pictures;
  Cast cast;
  for (int k = 0; k < count; ++k) {
    const Painter::Region cell =
        Tableau::PaintFramed(*sheet, 0, k * PICTURE_HEIGHT, cast, compositions[static_cast<std::size_t>(k)]);
    auto picture = std::make_shared<engine::ui::Sprite>();
    Tableau::CutOut(*picture, "cutscene_" + std::to_string(k), sheet, cell);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace

std::vector<Tableau::Composition> CutsceneArt::Pictures(bool intro) {
  std::vector<Tableau::Composition> pictures;
  for (const Slide& slide : SlidesOf(intro)) {
    pictures.push_back({.width = PICTURE_WIDTH,
                        .height = PICTURE_HEIGHT,
                        .cellPixels = PICTURE_WIDTH / slide.cellsAcross,
                        .compose = slide.compose});
  }
  return pictures;
}

int CutsceneArt::MakeSlides(RectTransform* parent, bool intro) {
  const std::span<const Slide> slides = SlidesOf(intro);
  const auto pictures = PaintPictures(intro);
  for (std::size_t k = 0; k < slides.size(); ++k) {
    RectTransform* rect = Stretch("Slide" + std::to_string(k), parent);
    rect->gameObject()->AddComponent<engine::ui::RawImage>()->SetTexture(
        BattleBackgrounds::Backdrop(slides[k].backdrop));
    Picture(Place("Picture", rect, {0.5f, 0.5f}, {0, SHOWN_RAISE}, SHOWN), pictures[k]);
    RectTransform* plate = Place("Caption", rect, {0.5f, 0}, {0, CAPTION_RAISE}, CAPTION);
    Picture(plate, MenuArt::Panel());
    Label(Stretch("Text", plate, CAPTION_INSET), slides[k].caption, CAPTION_SIZE);
    rect->gameObject()->SetActive(k == 0);
  }
  return static_cast<int>(slides.size());
}

}  // namespace rootmire
