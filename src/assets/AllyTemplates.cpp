/*
 * Builds the prototypes of the player's helpers and stores pointers to them in the registry, the
 * timeline and the plant control. Each build makes a root under the holder, gives it a picture or
 * a rig, adds the behaviour component and fills that component's fields. The frog's clips are
 * timed in FROG_CLIPS and posed in PoseFrog, which are tied together only by the clip names; the
 * planes' clips come from FlierTemplates. The registry and the timeline each get a frog from a
 * separate BuildFrog call.
 */
#include "assets/AllyTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "assets/BattleSounds.h"
#include "assets/BonusTemplates.h"
#include "assets/FlierArt.h"
#include "assets/FlierTemplates.h"
#include "assets/FrogArt.h"
#include "assets/RigArt.h"
#include "assets/TemplateKit.h"
#include "battle/Bonus.h"
#include "battle/Enemies.h"
#include "battle/PlantControl.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Particles.h"
#include "engine/Transform.h"
#include "plants/FlyAmmo.h"
#include "plants/Frog.h"
#include "plants/GoodPilotBase.h"
#include "plants/GoodPilotClick.h"
#include "plants/ammo/PilotAmmoBase.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::WrapMode;
using RigArt::Move;
using RigArt::Scale;
using RigArt::Turn;
using ClipRow = AllyTemplates::ClipRow;

// clang-format off
constexpr ClipRow FROG_CLIPS[] = {
    {"jump_start", 0.5f, WrapMode::ONCE},   // hopping in from the upper left
    {"idle", 0.8f, WrapMode::LOOP},         // five idles: the time to tap it
    {"idle2", 0.8f, WrapMode::LOOP},
    {"idle3", 1.0f, WrapMode::LOOP},
    {"spc_start", 0.25f, WrapMode::ONCE},   // the jaw opens
    {"spc_loop", 0.5f, WrapMode::LOOP},     // stretched to the tongue's flight
    {"spc_end", 0.25f, WrapMode::ONCE},
    {"spc_loop2", 0.6f, WrapMode::LOOP},    // chewing
    {"spit", 0.3f, WrapMode::ONCE},
    {"spit_end", 0.3f, WrapMode::ONCE},
    {"jump_end", 0.5f, WrapMode::ONCE},     // and away to the upper right
    {"victory", 1.0f, WrapMode::LOOP},
};
constexpr ClipRow ALLY_PLANE_CLIPS[] = {
    {"mov", 0.24f, WrapMode::LOOP},
    {"at", 0.6f, WrapMode::ONCE},  // the bomb leaves; then it climbs away
};
// clang-format on

// By ALLY_SLOT: the ally pilot, the ally Skarvold with the heavier bomb.
struct AllyPlane {
  // Names both the prototype and its art. The table below sets these fields by name, which C++
  // allows only in the order of declaration.
  const char* name;
  PlaneLook look;
  bool heavyBomb;
};
// clang-format off
constexpr AllyPlane ALLY_PLANES[] = {
    {.name = "ally_pilot",
     .look = {.body = Color::Hex(0x4A90D9), .stripe = Color::Hex(0xF4F1EA), .wing = Color::Hex(0x2F6DB0),
              .emblem = Color::Hex(0x2F6DB0), .cargo = PLANE_CARGO::BOMB, .friendly = true, .size = 0.95f},
     .heavyBomb = false},
    {.name = "ally_skarvold",
     .look = {.body = Color::Hex(0xDDE6EE), .stripe = Color::Hex(0x2F6DB0), .wing = Color::Hex(0x9FB6CC),
              .emblem = Color::Hex(0xD9453B), .cargo = PLANE_CARGO::BOMB, .friendly = true, .size = 1.15f},
     .heavyBomb = true},
};
// clang-format on

// The bombs' pictures before their growth to 0.4: the heavy one is the bigger.
constexpr Vector2 LIGHT_BOMB_SIZE{0.9f, 0.45f};
// At a scale of 0.4 this becomes 0.48 by 0.24, against 0.36 by 0.18 for the light bomb.
constexpr Vector2 HEAVY_BOMB_SIZE{1.2f, 0.6f};
constexpr Vector2 FLY_SIZE{0.35f, 0.35f};

// clang-format off
constexpr TemplateKit::BurstLook FLY_HIT{.name = "FlyHit", .start = Color::Hex(0xFFE070), .end = Color(0.6f, 0.2f, 0.1f, 0),
                                         .burst = 16, .minSpeed = 0.8f, .maxSpeed = 2, .gravity = -3};
// clang-format on

// ---- the frog's clips ----

const RigBone& FrogBone(int bone) {
  // The bone constants are used as positions in Bones(), so the two must keep the same order.
  return FrogArt::Bones()[static_cast<std::size_t>(bone)];
}

// Holds the legs at the given angles up to the time until, then lets them turn back to 0 by the
// end. For jump_start that time is 0.85, when the hop has 0.1 left to fall, so the legs return to
// rest during the landing.
void Legs(engine::AnimationClip& clip, float back, float front, float until) {
  Turn(clip, FrogBone(FrogArt::LEG_BACK), {{0, back}, {until, back}, {1, 0}});
  Turn(clip, FrogBone(FrogArt::LEG_FRONT), {{0, front}, {until, front}, {1, 0}});
}

