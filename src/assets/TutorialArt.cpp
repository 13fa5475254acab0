#include "assets/TutorialArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/BattleBackgrounds.h"
#include "assets/EnemyPropArt.h"
#include "assets/HudArt.h"
#include "assets/MenuArt.h"
#include "assets/Painter.h"
#include "assets/PlantArt.h"
#include "assets/ShopArt.h"
#include "assets/Tableau.h"
#include "battle/Bonus.h"
#include "battle/GameScenes.h"
#include "battle/Parachute.h"
#include "battle/TemplateRegistry.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "engine/uikit/Sprite.h"
#include "plants/BasePlant.h"
#include "ui/HintMenu.h"

namespace rootmire {

namespace {

using engine::Color;
using BOOM = TemplateRegistry::BOOM_SLOT;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using FINGER = Tableau::FINGER;

// The sheet: four by four pictures of 512 pixels, five cells of the board across.
constexpr int PICTURE = 512;
constexpr int COLUMNS = 4;
constexpr float CELLS_ACROSS = 5;
constexpr float CELL_PIXELS = PICTURE / CELLS_ACROSS;

constexpr int INTRO = GameScenes::INTRO_BACKDROP;  // its backdrop and shelves
constexpr Color GO = Tableau::GO;
constexpr Color DANGER = Tableau::DANGER;

// ---- the figures and their marks ----

void Shot(Tableau& t, PLANT_TYPE type, Vector2 at, float angle = 0) {
  t.Draw(t.cast().Shot(type), {.at = at, .angle = angle});
}

void Pickup(Tableau& t, BONUS_TYPE type, Vector2 at) {
  t.Draw(t.cast().Pickup(type), {.at = at, .size = Bonus::SIZE});
}

// A gold pickup with its coins flying off to the player: what a tap or a meal brings.
void Coins(Tableau& t, Vector2 at) {
  Pickup(t, BONUS_TYPE::COIN_GOLD, at);
  t.Sprite(MenuArt::Coin(), at + Vector2{0.65f, 0.25f}, {0.4f, 0.4f});
  t.Sprite(MenuArt::Coin(), at + Vector2{0.95f, 0.55f}, {0.4f, 0.4f});
}

// The dots of a straight aim from a to b, on past b by beyond cells.
std::vector<Vector2> Line(Vector2 a, Vector2 b, float beyond = 0) {
  const Vector2 d = b - a;
  const float length = std::hypot(d.x, d.y);
  return {a, b + d * (beyond / std::max(length, 1e-4f))};
}

// A lob from a to b whose top is height above the higher end.
std::vector<Vector2> Arc(Vector2 a, Vector2 b, float height) {
  constexpr int STEPS = 24;
  const float rise = std::max(a.y, b.y) + height - (a.y + b.y) / 2;
  std::vector<Vector2> path;
  for (int i = 0; i <= STEPS; ++i) {
    const float s = static_cast<float>(i) / STEPS;
    path.push_back(a + (b - a) * s + Vector2{0, 4 * rise * s * (1 - s)});
  }
  return path;
}

// The point a share s along a path.
Vector2 Along(const std::vector<Vector2>& path, float s) {
  const float at = s * static_cast<float>(path.size() - 1);
  const auto i = static_cast<std::size_t>(std::min(at, static_cast<float>(path.size() - 2)));
  const float f = at - static_cast<float>(i);
  return path[i] + (path[i + 1] - path[i]) * f;
}

// A round button of the interface with its picture, as the battle's display shows them.
void Button(Tableau& t, Vector2 at, MenuArt::TINT tint, const std::shared_ptr<engine::ui::Sprite>& picture,
            float size = 0.85f) {
  constexpr float PICTURE_SHARE = 0.78f;
  t.Sprite(MenuArt::Round(tint), at, {size, size});
  t.Sprite(picture, at, {size * PICTURE_SHARE, size * PICTURE_SHARE});
}

// A tick on a green button, or a red disc with a cross: what the player wants, and what not.
void Good(Tableau& t, Vector2 at, float size = 0.8f) {
  Button(t, at, MenuArt::TINT::GREEN, MenuArt::Icon(MenuArt::ICON::CHECK), size);
}
void Bad(Tableau& t, Vector2 at, float size = 0.7f) {
  t.Sprite(HudArt::Icon(HudArt::ICON::KILLED), at, {size, size});
}

// Fingers other than one pointing up and to the left.
constexpr float FROM_ABOVE = 155;  // a finger pointing down and to the left, its hand above
constexpr float FROM_RIGHT = 110;  // a finger pointing left and a little down, its hand to the right
// A tap on a target: its rings, and the finger touching their edge from the side tilt gives, so
// that the target stays in sight.
void Tap(Tableau& t, Vector2 target, float radius, float tilt = Tableau::UP_LEFT) {
  t.Rings(target, radius);
  const float a = tilt * engine::Mathf::Deg2Rad;
  const Vector2 towardHand{std::sin(a), -std::cos(a)};
  t.Finger(target + towardHand * (0.8f * radius), FINGER::TOUCH, tilt);
}

// The rock's tilt as the earthquake throws it, facing the camera.
constexpr Vector3 ROCK_FACING{270, 90, 270};

// ---- the pictures ----

// 14, the introductory level's first: press on the board, drag, and the aim follows; release and
// the sunflower fires along the dots.
void AimAndFire(Tableau& t) {
  t.Backdrop(INTRO);
  t.Shelf({2.4f, 1.1f}, 3, INTRO);
  const Vector2 plant{0.6f, 2.7f};
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, plant, "at", 0, Tableau::GROWTH::TOP);
  t.Knocked(ENEMY_TYPE::INFANTRY, {4.1f, 1.1f}, -12);
  const Vector2 aim{3.3f, 2.25f};
  const std::vector<Vector2> line = Line(Tableau::Mouth(PLANT_TYPE::SUNFLOWER_AG, plant), aim, 1.6f);
  t.Dots(line);
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.3f));
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.45f));
  t.Blast({4.15f, 1.85f}, 0.3f, BOOM::GREEN);
  const Vector2 press{1.9f, 3.7f};
  t.Finger(press, FINGER::GHOST, FROM_ABOVE);
  t.Arrow({press + Vector2{0.1f, -0.35f}, {2.5f, 2.9f}, aim + Vector2{-0.3f, 0.15f}}, GO);
  t.Finger(aim, FINGER::LIFT, FROM_ABOVE);
}

