#include "assets/WalkerSpecials.h"

#include <memory>
#include <string>

#include "assets/BattleSounds.h"
#include "assets/EnemyPropArt.h"
#include "assets/TemplateKit.h"
#include "data/CONST.h"
#include "enemies/GorillaEnemy.h"
#include "enemies/Liana.h"
#include "enemies/walkers/Carrot.h"
#include "enemies/walkers/CarrotBox.h"
#include "enemies/walkers/Gravedigger.h"
#include "enemies/walkers/Kamikaze.h"
#include "enemies/walkers/KamikazeWick.h"
#include "enemies/walkers/PlateEnemy.h"
#include "enemies/walkers/Pyrotechnist.h"
#include "enemies/walkers/PyrotechnistRocket.h"
#include "enemies/walkers/PyrotechnistWick.h"
#include "enemies/walkers/Quorlan.h"
#include "enemies/walkers/Slurvane.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Particles.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using TemplateKit::AddQuad;
using TemplateKit::AddSparks;
using TemplateKit::Child;
using TemplateKit::Sparks;
using TemplateKit::Textured;
using B = WALKER_BONE;

// In front of its bone's part, or behind it.
constexpr float NEAR = -0.003f;
constexpr float FAR = 0.003f;

// Where a point of the walker (in its unsized proportions) lies in the space of a bone.
Vector3 OnBone(B bone, Vector3 point, const WalkerLook& look) {
  Vector3 bonePlace = WalkerArt::BoneRest(B::BODY, look);
  if (bone != B::BODY) bonePlace += WalkerArt::BoneRest(bone, look);
  return WalkerArt::Place(point, look) - bonePlace;
}

engine::Transform* Bone(BaseEnemy& enemy, B bone) {
  return enemy.transform()->Find(WalkerArt::BONE_PATHS[static_cast<std::size_t>(bone)]);
}

// The cell radius in the units of a walker before its character size; at 1 before the board is
// measured.
float RadiusInWalkerUnits() {
  return CONST::CHARACTER_SIZE_MULTIPLIER > 0 ? CONST::CELL_RADIUS / CONST::CHARACTER_SIZE_MULTIPLIER : 1;
}

// Planted and thrown props face the camera about these angles while their x angle turns.
constexpr Vector3 FACING{0, 90, 270};

// clang-format off
constexpr Sparks WICK_SPARKS{.burst = 0, .rate = 0, .minLifetime = 0.2f, .maxLifetime = 0.45f, .minSpeed = 0.3f,
    .maxSpeed = 0.9f, .spread = 120, .minSize = 0.04f, .maxSize = 0.09f, .start = Color::Hex(0xFFE27A),
    .end = Color(1, 0.4f, 0.1f, 0), .gravity = {0, -1, 0}, .blend = engine::BLEND_MODE::ADDITIVE,
    .playOnAwake = false};
constexpr Sparks ROCKET_FIRE{.burst = 12, .rate = 70, .minLifetime = 0.25f, .maxLifetime = 0.5f, .minSpeed = 0.3f,
    .maxSpeed = 1.0f, .spread = 360, .minSize = 0.08f, .maxSize = 0.2f, .start = Color::Hex(0xFFB040),
    .end = Color(0.9f, 0.2f, 0, 0), .gravity = {0, 0.6f, 0}, .blend = engine::BLEND_MODE::ADDITIVE,
    .playOnAwake = false};
constexpr Sparks STARS{.burst = 3, .rate = 9, .minLifetime = 0.4f, .maxLifetime = 0.8f, .minSpeed = 0.2f,
    .maxSpeed = 0.6f, .spread = 360, .minSize = 0.05f, .maxSize = 0.1f, .start = Color::Hex(0xFFF2A0),
    .end = Color(1, 0.8f, 0.3f, 0), .gravity = {0, -0.5f, 0}, .blend = engine::BLEND_MODE::ADDITIVE,
    .playOnAwake = false};
// clang-format on

// The glows of a gadget crate, by gadget level 1 to 3: larger and warmer as the level rises.
constexpr Color GLOW_COLORS[] = {Color::Hex(0x8CFF6A, 0.8f), Color::Hex(0x6AC8FF, 0.85f),
                                 Color::Hex(0xFFD54A, 0.9f)};
constexpr float GLOW_SIZES[] = {0.45f, 0.6f, 0.75f};

// The carried rocket, whose burning wick tints it from grey into red: its colours are doubled, so
// that grey shows the picture as painted (and white, the atlas's own tint, still does).
void TintableRocket(engine::SkinnedMeshRenderer& renderer, Pyrotechnist& pyrotechnist) {
  constexpr Color DOUBLED{2, 2, 2, 1};
  if (renderer.sharedMesh) renderer.sharedMesh->colors.assign(renderer.sharedMesh->vertices.size(), DOUBLED);
  pyrotechnist.rocketRenderer = &renderer;
}

}  // namespace

void WalkerSpecials::AddWick(Kamikaze& kamikaze, const WalkerLook& look) {
  // On the tip of the fuse its hat holds.
  GameObject* tip = Child("Wick", Bone(kamikaze, B::HEAD), OnBone(B::HEAD, {0, 0.9f}, look));
  auto* wick = tip->AddComponent<KamikazeWick>();
  auto flameLook = Textured(EnemyPropArt::Flame(), engine::BLEND_MODE::ADDITIVE);
  engine::MeshRenderer* flame =
      AddQuad(*Child("Flame", tip->transform(), {0, 0, NEAR}), EnemyPropArt::FlameMesh(), flameLook);
  flame->enabled = false;
  wick->kamikaze = &kamikaze;
  wick->center = tip->transform();
  wick->shader = std::move(flameLook);
  wick->mr = flame;
  kamikaze.wick = wick;
  kamikaze.specSound = BattleSounds::Get(SOUND::KAMIKAZE_FUSE);
}

