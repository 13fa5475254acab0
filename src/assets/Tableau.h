#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Painter.h"
#include "battle/TemplateRegistry.h"
#include "data/BONUS_TYPE.h"
#include "data/BOSS_TYPE.h"
#include "data/ENEMY_TYPE.h"
#include "data/PLANT_TYPE.h"
#include "data/ScreenMetrics.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/RenderContext.h"

namespace engine {
class Component;
class GameObject;
class SoftwareCanvas;
class Texture;
class Transform;
}  // namespace engine
namespace engine::ui {
struct Sprite;
}

namespace rootmire {

// The battle's own templates, for pictures that show the battle: built on first use under a
// holder of their own, inactive like every template (nothing of them wakes or joins a registry),
// and ended with the cast. Each figure keeps its rest pose, so that a picture can pose it anew.
// While a cast lives the board's metrics are those of the 1024 x 768 screen the pictures are
// made for, so that they never depend on the screen they are first painted on.
class Cast {
 public:
  Cast();
  ~Cast();
  Cast(const Cast&) = delete;
  Cast& operator=(const Cast&) = delete;

  // A player's plant, without the count of its shots that the battle shows under its pot.
  engine::GameObject& Plant(PLANT_TYPE type);
  // A walker or a flier of the enemy timeline.
  engine::GameObject& Enemy(ENEMY_TYPE type);
  engine::GameObject& AllyPlane(TemplateRegistry::ALLY_SLOT kind);
  engine::GameObject& AllyBomb();
  engine::GameObject& Frog();
  engine::GameObject& Bed();
  // A level's boss: the cage of a rescue level for a plant boss, the King for the last battle's.
  engine::GameObject& Boss(BOSS_TYPE type);
  engine::GameObject& Cage() { return Boss(BOSS_TYPE::TOMATO); }
  engine::GameObject& King() { return Boss(BOSS_TYPE::KING); }
  // A parachute with its bomb, or with its bonus box.
  engine::GameObject& AirDrop(bool bomb);
  // A bonus pickup showing type.
  engine::GameObject& Pickup(BONUS_TYPE type);
  engine::GameObject& Rock();
  // The shot of a plant kind.
  engine::GameObject& Shot(PLANT_TYPE type);
  // The frame sheet of an explosion.
  std::shared_ptr<engine::Texture> BlastSheet(TemplateRegistry::BOOM_SLOT kind);

  // The first transform named name below figure, depth first; null when there is none.
  static engine::Transform* Part(const engine::GameObject& figure, std::string_view name);
  // Puts every transform of figure back where the template holds it.
  void Rest(engine::GameObject& figure) const;

 private:
  struct Pose {
    engine::Transform* transform;
    engine::Vector3 position, euler, scale;
  };

  // The figure of key, built on first use; an empty object when its builder makes none.
  engine::GameObject& Figure(const std::string& key, const std::function<engine::Component*()>& build);
  // The registry with the templates of one family, filled the first time a figure needs them:
  // a picture builds only the families it shows.
  using Fill = void (*)(TemplateRegistry::Templates&, engine::Transform*);
  TemplateRegistry::Templates& Registry(Fill fill);