// 0, the first level: walkers come for the beds; shoot them before they reach one.
void DefendTheBeds(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({2.2f, 1.5f}, 3, 0);
  t.Bed({1.3f, 0.9f});
  const Vector2 plant{0.6f, 3.4f};
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, plant, "at");
  t.Enemy(ENEMY_TYPE::INFANTRY, {4.2f, 1.5f});
  t.Arrow({{3.6f, 1.95f}, {2.6f, 1.95f}, {1.9f, 1.4f}}, DANGER);
  const std::vector<Vector2> line =
      Line(Tableau::Mouth(PLANT_TYPE::SUNFLOWER_AG, plant), {4.2f, 2.05f}, 0.6f);
  t.Dots(line);
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.25f));
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.38f));
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.51f));
  // The finger aims from the line's middle, its hand up and away, so that the walker stays in
  // full sight.
  t.Finger(Along(line, 0.68f), FINGER::PRESS, FROM_ABOVE);
  Good(t, {1.3f, 2.2f});
}

// 1, the second level with a tomato: tap the tomato to take it, then aim: it lobs over.
void Tomato(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({3.2f, 2.8f}, 2, 0);
  t.Shelf({1.8f, 1.0f}, 2, 0);
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, {0.6f, 4.1f});
  // Far enough from the edge for the tap's rings and the plant's arrow.
  const Vector2 plant{1.0f, 2.0f};
  t.Plant(PLANT_TYPE::TOMATO, plant, "at");
  t.Picture(PlantArt::Arrow(), plant + Vector2{-0.45f, -0.05f}, {0.4f, 0.4f});
  t.Enemy(ENEMY_TYPE::HEAVY_INFANTRY, {4.3f, 2.8f}, "mov", 0.4f);
  // The lob passes through the finger and on to the walker's chest; the finger lifts on the
  // lob's rise, its hand below the dots, so that the walker's face stays in sight.
  const Vector2 hit{4.15f, 3.15f};
  const std::vector<Vector2> arc = Arc(Tableau::Mouth(PLANT_TYPE::TOMATO, plant), hit, 0.6f);
  t.Dots(arc);
  Shot(t, PLANT_TYPE::TOMATO, Along(arc, 0.75f));
  t.Blast(hit, 0.35f, BOOM::SPLAT);
  Tap(t, plant + Vector2{0, 0.1f}, 0.45f);
  t.Finger(Along(arc, 0.35f), FINGER::LIFT);
}