void WalkerSpecials::AddGravePlate(Gravedigger& digger, const WalkerLook& look) {
  // Hidden on its back until thrown: the plate on the back is the carrying clips' prop.
  GameObject* plate = Child("Plate", digger.transform(), WalkerArt::Place({0.24f, 0.28f, FAR}, look));
  plate->transform()->SetLocalEulerAngles(FACING);
  AddQuad(*plate, EnemyPropArt::GravePlateMesh(), Textured(EnemyPropArt::GravePlate()))->enabled = false;
  digger.plate = plate->AddComponent<PlateEnemy>();
}

void WalkerSpecials::AddRocket(Pyrotechnist& pyrotechnist, const WalkerLook& look) {
  engine::Transform* carried = Bone(pyrotechnist, B::ROCKET);
  pyrotechnist.itemBones = {carried};
  if (!pyrotechnist.smrAdd.empty()) TintableRocket(*pyrotechnist.smrAdd[0], pyrotechnist);
  GameObject* tip = Child("Wick", carried, OnBone(B::ROCKET, {0.19f, 0.9f}, look));
  pyrotechnist.wick = AddSparks(*tip, WICK_SPARKS);
  tip->AddComponent<PyrotechnistWick>()->pyrotechnist = &pyrotechnist;
  pyrotechnist.fire = AddSparks(*Child("Fire", Bone(pyrotechnist, B::BODY), {0, 0.2f, NEAR}), ROCKET_FIRE);
  // The rocket to plant stands on the cell behind, three quarters of a cell to the right of where
  // its carrier stops.
  const float behind = CONST::CHARACTER_SIZE_MULTIPLIER > 0
                           ? 0.75f * CONST::CELL_SIZE.x / CONST::CHARACTER_SIZE_MULTIPLIER
                           : 0.75f;
  GameObject* planted = Child("Rocket", pyrotechnist.transform(), {behind, 0, FAR});
  planted->transform()->SetLocalEulerAngles(FACING);
  AddQuad(*planted, EnemyPropArt::RocketMesh(), Textured(EnemyPropArt::Rocket()))->enabled = false;
  auto* rocket = planted->AddComponent<PyrotechnistRocket>();
  // Along the rocket runs its -x.
  rocket->stars = AddSparks(*Child("Stars", planted->transform(), {-0.5f, 0, 0}), STARS);
  rocket->fire = AddSparks(*Child("Exhaust", planted->transform(), {0, 0, 0}), ROCKET_FIRE);
  rocket->sound = BattleSounds::Get(SOUND::ROCKET_LAUNCH);
  pyrotechnist.rocket = rocket;
  pyrotechnist.spec_sounds =
      BattleSounds::Get({SOUND::ROCKET_WICK, SOUND::ROCKET_BURST, SOUND::ROCKET_PLANT});
}

void WalkerSpecials::AddCrate(CarrotBox& crate, const WalkerLook& /*look*/) {
  engine::Transform* bone = Bone(crate, B::CRATE);
  crate.box = AddQuad(*Child("Face", bone, {0, 0, NEAR}), EnemyPropArt::CrateFaceMesh(),
                      Textured(EnemyPropArt::CrateFace()));
  for (std::size_t level = 0; level < std::size(GLOW_COLORS); ++level) {
    GameObject* glow = Child("Glow" + std::to_string(level + 1), bone, {0, 0, 2 * FAR});
    auto look = Textured(EnemyPropArt::Glow(), engine::BLEND_MODE::ADDITIVE);
    look->color = GLOW_COLORS[level];
    AddQuad(*glow, EnemyPropArt::SquareMesh(GLOW_SIZES[level]), std::move(look));
    glow->SetActive(false);
    crate.glows.emplace_back(glow);
  }
  crate.attackSound = BattleSounds::Get(SOUND::CARROT_HOME);  // its arrival home
}

void WalkerSpecials::AddLiana(GorillaEnemy& gorilla, const WalkerLook& look) {
  // From the raised hand up to the pivot the swing turns about, ten cell radii above.
  GameObject* rope = Child("Liana", gorilla.transform(), WalkerArt::Place({-0.06f, 0.78f, FAR}, look));
  AddQuad(*rope, EnemyPropArt::RopeMesh(10 * RadiusInWalkerUnits()), Textured(EnemyPropArt::Rope()));
  auto* liana = rope->AddComponent<Liana>();
  liana->isBig = gorilla.anim && gorilla.anim->GetClip(GorillaEnemy::ClipName(GORILLA_PHASE::SPECIAL_START));
  liana->SetEnabled(false);
  gorilla.liana = liana;
  gorilla.jumpEndSound = BattleSounds::Get(SOUND::GORILLA_LANDING);
  gorilla.specSound = BattleSounds::Get(SOUND::GORILLA_DRUMS);
}

void WalkerSpecials::AddRoar(Quorlan& quorlan, const WalkerLook& /*look*/) {
  quorlan.specSound = BattleSounds::Get(SOUND::QUORLAN_ROAR);
}

void WalkerSpecials::AddStompSounds(Slurvane& slurvane, const WalkerLook& /*look*/) {
  slurvane.sounds = BattleSounds::Get({SOUND::SLURVANE_LANDING, SOUND::SLURVANE_SPECIAL});
}

// A carrot's "attack" is its arrival home.
void WalkerSpecials::AddHomeCall(Carrot& carrot, const WalkerLook& /*look*/) {
  carrot.attackSound = BattleSounds::Get(SOUND::CARROT_HOME);
}

}  // namespace rootmire
