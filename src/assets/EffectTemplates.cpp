#include "assets/EffectTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/BattleScene.h"
#include "assets/ComicsArt.h"
#include "assets/Painter.h"
#include "battle/BubleText.h"
#include "battle/ComicsText.h"
#include "battle/FogAnim.h"
#include "battle/PointText.h"
#include "battle/Slow.h"
#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Text.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/uikit/SpriteRenderer.h"
#include "plants/BasePlant.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::Vector3;

// The word's body unit is one em of its picture, about half a cell on screen. The word is squeezed
// to half its width by its placement; its body undoes that.
constexpr Vector3 WORD_STRETCH{2, 1, 1};

// Bubbles and score texts are sized in units of 1 / 0.0075 world unit (times the character
// size), so these read as pixels of the 720-pixel screen.
//
// A bubble's box, and where the point it is attached to (its object's origin) sits against it.
// Each points at its point with a tail from the box's near side: the point is at the speaker's
// head, and the box stands beside the head, clear of it on every screen from 4:3 to twice as wide
// as high (the speaker grows with the screen's cells, the point's place over it does not). A plant's call
// stands to the right of its head, low enough to keep the top slot's call under the display; a
// boss's thoughts, the boss standing at the board's right edge, to the left of its head, far
// enough out to stay clear of the cannon boss's arm when it points.
enum LOOK { THOUGHT = 0, CALL = 1, LOOK_COUNT = 2 };
struct BubbleLook {
  const char* name;
  engine::Vector2 box;     // width and height
  engine::Vector2 corner;  // the box's lower-left corner, from the point
  float textSize;
};
// clang-format off
constexpr std::array<BubbleLook, LOOK_COUNT> LOOKS{{
    {.name = "bubble",      .box = {170, 90}, .corner = {-265, -35}, .textSize = 34},  // THOUGHT
    {.name = "bubble_call", .box = {140, 70}, .corner = {22, -35},   .textSize = 30},  // CALL
}};
// clang-format on
// The tail leaves the box's near side between these heights over the point and narrows to the
// point; it reaches into the box past the rim, so that the box's outline opens where it joins.
constexpr float TAIL_LOW = -13;
constexpr float TAIL_HIGH = 7;
constexpr float TAIL_PAD = 3;          // room around the tip for its smooth edge
constexpr float BUBBLE_CORNER = 0.9f;  // the corners' radius, a share of half the height
constexpr float BUBBLE_RIM = 5;        // the outline's width
constexpr Color BUBBLE_FILL = Color::Hex(0xFFFDF2);
constexpr Color BUBBLE_EDGE = Color::Hex(0x2B2B2B);
constexpr Color BUBBLE_INK = Color::Hex(0x1E1E1E);
constexpr float POINT_TEXT_SIZE = 48;
constexpr Color POINT_COLOR = Color::Hex(0xFFF07A);
constexpr float FRONT = -1;          // a text in front of its bubble
constexpr float TAIL_FRONT = -0.5f;  // the tail over the box's rim, under the text
// Over the walkers and projectiles, under explosions and pop-ups.
constexpr float FOG_DEPTH = -7.9f;
constexpr int FOG_PIXELS = 128;
constexpr Color FOG_COLOR = Color::Hex(0xC9D3D6);
constexpr float FOG_ALPHA = 0.8f;
constexpr float FOG_EDGE = 0.3f;  // the share of the layer's width over which its left edge fades in
// The slowdown look: three light orbs circling on a flat ring, a cell wide.
constexpr int SLOW_PIXELS = 128;  // the whole sheet of four frames
constexpr int SLOW_ORBS = 3;
constexpr float SLOW_RING_U = 0.4f, SLOW_RING_V = 0.18f;  // the ring's radii, shares of a frame
constexpr float SLOW_RING_WIDTH = 1.5f;                   // pixels
constexpr float SLOW_ORB_RADIUS = 0.09f;
constexpr float SLOW_RIM_SHADE = 0.6f;
constexpr Color SLOW_RING = Color::Hex(0x4FC3F7, 0.55f);
constexpr Color SLOW_ORB = Color::Hex(0xB3E5FC);

engine::TextMesh* WordText(const char* name, engine::Transform* parent, Vector3 position, Color color,
                           float size) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  auto* text = object->AddComponent<engine::TextMesh>();
  text->characterSize = size;
  text->anchor = engine::TEXT_ANCHOR::MIDDLE_CENTER;
  text->alignment = engine::TEXT_ALIGNMENT::CENTER;
  text->color = color;
  return text;
}