// 2, the ally pilots: tap the friendly plane and it drops its bomb on the walkers below.
void AllyBombing(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({2.0f, 0.9f}, 3, 0);
  const Vector2 plane{1.6f, 3.2f};
  t.Draw(t.cast().AllyPlane(TemplateRegistry::ALLY_SLOT::PILOT),
         {.at = plane, .mirrored = true, .clip = "mov"});
  Tap(t, plane + Vector2{0, 0.15f}, 0.5f, FROM_ABOVE);
  t.Draw(t.cast().AllyBomb(), {.at = {2.8f, 2.4f}, .angle = 60});
  t.Arrow({{2.2f, 3.0f}, {2.7f, 2.75f}}, GO);
  t.Knocked(ENEMY_TYPE::INFANTRY, {2.8f, 1.0f}, 20);
  t.Knocked(ENEMY_TYPE::HEAVY_INFANTRY, {4.0f, 1.0f}, -15);
  t.Blast({3.4f, 1.5f}, 0.6f, BOOM::FIRE);
}

// 3, the Skarvold: shoot the plane that carries paratroopers; its wreck falls on the walkers.
void Skarvold(Tableau& t) {
  t.Backdrop(1);
  t.Shelf({2.4f, 0.8f}, 3, 1);
  const Vector2 plant{0.6f, 2.3f};
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, plant, "at");
  const Vector2 plane{3.6f, 4.05f};
  t.Draw(t.cast().Enemy(ENEMY_TYPE::SKARVOLD), {.at = plane, .clip = "mov"});
  const Vector2 hit = plane + Vector2{-0.2f, -0.05f};
  const std::vector<Vector2> line = Line(Tableau::Mouth(PLANT_TYPE::SUNFLOWER_AG, plant), hit);
  t.Dots(line);
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.6f), 35);
  t.Blast(hit, 0.3f, BOOM::FIRE);
  t.Finger(Along(line, 0.55f) + Vector2{0.1f, -0.1f}, FINGER::LIFT);
  t.Arrow({{4.5f, 3.6f}, {4.6f, 2.7f}, {4.2f, 2.0f}}, GO);
  t.Knocked(ENEMY_TYPE::INFANTRY, {3.1f, 0.9f}, 18);
  t.Knocked(ENEMY_TYPE::INFANTRY, {4.3f, 0.9f}, -16);
  t.Blast({3.7f, 1.4f}, 0.6f, BOOM::FIRE);
}

// The air drops a little smaller than in battle, where their canopies ride high above the board.
constexpr float DROP_SIZE = 0.8f * Parachute::SIZE;

// 4, the air drops: tap a falling box for its bonus and the bonus to take it; tap a falling bomb
// to blow up the walkers under it.
void AirDrops(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({0.4f, 1.1f}, 2, 0);
  t.Shelf({2.5f, 1.1f}, 2, 0);
  const Vector2 box{1.1f, 2.6f};
  t.Draw(t.cast().AirDrop(false), {.at = box, .size = DROP_SIZE});
  Tap(t, box + Vector2{0, -0.3f}, 0.35f, FROM_RIGHT);
  t.Arrow({{1.1f, 2.25f}, {1.1f, 1.8f}}, GO);
  Coins(t, {1.1f, 1.4f});
  // Far enough from the edge for the hand that taps it.
  const Vector2 bomb{3.4f, 2.8f};
  t.Draw(t.cast().AirDrop(true), {.at = bomb, .size = DROP_SIZE});
  Tap(t, bomb + Vector2{0, -0.3f}, 0.35f, FROM_RIGHT);
  t.Knocked(ENEMY_TYPE::INFANTRY, {2.9f, 1.2f}, 18);
  t.Knocked(ENEMY_TYPE::INFANTRY, {3.9f, 1.2f}, -18);
  t.Blast({3.4f, 1.9f}, 0.65f, BOOM::FIRE);
}

