#include "assets/WalkerTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/BoardArt.h"
#include "assets/WalkerArt.h"
#include "battle/EnemyClass.h"
#include "data/CONST.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::WrapMode;
using ANIM = JUMP_ENEMY_ANIM;

// ---- the kinds ----

struct WalkerKind {
  ENEMY_TYPE type;
  std::string_view kindName;  // the class it stands for: what kills score
  float health;
  float halfCellTime;  // seconds per half cell before spread and difficulty
  int priority;
  bool attackLoop;  // hits its bed once per loop; without, once and then escapes
  WalkerLook look;
};

// clang-format off
constexpr WalkerKind KINDS[] = {
    {.type = ENEMY_TYPE::INFANTRY, .kindName = EnemyClass::INFANTRY, .health = CONST::INFANTRY_HEALTH,
     .halfCellTime = 1 / CONST::INFANTRY_MOVE_SPEED, .priority = 0, .attackLoop = false,
     .look = {.body = Color::Hex(0x6B8E3A), .skin = Color::Hex(0xF1C27D), .hat = Color::Hex(0x4B6A27),
              .hatShape = WALKER_HAT::HELMET, .height = 1, .width = 1}},
    {.type = ENEMY_TYPE::HEAVY_INFANTRY, .kindName = EnemyClass::HEAVY_INFANTRY, .health = CONST::HEAVY_INFANTRY_HEALTH,
     .halfCellTime = 1 / CONST::HEAVY_INFANTRY_MOVE_SPEED, .priority = 0, .attackLoop = true,
     .look = {.body = Color::Hex(0x5D6D7E), .skin = Color::Hex(0xE0AC69), .hat = Color::Hex(0x34495E),
              .hatShape = WALKER_HAT::VISOR, .height = 1.12f, .width = 1.2f}},
    {.type = ENEMY_TYPE::KAMIKAZE, .kindName = EnemyClass::KAMIKAZE, .health = CONST::KAMIKAZE_HEALTH,
     .halfCellTime = 0.5f / CONST::KAMIKAZE_MOVE_SPEED, .priority = 1, .attackLoop = false,
     .look = {.body = Color::Hex(0xC0392B), .skin = Color::Hex(0xF1C27D), .hat = Color::Hex(0x2C2C2C),
              .hatShape = WALKER_HAT::FUSE, .height = 0.95f, .width = 1.05f}},
    {.type = ENEMY_TYPE::GRAVEDIGGER, .kindName = EnemyClass::GRAVEDIGGER, .health = CONST::GRAVEDIGGER_HEALTH,
     .halfCellTime = 1 / CONST::GRAVEDIGGER_MOVE_SPEED, .priority = 0, .attackLoop = true,
     .look = {.body = Color::Hex(0x7B5B3A), .skin = Color::Hex(0xD9B99B), .hat = Color::Hex(0x2B2B2B),
              .hatShape = WALKER_HAT::TOP_HAT, .height = 1.05f, .width = 1}},
    {.type = ENEMY_TYPE::PYROTECHNIST, .kindName = EnemyClass::PYROTECHNIST, .health = CONST::PYROTECHNIST_HEALTH,
     .halfCellTime = 1 / CONST::PYROTECHNIST_MOVE_SPEED, .priority = 0, .attackLoop = true,
     .look = {.body = Color::Hex(0xE67E22), .skin = Color::Hex(0xF1C27D), .hat = Color::Hex(0x8E5A2B),
              .hatShape = WALKER_HAT::GOGGLES, .height = 1, .width = 1.05f}},
    {.type = ENEMY_TYPE::SENIOR_GRAVEDIGGER, .kindName = EnemyClass::SENIOR_GRAVEDIGGER,
     .health = CONST::SENIOR_GRAVEDIGGER_HEALTH, .halfCellTime = 1 / CONST::SENIOR_GRAVEDIGGER_MOVE_SPEED,
     .priority = 0, .attackLoop = true,
     .look = {.body = Color::Hex(0x5B3A6B), .skin = Color::Hex(0xC8B8A8), .hat = Color::Hex(0x1A1A1A),
              .hatShape = WALKER_HAT::TOP_HAT, .height = 1.15f, .width = 1.1f}},
    {.type = ENEMY_TYPE::QUORLAN, .kindName = EnemyClass::QUORLAN, .health = CONST::QUORLAN_HEALTH,
     .halfCellTime = 1 / CONST::QUORLAN_MOVE_SPEED, .priority = 0, .attackLoop = true,
     .look = {.body = Color::Hex(0x6C3483), .skin = Color::Hex(0xA99BC4), .hat = Color::Hex(0xE8DCC2),
              .hatShape = WALKER_HAT::HORNS, .height = 1.3f, .width = 1.35f}},
};
// clang-format on

