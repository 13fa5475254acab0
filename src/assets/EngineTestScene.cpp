/*
 * Builds a scene that puts the engine's drawing paths side by side: textured and vertex-coloured
 * meshes, a mesh with two materials, a skinned and animated arm, particles, text and quads drawn
 * directly after the frame. Register hands the scene registry a name, an index and the Build
 * function; Build then creates the objects, mostly through the helpers above it. The two textures
 * are registered before anything else, because later steps fetch them by name with Texture::Find.
 * Positions, sizes and colours that come from EngineTestScene's constants are shared with whatever
 * else reads that class.
 */
#include "assets/EngineTestScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/TextMesh.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Texture;
using engine::Vector2;
using engine::Vector3;

constexpr const char* CHECKER_TEXTURE = "engine_test_checker";
constexpr const char* DISC_TEXTURE = "engine_test_disc";
constexpr int CHECKER_PIXELS = 64;
constexpr int DISC_PIXELS = 32;
constexpr int ARM_SEGMENTS = 3;
constexpr float ARM_SEGMENT_LENGTH = 1.1f;
constexpr int DOT_COUNT = 8;
constexpr float DOT_HALF_SIZE = 0.08f;
constexpr float WAVE_LENGTH = 2.0f;  // seconds of one swing of the arm

std::shared_ptr<Texture> CheckerTexture() {
  auto texture = std::make_shared<Texture>(CHECKER_TEXTURE, CHECKER_PIXELS, CHECKER_PIXELS);
  // Integer division: CHECKER_CELLS must lie between 1 and 64, or cell becomes zero and the loop
  // below divides by it. A count that does not divide 64 leaves a narrower cell at the far edges.
  const int cell = CHECKER_PIXELS / EngineTestScene::CHECKER_CELLS;
  const std::uint32_t light = Texture::PackColor(EngineTestScene::CHECKER_LIGHT);
  const std::uint32_t dark = Texture::PackColor(EngineTestScene::CHECKER_DARK);
  for (int y = 0; y < CHECKER_PIXELS; ++y) {
    // Cell indices that add up to an even number are light, so the cell holding texel 0, 0 is
    // light.
    for (int x = 0; x < CHECKER_PIXELS; ++x)
      texture->SetPixel(x, y, (x / cell + y / cell) % 2 ? dark : light);
  }
  return texture;
}

// White, fading out from the centre: the look of a spark.
std::shared_ptr<Texture> DiscTexture() {
  auto texture = std::make_shared<Texture>(DISC_TEXTURE, DISC_PIXELS, DISC_PIXELS);
  const float radius = DISC_PIXELS * 0.5f;
  for (int y = 0; y < DISC_PIXELS; ++y) {
    for (int x = 0; x < DISC_PIXELS; ++x) {
      // The half texel measures from the texel's centre, which keeps the disc symmetric in a
      // texture of even size.
      const float distance =
          std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
      // Clamping matters in the corners, which lie beyond the radius and would give a negative
      // value whose square is visible again.
      const float alpha = engine::Mathf::Clamp01(1.0f - distance / radius);
      // Squared for a soft edge: 8 texels out of a radius of 16 gives 0.5, stored as 0.25. The
      // colour stays white even where alpha is 0, so filtering does not darken the rim.
      texture->SetPixel(x, y, Texture::PackColor({1, 1, 1, alpha * alpha}));
    }
  }
  return texture;
}

// Makes a separate material on every call, so a tint or blend set for one object does not reach
// another. Objects coloured by their vertices or tint alone pass a null texture.
std::shared_ptr<Material> MakeMaterial(std::shared_ptr<Texture> texture, Color tint = Color::white(),
                                       engine::BLEND_MODE blend = engine::BLEND_MODE::ALPHA) {
  auto material = std::make_shared<Material>();
  material->mainTexture = std::move(texture);
  material->color = tint;
  material->blend = blend;
  return material;
}

// A rectangle centred on its object, the top edge in one colour and the bottom in another.
std::shared_ptr<Mesh> Rectangle(Vector2 size, Color top, Color bottom) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "rectangle";
  const float w = size.x * 0.5f, h = size.y * 0.5f;
  mesh->vertices = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // In vertex order: the first and last corners are the bottom ones. The colours blend across the
  // face, which gives the ground its gradient.
  mesh->colors = {bottom, top, top, bottom};
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