// The cause on the left, an arrow, and its effect on the right: a blast among the walkers.
void BlastAmong(Tableau& t, int location, ENEMY_TYPE left, ENEMY_TYPE right) {
  t.Arrow({{2.1f, 1.9f}, {2.8f, 1.9f}}, GO);
  t.Shelf({3.0f, 1.2f}, 2, location);
  t.Blast({3.9f, 2.0f}, 0.85f, BOOM::FIRE);
  t.Knocked(left, {3.4f, 1.3f}, 25);
  t.Knocked(right, {4.2f, 1.3f}, -15);
}

// 5, the kamikaze: while its wick burns, tap the wick and it blows up among its friends.
void Kamikaze(Tableau& t) {
  t.Backdrop(1);
  t.Shelf({0.3f, 1.2f}, 2, 1);
  const Vector2 feet{1.2f, 1.2f};
  t.LitKamikaze(feet);
  const engine::Transform* wick = Cast::Part(t.cast().Enemy(ENEMY_TYPE::KAMIKAZE), "Wick");
  const Vector3 tip = wick ? wick->position() : Vector3{feet.x, feet.y + 1.3f, 0};
  Tap(t, {tip.x, tip.y + 0.2f}, 0.3f, FROM_RIGHT);
  BlastAmong(t, 1, ENEMY_TYPE::INFANTRY, ENEMY_TYPE::HEAVY_INFANTRY);
}

// 6, the sturdy bird: shots glance off it, but tapped while it hovers it falls on a walker.
void Nosedive(Tableau& t) {
  t.Backdrop(2);
  t.Shelf({2.6f, 0.9f}, 2, 2);
  const Vector2 plant{0.6f, 1.4f};
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, plant, "at");
  const Vector2 bird{2.0f, 3.5f};
  t.Draw(t.cast().Enemy(ENEMY_TYPE::STURDY_FELLOW), {.at = bird, .clip = "spc_loop", .time = 0.2f});
  const Vector2 hit = bird + Vector2{-0.25f, 0.1f};
  const std::vector<Vector2> line = Line(Tableau::Mouth(PLANT_TYPE::SUNFLOWER_AG, plant), hit);
  t.Dots(line);
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.55f), 55);
  // The seeds bounce off its hide: shooting it is not the way.
  t.Blast(hit, 0.15f, BOOM::GREEN);
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, hit + Vector2{-0.45f, 0.25f}, 160);
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, hit + Vector2{-0.5f, -0.15f}, 200);
  Bad(t, hit + Vector2{-0.85f, -0.45f}, 0.55f);
  Tap(t, bird + Vector2{0.1f, 0.3f}, 0.5f, FROM_RIGHT);
  t.Arrow({{2.8f, 3.2f}, {3.3f, 2.9f}, {3.5f, 2.45f}}, GO);
  // It lands on the walker's head: the dust rises behind the walker, which stays in sight.
  t.Blast({3.9f, 1.9f}, 0.4f, BOOM::DUST);
  t.Knocked(ENEMY_TYPE::INFANTRY, {4.0f, 0.9f}, -20);
  t.Draw(t.cast().Enemy(ENEMY_TYPE::STURDY_FELLOW), {.at = {3.45f, 2.05f}, .angle = 40, .clip = "at_loop"});
}

// 7, the frog: it fights on the player's side, before the beds and beside the plants; tap it and
// it eats the walker its tongue reaches, which brings coins.
void Frog(Tableau& t) {
  t.Backdrop(1);
  t.Shelf({1.0f, 1.2f}, 4, 1);
  t.Bed({0.8f, 0.95f});
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, {0.6f, 3.3f});
  const Vector2 frog{1.8f, 1.2f};
  const Vector2 meal{4.0f, 1.75f};
  t.Frog(frog, meal);
  t.Enemy(ENEMY_TYPE::INFANTRY, {4.1f, 1.2f}, "death_start", 0.1f, -10);
  Good(t, {1.2f, 2.45f}, 0.55f);
  Tap(t, frog + Vector2{0.1f, 0.35f}, 0.45f);
  t.Arrow({{1.9f, 2.1f}, {2.1f, 3.0f}, {2.4f, 3.6f}}, GO);
  Coins(t, {2.8f, 3.9f});
}