constexpr int KIND_COUNT = static_cast<int>(std::size(KINDS));

constexpr std::array<ENEMY_TYPE, KIND_COUNT> KIND_TYPES = [] {
  std::array<ENEMY_TYPE, KIND_COUNT> types{};
  for (int i = 0; i < KIND_COUNT; ++i) types[static_cast<std::size_t>(i)] = KINDS[i].type;
  return types;
}();

// clang-format off
constexpr WalkerTemplates::ClipRow CLIP_TABLE[] = {
    {ANIM::LAND_LOOP, 0.8f, WrapMode::LOOP},      // falling one row under the parachute
    {ANIM::LAND_END, 0.3f, WrapMode::ONCE},
    {ANIM::MOVE, 0.8f, WrapMode::LOOP},           // one stride, stretched to a half cell
    {ANIM::JUMP_START, 0.15f, WrapMode::ONCE},
    {ANIM::JUMP, 0.5f, WrapMode::ONCE},           // played over 0.6 s
    {ANIM::JUMP_END, 0.15f, WrapMode::ONCE},
    {ANIM::ATTACK_START, 0.45f, WrapMode::ONCE},  // the wind-up at the bed
    {ANIM::ATTACK_LOOP, 0.9f, WrapMode::LOOP},    // one bed hit per loop
    {ANIM::DEATH_START, 0.45f, WrapMode::ONCE},
    {ANIM::DEATH_LOOP, 0.5f, WrapMode::LOOP},
};
// clang-format on

// ---- clips ----

// A bone's turn about z over the clip, in degrees: (time share, angle) pairs.
using Keys = std::initializer_list<std::pair<float, float>>;

const char* PathOf(WALKER_BONE bone) {
  return WalkerArt::BONE_PATHS[static_cast<std::size_t>(bone)];
}

void Turn(engine::AnimationClip& clip, WALKER_BONE bone, Keys keys) {
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_EULER_ANGLES);
  for (const auto& [share, degrees] : keys) curve.Key(share * clip.length, Vector3{0, 0, degrees});
}

// A bone's rise above its rest over the clip, in the walker's units.
void Rise(engine::AnimationClip& clip, WALKER_BONE bone, const WalkerLook& look, Keys keys) {
  const Vector3 rest = WalkerArt::BoneRest(bone, look);
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_POSITION);
  for (const auto& [share, dy] : keys) curve.Key(share * clip.length, rest + Vector3{0, dy * look.height, 0});
}

// The arm: 0 hangs down; negative turns forward (the walkers face left) and up.
constexpr float ARM_RAISED = -160;
constexpr float ARM_STRUCK = -50;
constexpr float STRIDE = 28;
constexpr float CROUCH = -0.05f;
constexpr float BOB = 0.02f;

