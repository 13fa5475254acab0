/*
 * Paints still pictures of the battle from the game's own templates, placed in board cells counted
 * from the picture's lower-left corner. A Cast builds each figure on first request, keeps it with
 * its resting pose, and holds the board metrics at the reference screen while it lives. A Tableau
 * borrows that Cast and turns drawing calls into a render list, while hands, rings and arrows are
 * queued as pixel overlays. Paint renders the list first and runs the overlays afterwards, so
 * these lie on top whatever the order of calls. The Cast must outlive the Tableaus that draw from
 * it.
 */
#include "assets/Tableau.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "assets/AllyTemplates.h"
#include "assets/AmmoTemplates.h"
#include "assets/ArtCache.h"
#include "assets/BattleBackgrounds.h"
#include "assets/BoardArt.h"
#include "assets/BoardTemplates.h"
#include "assets/BonusTemplates.h"
#include "assets/BoomTemplates.h"
#include "assets/BossTemplates.h"
#include "assets/FlierTemplates.h"
#include "assets/MenuArt.h"
#include "assets/Painter.h"
#include "assets/PlantArt.h"
#include "assets/PlantTemplates.h"
#include "assets/WalkerTemplates.h"
#include "battle/Bonus.h"
#include "battle/Boom.h"
#include "battle/Fertilizer.h"
#include "battle/Parachute.h"
#include "data/CONST.h"
#include "enemies/BaseEnemy.h"
#include "enemies/bosses/DefaultBoss.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "engine/backend/SoftwareCanvas.h"
#include "engine/uikit/Sprite.h"
#include "plants/AimLine.h"
#include "plants/BasePlant.h"
#include "plants/Frog.h"
#include "plants/GoodPilotBase.h"
#include "plants/ammo/BaseAmmo.h"
#include "plants/ammo/PilotAmmoBase.h"
#include "plants/ammo/RockAmmo.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace Painter::Shapes;

// The screen the pictures are made for.
constexpr std::pair<int, int> REFERENCE_SCREEN{1024, 768};
// The battle sizes its figures by the cell radius over 0.8 (the character size); in cells of a
// square board that is 1.25.
constexpr float CHARACTER = 1 / 0.8f;
// The aim's dots, at the 1024 x 768 screen the pictures are made for (a cell two thirds of a
// world unit): 0.45 units apart, 0.08 of the character size to each side.
constexpr float CELLS_PER_UNIT = 1.5f;
constexpr float DOT_SPACING = AimLine::DOT_SPACING * CELLS_PER_UNIT;
// 0.08 × 1.25 is 0.1 of a cell, so a dot is 0.2 of a cell wide.
constexpr float DOT_HALF = 0.08f * CHARACTER;

// The shelf atlas's tiles as BoardArt lays them out: two rows, u right and v up; the walking
// surface lies at 0.769 of a tile. The battle's shelves are 0.8 of a cell high, two tiles to a
// cell, their end caps sticking out a tenth of a cell.
constexpr engine::Rect LEFT_CAP{0, 0.5f, 0.375f, 0.5f};
constexpr engine::Rect RIGHT_CAP{0.625f, 0, 0.375f, 0.5f};
// Shelf picks from these by quad number modulo four, so neighbouring middle quads differ.
constexpr std::array<engine::Rect, 4> MIDDLE_PIECES{{
    {0.375f, 0.5f, 0.3125f, 0.5f},
    {0.6875f, 0.5f, 0.3125f, 0.5f},
    {0, 0, 0.3125f, 0.5f},
    {0.3125f, 0, 0.3125f, 0.5f},
}};
// The kamikaze's stride while its wick burns.
constexpr float LIT_STRIDE = 0.2f;
// The frog's tongue: its width, its length per cell of reach (15 at a quarter of its loop), its
// turn out of the board's plane, and the time into the catch's loop at which it reaches out.
constexpr float TONGUE_WIDTH = 0.54f;
// 15 × 0.25 gives 3.75 of length scale for each cell between mouth and meal.
constexpr float TONGUE_REACH = 15 * 0.25f;
constexpr Vector3 TONGUE_TURN{0, 270, 90};
constexpr float TONGUE_HALFWAY = 0.25f;
constexpr float SHELF_HEIGHT = 0.8f;
constexpr float SHELF_SURFACE = 0.769f;
// With the overhang a cap is 0.6 of a cell wide for 0.375 of the atlas, a middle piece 0.5 for
// 0.3125. Both come to 1.6 cells per atlas width, so caps and middles show the texture at the same
// stretch; changing one of these numbers means changing the others.
constexpr float CAP_OVERHANG = 0.1f;

// A bed is narrowed to 0.625 of its template; its strip (BoardArt) shows 1, 2 and 3 points side
// by side in its upper half.
constexpr float BED_WIDTH = 0.625f;
constexpr Vector2 BED_FRAME{0.3125f, 0.5f};
constexpr float BED_FRAMES = 3;
// Seconds into a walker's fall: thrown back.
constexpr float KNOCKED = 0.25f;

// The blast's sheet (BoomTemplates): four by four frames, the largest still bright one here.
constexpr int BLAST_SIDE = 4;
constexpr int BLAST_FRAME = 10;