// Adds the curves for the clip of this name; a name without a branch leaves the clip with none.
// Key times run from 0 to 1 whatever the row's length, so a new length changes the pace and needs
// no new keys. Each looping clip ends on the values it started with, so it repeats without a jump.
void PoseFrog(engine::AnimationClip& clip, std::string_view name) {
  // The open jaw's angle, shared by spc_start, spc_loop and spc_end so that each takes over the
  // pose the one before it ended on.
  constexpr float OPEN = -35;
  const RigBone& hop = FrogBone(FrogArt::HOP);
  const RigBone& body = FrogBone(FrogArt::BODY);
  const RigBone& head = FrogBone(FrogArt::HEAD);
  const RigBone& jaw = FrogBone(FrogArt::JAW);
  if (name == "jump_start") {
    // The hop comes from the upper left, peaks at 1.9 halfway and ends at zero. The idle clips
    // don't move this bone, so they count on it having landed there.
    Move(clip, hop, 1, {{0, {-0.9f, 1.6f}}, {0.5f, {-0.45f, 1.9f}}, {0.85f, {-0.05f, 0.1f}}, {1, {0, 0}}});
    Legs(clip, 40, -30, 0.85f);
  } else if (name == "idle") {
    Move(clip, body, 1, {{0, {0, 0}}, {0.5f, {0, 0.015f}}, {1, {0, 0}}});
  } else if (name == "idle2") {
    Turn(clip, head, {{0, 0}, {0.3f, 8}, {0.7f, 8}, {1, 0}});
  } else if (name == "idle3") {
    Move(clip, jaw, 1,
         {{0, {0, 0}}, {0.25f, {0, -0.03f}}, {0.5f, {0, 0}}, {0.75f, {0, -0.03f}}, {1, {0, 0}}});
  } else if (name == "spc_start") {
    Turn(clip, jaw, {{0, 0}, {1, OPEN}});
    Turn(clip, head, {{0, 0}, {1, 10}});
  } else if (name == "spc_loop") {
    // Two equal keys hold the pose from start to end, so the mouth stays still however far the
    // clip is stretched.
    Turn(clip, jaw, {{0, OPEN}, {1, OPEN}});
    Turn(clip, head, {{0, 10}, {1, 10}});
  } else if (name == "spc_end") {
    Turn(clip, jaw, {{0, OPEN}, {1, 0}});
    Turn(clip, head, {{0, 10}, {1, 0}});
  } else if (name == "spc_loop2") {
    Turn(clip, jaw, {{0, 0}, {0.25f, -12}, {0.5f, 0}, {0.75f, -12}, {1, 0}});
    Move(clip, body, 1, {{0, {0, 0}}, {0.5f, {0, -0.02f}}, {1, {0, 0}}});
  } else if (name == "spit") {
    Scale(clip, head, {{0, {1, 1}}, {1, {1.15f, 1.15f}}});
  } else if (name == "spit_end") {
    // Takes up the 1.15 that spit ended on and is back to normal size at 0.3 of the clip.
    Scale(clip, head, {{0, {1.15f, 1.15f}}, {0.3f, {1, 1}}, {1, {1, 1}}});
    Turn(clip, jaw, {{0, OPEN}, {0.3f, 0}, {1, 0}});
  } else if (name == "jump_end") {
    // Ends 1.1 across and 2.4 up with no way back to zero, since the frog is leaving.
    Move(clip, hop, 1, {{0, {0, 0}}, {0.15f, {0.05f, 0.1f}}, {0.5f, {0.5f, 1.0f}}, {1, {1.1f, 2.4f}}});
    Legs(clip, 40, -30, 1);
  } else if (name == "victory") {
    Move(clip, hop, 1, {{0, {0, 0}}, {0.5f, {0, 0.4f}}, {1, {0, 0}}});
  }
}

// Each row's clip goes through PoseFrog, so this serves the frog's table and not the planes'.
engine::Animation* AddClips(GameObject& root, std::span<const ClipRow> rows) {
  auto* animation = root.AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  for (const ClipRow& row : rows) {
    auto clip = std::make_shared<engine::AnimationClip>(row.name, row.length, row.wrapMode);
    PoseFrog(*clip, row.name);
    animation->AddClip(std::move(clip));
  }
  return animation;
}

GameObject* Picture(GameObject& root, std::shared_ptr<engine::Texture> texture, Vector2 size) {
  GameObject* picture = TemplateKit::Child("Picture", root.transform());
  TemplateKit::AddQuad(*picture, TemplateKit::Quad("picture", {0, 0}, size),
                       TemplateKit::Textured(std::move(texture)));
  return picture;
}