// Pops in past full size, settles, rises a little and shrinks away at the end. Every channel
// is keyed to the end, since the word adds its placement on top of this pose each frame.
std::shared_ptr<engine::AnimationClip> PopClip() {
  auto clip = std::make_shared<engine::AnimationClip>("comics", EffectTemplates::POP_LENGTH,
                                                      engine::WrapMode::CLAMP_FOREVER);
  clip->AddCurve("", engine::CurveProperty::LOCAL_SCALE)
      .Key(0, Vector3{0.2f, 0.2f, 1})
      .Key(0.12f, Vector3{1.25f, 1.25f, 1})
      .Key(0.2f, Vector3{1, 1, 1})
      .Key(0.85f, Vector3{1, 1, 1})
      .Key(EffectTemplates::POP_LENGTH, Vector3{0, 0, 1});
  clip->AddCurve("", engine::CurveProperty::LOCAL_POSITION)
      .Key(0, Vector3{0, 0, 0})
      .Key(EffectTemplates::POP_LENGTH, Vector3{0, 0.3f, 0});
  clip->AddCurve("", engine::CurveProperty::LOCAL_EULER_ANGLES)
      .Key(0, Vector3{0, 0, -6})
      .Key(0.2f, Vector3{0, 0, 0})
      .Key(EffectTemplates::POP_LENGTH, Vector3{0, 0, 0});
  return clip;
}

// The screen pixels of a word's em at full size in battle.
float WordPixels() {
  return WORD_STRETCH.y * ComicsText::_ls.y * CONST::CHARACTER_SIZE_MULTIPLIER *
         static_cast<float>(engine::Screen::height) / BattleScene::VIEW_HEIGHT;
}

ComicsText* ComicsPrototype(engine::Transform* holder) {
  engine::GameObject* object = engine::GameObject::Create("ComicsText", holder);
  object->SetActive(false);
  auto* animation = object->AddComponent<engine::Animation>();
  animation->AddClip(PopClip());
  animation->clip = "comics";
  engine::GameObject* body = engine::GameObject::Create("Word", object->transform());
  body->transform()->SetLocalScale(WORD_STRETCH);
  auto* word = object->AddComponent<ComicsText>();
  word->spriteRenderer = body->AddComponent<engine::ui::SpriteRenderer>();
  word->sprites = ComicsArt::Words(WordPixels());
  return word;
}

// The pixels of the screen that a bubble's unit covers in battle.
float BubblePixelsPerUnit() {
  return BubleText::BASE_SCALE * CONST::CHARACTER_SIZE_MULTIPLIER *
         static_cast<float>(engine::Screen::height) / BattleScene::VIEW_HEIGHT;
}