  ScreenMetrics _screen;  // the board's metrics before the cast, put back after it
  engine::GameObject* _holder;
  TemplateRegistry::Templates _templates;
  std::vector<Fill> _filled;
  std::map<std::string, engine::GameObject*> _figures;
  std::map<const engine::GameObject*, std::vector<Pose>> _rests;
};

// A picture composed of the battle's own art: a location's backdrop and shelves and the cast's
// figures, drawn by their own renderers and filled by the engine's canvas, with the player's
// finger, arrows and marks painted over them. Positions are in board cells from the picture's
// lower-left corner, x right and y up; a figure of size 1 stands as large against a cell as it
// does in battle.
class Tableau {
 public:
  // How a figure stands in the picture: its feet (its origin) at `at`, its size against the
  // battle's (where kinds scale themselves further, as pickups and parachutes do, the caller
  // gives their factor), turned round, tilted by angle degrees, and posed by one of its clips.
  struct Placement {
    engine::Vector2 at{};
    float size = 1;
    bool mirrored = false;
    float angle = 0;
    engine::Vector3 tilt{};  // Euler degrees under the angle: a rock faces the camera as thrown
    const char* clip = nullptr;
    float time = 0;
  };
  // The finger's gestures: pressing (rings at the tip), touching (the tip at a target's edge, the
  // target ringed on its own), the ghost of where a drag began, and lifting (a small arrow up
  // beside it).
  enum class FINGER { PRESS = 0, TOUCH = 1, GHOST = 2, LIFT = 3 };
  // Whether the picture paints its scenery: the backdrop, the shelves and the aim's dots, which
  // run on past the frame as the board does. Left out, what remains shows what the figures and
  // the marks over them cover, and so whether the frame cuts any of them.
  enum class SCENERY { SHOWN = 0, LEFT_OUT = 1 };

  Tableau(Cast& cast, int width, int height, float cellPixels, SCENERY scenery = SCENERY::SHOWN);

  float width() const { return static_cast<float>(_width) / _cellPixels; }
  float height() const { return static_cast<float>(_height) / _cellPixels; }
  Cast& cast() { return _cast; }

  // The player's plant in its pot, its cell's centre at at: at the upgrade level of a new player
  // (no golden leaves, no crown), or at the top one (as the introductory level plays them).
  enum class GROWTH { NEW = 0, TOP = 1 };
  void Plant(PLANT_TYPE type, engine::Vector2 at, const char* clip = "idle", float time = 0,
             GROWTH growth = GROWTH::NEW);
  // The same placed as a figure (its size against the plant's in battle); adjust, when given,
  // changes its pose after its growth.
  using Adjust = std::function<void(engine::GameObject& figure)>;
  void Plant(PLANT_TYPE type, const Placement& placement, GROWTH growth, const Adjust& adjust = {});
  // Where a plant standing at at throws its shots from.
  static engine::Vector2 Mouth(PLANT_TYPE type, engine::Vector2 at);
  // The pot of a plant standing at at, as its kind's atlas paints it: for the pumpkin, which in
  // battle sits on the ground, where a picture shows it among potted plants.
  void Pot(PLANT_TYPE type, engine::Vector2 at);
  void Enemy(ENEMY_TYPE type, engine::Vector2 feet, const char* clip = "mov", float time = WALKING,
             float angle = 0);
  // A walker thrown by a blast, tilted by angle degrees.
  void Knocked(ENEMY_TYPE type, engine::Vector2 feet, float angle);
  // A bed of three points, as the battle shows it.
  void Bed(engine::Vector2 at);
  // The kamikaze walking, its wick lit: the flame at its fullest, the wick LIT_WICK times as large.
  void LitKamikaze(engine::Vector2 feet);
  static constexpr float LIT_WICK = 1.5f;
  // The frog at `at` catching: its tongue stretched from its mouth to meal, as it stretches it
  // halfway through its catch.
  void Frog(engine::Vector2 at, engine::Vector2 meal);
  static constexpr float WALKING = 0.2f;  // seconds into a walk: mid-stride

  // The sky and hills of a location's battle, filling the picture or a part of it (in cells).
  void Backdrop(int location);
  void Backdrop(int location, engine::Rect area);
  // A shelf of the location's atlas whose walking surface runs from left over cells cells at
  // height surface.
  void Shelf(engine::Vector2 left, int cells, int location);
  // Draws figure placed and posed; adjust, when given, changes the pose before it is drawn.
  void Draw(engine::GameObject& figure, const Placement& placement, const Adjust& adjust = {});
  // A texture (or the part uv of it) over the rectangle centred on centre.
  void Picture(const std::shared_ptr<engine::Texture>& texture, engine::Vector2 centre, engine::Vector2 size,
               engine::Rect uv = {0, 0, 1, 1}, engine::Color tint = engine::Color::white(),
               engine::BLEND_MODE blend = engine::BLEND_MODE::ALPHA);
  void Sprite(const std::shared_ptr<engine::ui::Sprite>& sprite, engine::Vector2 centre, engine::Vector2 size,
              engine::Color tint = engine::Color::white());
  // The aim's dots from a plant's mouth through the points of path, as the plants draw them.
  void Dots(const std::vector<engine::Vector2>& path);
  // A frame of an explosion of splash radius radius.
  void Blast(engine::Vector2 centre, float radius, TemplateRegistry::BOOM_SLOT kind);