void Pose(engine::AnimationClip& clip, ANIM kind, const WalkerLook& look) {
  using B = WALKER_BONE;
  switch (kind) {
    case ANIM::MOVE:
      Turn(clip, B::LEG_LEFT, {{0, 0}, {0.25f, STRIDE}, {0.5f, 0}, {0.75f, -STRIDE}, {1, 0}});
      Turn(clip, B::LEG_RIGHT, {{0, 0}, {0.25f, -STRIDE}, {0.5f, 0}, {0.75f, STRIDE}, {1, 0}});
      Turn(clip, B::ARM, {{0, 0}, {0.25f, -15}, {0.5f, 0}, {0.75f, 15}, {1, 0}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.25f, BOB}, {0.5f, 0}, {0.75f, BOB}, {1, 0}});
      break;
    case ANIM::JUMP_START:
      Rise(clip, B::BODY, look, {{0, 0}, {1, CROUCH}});
      Turn(clip, B::LEG_LEFT, {{0, 0}, {1, 20}});
      Turn(clip, B::LEG_RIGHT, {{0, 0}, {1, -20}});
      break;
    case ANIM::JUMP:
      Rise(clip, B::BODY, look, {{0, CROUCH}, {0.3f, BOB}, {1, 0}});
      Turn(clip, B::LEG_LEFT, {{0, 20}, {0.5f, 40}, {1, 10}});
      Turn(clip, B::LEG_RIGHT, {{0, -20}, {0.5f, -40}, {1, -10}});
      Turn(clip, B::ARM, {{0, 0}, {0.5f, -120}, {1, -30}});
      break;
    case ANIM::JUMP_END:
      Rise(clip, B::BODY, look, {{0, CROUCH}, {1, 0}});
      Turn(clip, B::LEG_LEFT, {{0, 10}, {1, 0}});
      Turn(clip, B::LEG_RIGHT, {{0, -10}, {1, 0}});
      Turn(clip, B::ARM, {{0, -30}, {1, 0}});
      break;
    case ANIM::LAND_LOOP:
      Turn(clip, B::ARM, {{0, ARM_RAISED}, {1, ARM_RAISED}});
      Turn(clip, B::LEG_LEFT, {{0, -10}, {0.5f, 10}, {1, -10}});
      Turn(clip, B::LEG_RIGHT, {{0, 10}, {0.5f, -10}, {1, 10}});
      break;
    case ANIM::LAND_END:
      Turn(clip, B::ARM, {{0, ARM_RAISED}, {1, 0}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.4f, CROUCH}, {1, 0}});
      break;
    case ANIM::ATTACK_START:
      Turn(clip, B::ARM, {{0, 0}, {1, ARM_RAISED}});
      Turn(clip, B::BODY, {{0, 0}, {1, -8}});
      break;
    case ANIM::ATTACK_LOOP:
      Turn(clip, B::ARM, {{0, ARM_RAISED}, {0.35f, ARM_STRUCK}, {1, ARM_RAISED}});
      Turn(clip, B::BODY, {{0, -8}, {0.35f, 10}, {1, -8}});
      break;
    case ANIM::DEATH_START:
      Turn(clip, B::BODY, {{0, 0}, {1, 80}});
      Turn(clip, B::LEG_LEFT, {{0, 0}, {1, 35}});
      Turn(clip, B::LEG_RIGHT, {{0, 0}, {1, 50}});
      Turn(clip, B::ARM, {{0, 0}, {1, ARM_RAISED}});
      break;
    case ANIM::DEATH_LOOP:
      Turn(clip, B::BODY, {{0, 80}, {1, 440}});
      break;
    default:
      break;
  }
}

void AddClips(engine::Animation& animation, const WalkerKind& kind) {
  for (const WalkerTemplates::ClipRow& row : CLIP_TABLE) {
    if (row.clip == ANIM::ATTACK_LOOP && !kind.attackLoop) continue;
    auto clip = std::make_shared<engine::AnimationClip>(std::string(JumpEnemy::ClipName(row.clip)),
                                                        row.length, row.wrapMode);
    Pose(*clip, row.clip, kind.look);
    animation.AddClip(std::move(clip));
  }
}

// ---- body and effects ----

std::shared_ptr<engine::Material> MakeMaterial(std::shared_ptr<engine::Texture> texture,
                                               engine::BLEND_MODE blend = engine::BLEND_MODE::ALPHA) {
  auto material = std::make_shared<engine::Material>();
  material->mainTexture = std::move(texture);
  material->blend = blend;
  return material;
}

GameObject* Child(const char* name, engine::Transform* parent, Vector3 local) {
  GameObject* child = GameObject::Create(name, parent);
  child->transform()->SetLocalPosition(local);
  return child;
}

// Painted once per run and kind.
std::shared_ptr<engine::Texture> AtlasOf(const WalkerKind& kind) {
  static std::array<std::shared_ptr<engine::Texture>, KIND_COUNT> atlases;
  std::shared_ptr<engine::Texture>& atlas = atlases[static_cast<std::size_t>(&kind - KINDS)];
  if (!atlas) atlas = WalkerArt::BodyAtlas("walker_" + EnumName(kind.type), kind.look);
  return atlas;
}