// Kind must derive from GoodPilotBase, as the result is returned as one. The bomb is a prototype
// of its own under the holder, not a child of the plane, and the tap component learns its pilot
// through owner.
template <class Kind>
GoodPilotBase* MakePlane(const AllyPlane& plane, engine::Transform* holder) {
  GameObject* root = TemplateKit::Prototype(plane.name, holder);
  FlierTemplates::AddPlaneBody(*root, plane.look, plane.name);
  auto* pilot = root->AddComponent<Kind>();
  pilot->anim = FlierTemplates::AddPlaneClips(*root, plane.look, ALLY_PLANE_CLIPS);
  pilot->ammo = AllyTemplates::BuildBomb(plane.heavyBomb, holder);
  root->AddComponent<GoodPilotClick>()->owner = pilot;
  return pilot;
}

}  // namespace

std::span<const ClipRow> AllyTemplates::FrogClips() {
  return FROG_CLIPS;
}

std::span<const ClipRow> AllyTemplates::PlaneClips() {
  return ALLY_PLANE_CLIPS;
}

// The slot's number is also the row in ALLY_PLANES, so enum and table must keep the same order. A
// new slot needs both a row and a branch here, because whatever isn't PILOT becomes a
// SkarvoldGood.
GoodPilotBase* AllyTemplates::BuildPlane(TemplateRegistry::ALLY_SLOT kind, engine::Transform* holder) {
  const AllyPlane& plane = ALLY_PLANES[static_cast<std::size_t>(kind)];
  if (kind == TemplateRegistry::ALLY_SLOT::PILOT) return MakePlane<PilotGood>(plane, holder);
  return MakePlane<SkarvoldGood>(plane, holder);
}

PilotAmmoBase* AllyTemplates::BuildBomb(bool heavy, engine::Transform* holder) {
  GameObject* root = TemplateKit::Prototype(heavy ? "SkarvoldAmmo" : "PilotAmmo", holder);
  Picture(*root, FlierArt::Bomb(heavy), heavy ? HEAVY_BOMB_SIZE : LIGHT_BOMB_SIZE);
  if (heavy) return root->AddComponent<SkarvoldAmmo>();
  return root->AddComponent<PilotAmmo>();
}

Frog* AllyTemplates::BuildFrog(engine::Transform* holder) {
  GameObject* root = TemplateKit::Prototype("Frog", holder);
  RigArt::Build(*root, FrogArt::Bones(), FrogArt::Parts(), 1, FrogArt::Atlas());
  // The head is looked up by its bone path, so the rig has to be built first.
  engine::Transform* head = root->transform()->Find(FrogArt::Bones()[FrogArt::HEAD].path);
  GameObject* mouth = TemplateKit::Child("Mouth", head, FrogArt::MOUTH);
  // The mouth hangs under the head and follows its turns and swelling; the tongue hangs under the
  // root, so the head's poses leave it alone.
  GameObject* tongue = TemplateKit::Child("Tongue", root->transform());
  TemplateKit::AddQuad(*tongue, FrogArt::TongueMesh(), TemplateKit::Textured(FrogArt::Atlas()));
  // Zero scale keeps the tongue out of sight until its size is set.
  tongue->transform()->SetLocalScale(Vector3::zero());
  auto* frog = root->AddComponent<Frog>();
  frog->anim = AddClips(*root, FROG_CLIPS);
  frog->mouth = mouth->transform();
  frog->tongue = tongue->transform();
  frog->jumpSound = BattleSounds::Get(SOUND::FROG_JUMP);
  frog->attackSound = BattleSounds::Get(SOUND::FROG_TONGUE);
  frog->chewSound = BattleSounds::Get(SOUND::FROG_CHEW);
  frog->splitSound = BattleSounds::Get(SOUND::FROG_SPIT);
  frog->bonusTemplate = BonusTemplates::BuildPickup(holder);
  return frog;
}

FlyAmmo* AllyTemplates::BuildFly(engine::Transform* holder) {
  GameObject* root = TemplateKit::Prototype("FlyAmmo", holder);
  Picture(*root, FlierArt::Fly(), FLY_SIZE);
  auto* fly = root->AddComponent<FlyAmmo>();
  // The burst is built under the holder, apart from the fly, which keeps just its emitter.
  fly->effect = TemplateKit::Burst(FLY_HIT, holder, BattleSounds::Get(SOUND::PEA_HIT))
                    ->GetComponent<engine::ParticleEmitter>();
  return fly;
}

void AllyTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  for (const auto kind : {TemplateRegistry::ALLY_SLOT::PILOT, TemplateRegistry::ALLY_SLOT::SKARVOLD})
    TemplateRegistry::Templates::Put(templates.goodPilotBase, kind, BuildPlane(kind, holder));
  templates.frog = BuildFrog(holder);
}

void AllyTemplates::FillTimeline(Enemies& timeline, engine::Transform* holder) {
  timeline.frogTemplate = BuildFrog(holder);
  timeline.flyAmmoTemplate = BuildFly(holder);
}

// Makes a further heavy bomb for the airstrike instead of sharing the one the ally Skarvold
// carries.
void AllyTemplates::FillControl(PlantControl& control, engine::Transform* holder) {
  control.bombAmmo = BuildBomb(true, holder);
}

}  // namespace rootmire