// Creates a root object and returns it so that the caller can add to it, as AddFlower does with
// its second material.
GameObject* MeshObject(const std::string& name, Vector3 position, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetPosition(position);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = std::move(material);
  return object;
}

// A hexagon of rainbow vertex colours (sub-mesh 0) with six petals of another material around it
// (sub-mesh 1).
void AddFlower(Vector3 position) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "flower";
  constexpr int SIDES = 6;
  constexpr float INNER = 0.8f, OUTER = 1.6f;
  // Vertex 0 is the centre; after it come pairs, corner i at 1 + 2 * i and the petal tip that
  // follows it at 2 + 2 * i, 13 vertices in all. The index arithmetic below relies on this order.
  mesh->vertices.push_back({0, 0, 0});
  mesh->colors.push_back(Color::white());
  std::vector<int> centre, petals;
  for (int i = 0; i < SIDES; ++i) {
    const float angle = static_cast<float>(i) * engine::Mathf::PI * 2 / SIDES;
    // Half a step further round, so a tip stands midway between two corners: 30 degrees for the
    // first, between 0 and 60.
    const float between = angle + engine::Mathf::PI / SIDES;
    mesh->vertices.push_back({INNER * std::cos(angle), INNER * std::sin(angle), 0});
    mesh->colors.push_back(
        Color::Lerp(Color::Hex(0xFFD23F), Color::Hex(0xEE4266), static_cast<float>(i) / SIDES));
    mesh->vertices.push_back({OUTER * std::cos(between), OUTER * std::sin(between), 0});
    mesh->colors.push_back(Color::white());
  }
  for (int i = 0; i < SIDES; ++i) {
    // The remainder closes the ring: for i = 5 the corner is 11, the tip 12 and next wraps to 1.
    const int corner = 1 + 2 * i, tip = corner + 1, next = 1 + 2 * ((i + 1) % SIDES);
    // Taking next before corner winds these triangles clockwise, the same way as the petals and as
    // Rectangle's faces.
    centre.insert(centre.end(), {0, next, corner});
    // Petals reuse the hexagon's corner vertices, so their colours run from the corners' shades to
    // white at the tip before the material's tint.
    petals.insert(petals.end(), {corner, next, tip});
  }
  mesh->SetTriangles(centre, 0);
  mesh->SetTriangles(petals, 1);
  GameObject* flower = MeshObject("Flower", position, mesh, MakeMaterial(nullptr));
  // The material given to MeshObject serves sub-mesh 0; the petals get their own here.
  flower->GetComponent<engine::MeshRenderer>()->SetSubMeshMaterial(
      1, MakeMaterial(nullptr, Color::Hex(0x7FD1B9)));
}

// The swing of the arm: every joint bends one way and back.
std::shared_ptr<engine::AnimationClip> WaveClip() {
  auto clip = std::make_shared<engine::AnimationClip>("wave", WAVE_LENGTH, engine::WrapMode::LOOP);
  std::string path;
  for (int bone = 0; bone < ARM_SEGMENTS; ++bone) {
    // The path grows with the chain: Bone0, Bone0/Bone1, Bone0/Bone1/Bone2. It has to match the
    // names and nesting AddArm gives the joints, counted from the arm's own object.
    path += (bone ? "/Bone" : "Bone") + std::to_string(bone);
    // 12, 22 and 32 degrees. Each joint also carries the turns of its parents, so the last segment
    // leans 66 degrees at the ends of the swing.
    const float bend = 12.0f + 10.0f * static_cast<float>(bone);
    clip->AddCurve(path, engine::CurveProperty::LOCAL_EULER_ANGLES)
        .Key(0, Vector3{0, 0, -bend})
        .Key(WAVE_LENGTH * 0.5f, Vector3{0, 0, bend})
        .Key(WAVE_LENGTH, Vector3{0, 0, -bend});
  }
  return clip;
}