// A bubble's part: a white shape with a dark rim, painted at the size it is shown on this screen
// (once per run and size), so that its outline is as smooth as the figures' under it. shape gives
// the signed distance in units of the part, from its lower-left corner.
std::shared_ptr<engine::Texture> BubblePart(std::shared_ptr<engine::Texture>& kept, const std::string& name,
                                            engine::Vector2 size, const Painter::Shapes::Shape& shape) {
  const float scale = BubblePixelsPerUnit();
  const int width = std::max(1, static_cast<int>(std::lround(size.x * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(size.y * scale)));
  if (kept && kept->width() == width && kept->height() == height) return kept;
  kept = Painter::ClearTexture(name, width, height);
  const Painter::Region region{0, 0, width, height};
  const float rim = BUBBLE_RIM * scale;
  Painter::Paint(*kept, region, [&](float u, float v, int, int) {
    const float d = shape(Painter::Shapes::PixelOf(u, v, region) / scale) * scale;
    return Painter::WithAlpha(Color::Lerp(BUBBLE_EDGE, BUBBLE_FILL, Painter::Cover(d + rim)),
                              Painter::Cover(d));
  });
  engine::Texture::Register(kept);
  return kept;
}

std::shared_ptr<engine::Texture> BoxTexture(LOOK look) {
  static std::array<std::shared_ptr<engine::Texture>, LOOK_COUNT> kept;
  const BubbleLook& shown = LOOKS[look];
  const engine::Vector2 half = shown.box / 2;
  const float inset = 1 / BubblePixelsPerUnit();  // a pixel's margin for the smooth edge
  return BubblePart(
      kept[look], shown.name, shown.box,
      Painter::Shapes::RoundBox(half, half - engine::Vector2{inset, inset}, BUBBLE_CORNER * half.y));
}

// Whether the box stands to the right of its point, and how far its near side is from it.
bool StandsRight(const BubbleLook& look) {
  return look.corner.x > 0;
}
float Gap(const BubbleLook& look) {
  return StandsRight(look) ? look.corner.x : -(look.corner.x + look.box.x);
}

// The tail's part: from TAIL_PAD beyond the tip to past the box's rim, and as high as the tail's
// sides run there.
engine::Vector2 TailSize(const BubbleLook& look) {
  return {Gap(look) + BUBBLE_RIM + 1 + TAIL_PAD, 2 * (TAIL_HIGH - TAIL_LOW)};
}
engine::Vector2 TailCorner(const BubbleLook& look) {
  return {StandsRight(look) ? -TAIL_PAD : TAIL_PAD - TailSize(look).x, 2 * TAIL_LOW};
}

std::shared_ptr<engine::Texture> TailTexture(LOOK shown) {
  static std::array<std::shared_ptr<engine::Texture>, LOOK_COUNT> kept;
  const BubbleLook& look = LOOKS[shown];
  const engine::Vector2 tip = -TailCorner(look);
  const float toward = StandsRight(look) ? Gap(look) : -Gap(look);
  // Its sides run on past the part's far edge, which cuts it: no rim along the cut.
  const auto side = [&](float height) { return tip + engine::Vector2{toward, height} * 2; };
  return BubblePart(kept[shown], std::string(look.name) + "_tail", TailSize(look),
                    Painter::Shapes::Polygon({tip, side(TAIL_LOW), side(TAIL_HIGH)}));
}

// A quad of the size whose lower-left corner is at corner of its object.
std::shared_ptr<engine::Mesh> Quad(const std::string& name, engine::Vector2 size, engine::Vector2 corner) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = name;
  const float x0 = corner.x, x1 = corner.x + size.x, y0 = corner.y, y1 = corner.y + size.y;
  mesh->vertices = {{x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
  mesh->uv = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

std::shared_ptr<engine::Mesh> Quad(const std::string& name, float width, float height) {
  return Quad(name, {width, height}, {-width / 2, -height / 2});
}

engine::MeshRenderer* BubblePicture(const char* part, engine::Transform* bubble, const std::string& mesh,
                                    engine::Vector2 size, engine::Vector2 corner,
                                    std::shared_ptr<engine::Texture> texture) {
  auto* renderer = engine::GameObject::Create(part, bubble)->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = Quad(mesh, size, corner);
  renderer->sharedMaterial = std::make_shared<engine::Material>();
  renderer->sharedMaterial->mainTexture = std::move(texture);
  return renderer;
}

BubleText* BubblePrototype(const std::string& line, LOOK shown, engine::Transform* holder) {
  engine::GameObject* object = engine::GameObject::Create("BubleText", holder);
  object->SetActive(false);
  engine::Transform* bubble = object->transform();
  const BubbleLook& look = LOOKS[shown];
  BubblePicture("Back", bubble, look.name, look.box, look.corner, BoxTexture(shown));
  BubblePicture("Tail", bubble, std::string(look.name) + "_tail", TailSize(look), TailCorner(look),
                TailTexture(shown))
      ->transform()
      ->SetLocalPosition({0, 0, TAIL_FRONT});
  const engine::Vector2 middle = look.corner + look.box / 2;
  WordText("Line", bubble, {middle.x, middle.y, FRONT}, BUBBLE_INK, look.textSize)->text = line;
  return object->AddComponent<BubleText>();
}

PointText* PointPrototype(engine::Transform* holder) {
  engine::GameObject* object = engine::GameObject::Create("PointText", holder);
  object->SetActive(false);
  auto* point = object->AddComponent<PointText>();
  point->text = WordText("Points", object->transform(), {0, 0, 0}, POINT_COLOR, POINT_TEXT_SIZE);
  return point;
}

// Thick toward the right, fading in from a soft, wavy left edge.
std::shared_ptr<engine::Texture> FogTexture() {
  static const std::shared_ptr<engine::Texture> texture = [] {
    auto painted = Painter::ClearTexture("fog", FOG_PIXELS, FOG_PIXELS);
    Painter::Paint(*painted, {0, 0, FOG_PIXELS, FOG_PIXELS}, [](float u, float v, int, int) {
      constexpr float WAVES = 9;
      const float edge = FOG_EDGE * (0.7f + 0.3f * std::sin(v * WAVES));
      const float fade = std::clamp(u / edge, 0.0f, 1.0f);
      return Painter::WithAlpha(FOG_COLOR, FOG_ALPHA * fade * fade);
    });
    engine::Texture::Register(painted);
    return painted;
  }();
  return texture;
}

// The slowdown sheet: the orbs move on by a quarter of their spacing from one frame to the next,
// so that the four frames turn smoothly round and round.
std::shared_ptr<engine::Texture> SlowSheet() {
  static const std::shared_ptr<engine::Texture> texture = [] {
    auto painted = Painter::ClearTexture("slow_sheet", SLOW_PIXELS, SLOW_PIXELS);
    const auto frameSize = static_cast<int>(SLOW_PIXELS * Slow::FRAME_SCALE.x);
    for (int frame = 0; frame < Slow::FRAME_COUNT; ++frame) {
      const engine::Vector2 offset = Slow::FrameOffset(frame);
      // Texture rows run downward, v upward.
      const Painter::Region region{static_cast<int>(offset.x * SLOW_PIXELS),
                                   static_cast<int>((1 - offset.y - Slow::FRAME_SCALE.y) * SLOW_PIXELS),
                                   frameSize, frameSize};
      const float turn = 2 * engine::Mathf::PI / SLOW_ORBS * static_cast<float>(frame) / Slow::FRAME_COUNT;
      Painter::Paint(*painted, region, [&](float u, float v, int, int) {
        const float ring =
            std::fabs(Painter::EllipseDistance(u, v, 0.5f, 0.5f, SLOW_RING_U, SLOW_RING_V, region)) -
            SLOW_RING_WIDTH;
        Color color = Painter::WithAlpha(SLOW_RING, SLOW_RING.a * Painter::Cover(ring));
        for (int orb = 0; orb < SLOW_ORBS; ++orb) {
          const float angle = turn + 2 * engine::Mathf::PI * static_cast<float>(orb) / SLOW_ORBS;
          const float d = Painter::EllipseDistance(u, v, 0.5f + SLOW_RING_U * std::cos(angle),
                                                   0.5f + SLOW_RING_V * std::sin(angle), SLOW_ORB_RADIUS,
                                                   SLOW_ORB_RADIUS, region);
          color = Painter::Over(color, Painter::Filled(SLOW_ORB, d, SLOW_RIM_SHADE));
        }
        return color;
      });
    }
    engine::Texture::Register(painted);
    return painted;
  }();
  return texture;
}

Slow* SlowPrototype(engine::Transform* holder) {
  engine::GameObject* object = engine::GameObject::Create("Slow", holder);
  object->SetActive(false);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = Quad("slow", CONST::CELL_RADIUS, CONST::CELL_RADIUS);
  renderer->sharedMaterial = std::make_shared<engine::Material>();
  renderer->sharedMaterial->mainTexture = SlowSheet();
  return object->AddComponent<Slow>();
}

}  // namespace

FogAnim* EffectTemplates::MakeFog(float viewWidth, float viewHeight) {
  engine::GameObject* object = engine::GameObject::Create("Fog");
  object->transform()->SetPosition({0, 0, FOG_DEPTH});
  object->transform()->SetLocalScale({viewWidth, viewHeight, 1});
  engine::GameObject* layer = engine::GameObject::Create("Layer", object->transform());
  auto* renderer = layer->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = Quad("fog", 1, 1);
  renderer->sharedMaterial = std::make_shared<engine::Material>();
  renderer->sharedMaterial->mainTexture = FogTexture();
  auto* fog = object->AddComponent<FogAnim>();
  fog->child = layer->transform();
  object->SetActive(false);
  return fog;
}

void EffectTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  templates.comicsTextTemplate = ComicsPrototype(holder);
  templates.bubleTexts.clear();
  // In the edition's language, by bubble index.
  std::vector<std::string> lines = engine::text::Split(LocalizedTexts::GetValue(TEXT_ID::BUBBLES), '\n');
  lines.resize(BUBBLE_COUNT);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool call = i == static_cast<std::size_t>(BasePlant::RELOAD_BUBBLE);
    templates.bubleTexts.emplace_back(BubblePrototype(lines[i], call ? CALL : THOUGHT, holder));
  }
  templates.pointText = PointPrototype(holder);
  templates.slow = SlowPrototype(holder)->gameObject();
}

}  // namespace rootmire