void AddBody(GameObject& root, const WalkerKind& kind) {
  using B = WALKER_BONE;
  const WalkerLook& look = kind.look;
  engine::Transform* body =
      Child(PathOf(B::BODY), root.transform(), WalkerArt::BoneRest(B::BODY, look))->transform();
  engine::Transform* head = Child("Head", body, WalkerArt::BoneRest(B::HEAD, look))->transform();
  engine::Transform* arm = Child("Arm", body, WalkerArt::BoneRest(B::ARM, look))->transform();
  engine::Transform* legLeft =
      Child(PathOf(B::LEG_LEFT), root.transform(), WalkerArt::BoneRest(B::LEG_LEFT, look))->transform();
  engine::Transform* legRight =
      Child(PathOf(B::LEG_RIGHT), root.transform(), WalkerArt::BoneRest(B::LEG_RIGHT, look))->transform();
  auto* renderer = root.AddComponent<engine::SkinnedMeshRenderer>();
  renderer->bones = {body, head, arm, legLeft, legRight};
  std::shared_ptr<engine::Mesh> mesh = WalkerArt::BodyMesh(look);
  mesh->bindPoses = renderer->ComputeBindPoses();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = MakeMaterial(AtlasOf(kind));
}

// A flat ring under the feet, in vertex colours: the slowed look.
GameObject* AddSlowRing(engine::Transform* parent) {
  constexpr int SEGMENTS = 20;
  constexpr float OUTER_X = 0.32f, OUTER_Y = 0.09f, INNER = 0.7f;
  constexpr Color RING = Color::Hex(0x4FC3F7, 0.75f);
  GameObject* ring = Child("Slow", parent, {0, 0.02f, 0.01f});
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "slow_ring";
  std::vector<int> triangles;
  for (int i = 0; i <= SEGMENTS; ++i) {
    const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / SEGMENTS;
    const float cx = std::cos(angle) * OUTER_X, cy = std::sin(angle) * OUTER_Y;
    mesh->vertices.insert(mesh->vertices.end(), {Vector3{cx, cy}, Vector3{cx * INNER, cy * INNER}});
    mesh->colors.insert(mesh->colors.end(), {RING, RING});
    if (i == SEGMENTS) break;
    const int a = 2 * i;
    triangles.insert(triangles.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
  }
  mesh->SetTriangles(triangles);
  auto* renderer = ring->AddComponent<engine::MeshRenderer>();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = MakeMaterial(nullptr);
  ring->SetActive(false);
  return ring;
}

// The settings of one particle effect.
struct Sparks {
  int burst;
  float rate;
  float minLifetime, maxLifetime;
  float minSpeed, maxSpeed;
  float spread;
  float minSize, maxSize;
  Color start, end;
  Vector3 gravity;
  engine::BLEND_MODE blend;  // ice and poison must read on a light sky, flames glow
  bool playOnAwake;
};

engine::ParticleEmitter* AddSparks(GameObject& object, const Sparks& s) {
  auto* emitter = object.AddComponent<engine::ParticleEmitter>();
  emitter->burstCount = s.burst;
  emitter->rate = s.rate;
  emitter->minLifetime = s.minLifetime;
  emitter->maxLifetime = s.maxLifetime;
  emitter->minSpeed = s.minSpeed;
  emitter->maxSpeed = s.maxSpeed;
  emitter->spreadAngle = s.spread;
  emitter->minSize = s.minSize;
  emitter->maxSize = s.maxSize;
  emitter->startColor = s.start;
  emitter->endColor = s.end;
  emitter->gravity = s.gravity;
  emitter->playOnAwake = s.playOnAwake;
  auto* renderer = object.AddComponent<engine::ParticleRenderer>();
  renderer->sharedMaterial = MakeMaterial(BoardArt::Spark(), s.blend);
  return emitter;
}

// clang-format off
constexpr Sparks FREEZE_SPARKS{.burst = 20, .rate = 60, .minLifetime = 0.6f, .maxLifetime = 1.0f, .minSpeed = 0.15f,
    .maxSpeed = 0.5f, .spread = 360, .minSize = 0.14f, .maxSize = 0.26f, .start = Color::Hex(0x8FD8FF, 0.95f),
    .end = Color(0.85f, 0.97f, 1, 0), .gravity = {0, 0, 0}, .blend = engine::BLEND_MODE::ALPHA,
    .playOnAwake = false};
constexpr Sparks FREEZE_BREAK_SPARKS{.burst = 24, .rate = 0, .minLifetime = 0.4f, .maxLifetime = 0.7f,
    .minSpeed = 0.6f, .maxSpeed = 1.4f, .spread = 360, .minSize = 0.06f, .maxSize = 0.12f,
    .start = Color::Hex(0xD8F6FF), .end = Color(0.6f, 0.85f, 1, 0), .gravity = {0, -3, 0},
    .blend = engine::BLEND_MODE::ALPHA, .playOnAwake = false};
constexpr Sparks POISON_SPARKS{.burst = 6, .rate = 28, .minLifetime = 0.8f, .maxLifetime = 1.2f, .minSpeed = 0.1f,
    .maxSpeed = 0.3f, .spread = 120, .minSize = 0.1f, .maxSize = 0.2f, .start = Color::Hex(0x4CC417, 0.95f),
    .end = Color(0.3f, 0.7f, 0.05f, 0), .gravity = {0, 0.5f, 0}, .blend = engine::BLEND_MODE::ALPHA,
    .playOnAwake = false};
constexpr Sparks FLAME_SPARKS{.burst = 10, .rate = 60, .minLifetime = 0.3f, .maxLifetime = 0.6f, .minSpeed = 0.3f,
    .maxSpeed = 0.8f, .spread = 50, .minSize = 0.1f, .maxSize = 0.24f, .start = Color::Hex(0xFFC040),
    .end = Color(1, 0.2f, 0, 0), .gravity = {0, 1, 0}, .blend = engine::BLEND_MODE::ADDITIVE, .playOnAwake = true};
// clang-format on

// The middle of the body, where effects gather.
constexpr float EFFECT_HEIGHT = 0.45f;

void AddEffects(GameObject& root, JumpEnemy& walker) {
  const Vector3 middle{0, EFFECT_HEIGHT, 0};
  walker.slowdownObject = AddSlowRing(root.transform());
  walker.freezeObject = AddSparks(*Child("Freeze", root.transform(), middle), FREEZE_SPARKS);
  walker.freezeDestroyObject =
      AddSparks(*Child("FreezeBreak", root.transform(), middle), FREEZE_BREAK_SPARKS);
  GameObject* poison = Child("Poison", root.transform(), middle);
  walker.poisonEmitter = AddSparks(*poison, POISON_SPARKS);
  walker.poisonObject = poison;
}

const WalkerKind* FindKind(ENEMY_TYPE type) {
  const auto* found = std::find_if(std::begin(KINDS), std::end(KINDS),
                                   [type](const WalkerKind& kind) { return kind.type == type; });
  return found == std::end(KINDS) ? nullptr : found;
}

}  // namespace