// What is painted over the picture, in the menus' look: white with an ink outline. The finger is
// drawn in widths of its index finger (about a fifth of a cell).
constexpr float FINGER_WIDTH = 0.22f;
constexpr float OUTLINE = 3;  // pixels
constexpr float GHOST_ALPHA = 0.45f;
constexpr Vector2 SHADOW_OFFSET{-0.05f, 0.07f};  // cells: the light comes from the upper left
constexpr float RING_STEP = 1.65f;               // the outer ring against the inner
constexpr float RING_ALPHA = 0.9f;
constexpr float ARROW_WIDTH = 0.14f;  // cells
constexpr float ARROW_HEAD = 0.3f;
constexpr Color INK = MenuArt::INK;
constexpr Color SHADOW = Color::Hex(0x1B140C, 0.3f);
constexpr Color LIGHT = Tableau::GO;  // rings and the lifting arrow
constexpr Color GLOVE = Color::Hex(0xFFFFFF);
constexpr Color CUFF = Color::Hex(0x3F86B8);
// A framed picture's rounded corners and ink border, in pixels.
constexpr float FRAME_CORNER = 40;
constexpr float FRAME_BORDER = 7;

// A framed picture's edge, in pixels from its lower-left corner; the point of pixel x, y (from
// the top-left) in it; and how much of the border covers a pixel at distance d from the edge.
Shape Frame(int width, int height) {
  // One pixel is taken off each side so that the softened edge still falls inside the picture.
  const Vector2 half{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
  return RoundBox(half, half - Vector2{1, 1}, FRAME_CORNER);
}
// Takes the pixel's centre and turns y upwards: in a picture 300 high, row 0 lies at 299.5 and row
// 299 at 0.5.
Vector2 FramePoint(int height, int x, int y) {
  return {static_cast<float>(x) + 0.5f, static_cast<float>(height - y) - 0.5f};
}
// Distances are negative inside the shape. With a border of 7, a pixel 3 inside the edge gives 3 -
// 7 = -4 and is covered, one 20 inside gives 13 and is not. Points outside the edge count as
// covered too; the caller's own alpha has to cut them away.
float BorderCover(float d) {
  return Painter::Cover(-d - FRAME_BORDER);
}

// Counter-clockwise with y up: (0, 1) turned by 90 degrees becomes (-1, 0).
Vector2 Rotated(Vector2 v, float degrees) {
  const float a = degrees * engine::Mathf::Deg2Rad;
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// The hand in its own frame, in index-finger widths: tip at the origin, pointing up.
Shape Hand() {
  // The index finger is one width thick, so its round end, centred at y -0.5, just reaches the
  // origin. The other parts overlap it and each other, and the union makes one outline of them.
  return Union({Segment({0, -0.5f}, {0, -2.5f}, 1), RoundBox({0.6f, -3.4f}, {1.1f, 1.0f}, 0.55f),
                Circle({0.45f, -2.45f}, 0.42f), Circle({1.05f, -2.55f}, 0.42f), Circle({1.55f, -2.8f}, 0.4f),
                Segment({-0.45f, -3.1f}, {-0.95f, -2.3f}, 0.75f)});
}

Shape Cuff() {
  return RoundBox({0.6f, -4.75f}, {1.15f, 0.4f}, 0.2f);
}

// A figure's renderers that show: those switched on, on objects switched on below its root (whose
// own inactive flag keeps the template asleep).
void ShownRenderers(const engine::Transform& at, bool root, std::vector<engine::Renderer*>& out) {
  // Walks the tree parent first. A switched-off object below the root drops its whole subtree,
  // whatever its children's own flags say. The order of the result matters: Draw's stable sort
  // falls back on it for equal depths.
  const GameObject* object = at.gameObject();
  if (!root && !object->activeSelf()) return;
  for (engine::Renderer* renderer : object->GetComponents<engine::Renderer>())
    if (renderer->enabled) out.push_back(renderer);
  for (const engine::Transform* child : at.children()) ShownRenderers(*child, false, out);
}

// Passes a failed build on as null, which Figure then replaces.
GameObject* ObjectOf(engine::Component* component) {
  return component ? component->gameObject() : nullptr;
}

// The template in a slot of a registry table; null outside it.
template <class T, class SLOT>
T* At(const std::vector<engine::Ref<T>>& table, SLOT slot) {
  // A negative slot turns into a huge unsigned index and so fails the same bounds check as one
  // past the end.
  const auto index = static_cast<std::size_t>(TemplateRegistry::Slot(slot));
  return index < table.size() ? table[index].get() : nullptr;
}

}  // namespace

// ---- the cast ----

Cast::Cast() {
  // The metrics are global, so the current ones are put aside before the reference screen's
  // replace them, and this happens before any template is built. Casts that overlap in time must
  // be nested, the later one destroyed first, or the wrong metrics are put back. If the reference
  // cannot be computed, the current metrics stay in force.
  _screen.cellSize = CONST::CELL_SIZE;
  _screen.cellRadius = CONST::CELL_RADIUS;
  _screen.characterSizeMultiplier = CONST::CHARACTER_SIZE_MULTIPLIER;
  _screen.maxAngle = CONST::MAX_ANGLE;
  if (const auto reference = ScreenMetrics::Compute(REFERENCE_SCREEN.first, REFERENCE_SCREEN.second))
    CONST::SetBoardMetrics(*reference);
  // Figures are built below this switched-off holder, and the destructor removes them by
  // destroying it. ShownRenderers starts at the figure's root and ignores that root's own flag, so
  // the figures can still be drawn.
  _holder = GameObject::Create("PictureCast");
  _holder->SetActive(false);
}

// References handed out by Figure and the pose lists end here, as the figures go with the holder.
Cast::~Cast() {
  engine::Destroy(_holder);
  CONST::SetBoardMetrics(_screen);
}

// Runs each fill function once per cast and remembers it by its address. The fills share one set
// of templates, so a later fill adds to what earlier ones left there.
TemplateRegistry::Templates& Cast::Registry(Fill fill) {
  if (std::find(_filled.begin(), _filled.end(), fill) == _filled.end()) {
    _filled.push_back(fill);
    fill(_templates, _holder->transform());
  }
  return _templates;
}

// Builds on the first request for a key and returns the same object afterwards, so a key must name
// everything that makes the figure differ. The resting pose is recorded straight after the build:
// changes made inside the build function belong to it, while later poses and adjustments are
// undone by Rest. A failed build leaves an empty object under the key, so callers get a valid
// reference and the build is not tried again.
GameObject& Cast::Figure(const std::string& key, const std::function<engine::Component*()>& build) {
  if (const auto found = _figures.find(key); found != _figures.end()) return *found->second;
  GameObject* figure = ObjectOf(build());
  if (!figure) figure = GameObject::Create(key, _holder->transform());  // logged by its builder
  _figures[key] = figure;
  std::vector<Pose>& rest = _rests[figure];
  const std::function<void(engine::Transform*)> keep = [&](engine::Transform* t) {
    rest.push_back({t, t->localPosition(), t->localEulerAngles(), t->localScale()});
    for (engine::Transform* child : t->children()) keep(child);
  };
  keep(figure->transform());
  return *figure;
}

// Searches depth first and returns the first match: a child, then everything below it, then the
// next child. The figure's own name is not tested, and with equal names the earlier branch wins.
engine::Transform* Cast::Part(const GameObject& figure, std::string_view name) {
  for (engine::Transform* child : figure.transform()->children()) {
    if (child->gameObject()->name == name) return child;
    if (engine::Transform* found = Part(*child->gameObject(), name)) return found;
  }
  return nullptr;
}

// Puts back position, angles and scale of each transform recorded at build time. Renderer
// switches, materials and active flags are not recorded, so a change to those stays with the
// shared figure after the drawing that made it.
void Cast::Rest(GameObject& figure) const {
  const auto found = _rests.find(&figure);
  if (found == _rests.end()) return;
  for (const Pose& pose : found->second) {
    pose.transform->SetLocalPosition(pose.position);
    pose.transform->SetLocalEulerAngles(pose.euler);
    pose.transform->SetLocalScale(pose.scale);
  }
}

GameObject& Cast::Plant(PLANT_TYPE type) {
  return Figure("plant" + std::to_string(static_cast<int>(type)), [&]() -> engine::Component* {
    BasePlant* plant = PlantTemplates::Build(type, _holder->transform());
    // The shots left are the battle's to count: a picture shows the plant alone in its pot.
    if (engine::Transform* shots = plant ? Part(*plant->gameObject(), PlantTemplates::AMMO_INFO) : nullptr)
      shots->gameObject()->SetActive(false);
    return plant;
  });
}

// Types listed among the walker slots come from the walker templates; any other type goes to the
// flier templates.
GameObject& Cast::Enemy(ENEMY_TYPE type) {
  return Figure("enemy" + std::to_string(static_cast<int>(type)), [&]() -> engine::Component* {
    const auto slots = WalkerTemplates::Slots();
    if (std::find(slots.begin(), slots.end(), static_cast<int>(type)) != slots.end())
      return WalkerTemplates::Build(static_cast<int>(type), _holder->transform());
    BaseEnemy* flier = FlierTemplates::Build(type, _holder->transform());
    // A bird is made at the character size; the cast's figures rest at size 1.
    if (engine::Transform* root = flier ? flier->transform() : nullptr;
        root && root->localScale().x > 0 && CONST::CHARACTER_SIZE_MULTIPLIER > 0)
      root->SetLocalScale(root->localScale() / CONST::CHARACTER_SIZE_MULTIPLIER);
    return flier;
  });
}

GameObject& Cast::AllyPlane(TemplateRegistry::ALLY_SLOT kind) {
  return Figure("ally" + std::to_string(TemplateRegistry::Slot(kind)), [&]() -> engine::Component* {
    return AllyTemplates::BuildPlane(kind, _holder->transform());
  });
}

GameObject& Cast::AllyBomb() {
  return Figure("allyBomb", [&]() -> engine::Component* {
    return AllyTemplates::BuildBomb(false, _holder->transform());
  });
}

GameObject& Cast::Frog() {
  return Figure("frog",
                [&]() -> engine::Component* { return AllyTemplates::BuildFrog(_holder->transform()); });
}

GameObject& Cast::Bed() {
  return Figure("bed", [&]() -> engine::Component* {
    // The bed is the registry's own template rather than a separate build, so later changes to it
    // are seen by whatever else reads this cast's registry.
    return Registry(BoardTemplates::FillRegistry).fertilizerTemplate.get();
  });
}

GameObject& Cast::Boss(BOSS_TYPE type) {
  // Slurvane walks at the head of his troops: a walker's template.
  if (type == BOSS_TYPE::SLURVANE) {
    return Figure("slurvane", [&]() -> engine::Component* {
      return WalkerTemplates::Build(TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::SLURVANE),
                                    _holder->transform());
    });
  }
  using SLOT = TemplateRegistry::BOSS_SLOT;
  // Any type not named here falls through to the plant boss, so a new boss type needs its own
  // branch.
  const SLOT slot = type == BOSS_TYPE::DEFAULT     ? SLOT::CAPTAIN
                    : type == BOSS_TYPE::GRENADORN ? SLOT::GRENADORN
                    : type == BOSS_TYPE::KING      ? SLOT::KING
                    : type == BOSS_TYPE::DRACULA   ? SLOT::DRACULA
                                                   : SLOT::PLANT_BOSS;
  return Figure("boss" + std::to_string(TemplateRegistry::Slot(slot)),
                [&]() -> engine::Component* { return BossTemplates::Build(slot, _holder->transform()); });
}