// 8, the pyrotechnist: while the wick of its rocket burns, the rocket is about to fly at the beds;
// tap the wick and the rocket goes off on its back among its friends.
void Pyrotechnist(Tableau& t) {
  t.Backdrop(2);
  t.Shelf({0.3f, 1.2f}, 2, 2);
  const Vector2 feet{1.2f, 1.2f};
  t.Enemy(ENEMY_TYPE::PYROTECHNIST, feet);
  const engine::Transform* wick = Cast::Part(t.cast().Enemy(ENEMY_TYPE::PYROTECHNIST), "Wick");
  const Vector3 tip = wick ? wick->position() : Vector3{feet.x + 0.3f, feet.y + 1.3f, 0};
  t.Picture(EnemyPropArt::Flame(), {tip.x, tip.y + 0.2f}, Vector2{0.4f, 0.6f} * Tableau::LIT_WICK,
            {0, 0, 1, 1}, Color::white(), engine::BLEND_MODE::ADDITIVE);
  // Left alone, the rocket rises and comes down on a bed; the tap rings its flame alone, not its
  // carrier.
  const Vector2 bed{0.8f, 3.25f};
  t.Bed(bed);
  t.Arrow({{tip.x + 0.05f, tip.y + 0.5f},
           {tip.x + 0.05f, tip.y + 1.3f},
           {tip.x - 0.3f, tip.y + 1.95f},
           {bed.x + 0.15f, tip.y + 2.0f},
           {bed.x + 0.1f, bed.y + 0.45f}},
          DANGER);
  Tap(t, {tip.x, tip.y + 0.25f}, 0.2f, FROM_RIGHT);
  BlastAmong(t, 2, ENEMY_TYPE::PYROTECHNIST, ENEMY_TYPE::GRAVEDIGGER);
}

// 9, the power-ups: press a button and its power-up helps at once, the airstrike's bombs here.
void Powerups(Tableau& t) {
  t.Backdrop(1);
  t.Shelf({1.4f, 0.9f}, 3, 1);
  const auto powerups = ShopArt::Powerups();
  for (std::size_t i = 0; i < powerups.size(); ++i)
    Button(t, {0.9f + 0.95f * static_cast<float>(i), 4.0f}, MenuArt::TINT::WOOD, powerups[i]);
  Tap(t, {0.9f, 4.0f}, 0.4f);
  for (int i = 0; i < 4; ++i) {
    const float x = 1.8f + 0.85f * static_cast<float>(i);
    t.Draw(t.cast().AllyBomb(), {.at = {x, 3.2f - 0.3f * static_cast<float>(i)}, .angle = 90});
  }
  t.Knocked(ENEMY_TYPE::INFANTRY, {2.2f, 1.0f}, 20);
  t.Knocked(ENEMY_TYPE::INFANTRY, {3.8f, 1.0f}, -20);
  t.Blast({2.3f, 1.5f}, 0.5f, BOOM::FIRE);
  t.Blast({3.7f, 1.5f}, 0.5f, BOOM::FIRE);
}

// 10, the earthquake: take its bonus, then press the button (or shake the device) and rocks
// rain on the board.
void Earthquake(Tableau& t) {
  t.Backdrop(2);
  t.Shelf({0.2f, 2.6f}, 2, 2);
  t.Shelf({2.5f, 0.8f}, 2, 2);
  const Vector2 bonus{0.9f, 2.9f};
  Pickup(t, BONUS_TYPE::EARTHQUAKE, bonus);
  Tap(t, bonus, 0.38f, FROM_RIGHT);
  t.Arrow({{1.2f, 3.6f}, {1.8f, 3.9f}}, GO);
  const Vector2 button{2.5f, 3.9f};
  Button(t, button, MenuArt::TINT::GOLD, HudArt::Icon(HudArt::ICON::ROCKS));
  Tap(t, button, 0.45f);
  for (const Vector2 rock : {Vector2{3.1f, 2.9f}, Vector2{4.0f, 3.4f}, Vector2{4.5f, 2.5f}})
    t.Draw(t.cast().Rock(), {.at = rock, .size = 0.9f, .tilt = ROCK_FACING});
  t.Knocked(ENEMY_TYPE::INFANTRY, {3.0f, 0.9f}, 20);
  t.Knocked(ENEMY_TYPE::HEAVY_INFANTRY, {4.1f, 0.9f}, -18);
  t.Blast({3.1f, 1.5f}, 0.45f, BOOM::DUST);
  t.Blast({4.1f, 1.6f}, 0.45f, BOOM::DUST);
}