// A tapering arm of three segments, each following one bone of a chain.
void AddArm(Vector3 position) {
  GameObject* arm = GameObject::Create("Arm");
  arm->transform()->SetPosition(position);
  auto* renderer = arm->AddComponent<engine::SkinnedMeshRenderer>();
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "arm";
  engine::Transform* parent = arm->transform();
  for (int bone = 0; bone < ARM_SEGMENTS; ++bone) {
    GameObject* joint = GameObject::Create("Bone" + std::to_string(bone), parent);
    // Relative to the previous joint: the first sits on the arm's origin and the others one
    // segment length further up.
    joint->transform()->SetLocalPosition({0, bone ? ARM_SEGMENT_LENGTH : 0, 0});
    renderer->bones.emplace_back(joint->transform());
    parent = joint->transform();
    // Each segment reaches a little below its joint so that bending leaves no gap.
    const float bottom = static_cast<float>(bone) * ARM_SEGMENT_LENGTH - 0.15f;
    const float top = static_cast<float>(bone + 1) * ARM_SEGMENT_LENGTH;
    const float width = 0.28f - 0.06f * static_cast<float>(bone);
    // Taken before the new corners are added, so the triangle indices below point at this
    // segment's own four vertices.
    const int first = static_cast<int>(mesh->vertices.size());
    mesh->vertices.insert(mesh->vertices.end(),
                          {{-width, bottom, 0}, {-width, top, 0}, {width, top, 0}, {width, bottom, 0}});
    const Color shade =
        Color::Lerp(Color::Hex(0x9B5DE5), Color::Hex(0xF15BB5), static_cast<float>(bone) / ARM_SEGMENTS);
    mesh->colors.insert(mesh->colors.end(), 4, shade);
    // All four corners follow one bone, so a segment stays rigid and the arm bends at the
    // overlaps. The index refers to the order in which joints were added to renderer->bones.
    mesh->boneIndices.insert(mesh->boneIndices.end(), 4, bone);
    // Copies the list, extends it and sets it again, so the finished mesh keeps all segments in
    // one sub-mesh.
    std::vector<int> triangles = mesh->triangles();
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    mesh->SetTriangles(triangles);
  }
  // Has to run after the joints are placed and listed in bones and while the arm is still
  // straight, because the vertices above were laid out for that rest pose.
  mesh->bindPoses = renderer->ComputeBindPoses();
  renderer->sharedMesh = mesh;
  renderer->sharedMaterial = MakeMaterial(nullptr);
  auto* animation = arm->AddComponent<engine::Animation>();
  animation->AddClip(WaveClip());
  // Must equal the name WaveClip gives its clip.
  animation->clip = "wave";
}

void AddSparks(Vector3 position) {
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition(position);
  auto* emitter = sparks->AddComponent<engine::ParticleEmitter>();
  emitter->burstCount = 60;
  emitter->rate = 30;
  emitter->minLifetime = 0.8f;
  emitter->maxLifetime = 1.6f;
  emitter->minSpeed = 1.5f;
  emitter->maxSpeed = 3.5f;
  emitter->spreadAngle = 120;
  emitter->minSize = 0.2f;
  emitter->maxSize = 0.45f;
  emitter->startColor = Color::Hex(0xFFE066);
  // Alpha 0 at the end lets a spark fade out over its life instead of vanishing at once.
  emitter->endColor = Color(1, 0.3f, 0.1f, 0);
  emitter->gravity = {0, -3, 0};
  auto* renderer = sparks->AddComponent<engine::ParticleRenderer>();
  // Looks the disc up by name, so Build must have registered it before calling AddSparks.
  renderer->sharedMaterial =
      MakeMaterial(Texture::Find(DISC_TEXTURE), Color::white(), engine::BLEND_MODE::ADDITIVE);
}

// Anchored in the middle, so position is the centre of the text and a longer string grows to both
// sides.
void AddText(const std::string& name, const std::string& text, Vector3 position, float size, Color color) {
  GameObject* object = GameObject::Create(name);
  object->transform()->SetPosition(position);
  auto* mesh = object->AddComponent<engine::TextMesh>();
  mesh->text = text;
  mesh->characterSize = size;
  mesh->anchor = engine::TEXT_ANCHOR::MIDDLE_CENTER;
  mesh->alignment = engine::TEXT_ALIGNMENT::CENTER;
  mesh->color = color;
}