// Both drops sit in one table, and the shared fill function means asking for the second does not
// fill it again.
GameObject& Cast::AirDrop(bool bomb) {
  return Figure(bomb ? "airBomb" : "airBox", [&]() -> engine::Component* {
    return At(Registry(BonusTemplates::FillRegistry).aeroTemplates,
              bomb ? TemplateRegistry::AERO_SLOT::BOMB : TemplateRegistry::AERO_SLOT::BOX);
  });
}

// The pickups are built alike and differ in the texture offset, which is why each type is kept as
// a figure of its own. A type beyond the offset table keeps the offset the template came with.
GameObject& Cast::Pickup(BONUS_TYPE type) {
  return Figure("pickup" + std::to_string(static_cast<int>(type)), [&]() -> engine::Component* {
    Bonus* pickup = BonusTemplates::BuildPickup(_holder->transform());
    const auto index = static_cast<std::size_t>(type);
    if (auto* renderer = pickup ? pickup->GetComponent<engine::MeshRenderer>() : nullptr;
        renderer && index < Bonus::_offset.size())
      renderer->material()->mainTextureOffset = Bonus::_offset[index];
    return pickup;
  });
}

GameObject& Cast::Rock() {
  return Figure("rock",
                [&]() -> engine::Component* { return AmmoTemplates::BuildRock(_holder->transform()); });
}