// 11, the pumpkin: press on a shelf cell, and the pumpkin jumps there and bursts when walkers
// come near.
void Pumpkin(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({1.9f, 1.3f}, 3, 0);
  const Vector2 plant{0.6f, 2.4f};
  t.Plant(PLANT_TYPE::PUMPKIN, plant);
  const Vector2 cell{2.5f, 1.3f};
  t.Picture(PlantArt::CellMarker(), cell + Vector2{0, 0.45f}, {0.9f, 0.9f});
  const std::vector<Vector2> arc =
      Arc(Tableau::Mouth(PLANT_TYPE::PUMPKIN, plant), cell + Vector2{0, 0.4f}, 1.2f);
  t.Dots(arc);
  t.Plant(PLANT_TYPE::PUMPKIN, Along(arc, 0.45f) + Vector2{0, -0.3f});
  t.Finger(cell + Vector2{0.25f, 0.85f}, FINGER::LIFT, FROM_ABOVE);
  t.Arrow({{2.95f, 1.8f}, {3.45f, 1.8f}}, GO);
  t.Blast({4.05f, 1.9f}, 0.7f, BOOM::FIRE);
  t.Knocked(ENEMY_TYPE::INFANTRY, {3.75f, 1.4f}, 20);
  t.Knocked(ENEMY_TYPE::INFANTRY, {4.35f, 1.4f}, -20);
}

// 12, the carrots: they are friends; let them walk home, past the beds, and do not shoot them.
void Carrot(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({0.9f, 1.3f}, 4, 0);
  const Vector2 plant{0.6f, 3.6f};
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, plant);
  const Vector2 carrot{2.8f, 1.3f};
  t.Enemy(ENEMY_TYPE::CARROT, carrot);
  t.Arrow({{2.2f, 1.7f}, {1.0f, 1.7f}, {0.3f, 1.6f}}, GO);
  t.Sprite(HudArt::Icon(HudArt::ICON::CARROT), {0.6f, 2.4f}, {0.6f, 0.6f});
  const std::vector<Vector2> line =
      Line(Tableau::Mouth(PLANT_TYPE::SUNFLOWER_AG, plant), carrot + Vector2{0, 0.6f});
  t.Dots(line);
  Bad(t, Along(line, 0.6f));
  t.Enemy(ENEMY_TYPE::INFANTRY, {4.5f, 1.3f});
}

// 13, the first rescue: shoot the cage until it breaks, and the plant in it joins the player.
void Rescue(Tableau& t) {
  t.Backdrop(0);
  t.Shelf({3.0f, 1.2f}, 2, 0);
  const Vector2 plant{0.6f, 2.2f};
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, plant, "at");
  const Vector2 cage{3.9f, 1.2f};
  t.Plant(PLANT_TYPE::TOMATO, cage + Vector2{0, 0.55f});
  t.Draw(t.cast().Cage(), {.at = cage}, [](GameObject& boss) {
    for (auto* renderer : boss.GetComponentsInChildren<engine::MeshRenderer>(true))
      if (renderer->sharedMaterial && renderer->sharedMaterial->mainTextureScale.x < 1)
        renderer->material()->mainTextureOffset = {0.5f, 0.5f};  // the first crack
  });
  const Vector2 hit = cage + Vector2{-0.4f, 0.8f};
  const std::vector<Vector2> line = Line(Tableau::Mouth(PLANT_TYPE::SUNFLOWER_AG, plant), hit);
  t.Dots(line);
  Shot(t, PLANT_TYPE::SUNFLOWER_AG, Along(line, 0.5f));
  t.Blast(hit, 0.3f, BOOM::GREEN);
  t.Finger(Along(line, 0.75f), FINGER::LIFT);
  t.Arrow({{3.5f, 3.1f}, {2.8f, 3.8f}, {2.0f, 4.0f}}, GO);
  t.Plant(PLANT_TYPE::TOMATO, {1.3f, 3.9f}, "victory", 0.3f);
  Good(t, {2.0f, 4.6f}, 0.55f);
}