std::span<const WalkerTemplates::ClipRow> WalkerTemplates::ClipTable() {
  return CLIP_TABLE;
}

std::span<const ENEMY_TYPE> WalkerTemplates::Kinds() {
  return KIND_TYPES;
}

JumpEnemy* WalkerTemplates::Build(ENEMY_TYPE type, engine::Transform* holder) {
  const WalkerKind* kind = FindKind(type);
  if (kind == nullptr) {
    engine::LogError("WalkerTemplates: " + EnumName(type) + " is no walker kind");
    return nullptr;
  }
  GameObject* root = GameObject::Create("Walker" + EnumName(type), holder);
  root->SetActive(false);
  AddBody(*root, *kind);
  auto* animation = root->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  AddClips(*animation, *kind);
  auto* walker = root->AddComponent<JumpEnemy>();
  walker->anim = animation;
  walker->smr = root->GetComponent<engine::SkinnedMeshRenderer>();
  walker->kindName = std::string(kind->kindName);
  walker->startHealth = kind->health;
  walker->halfCellTime = kind->halfCellTime;
  walker->priority = kind->priority;
  walker->deathSound = WalkerArt::DeathSound();
  walker->attackSound = WalkerArt::AttackSound();
  AddEffects(*root, *walker);
  return walker;
}

engine::ParticleEmitter* WalkerTemplates::BuildBurnFX(engine::Transform* holder) {
  GameObject* flames = GameObject::Create("BurnFlames", holder);
  flames->SetActive(false);
  return AddSparks(*flames, FLAME_SPARKS);
}

std::shared_ptr<engine::Material> WalkerTemplates::BurnShader() {
  return MakeMaterial(nullptr);
}

void WalkerTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  std::vector<engine::Ref<BaseEnemy>>& table = templates.enemyTemplates;
  for (ENEMY_TYPE type : Kinds()) {
    const auto index = static_cast<std::size_t>(type);
    if (table.size() <= index) table.resize(index + 1);
    table[index] = Build(type, holder);
  }
  templates.burnShader = BurnShader();
  templates.burnTexture = WalkerArt::BurnTexture();
  templates.burnFX = BuildBurnFX(holder);
}

}  // namespace rootmire