GameObject& Cast::Shot(PLANT_TYPE type) {
  return Figure("shot" + std::to_string(static_cast<int>(type)),
                [&]() -> engine::Component* { return AmmoTemplates::Build(type, _holder->transform()); });
}

// The explosion's object is not drawn; its template serves as the source of the texture. Null
// comes back when the slot, the renderer or its material is missing.
std::shared_ptr<engine::Texture> Cast::BlastSheet(TemplateRegistry::BOOM_SLOT kind) {
  const GameObject* boom = ObjectOf(At(Registry(BoomTemplates::FillRegistry).boom, kind));
  const auto* renderer = boom ? boom->GetComponent<engine::MeshRenderer>() : nullptr;
  return renderer && renderer->sharedMaterial ? renderer->sharedMaterial->mainTexture : nullptr;
}

// ---- the picture ----

Tableau::Tableau(Cast& cast, int width, int height, float cellPixels, SCENERY scenery)
    : _cast(cast), _width(width), _height(height), _cellPixels(cellPixels), _scenery(scenery) {
  // One world unit is made one cell and the origin is put on the picture's bottom edge, which has
  // to agree with Pixel: figures go through this view, overlays through Pixel, and the two must
  // meet at the same spot.
  _view.pixelsPerUnit = cellPixels;
  _view.centerY = static_cast<float>(height);
  _list.Reset();
  // The list opens by clearing to transparent, so whatever no drawing covers stays see-through.
  _list.Clear(Color::clear());
}

// At 100 pixels a cell in a picture 400 high, cell point (1, 1) becomes pixel (100, 300).
Vector2 Tableau::Pixel(Vector2 cells) const {
  return {cells.x * _cellPixels, static_cast<float>(_height) - cells.y * _cellPixels};
}