  // Painted over everything drawn: the finger with its tip at tip, and an arrow along the points
  // of path with its head at the last.
  // The arrows' colours: what happens next, and what must not happen.
  static constexpr engine::Color GO = engine::Color::Hex(0xFFF6B0);
  static constexpr engine::Color DANGER = engine::Color::Hex(0xE2461B);
  // tilt: the degrees the finger is turned counterclockwise from pointing straight up.
  static constexpr float UP_LEFT = 25;
  void Finger(engine::Vector2 tip, FINGER gesture = FINGER::PRESS, float tilt = UP_LEFT);
  void Arrow(const std::vector<engine::Vector2>& path, engine::Color color);
  // The rings of a press around centre, the inner one radius cells wide.
  void Rings(engine::Vector2 centre, float radius = PRESS_RADIUS);
  static constexpr float PRESS_RADIUS = 0.22f;

  // Draws the picture: what was drawn, then what is painted over it.
  std::shared_ptr<engine::Texture> Paint();
  // The same drawn on canvas (made the picture's size), which a painter of many pictures keeps:
  // a large canvas costs more to make than to draw on.
  std::shared_ptr<engine::Texture> Paint(engine::SoftwareCanvas& canvas);

  // A framed picture: its size in pixels, the pixels of a cell in it, and what it shows.
  struct Composition {
    int width, height;
    float cellPixels;
    void (*compose)(Tableau&);
  };
  // One picture of a sheet begun with Painter::ClearTexture, painted with its top-left corner at
  // pixel x0, y0 in a frame of the menus' ink with rounded corners; answers the sheet's region it
  // fills. It is one step of the sheet, so that a sheet the art cache kept composes nothing.
  static Painter::Region PaintFramed(engine::Texture& sheet, int x0, int y0, Cast& cast,
                                     const Composition& picture);
  // Whether pixel x, y (from the top-left) of a framed picture of width by height shows the
  // picture clear of the frame's border and its rounded corners.
  static bool InsideFrame(int width, int height, int x, int y);
  // Makes sprite the picture of a cell of sheet.
  static void CutOut(engine::ui::Sprite& sprite, std::string name, std::shared_ptr<engine::Texture> sheet,
                     const Painter::Region& cell);

 private:
  engine::Vector2 Pixel(engine::Vector2 cells) const;
  void Quad(const std::shared_ptr<engine::Texture>& texture, const std::array<engine::Vector2, 4>& corners,
            engine::Rect uv, engine::Color tint, engine::BLEND_MODE blend);
  // Paints over the picture inside the box of cells around centre of half size half: paint answers
  // for a point (in cells) what shows over what is under it.
  void Overlay(engine::Vector2 centre, engine::Vector2 half,
               std::function<engine::Color(engine::Vector2 p, engine::Color under)> paint);
  // A shape (in cells) painted over the picture inside that box: fill with an ink outline.
  void Outlined(Painter::Shapes::Shape shape, engine::Vector2 centre, engine::Vector2 half,
                engine::Color fill, float alpha = 1);

  Cast& _cast;
  int _width, _height;
  float _cellPixels;
  SCENERY _scenery;
  engine::DrawList _list;
  engine::View _view;
  std::vector<std::function<void(engine::Texture&)>> _overlays;
};

}  // namespace rootmire