// 15, the introductory level's reload: a plant that has no shots left reloads; take another.
void Reload(Tableau& t) {
  t.Backdrop(INTRO);
  t.Shelf({2.8f, 1.0f}, 2, INTRO);
  const Vector2 sunflower{0.6f, 4.0f};
  t.Plant(PLANT_TYPE::SUNFLOWER_AG, sunflower, "rel_loop", 0.2f, Tableau::GROWTH::TOP);
  const Vector2 tried{2.3f, 4.1f};
  t.Picture(PlantArt::NoCursor(), tried, {0.75f, 0.75f});
  t.Finger(tried, FINGER::GHOST);
  t.Arrow({{1.1f, 3.4f}, {1.25f, 2.95f}, {1.1f, 2.5f}}, GO);
  const Vector2 tomato{0.95f, 1.9f};  // its tap's rings clear of the edge
  t.Plant(PLANT_TYPE::TOMATO, tomato, "at", 0, Tableau::GROWTH::TOP);
  Tap(t, tomato + Vector2{0, 0.1f}, 0.45f);
  const Vector2 aim{3.6f, 1.6f};
  const std::vector<Vector2> arc = Arc(Tableau::Mouth(PLANT_TYPE::TOMATO, tomato), aim, 0.9f);
  t.Dots(arc);
  Shot(t, PLANT_TYPE::TOMATO, Along(arc, 0.6f));
  t.Knocked(ENEMY_TYPE::INFANTRY, {3.7f, 1.0f}, -15);
  t.Blast(aim, 0.35f, BOOM::SPLAT);
}

constexpr Tableau::Composition Framed(void (*compose)(Tableau&)) {
  return {.width = PICTURE, .height = PICTURE, .cellPixels = CELL_PIXELS, .compose = compose};
}

// By hint number.
constexpr std::array<Tableau::Composition, HINT_COUNT> PICTURES{
    Framed(DefendTheBeds), Framed(Tomato),   Framed(AllyBombing), Framed(Skarvold),
    Framed(AirDrops),      Framed(Kamikaze), Framed(Nosedive),    Framed(Frog),
    Framed(Pyrotechnist),  Framed(Powerups), Framed(Earthquake),  Framed(Pumpkin),
    Framed(Carrot),        Framed(Rescue),   Framed(AimAndFire),  Framed(Reload),
};

std::vector<std::shared_ptr<engine::ui::Sprite>> PaintSheet() {
  constexpr int SIDE = PICTURE * COLUMNS;
  auto sheet = Painter::ClearTexture(std::string(HintMenu::ATLAS), SIDE, SIDE);
  std::vector<std::shared_ptr<engine::ui::Sprite>> sprites;
  Cast cast;
  for (int hint = 0; hint < HINT_COUNT; ++hint) {
    const Painter::Region cell =
        Tableau::PaintFramed(*sheet, (hint % COLUMNS) * PICTURE, (hint / COLUMNS) * PICTURE, cast,
                             PICTURES[static_cast<std::size_t>(hint)]);
    const std::string_view name = HintMenu::SpriteName(static_cast<HINT>(hint));
    std::shared_ptr<engine::ui::Sprite> sprite =
        name.empty() ? TutorialArt::UnnamedPicture() : std::make_shared<engine::ui::Sprite>();
    Tableau::CutOut(*sprite, name.empty() ? "hint_powerups" : std::string(name), sheet, cell);
    // The power-ups' picture stays out of the sheet's list, so that the box keeps it.
    if (!name.empty()) sprites.push_back(std::move(sprite));
  }
  return sprites;
}

}  // namespace

void TutorialArt::Register() {
  engine::ui::Sprite::RegisterSheetPainter(std::string(HintMenu::ATLAS), PaintSheet);
}

std::span<const Tableau::Composition> TutorialArt::Pictures() {
  return PICTURES;
}

std::shared_ptr<engine::ui::Sprite> TutorialArt::UnnamedPicture() {
  // Asset data like the sheet it is cut from, kept for the whole program.
  static const auto picture = std::make_shared<engine::ui::Sprite>();
  return picture;
}

}  // namespace rootmire