// The corners must come as lower-left, upper-left, upper-right, lower-right, because the texture
// coordinates are paired with them by position. The two triangles share the diagonal from the
// first corner to the third.
void Tableau::Quad(const std::shared_ptr<engine::Texture>& texture, const std::array<Vector2, 4>& corners,
                   engine::Rect uv, Color tint, engine::BLEND_MODE blend) {
  engine::Material material;
  material.mainTexture = texture;
  material.blend = blend;
  engine::RenderContext context(_list, _view);
  context.Begin(&material);
  // Corners from the lower-left, around.
  const std::array<Vector2, 4> uvs{
      Vector2{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
  std::array<int, 4> index{};
  for (std::size_t i = 0; i < corners.size(); ++i)
    index[i] = context.AddVertex({corners[i].x, corners[i].y, 0}, uvs[i], tint);
  context.AddTriangle(index[0], index[1], index[2]);
  context.AddTriangle(index[2], index[3], index[0]);
}

void Tableau::Picture(const std::shared_ptr<engine::Texture>& texture, Vector2 centre, Vector2 size,
                      engine::Rect uv, Color tint, engine::BLEND_MODE blend) {
  const Vector2 h = size / 2;
  Quad(texture,
       {Vector2{centre.x - h.x, centre.y - h.y},
        {centre.x - h.x, centre.y + h.y},
        {centre.x + h.x, centre.y + h.y},
        {centre.x + h.x, centre.y - h.y}},
       uv, tint, blend);
}

void Tableau::Sprite(const std::shared_ptr<engine::ui::Sprite>& sprite, Vector2 centre, Vector2 size,
                     Color tint) {
  if (sprite && sprite->texture) Picture(sprite->texture, centre, size, sprite->uvRect(), tint);
}

void Tableau::Backdrop(int location) {
  Backdrop(location, {0, 0, width(), height()});
}

void Tableau::Backdrop(int location, engine::Rect area) {
  const auto texture = BattleBackgrounds::Backdrop(location);
  if (_scenery == SCENERY::LEFT_OUT || !texture || area.height <= 0) return;
  // As much of the sky as keeps its shape, from the hills up.
  const float areaRatio = area.width / area.height;
  const float textureRatio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
  engine::Rect uv{0, 0, 1, 1};
  // An area narrower than the texture takes a centred strip: a 1:1 area on a 2:1 texture shows
  // half the width, from 0.25 to 0.75.
  if (areaRatio < textureRatio) {
    uv.width = areaRatio / textureRatio;
    uv.x = (1 - uv.width) / 2;
  } else {
    // A wider area keeps the full width and cuts from the top, since y stays 0: a 4:1 area on a
    // 2:1 texture shows the lower half.
    uv.height = textureRatio / areaRatio;
  }
  Picture(texture, area.center(), {area.width, area.height}, uv);
}

// The given point is the left end of the walking surface, not of the picture. The board behind it
// reaches 0.769 × 0.8, about 0.615 of a cell, below that point, and the caps stick out past both
// ends.
void Tableau::Shelf(Vector2 left, int cells, int location) {
  const auto atlases = BoardArt::ShelfAtlases();
  if (_scenery == SCENERY::LEFT_OUT || location < 0 || static_cast<std::size_t>(location) >= atlases.size() ||
      cells <= 0)
    return;
  const float bottom = left.y - SHELF_SURFACE * SHELF_HEIGHT;
  // One cell already makes two quads, so the first and the last are always different and both caps
  // appear. Three cells give left cap, pieces 1, 2, 3 and 0, then right cap.
  const int quads = 2 * cells;
  for (int i = 0; i < quads; ++i) {
    float x0 = left.x + 0.5f * static_cast<float>(i);
    float x1 = x0 + 0.5f;
    engine::Rect tile = MIDDLE_PIECES[static_cast<std::size_t>(i) % MIDDLE_PIECES.size()];
    if (i == 0) {
      x0 -= CAP_OVERHANG;
      tile = LEFT_CAP;
    } else if (i == quads - 1) {
      x1 += CAP_OVERHANG;
      tile = RIGHT_CAP;
    }
    Picture(atlases[static_cast<std::size_t>(location)], {(x0 + x1) / 2, bottom + SHELF_HEIGHT / 2},
            {x1 - x0, SHELF_HEIGHT}, tile);
  }
}

// Figures are shared, so the order here matters: rest, clip, placement, adjustment, then
// rendering. The placement comes after the clip and takes in the root's animated turn and scale
// but replaces its position, so a clip cannot carry the figure away from where it was put.
// Successive calls append to the list, so a figure drawn later covers an earlier one.
void Tableau::Draw(GameObject& figure, const Placement& placement, const Adjust& adjust) {
  _cast.Rest(figure);
  // Without an animation or a clip of that name the figure is drawn in its resting pose.
  if (placement.clip) {
    if (auto* animation = figure.GetComponent<engine::Animation>()) {
      if (const engine::AnimationClip* clip = animation->GetClip(placement.clip)) {
        engine::AnimationPose pose;
        pose.Begin();
        pose.Add(*figure.transform(), *clip,
                 clip->SampleTime(placement.time, (*animation)[placement.clip].wrapMode), 1);
        pose.Apply();
      }
    }
  }
  engine::Transform* root = figure.transform();
  // A template that grows in as it appears rests at no size at all.
  Vector3 scale = root->localScale();
  if (scale.x == 0 && scale.y == 0) scale = Vector3::one();
  // A figure of rest scale 1 placed at size 1 ends up at 1.25, the character size in cells.
  scale = scale * (placement.size * CHARACTER);
  if (placement.mirrored) scale.x = -scale.x;
  root->SetLocalPosition({placement.at.x, placement.at.y, 0});
  // The rightmost turn acts first: the template's own, then the tilt, then the angle. That way the
  // angle always turns the finished figure in the plane of the picture.
  root->SetLocalRotation(engine::Quaternion::Euler({0, 0, placement.angle}) *
                         engine::Quaternion::Euler(placement.tilt) * root->localRotation());
  root->SetLocalScale(scale);
  // The adjustment runs once the root is placed, so it can read final positions, and before the
  // renderers are gathered, so parts it switches on or off are respected.
  if (adjust) adjust(figure);
  std::vector<engine::Renderer*> renderers;
  ShownRenderers(*root, true, renderers);
  // Larger z is farther away and is painted first. The sort must be stable, or parts at equal
  // depth would lose their tree order. Depth is compared within this one figure, not against
  // others.
  std::stable_sort(renderers.begin(), renderers.end(), [](engine::Renderer* a, engine::Renderer* b) {
    return a->transform()->position().z > b->transform()->position().z;
  });
  engine::RenderContext context(_list, _view);
  for (engine::Renderer* renderer : renderers) renderer->Render(context);
}

void Tableau::Plant(PLANT_TYPE type, Vector2 at, const char* clip, float time, GROWTH growth) {
  Plant(type, {.at = at, .clip = clip, .time = time}, growth);
}

void Tableau::Plant(PLANT_TYPE type, const Placement& placement, GROWTH growth, const Adjust& adjust) {
  Placement plant = placement;
  plant.size *= BasePlant::SIZE;
  // The leaves and crown are shrunk after the clip has been applied, because a clip may set their
  // scale itself. The caller's adjustment comes last and can still overrule this.
  Draw(_cast.Plant(type), plant, [growth, &adjust](GameObject& figure) {
    if (growth == GROWTH::NEW) {
      for (const PLANT_BONE bone : {PLANT_BONE::DECO_LEAVES, PLANT_BONE::DECO_CROWN}) {
        if (engine::Transform* deco =
                figure.transform()->Find(PlantArt::BONE_PATHS[static_cast<std::size_t>(bone)]))
          deco->SetLocalScale(Vector3::zero());
      }
    }
    if (adjust) adjust(figure);
  });
}

// Uses the scale Plant applies to a placement of size 1 without angle or mirroring; for other
// placements the result does not follow the plant.
Vector2 Tableau::Mouth(PLANT_TYPE type, Vector2 at) {
  const Vector3 mouth = PlantArt::MouthAt(type) * (BasePlant::SIZE * CHARACTER);
  return at + Vector2{mouth.x, mouth.y};
}

// Draws the pot from the plant's atlas without building the plant. The scale is the same as in
// Plant, so the pot takes the same place and size as under a whole plant at this point.
void Tableau::Pot(PLANT_TYPE type, Vector2 at) {
  const engine::Rect box = PlantArt::PotBox();
  const float scale = BasePlant::SIZE * CHARACTER;
  Picture(PlantArt::Atlas(type), at + box.center() * scale, Vector2{box.width, box.height} * scale,
          PlantArt::PotRect());
}

void Tableau::Enemy(ENEMY_TYPE type, Vector2 feet, const char* clip, float time, float angle) {
  Draw(_cast.Enemy(type), {.at = feet, .angle = angle, .clip = clip, .time = time});
}

void Tableau::Knocked(ENEMY_TYPE type, Vector2 feet, float angle) {
  Enemy(type, feet, "death_start", KNOCKED, angle);
}

void Tableau::Bed(Vector2 at) {
  Draw(_cast.Bed(), {.at = at}, [](GameObject& bed) {
    // Narrowed as every bed is, its strip's last frame, the restore indicator away.
    const Vector3 scale = bed.transform()->localScale();
    bed.transform()->SetLocalScale({scale.x * BED_WIDTH, scale.y, scale.z});
    if (auto* renderer = bed.GetComponent<engine::MeshRenderer>()) {
      // The third frame starts at 2 × 0.3125 = 0.625 across and 0.5 up, the right-hand one of the
      // strip's upper half.
      renderer->material()->mainTextureScale = BED_FRAME;
      renderer->material()->mainTextureOffset = {(BED_FRAMES - 1) * BED_FRAME.x, BED_FRAME.y};
    }
    // Scaling the direct children to zero is enough, as whatever hangs below them shrinks too.
    for (engine::Transform* part : bed.transform()->children()) part->SetLocalScale(Vector3::zero());
  });
}

// Spaces the dots along the whole path rather than leg by leg. At a spacing of 0.675 and two legs
// of length 1, the first leg gets a dot at 0.675, the next would be due at 1.35, so 0.35 is
// carried and becomes the second leg's first dot. A path of fewer than two points gives none.
void Tableau::Dots(const std::vector<Vector2>& path) {
  if (_scenery == SCENERY::LEFT_OUT) return;
  const auto dot = PlantArt::AimDot();
  float carried = DOT_SPACING;  // the first dot a spacing from the mouth
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vector2 from = path[i - 1];
    const Vector2 step = path[i] - from;
    const float length = std::hypot(step.x, step.y);
    float at = carried;
    // The loop ends with the position past the leg's end, so what is carried is above zero. A leg
    // of length zero is therefore skipped without dividing by its length.
    for (; at <= length; at += DOT_SPACING)
      Picture(dot, from + step * (at / length), {2 * DOT_HALF, 2 * DOT_HALF});
    carried = at - length;
  }
}

void Tableau::LitKamikaze(Vector2 feet) {
  // The wick is sized and the flame switched on in the adjustment, after the clip has posed the
  // figure and before Draw looks for enabled renderers.
  Draw(_cast.Enemy(ENEMY_TYPE::KAMIKAZE), {.at = feet, .clip = "mov", .time = LIT_STRIDE}, [](GameObject& k) {
    if (engine::Transform* wick = Cast::Part(k, "Wick")) wick->SetLocalScale(Vector3::one() * LIT_WICK);
    if (engine::Transform* flame = Cast::Part(k, "Flame")) {
      if (auto* renderer = flame->gameObject()->GetComponent<engine::MeshRenderer>()) {
        renderer->enabled = true;
        renderer->material()->color = Color::white();
      }
    }
  });
}

// Both points are in cells, which are also the figure's world units. The mouth is read after the
// clip and the placement, so the tongue starts where the posed frog holds it. If either part is
// missing, the frog is drawn without stretching the tongue.
void Tableau::Frog(Vector2 at, Vector2 meal) {
  Draw(_cast.Frog(), {.at = at, .clip = "spc_loop", .time = TONGUE_HALFWAY}, [&](GameObject& f) {
    const engine::Transform* mouth = Cast::Part(f, "Mouth");
    engine::Transform* tongue = Cast::Part(f, "Tongue");
    if (!mouth || !tongue) return;
    const Vector3 from = mouth->position();
    const Vector2 d = meal - Vector2{from.x, from.y};
    // Dividing by the frog's scale keeps width and reach in cells, as the root's scale multiplies
    // them again. A meal two cells away asks for a length of 2 × 3.75 = 7.5 before that division.
    const float scale = f.transform()->localScale().y;
    tongue->SetPosition(from);
    tongue->SetEulerAngles({std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg, TONGUE_TURN.y, TONGUE_TURN.z});
    tongue->SetLocalScale(Vector3{TONGUE_WIDTH, 1, std::hypot(d.x, d.y) * TONGUE_REACH} / scale);
  });
}

void Tableau::Blast(Vector2 centre, float radius, TemplateRegistry::BOOM_SLOT kind) {
  // Frame f: column f mod 4 counted from the right, row f div 4 from the bottom.
  constexpr float CELL = 1.0f / BLAST_SIDE;
  // For frame 10, 10 mod 4 is 2, so the column from the left is 3 - 2 = 1 and x is 0.25; 10 div 4
  // is 2, so y is 0.5.
  const engine::Rect frame{CELL * static_cast<float>(BLAST_SIDE - 1 - BLAST_FRAME % BLAST_SIDE),
                           CELL * static_cast<float>(BLAST_FRAME / BLAST_SIDE), CELL, CELL};
  // The explosion's quad is its splash radius times the scale wide, in any unit.
  const float side = radius * Boom::SCALE_PER_RADIUS;
  Picture(_cast.BlastSheet(kind), centre, {side, side}, frame);
}

// ---- what is painted over it ----

void Tableau::Overlay(Vector2 centre, Vector2 half, std::function<Color(Vector2, Color)> paint) {
  _overlays.push_back([this, centre, half, paint = std::move(paint)](engine::Texture& picture) {
    const Vector2 c = Pixel(centre);
    const Vector2 h = half * _cellPixels;
    const int x0 = std::max(0, static_cast<int>(c.x - h.x));
    const int y0 = std::max(0, static_cast<int>(c.y - h.y));
    const int x1 = std::min(_width, static_cast<int>(c.x + h.x) + 1);
    const int y1 = std::min(_height, static_cast<int>(c.y + h.y) + 1);
    // A box wholly off the picture leaves nothing after clamping.
    if (x1 <= x0 || y1 <= y0) return;
    Painter::Paint(picture, {x0, y0, x1 - x0, y1 - y0}, [&](float, float, int px, int py) {
      // Shapes are in cells, y up.
      const Vector2 p{(static_cast<float>(px) + 0.5f) / _cellPixels,
                      (static_cast<float>(_height - py) - 0.5f) / _cellPixels};
      return paint(p, engine::Texture::UnpackColor(picture.GetPixel(px, py)));
    });
  });
}

// The rings are queued before the hand, so the fingertip covers them, and the lifting arrow after
// it. The hand's shapes are measured in finger widths; their distances are multiplied back into
// cells, then divided into pixels for the soft edge.
void Tableau::Finger(Vector2 tip, FINGER gesture, float tilt) {
  const float outline = OUTLINE / _cellPixels;
  const float pixel = 1 / _cellPixels;
  const Shape hand = Hand(), cuff = Cuff();
  const float alpha = gesture == FINGER::GHOST ? GHOST_ALPHA : 1;
  // Signed distances in cells of the hand and its cuff at p.
  const auto local = [tip, tilt](Vector2 p) { return Rotated(p - tip, -tilt) / FINGER_WIDTH; };
  const auto cover = [pixel](float d) { return Painter::Cover(d / pixel); };
  if (gesture == FINGER::PRESS) Rings(tip);
  // The cuff ends 5.15 widths, about 1.13 cells, below the tip. The box reaches 1.75 cells down
  // when upright, and the spare room lets the tilted hand and its shadow fit.
  Overlay(tip + Rotated({0.15f, -0.75f}, tilt), {1.0f, 1.0f}, [=](Vector2 p, Color under) {
    const Vector2 q = local(p);
    const float dHand = hand(q) * FINGER_WIDTH, dCuff = cuff(q) * FINGER_WIDTH;
    // Sampling up and to the left of the pixel makes the shadow fall down and to the right of the
    // hand.
    const float shadow = hand(local(p + SHADOW_OFFSET)) * FINGER_WIDTH;
    Color c = Painter::Over(under, Painter::WithAlpha(SHADOW, SHADOW.a * alpha * cover(shadow)));
    const float body = std::min(dHand, dCuff);
    // Ink goes down first on the joined shape grown by the outline; glove and cuff then cover its
    // inside and leave the rim.
    c = Painter::Over(c, Painter::WithAlpha(INK, alpha * cover(body - outline)));
    c = Painter::Over(c, Painter::WithAlpha(GLOVE, alpha * cover(dHand)));
    // The larger of the two distances takes the hand out of the cuff, so the cuff does not paint
    // over the glove where they overlap.
    return Painter::Over(c, Painter::WithAlpha(CUFF, alpha * cover(std::max(dCuff, -dHand))));
  });
  if (gesture == FINGER::LIFT) {
    // The start turns with the hand, but the arrow itself always points straight up.
    const Vector2 side = tip + Rotated({0.55f, -0.35f}, tilt);
    Arrow({side, side + Vector2{0, 0.55f}}, LIGHT);
  }
}

// The outline lies outside the shape, as ink grown by that many pixels shows round the fill. The
// half size therefore has to leave room for it.
void Tableau::Outlined(Shape shape, Vector2 centre, Vector2 half, Color fill, float alpha) {
  const float pixel = 1 / _cellPixels;
  const float outline = OUTLINE * pixel;
  Overlay(centre, half, [=, shape = std::move(shape)](Vector2 p, Color under) {
    const float d = shape(p);
    const Color c =
        Painter::Over(under, Painter::WithAlpha(INK, alpha * Painter::Cover((d - outline) / pixel)));
    return Painter::Over(c, Painter::WithAlpha(fill, alpha * Painter::Cover(d / pixel)));
  });
}

void Tableau::Rings(Vector2 centre, float radius) {
  const float width = OUTLINE / _cellPixels;
  // A radius of 0.2 gives rings at 0.2 and 0.33. The stroke and outline are sized in pixels but
  // the margin in cells: at 100 pixels a cell it allows 10 pixels.
  for (const float r : {radius, radius * RING_STEP})
    Outlined(Ring(centre, r, width), centre, {r + 0.1f, r + 0.1f}, LIGHT, RING_ALPHA);
}

// Joins the legs and the head into one shape, so a single outline runs round the whole arrow with
// no seams at the corners. At least two points are needed.
void Tableau::Arrow(const std::vector<Vector2>& path, Color color) {
  if (path.size() < 2) return;
  Vector2 low = path[0], high = path[0];
  for (const Vector2 point : path) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const Vector2 tip = path.back();
  // Despite its name this points forward, along the last leg towards the tip. The floor on the
  // length avoids dividing by zero when the last two points coincide; the direction is then zero
  // and the head shrinks to a point.
  Vector2 back = tip - path[path.size() - 2];
  back = back / std::max(Length(back), 1e-4f);
  const Vector2 across{-back.y, back.x};
  // The shaft stops where the head begins.
  const Vector2 base = tip - back * ARROW_HEAD;
  std::vector<Shape> parts;
  for (std::size_t i = 1; i < path.size(); ++i)
    parts.push_back(Segment(path[i - 1], i + 1 == path.size() ? base : path[i], ARROW_WIDTH));
  parts.push_back(Polygon({tip, base + across * (ARROW_HEAD * 0.8f), base - across * (ARROW_HEAD * 0.8f)}));
  // The head spreads 0.24 of a cell to each side, so 0.4 around the points holds it and leaves
  // room for the outline.
  const Vector2 margin{ARROW_HEAD + 0.1f, ARROW_HEAD + 0.1f};
  Outlined(Union(std::move(parts)), (low + high) / 2, (high - low) / 2 + margin, color);
}

std::shared_ptr<engine::Texture> Tableau::Paint() {
  engine::SoftwareCanvas canvas(_width, _height);
  return Paint(canvas);
}

// Lets several pictures share one canvas, resized when the dimensions differ. The list and the
// overlays are left as they were, so more can be drawn and painted afterwards.
std::shared_ptr<engine::Texture> Tableau::Paint(engine::SoftwareCanvas& canvas) {
  if (canvas.picture().width() != _width || canvas.picture().height() != _height)
    canvas.Resize(_width, _height);
  canvas.Draw(_list);
  std::shared_ptr<engine::Texture> picture = canvas.CopyPicture();
  for (const auto& overlay : _overlays) overlay(*picture);
  return picture;
}

// Returns the region even when the sheet is already painted, so callers can cut sprites from it
// either way; the composition is not run in that case.
Painter::Region Tableau::PaintFramed(engine::Texture& sheet, int x0, int y0, Cast& cast,
                                     const Composition& picture) {
  const Painter::Region cell{x0, y0, picture.width, picture.height};
  if (ArtCache::AlreadyPainted(sheet)) return cell;
  Tableau tableau(cast, cell.width, cell.height, picture.cellPixels);
  picture.compose(tableau);
  const std::shared_ptr<engine::Texture> painted = tableau.Paint();
  const Shape frame = Frame(cell.width, cell.height);
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      const float d = frame(FramePoint(cell.height, x, y));
      const Color shown = Painter::Over(engine::Texture::UnpackColor(painted->GetPixel(x, y)),
                                        Painter::WithAlpha(INK, BorderCover(d)));
      // The frame alone sets the final alpha, which rounds the corners. Whatever the composition
      // leaves transparent inside comes out opaque, so it should fill its whole area.
      sheet.SetPixel(cell.x0 + x, cell.y0 + y,
                     engine::Texture::PackColor(Painter::WithAlpha(shown, Painter::Cover(d))));
    }
  }
  return cell;
}

// True past the border and its soft inner edge. Pixels on the border or outside the rounded
// corners give false. Coordinates count from the picture's top-left.
bool Tableau::InsideFrame(int width, int height, int x, int y) {
  return BorderCover(Frame(width, height)(FramePoint(height, x, y))) == 0;
}

void Tableau::CutOut(engine::ui::Sprite& sprite, std::string name, std::shared_ptr<engine::Texture> sheet,
                     const Painter::Region& cell) {
  // Sprite rectangles count rows from the texture's bottom, regions from its top.
  const int bottom = sheet->height() - cell.y0 - cell.height;
  // The sheet's height was read above because this move empties the pointer. For a sheet 1024
  // high, a region at row 100 with height 300 starts 624 from the bottom.
  sprite.name = std::move(name);
  sprite.texture = std::move(sheet);
  sprite.rect = {static_cast<float>(cell.x0), static_cast<float>(bottom), static_cast<float>(cell.width),
                 static_cast<float>(cell.height)};
}

}  // namespace rootmire