// An aiming line of dots in the world and a marker in the screen's corner, drawn after the frame.
class DotTrail : public engine::Behaviour {
 protected:
  void OnPostRender() override {
    static const std::array<Vector2, 4> uv{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    for (int i = 0; i < DOT_COUNT; ++i) {
      const float t = static_cast<float>(i) / DOT_COUNT;
      // An arc from FIRST_DOT: dot 4 has t 0.5 and lies 1.3 right and 0.6 up. The height peaks at
      // t 0.75 and dips slightly by the last dot, whose t is 0.875.
      const Vector3 at = EngineTestScene::FIRST_DOT + Vector3{t * 2.6f, t * (1.8f - t * 1.2f), 0};
      DrawSquare(at, DOT_HALF_SIZE, uv, engine::QUAD_SPACE::WORLD);
    }
    constexpr float MARKER = 12;  // pixels
    // Centred 24 pixels in on both axes with a half side of 12, so it covers 12 to 36 and keeps a
    // gap to the screen's edge.
    DrawSquare({MARKER * 2, MARKER * 2, 0}, MARKER, uv, engine::QUAD_SPACE::SCREEN);
  }

 private:
  // Here half is in the units of space, world units for the dots and pixels for the marker. The
  // corners go in the same order as uv.
  static void DrawSquare(Vector3 at, float half, const std::array<Vector2, 4>& uv, engine::QUAD_SPACE space) {
    engine::Graphics::DrawQuad(nullptr,
                               {at + Vector3{-half, -half, 0}, at + Vector3{-half, half, 0},
                                at + Vector3{half, half, 0}, at + Vector3{half, -half, 0}},
                               uv, EngineTestScene::DOT_COLOR, space);
  }
};

}  // namespace

void EngineTestScene::Register() {
  // Build is passed as a function and not called here, so registering creates no objects.
  engine::SceneRegistry::Register(NAME, INDEX, Build);
}

void EngineTestScene::Build() {
  // Both registrations come first: the checker's material and AddSparks find these textures by
  // name.
  Texture::Register(CheckerTexture());
  Texture::Register(DiscTexture());

  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = BACKGROUND;
  // DotTrail sits on the camera's object and draws from OnPostRender, after the frame.
  cameraObject->AddComponent<DotTrail>();

  // Spans y -5 to -3.2 at z 2, behind the other objects as seen from the camera at z -10.
  MeshObject("Ground", {0, -4.1f, 2}, Rectangle({18, 1.8f}, Color::Hex(0x4E8F3A), Color::Hex(0x2B5420)),
             MakeMaterial(nullptr));
  MeshObject("Checker", CHECKER_POSITION,
             Rectangle({CHECKER_SIZE, CHECKER_SIZE}, Color::white(), Color::white()),
             MakeMaterial(Texture::Find(CHECKER_TEXTURE)));
  MeshObject("NearQuad", NEAR_QUAD_POSITION, Rectangle({QUAD_SIZE, QUAD_SIZE}, NEAR_COLOR, NEAR_COLOR),
             MakeMaterial(nullptr));
  MeshObject("FarQuad", FAR_QUAD_POSITION, Rectangle({QUAD_SIZE, QUAD_SIZE}, FAR_COLOR, FAR_COLOR),
             MakeMaterial(nullptr));
  AddFlower({5.5f, 0.8f, 0.5f});
  // The arm's root is 0.2 below the ground's top edge and nearer to the camera, so it appears to
  // grow out of the ground.
  AddArm({0, -3.4f, 0.3f});
  AddSparks({5.5f, -2.6f, -1});
  // The two strings mix Latin, Cyrillic and Chinese, so glyph support for these scripts can be
  // seen at once.
  AddText("Title", "Rootmire 根沼 test", TITLE_POSITION, TITLE_SIZE, Color::white());
  AddText("Subtitle", "Latin · Кириллица · 中文字形", {0, 3.0f, -2}, 0.4f, Color::Hex(0xB8C4D6));
}

}  // namespace rootmire
