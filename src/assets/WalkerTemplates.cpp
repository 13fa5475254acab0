/*
 * Builds one inactive template object per ground enemy kind from a table of rows, so a new kind is
 * mostly a new row in KINDS. Build looks the row up by slot, then adds the animation clips, the
 * behaviour component, the bones, the skinned body and props, the status effects where the row
 * asks for them, and last the kind's specials. The clips come from tables that pair a clip with a
 * pose, which is turned into bone curves scaled and mirrored by the kind's look. FillRegistry runs
 * Build over the slots and then adds the shared burn and burst effects. The order inside Build
 * matters, because the specials read or replace what earlier steps set.
 */
#include "assets/WalkerTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "assets/BattleSounds.h"
#include "assets/TemplateKit.h"
#include "assets/WalkerArt.h"
#include "assets/WalkerSpecials.h"
#include "data/ENEMY_TYPE.h"
#include "enemies/GorillaEnemy.h"
#include "enemies/JumpEnemy.h"
#include "enemies/walkers/Carrot.h"
#include "enemies/walkers/CarrotBombNew.h"
#include "enemies/walkers/CarrotBox.h"
#include "enemies/walkers/Gravedigger.h"
#include "enemies/walkers/Infantry.h"
#include "enemies/walkers/Kamikaze.h"
#include "enemies/walkers/Pyrotechnist.h"
#include "enemies/walkers/Quorlan.h"
#include "enemies/walkers/Slurvane.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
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
using GP = GORILLA_PHASE;
using POSE = WALKER_POSE;
using ClipRow = WalkerTemplates::ClipRow;
using TemplateKit::Child;
using TemplateKit::Sparks;

// A clip row holds a plain int, so tables written with two different enums can share one row type.
// The value is later used as an index into the clip names of the kind's class.
constexpr int A(ANIM clip) {
  return static_cast<int>(clip);
}
// The same for the gorillas, whose class names its clips by phase. A table must use the enum its
// kind's names are indexed by: mixing A and G in one table would pick wrong names.
constexpr int G(GP phase) {
  return static_cast<int>(phase);
}

// ---- the clip tables ----

// clang-format off
constexpr ClipRow SOLDIER_CLIPS[] = {
    {A(ANIM::LAND_LOOP), 0.8f, WrapMode::LOOP, POSE::DANGLE},      // falling one row under the parachute
    {A(ANIM::LAND_END), 0.3f, WrapMode::ONCE, POSE::TOUCHDOWN},
    {A(ANIM::MOVE), 0.8f, WrapMode::LOOP, POSE::WALK},             // one stride, stretched to a half cell
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},             // played over 0.6 s
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::ATTACK_START), 0.45f, WrapMode::ONCE, POSE::WIND_UP}, // the wind-up at the bed
    {A(ANIM::ATTACK_LOOP), 0.9f, WrapMode::LOOP, POSE::STRIKE},    // one bed hit per loop
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// Hits its bed once, blowing itself up at the end of the wind-up.
constexpr ClipRow BLASTER_CLIPS[] = {
    {A(ANIM::LAND_LOOP), 0.8f, WrapMode::LOOP, POSE::DANGLE},
    {A(ANIM::LAND_END), 0.3f, WrapMode::ONCE, POSE::TOUCHDOWN},
    {A(ANIM::MOVE), 0.8f, WrapMode::LOOP, POSE::WALK},
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::ATTACK_START), 0.45f, WrapMode::ONCE, POSE::WIND_UP},
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// It has no landing rows, so no parachute clips are made for this kind. MOVE_2 is a second gait
// here, while in the digger and crate tables it is the same walk with a load.
constexpr ClipRow QUORLAN_CLIPS[] = {
    {A(ANIM::MOVE), 0.8f, WrapMode::LOOP, POSE::WALK},
    {A(ANIM::MOVE_2), 0.5f, WrapMode::LOOP, POSE::RUN},            // the run, stretched to 0.4 of a walk
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::SPECIAL_START), 0.7f, WrapMode::ONCE, POSE::ROAR},    // the shout before the run
    {A(ANIM::ATTACK_START), 0.45f, WrapMode::ONCE, POSE::WIND_UP},
    {A(ANIM::ATTACK_LOOP), 0.9f, WrapMode::LOOP, POSE::STRIKE},
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// The "2" clips carry the plate on the back; the throw lifts it over the head.
constexpr ClipRow DIGGER_CLIPS[] = {
    {A(ANIM::MOVE), 0.8f, WrapMode::LOOP, POSE::WALK},
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::MOVE_2), 0.8f, WrapMode::LOOP, POSE::WALK, true},
    {A(ANIM::JUMP_START_2), 0.15f, WrapMode::ONCE, POSE::CROUCH, true},
    {A(ANIM::JUMP_2), 0.5f, WrapMode::ONCE, POSE::LEAP, true},
    {A(ANIM::JUMP_END_2), 0.15f, WrapMode::ONCE, POSE::LAND, true},
    {A(ANIM::SPECIAL_START), 0.5f, WrapMode::ONCE, POSE::THROW, true},
    {A(ANIM::SPECIAL_END), 0.35f, WrapMode::ONCE, POSE::RELEASE},
    {A(ANIM::ATTACK_START), 0.45f, WrapMode::ONCE, POSE::WIND_UP},
    {A(ANIM::ATTACK_LOOP), 0.9f, WrapMode::LOOP, POSE::STRIKE},
    {A(ANIM::ATTACK_START_2), 0.45f, WrapMode::ONCE, POSE::WIND_UP, true},
    {A(ANIM::ATTACK_LOOP_2), 0.9f, WrapMode::LOOP, POSE::STRIKE, true},
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
    {A(ANIM::DEATH_2), 0.45f, WrapMode::ONCE, POSE::FALL, true},
    {A(ANIM::DEATH_LOOP_2), 0.5f, WrapMode::LOOP, POSE::TUMBLE, true},
};
// DEATH_2 here is a different pose from DEATH_START, not a carrying copy of it as in the digger's
// table, and it has no loop of its own after it.
constexpr ClipRow PYROTECHNIST_CLIPS[] = {
    {A(ANIM::MOVE), 0.8f, WrapMode::LOOP, POSE::WALK},
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::SPECIAL_START), 0.6f, WrapMode::ONCE, POSE::KNEEL},   // setting the rocket down
    {A(ANIM::SPECIAL_END), 0.4f, WrapMode::ONCE, POSE::STAND},
    {A(ANIM::ATTACK_START), 0.45f, WrapMode::ONCE, POSE::WIND_UP},
    {A(ANIM::ATTACK_LOOP), 0.9f, WrapMode::LOOP, POSE::STRIKE},
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
    {A(ANIM::DEATH_2), 0.9f, WrapMode::ONCE, POSE::FIZZLE},        // the rocket fizzing on its back
};
// There are no attack rows, so a carrot gets no attack clip; the attack sound it is given marks
// its arrival home.
constexpr ClipRow CARROT_CLIPS[] = {
    {A(ANIM::MOVE), 0.6f, WrapMode::LOOP, POSE::WALK},
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// The carrot's table with a wind-up added. It has no ATTACK_LOOP, like the other kinds that strike
// just once.
constexpr ClipRow CARROT_BOMB_CLIPS[] = {
    {A(ANIM::MOVE), 0.6f, WrapMode::LOOP, POSE::WALK},
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::ATTACK_START), 0.5f, WrapMode::ONCE, POSE::WIND_UP},  // at the boss, before the blast
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// Dropped by the crate bomber; the "2" clips carry the crate home over its head.
constexpr ClipRow CRATE_CARROT_CLIPS[] = {
    {A(ANIM::LAND_LOOP), 0.8f, WrapMode::LOOP, POSE::DANGLE},
    {A(ANIM::LAND_END), 0.3f, WrapMode::ONCE, POSE::TOUCHDOWN},
    {A(ANIM::MOVE), 0.6f, WrapMode::LOOP, POSE::WALK},
    {A(ANIM::JUMP_START), 0.15f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.15f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::MOVE_2), 0.6f, WrapMode::LOOP, POSE::WALK, true},
    {A(ANIM::JUMP_START_2), 0.15f, WrapMode::ONCE, POSE::CROUCH, true},
    {A(ANIM::JUMP_2), 0.5f, WrapMode::ONCE, POSE::LEAP, true},
    {A(ANIM::JUMP_END_2), 0.15f, WrapMode::ONCE, POSE::LAND, true},
    {A(ANIM::DEATH_START), 0.45f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// By his own clip names: the landing end is his idle, the special his "spc".
constexpr ClipRow SLURVANE_CLIPS[] = {
    {A(ANIM::LAND_END), 0.8f, WrapMode::LOOP, POSE::IDLE},         // six after every landing
    {A(ANIM::MOVE), 1.2f, WrapMode::LOOP, POSE::WALK},             // stretched to the level's pace
    {A(ANIM::JUMP_START), 0.3f, WrapMode::ONCE, POSE::CROUCH},
    {A(ANIM::JUMP), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {A(ANIM::JUMP_END), 0.3f, WrapMode::ONCE, POSE::LAND},
    {A(ANIM::SPECIAL_START), 1.2f, WrapMode::ONCE, POSE::STOMP},   // after every step along a shelf
    {A(ANIM::ATTACK_START), 0.7f, WrapMode::ONCE, POSE::WIND_UP},
    {A(ANIM::ATTACK_LOOP), 1.2f, WrapMode::LOOP, POSE::STRIKE},
    {A(ANIM::DEATH_START), 0.6f, WrapMode::ONCE, POSE::FALL},
    {A(ANIM::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// By the gorilla's clip names: one swing per "mov", the leap off the liana in "jump_start".
constexpr ClipRow GORILLA_CLIPS[] = {
    {G(GP::MOVE), 0.9f, WrapMode::LOOP, POSE::SWING},
    {G(GP::JUMP_START), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {G(GP::JUMP_END), 0.4f, WrapMode::ONCE, POSE::LAND},
    {G(GP::CHANGE), 0.6f, WrapMode::ONCE, POSE::LEAP},
    {G(GP::ATTACK_START), 0.5f, WrapMode::ONCE, POSE::WIND_UP},
    {G(GP::ATTACK_END), 0.4f, WrapMode::ONCE, POSE::SMASH},
    {G(GP::DEATH_START), 0.5f, WrapMode::ONCE, POSE::FALL},
    {G(GP::DEATH_START_2), 0.5f, WrapMode::ONCE, POSE::FALL},
    {G(GP::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// The big gorilla drums its chest before it strikes: "spc_start" marks it as big.
constexpr ClipRow BIG_GORILLA_CLIPS[] = {
    {G(GP::MOVE), 0.9f, WrapMode::LOOP, POSE::SWING},
    {G(GP::JUMP_START), 0.5f, WrapMode::ONCE, POSE::LEAP},
    {G(GP::JUMP_END), 0.4f, WrapMode::ONCE, POSE::LAND},
    {G(GP::CHANGE), 0.6f, WrapMode::ONCE, POSE::LEAP},
    {G(GP::SPECIAL_START), 0.4f, WrapMode::ONCE, POSE::ROAR},
    {G(GP::SPECIAL_LOOP), 0.3f, WrapMode::LOOP, POSE::DRUM},
    {G(GP::ATTACK_START), 0.5f, WrapMode::ONCE, POSE::WIND_UP},
    {G(GP::ATTACK_END), 0.4f, WrapMode::ONCE, POSE::SMASH},
    {G(GP::DEATH_START), 0.5f, WrapMode::ONCE, POSE::FALL},
    {G(GP::DEATH_START_2), 0.5f, WrapMode::ONCE, POSE::FALL},
    {G(GP::DEATH_LOOP), 0.5f, WrapMode::LOOP, POSE::TUMBLE},
};
// clang-format on

// ---- the kinds ----

// A kind's class, as its row names it: how its behaviour joins the template, the names it plays
// its clips by, and what it carries beyond a walker's body.
struct WalkerClass {
  // Adds the behaviour to root and returns it as its base, so KIND must derive from BaseEnemy.
  BaseEnemy* (*add)(GameObject& root);
  // The names are indexed by ClipRow::clip, so the span must reach past the highest clip value
  // used in the kind's table.
  std::span<const std::string_view> (*clipNames)();
  // On a template whose body, clips, effects and common fields are set.
  void (*specials)(BaseEnemy& enemy, const WalkerLook& look);
};

// The default for kinds with nothing to add. It takes the base class, so it fits whatever KIND it
// is paired with, and Build can call specials without a null check.
void NoSpecials(BaseEnemy& /*enemy*/, const WalkerLook& /*look*/) {}

// The class KIND with its specials (a function of WalkerSpecials taking a KIND or a base of it).
template <class KIND, auto SPECIALS = &NoSpecials>
constexpr WalkerClass Class() {
  // The lambdas capture nothing, so they convert to plain function pointers and the row needs no
  // virtual factory class. The cast in specials is unchecked: the function may be given just the
  // enemy that add of the same row returned.
  return {.add = [](GameObject& root) -> BaseEnemy* { return root.AddComponent<KIND>(); },
          .clipNames = &KIND::ClipNames,
          // The enemy is the one add made: a KIND.
          .specials = [](BaseEnemy& enemy,
                         const WalkerLook& look) { SPECIALS(static_cast<KIND&>(enemy), look); }};
}

// One row is the whole description of a kind. Code below relies on rows staying inside KINDS,
// since AtlasOf works out a row's index from its address.
struct WalkerKindRow {
  // Must be unique among the rows: FindKind returns the first match, so a second row with the same
  // slot would never be built.
  int slot;          // in enemyTemplates
  // Also goes into the name of the body atlas, for example "walker_Carrot".
  const char* name;  // the template's
  WalkerClass kind;
  // Build hands this on when the root has a JumpEnemy component; for other behaviours the value
  // has no effect.
  int priority;  // drawing class among the walkers
  // When false, AddEffects is skipped and the enemy's slow, freeze and poison fields are not set
  // here.
  bool effects;  // carries the slow, freeze and poison visuals; friends refuse the effects
  // A view and not a copy: the tables have static storage, so two kinds can point at the same one,
  // as Infantry and Kamikaze do.
  std::span<const ClipRow> clips;
  WalkerLook look;
};

// For kinds whose slot follows from their enemy type.
constexpr int T(ENEMY_TYPE type) {
  return TemplateRegistry::EnemySlot(type);
}
// For the kinds that are filed under a named slot instead: the crate carrot and Slurvane.
constexpr int S(TemplateRegistry::ENEMY_SLOT slot) {
  return TemplateRegistry::Slot(slot);
}
// Gives the prop's single bit, so several are joined with |. SHOVEL is 1 and BACK_PLATE is 2,
// which makes a digger's props 3.
constexpr unsigned P(WALKER_PROP prop) {
  return WalkerLook::PropBit(prop);
}

// clang-format off
const WalkerKindRow KINDS[] = {
    {.slot = T(ENEMY_TYPE::INFANTRY), .name = "Infantry",
     .kind = Class<Infantry>(),
     .priority = 0, .effects = true, .clips = BLASTER_CLIPS,
     .look = {.body = Color::Hex(0x6B8E3A), .skin = Color::Hex(0xF1C27D), .hat = Color::Hex(0x4B6A27),
              .hatShape = WALKER_HAT::HELMET}},
    {.slot = T(ENEMY_TYPE::HEAVY_INFANTRY), .name = "HeavyInfantry",
     .kind = Class<HeavyInfantry>(),
     .priority = 0, .effects = true, .clips = SOLDIER_CLIPS,
     .look = {.body = Color::Hex(0x5D6D7E), .skin = Color::Hex(0xE0AC69), .hat = Color::Hex(0x34495E),
              .hatShape = WALKER_HAT::VISOR, .height = 1.12f, .width = 1.2f}},
    {.slot = T(ENEMY_TYPE::KAMIKAZE), .name = "Kamikaze",
     .kind = Class<Kamikaze, WalkerSpecials::AddWick>(),
     .priority = 1, .effects = true, .clips = BLASTER_CLIPS,
     .look = {.body = Color::Hex(0xC0392B), .skin = Color::Hex(0xF1C27D), .hat = Color::Hex(0x2C2C2C),
              .hatShape = WALKER_HAT::FUSE, .height = 0.95f, .width = 1.05f}},
    {.slot = T(ENEMY_TYPE::CARROT), .name = "Carrot",
     .kind = Class<Carrot, WalkerSpecials::AddHomeCall>(),
     .priority = 0, .effects = false, .clips = CARROT_CLIPS,
     .look = {.body = Color::Hex(0xF08A24), .skin = Color::Hex(0xF6A340), .hat = Color::Hex(0x4CAF3A),
              .hatShape = WALKER_HAT::LEAVES, .height = 0.9f, .width = 0.95f,
              .bodyShape = WALKER_BODY::ROOT}},
    {.slot = T(ENEMY_TYPE::GRAVEDIGGER), .name = "Gravedigger",
     .kind = Class<Gravedigger, WalkerSpecials::AddGravePlate>(),
     .priority = 0, .effects = true, .clips = DIGGER_CLIPS,
     .look = {.body = Color::Hex(0x7B5B3A), .skin = Color::Hex(0xD9B99B), .hat = Color::Hex(0x2B2B2B),
              .hatShape = WALKER_HAT::TOP_HAT, .height = 1.05f, .width = 1,
              .props = P(WALKER_PROP::SHOVEL) | P(WALKER_PROP::BACK_PLATE)}},
    {.slot = S(TemplateRegistry::ENEMY_SLOT::CRATE_CARROT), .name = "CarrotBox",
     .kind = Class<CarrotBox, WalkerSpecials::AddCrate>(),
     .priority = 0, .effects = false, .clips = CRATE_CARROT_CLIPS,
     .look = {.body = Color::Hex(0xF5A54A), .skin = Color::Hex(0xF8B860), .hat = Color::Hex(0x4CAF3A),
              .hatShape = WALKER_HAT::LEAVES, .height = 0.9f, .width = 0.95f,
              .bodyShape = WALKER_BODY::ROOT, .facesRight = true, .props = P(WALKER_PROP::CRATE)}},
    {.slot = T(ENEMY_TYPE::PYROTECHNIST), .name = "Pyrotechnist",
     .kind = Class<Pyrotechnist, WalkerSpecials::AddRocket>(),
     .priority = 0, .effects = true, .clips = PYROTECHNIST_CLIPS,
     .look = {.body = Color::Hex(0xE67E22), .skin = Color::Hex(0xF1C27D), .hat = Color::Hex(0x8E5A2B),
              .hatShape = WALKER_HAT::GOGGLES, .height = 1, .width = 1.05f,
              .props = P(WALKER_PROP::ROCKET)}},
    {.slot = T(ENEMY_TYPE::SENIOR_GRAVEDIGGER), .name = "SeniorGravedigger",
     .kind = Class<SeniorGravedigger, WalkerSpecials::AddGravePlate>(),
     .priority = 0, .effects = true, .clips = DIGGER_CLIPS,
     .look = {.body = Color::Hex(0x5B3A6B), .skin = Color::Hex(0xC8B8A8), .hat = Color::Hex(0x1A1A1A),
              .hatShape = WALKER_HAT::TOP_HAT, .height = 1.15f, .width = 1.1f,
              .props = P(WALKER_PROP::SHOVEL) | P(WALKER_PROP::BACK_PLATE)}},
    {.slot = T(ENEMY_TYPE::CARROT_BOMB), .name = "CarrotBombNew",
     .kind = Class<CarrotBombNew>(),
     .priority = 0, .effects = false, .clips = CARROT_BOMB_CLIPS,
     .look = {.body = Color::Hex(0xD9541E), .skin = Color::Hex(0xE86A2C), .hat = Color::Hex(0x3E8E2E),
              .hatShape = WALKER_HAT::LEAVES, .height = 0.9f, .width = 1, .bodyShape = WALKER_BODY::ROOT,
              .belt = Color::Hex(0x222222), .facesRight = true}},
    {.slot = T(ENEMY_TYPE::QUORLAN), .name = "Quorlan",
     .kind = Class<Quorlan, WalkerSpecials::AddRoar>(),
     .priority = 0, .effects = true, .clips = QUORLAN_CLIPS,
     .look = {.body = Color::Hex(0x6C3483), .skin = Color::Hex(0xA99BC4), .hat = Color::Hex(0xE8DCC2),
              .hatShape = WALKER_HAT::HORNS, .height = 1.3f, .width = 1.35f}},
    {.slot = S(TemplateRegistry::ENEMY_SLOT::SLURVANE), .name = "Slurvane",
     .kind = Class<Slurvane, WalkerSpecials::AddStompSounds>(),
     .priority = 2, .effects = true, .clips = SLURVANE_CLIPS,
     .look = {.body = Color::Hex(0x3F6B2A), .skin = Color::Hex(0x9BC46A), .hat = Color::Hex(0xF4C542),
              .hatShape = WALKER_HAT::CROWN, .height = 1.9f, .width = 1.7f, .belt = Color::Hex(0x8E2C48)}},
    {.slot = T(ENEMY_TYPE::GORILLA), .name = "Gorilla",
     .kind = Class<GorillaEnemy, WalkerSpecials::AddLiana>(),
     .priority = 0, .effects = true, .clips = GORILLA_CLIPS,
     .look = {.body = Color::Hex(0x3B2F2A), .skin = Color::Hex(0x8A7566), .hat = Color::Hex(0x3B2F2A),
              .hatShape = WALKER_HAT::BROW, .height = 1.05f, .width = 1.45f,
              .bodyShape = WALKER_BODY::FUR}},
    {.slot = T(ENEMY_TYPE::GORILLA_BIG), .name = "GorillaBig",
     .kind = Class<GorillaEnemy, WalkerSpecials::AddLiana>(),
     .priority = 0, .effects = true, .clips = BIG_GORILLA_CLIPS,
     .look = {.body = Color::Hex(0x4A4A4F), .skin = Color::Hex(0x9A9AA2), .hat = Color::Hex(0x4A4A4F),
              .hatShape = WALKER_HAT::BROW, .height = 1.3f, .width = 1.75f, .bodyShape = WALKER_BODY::FUR}},
};
// clang-format on

constexpr int KIND_COUNT = static_cast<int>(std::size(KINDS));

// The slots copied out of KINDS into an array of their own, so that Slots can return a span over
// plain ints. It must stay below KINDS in the file, because it reads the rows while it is being
// initialised.
const std::array<int, KIND_COUNT> KIND_SLOTS = [] {
  std::array<int, KIND_COUNT> slots{};
  for (int i = 0; i < KIND_COUNT; ++i) slots[static_cast<std::size_t>(i)] = KINDS[i].slot;
  return slots;
}();

// Returns the row itself and not a copy, which AtlasOf depends on, or null when no row has the
// slot. Callers must check for null, since slots from outside may belong to enemies that are not
// in this table.
const WalkerKindRow* FindKind(int slot) {
  const auto* found = std::find_if(std::begin(KINDS), std::end(KINDS),
                                   [slot](const WalkerKindRow& kind) { return kind.slot == slot; });
  return found == std::end(KINDS) ? nullptr : found;
}

// ---- poses ----

// A bone's turn about z over the clip, in degrees: (time share, angle) pairs. Angles are those of
// a walker facing left; one facing right turns the other way.
using Keys = std::initializer_list<std::pair<float, float>>;

// The path is relative to the walker's root, for example "Body/Head". AddSkeleton must create
// children with exactly these names, or the curves would address bones that do not exist.
const char* PathOf(WALKER_BONE bone) {
  return WalkerArt::BONE_PATHS[static_cast<std::size_t>(bone)];
}

// Shares become seconds by the clip's length and the angle changes sign for a look that faces
// right. In a clip of 0.8 s, the key {0.25, 28} lands at 0.2 s with z = 28, or z = -28 when facing
// right. Each pose turns a given bone at most once, so a bone gets one rotation curve per clip.
void Turn(engine::AnimationClip& clip, WALKER_BONE bone, const WalkerLook& look, Keys keys) {
  const float side = look.facesRight ? -1.0f : 1.0f;
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_EULER_ANGLES);
  for (const auto& [share, degrees] : keys) curve.Key(share * clip.length, Vector3{0, 0, side * degrees});
}

// A bone's move from its rest over the clip, in the walker's units: (time share, dx, dy).
struct Step {
  // The share runs from 0 to 1 over the clip; dx and dy are in the plain walker's proportions,
  // with negative dx pointing forward for one that faces left.
  float share, dx, dy;
};
// The curve sets the bone's whole local position, so the rest place has to be added to every key;
// the offset alone would pull the bone to its parent's origin. Place sizes the offset and mirrors
// it for looks that face right.
void Move(engine::AnimationClip& clip, WALKER_BONE bone, const WalkerLook& look,
          std::initializer_list<Step> keys) {
  const Vector3 rest = WalkerArt::BoneRest(bone, look);
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_POSITION);
  for (const Step& key : keys)
    curve.Key(key.share * clip.length, rest + WalkerArt::Place({key.dx, key.dy}, look));
}

// A bone's rise above its rest.
void Rise(engine::AnimationClip& clip, WALKER_BONE bone, const WalkerLook& look, Keys keys) {
  // It writes the same property as Move, so one clip must not use both on the same bone. No
  // mirroring is needed for a purely vertical offset; the look's height scales it, so a BOB of
  // 0.02 becomes 0.038 on Slurvane, whose height is 1.9.
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_POSITION);
  const Vector3 rest = WalkerArt::BoneRest(bone, look);
  for (const auto& [share, dy] : keys) curve.Key(share * clip.length, rest + Vector3{0, dy * look.height, 0});
}

// Hides a prop by shrinking its bone to nothing, which collapses the vertices bound to it while
// its renderer stays on. One key is enough, as the value does not change over the clip.
void Show(engine::AnimationClip& clip, WALKER_BONE bone, bool shown) {
  clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_SCALE)
      .Key(0, shown ? Vector3::one() : Vector3::zero());
}

// The arm: 0 hangs down; negative turns forward (the walkers face left) and up.
constexpr float ARM_RAISED = -160;
// In front of the body and below the horizontal, which would be -90. A blow swings the arm 110
// degrees, from -160 to -50.
constexpr float ARM_STRUCK = -50;
// Nearly straight up, but reached by way of the back: positive angles turn the arm backward.
constexpr float ARM_BEHIND = 150;
// The angle of a leg at the widest point of a walk, in degrees to either side, so the legs open to
// 56 degrees.
constexpr float STRIDE = 28;
// How far the body sinks, in the plain walker's units; Rise scales it by the look's height.
constexpr float CROUCH = -0.05f;
// The small lift of a step, in the same units as CROUCH. Poses use multiples of it for stronger
// moves.
constexpr float BOB = 0.02f;

// Writes the curves of one pose into a clip; bones a pose does not name get no curve from it. The
// end of one pose is matched to the start of the one meant to follow, and poses used for loops end
// as they began, so changing a first or last key means changing its neighbour too. For a walker
// facing left, a positive turn of the body leans it forward, while a positive turn of a hanging
// limb moves it backward.
void PoseBody(engine::AnimationClip& clip, POSE pose, const WalkerLook& look) {
  using B = WALKER_BONE;
  switch (pose) {
    // One clip is a full stride: the legs turn against each other and swap at the middle. With a
    // clip of 0.8 s the left leg is at 28 and the right at -28 after 0.2 s, and the other way
    // round after 0.6 s. The body is highest at these two moments, so it bobs twice a stride.
    case POSE::WALK:
      Turn(clip, B::LEG_LEFT, look, {{0, 0}, {0.25f, STRIDE}, {0.5f, 0}, {0.75f, -STRIDE}, {1, 0}});
      Turn(clip, B::LEG_RIGHT, look, {{0, 0}, {0.25f, -STRIDE}, {0.5f, 0}, {0.75f, STRIDE}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, 0}, {0.25f, -15}, {0.5f, 0}, {0.75f, 15}, {1, 0}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.25f, BOB}, {0.5f, 0}, {0.75f, BOB}, {1, 0}});
      break;
    // The walk's pattern with wider legs, 1.6 * 28 = 44.8 degrees, and twice the bob.
    case POSE::RUN:
      Turn(clip, B::LEG_LEFT, look,
           {{0, 0}, {0.25f, 1.6f * STRIDE}, {0.5f, 0}, {0.75f, -1.6f * STRIDE}, {1, 0}});
      Turn(clip, B::LEG_RIGHT, look,
           {{0, 0}, {0.25f, -1.6f * STRIDE}, {0.5f, 0}, {0.75f, 1.6f * STRIDE}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, -20}, {0.25f, -60}, {0.5f, -20}, {0.75f, 20}, {1, -20}});
      // Two equal keys hold a steady forward lean for the length of the clip.
      Turn(clip, B::BODY, look, {{0, 12}, {1, 12}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.25f, 2 * BOB}, {0.5f, 0}, {0.75f, 2 * BOB}, {1, 0}});
      break;
    // Ends with the body at CROUCH and the legs at 20 and -20, which are the first keys of LEAP.
    case POSE::CROUCH:
      Rise(clip, B::BODY, look, {{0, 0}, {1, CROUCH}});
      Turn(clip, B::LEG_LEFT, look, {{0, 0}, {1, 20}});
      Turn(clip, B::LEG_RIGHT, look, {{0, 0}, {1, -20}});
      break;
    // Takes over from CROUCH, pushes the body up by share 0.3 and throws the arm forward and up.
    // It ends with the legs at 10 and -10 and the arm at -30, where LAND begins.
    case POSE::LEAP:
      Rise(clip, B::BODY, look, {{0, CROUCH}, {0.3f, BOB}, {1, 0}});
      Turn(clip, B::LEG_LEFT, look, {{0, 20}, {0.5f, 40}, {1, 10}});
      Turn(clip, B::LEG_RIGHT, look, {{0, -20}, {0.5f, -40}, {1, -10}});
      Turn(clip, B::ARM, look, {{0, 0}, {0.5f, -120}, {1, -30}});
      break;
    // The body starts low although LEAP left it at its rest height: the drop at the change of clip
    // is the impact, and the pose then straightens to rest.
    case POSE::LAND:
      Rise(clip, B::BODY, look, {{0, CROUCH}, {1, 0}});
      Turn(clip, B::LEG_LEFT, look, {{0, 10}, {1, 0}});
      Turn(clip, B::LEG_RIGHT, look, {{0, -10}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, -30}, {1, 0}});
      break;
    // The arm is held up with two equal keys while the legs sway against each other; first and
    // last keys agree, so the loop has no jump.
    case POSE::DANGLE:
      Turn(clip, B::ARM, look, {{0, ARM_RAISED}, {1, ARM_RAISED}});
      Turn(clip, B::LEG_LEFT, look, {{0, -10}, {0.5f, 10}, {1, -10}});
      Turn(clip, B::LEG_RIGHT, look, {{0, 10}, {0.5f, -10}, {1, 10}});
      break;
    // Starts with the arm raised as in DANGLE and lowers it, while the body dips and recovers to
    // take the landing.
    case POSE::TOUCHDOWN:
      Turn(clip, B::ARM, look, {{0, ARM_RAISED}, {1, 0}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.4f, CROUCH}, {1, 0}});
      break;
    // Ends with the arm at ARM_RAISED and the body leaning back by 8 degrees, the start of both
    // STRIKE and SMASH.
    case POSE::WIND_UP:
      Turn(clip, B::ARM, look, {{0, 0}, {1, ARM_RAISED}});
      Turn(clip, B::BODY, look, {{0, 0}, {1, -8}});
      break;
    // The blow lands at share 0.35 and the rest of the loop raises the arm again. In a clip of 0.9
    // s the arm is lowest at 0.315 s.
    case POSE::STRIKE:
      Turn(clip, B::ARM, look, {{0, ARM_RAISED}, {0.35f, ARM_STRUCK}, {1, ARM_RAISED}});
      Turn(clip, B::BODY, look, {{0, -8}, {0.35f, 10}, {1, -8}});
      break;
    // A single blow: unlike STRIKE it ends at rest instead of raised, so it suits a clip played
    // once.
    case POSE::SMASH:
      Turn(clip, B::ARM, look, {{0, ARM_RAISED}, {0.3f, ARM_STRUCK}, {1, 0}});
      Turn(clip, B::BODY, look, {{0, -8}, {0.3f, 14}, {1, 0}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.3f, CROUCH}, {1, 0}});
      break;
    // The legs hang from the root and not from the body, so they do not follow its turn and need
    // keys of their own.
    case POSE::FALL:
      Turn(clip, B::BODY, look, {{0, 0}, {1, 80}});
      Turn(clip, B::LEG_LEFT, look, {{0, 0}, {1, 35}});
      Turn(clip, B::LEG_RIGHT, look, {{0, 0}, {1, 50}});
      Turn(clip, B::ARM, look, {{0, 0}, {1, ARM_RAISED}});
      break;
    // From 80, where FALL ends, to 440 is exactly 360 degrees, so the last key shows the same
    // picture as the first and the loop spins on without a jump.
    case POSE::TUMBLE:
      Turn(clip, B::BODY, look, {{0, 80}, {1, 440}});
      break;
    case POSE::THROW:
      // The plate lifted off the back and over the head.
      Turn(clip, B::ARM, look, {{0, 0}, {1, ARM_BEHIND}});
      // The backward lean of 12 degrees is where RELEASE picks up, as is the arm at ARM_BEHIND.
      Turn(clip, B::BODY, look, {{0, 0}, {1, -12}});
      // Moves the bone and not the renderer. The plate's visibility is a scale curve added by
      // PoseProps, so the two curves on this bone do not collide.
      Move(clip, B::BACK, look, {{0, 0, 0}, {1, -0.1f, 0.45f}});
      break;
    // Continues from the last keys of THROW. Its row in the digger's table is not a carrying one,
    // so PoseProps hides the plate on the back as this clip starts.
    case POSE::RELEASE:
      Turn(clip, B::ARM, look, {{0, ARM_BEHIND}, {0.3f, -70}, {1, 0}});
      Turn(clip, B::BODY, look, {{0, -12}, {0.3f, 10}, {1, 0}});
      break;
    // The walker is down by the middle of the clip, 0.3 s of 0.6 s, and holds that while the arm
    // keeps moving. The final values are the starting keys of STAND.
    case POSE::KNEEL:
      Rise(clip, B::BODY, look, {{0, 0}, {0.5f, 2 * CROUCH}, {1, 2 * CROUCH}});
      Turn(clip, B::LEG_LEFT, look, {{0, 0}, {0.5f, 40}, {1, 40}});
      Turn(clip, B::LEG_RIGHT, look, {{0, 0}, {0.5f, -30}, {1, -30}});
      Turn(clip, B::ARM, look, {{0, 0}, {0.5f, 60}, {1, 40}});
      Turn(clip, B::BODY, look, {{0, 0}, {0.5f, -15}, {1, -15}});
      break;
    // Undoes KNEEL: each first key repeats that pose's last one, and the last keys are the rest
    // pose.
    case POSE::STAND:
      Rise(clip, B::BODY, look, {{0, 2 * CROUCH}, {1, 0}});
      Turn(clip, B::LEG_LEFT, look, {{0, 40}, {1, 0}});
      Turn(clip, B::LEG_RIGHT, look, {{0, -30}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, 40}, {1, 0}});
      Turn(clip, B::BODY, look, {{0, -15}, {1, 0}});
      break;
    // Head back and arm up are held between shares 0.3 and 0.8, and the body jolts three times
    // meanwhile, at 0.3, 0.5 and 0.7.
    case POSE::ROAR:
      Turn(clip, B::HEAD, look, {{0, 0}, {0.3f, -18}, {0.8f, -18}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, 0}, {0.3f, ARM_RAISED}, {0.8f, ARM_RAISED}, {1, 0}});
      Rise(clip, B::BODY, look,
           {{0, 0}, {0.3f, BOB}, {0.4f, 0}, {0.5f, BOB}, {0.6f, 0}, {0.7f, BOB}, {1, 0}});
      break;
    // The body rocks to both sides while rising by up to 3 * BOB at the middle; it comes back to
    // rest, but the arm ends half lowered at -40.
    case POSE::FIZZLE:
      Turn(clip, B::BODY, look, {{0, 0}, {0.2f, 10}, {0.4f, -10}, {0.6f, 12}, {0.8f, -12}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, 0}, {0.25f, ARM_RAISED}, {0.5f, -40}, {0.75f, ARM_RAISED}, {1, -40}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.5f, 3 * BOB}, {1, 0}});
      break;
    // The body sinks by one BOB instead of rising, and the arm and head sway a little; every curve
    // returns to zero for the loop.
    case POSE::IDLE:
      Rise(clip, B::BODY, look, {{0, 0}, {0.5f, -BOB}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, 0}, {0.5f, 8}, {1, 0}});
      Turn(clip, B::HEAD, look, {{0, 0}, {0.5f, 5}, {1, 0}});
      break;
    // A slow lift to 0.06 at share 0.4, then a quick drop to -0.1 at 0.55. In Slurvane's clip of
    // 1.2 s and at his height of 1.9 that is 0.114 up at 0.48 s and 0.19 down at 0.66 s. The left
    // leg and the arm come down with it.
    case POSE::STOMP:
      Rise(clip, B::BODY, look, {{0, 0}, {0.4f, 3 * BOB}, {0.55f, 2 * CROUCH}, {1, 0}});
      Turn(clip, B::LEG_LEFT, look, {{0, 0}, {0.4f, 35}, {0.55f, 0}, {1, 0}});
      Turn(clip, B::ARM, look, {{0, 0}, {0.4f, ARM_RAISED}, {0.55f, ARM_STRUCK}, {1, 0}});
      break;
    // The arm stands at -180, straight up, for the whole loop. The legs trail at different angles
    // and return to their first keys.
    case POSE::SWING:
      // Hanging from the liana by the raised arm.
      Turn(clip, B::ARM, look, {{0, ARM_RAISED - 20}, {1, ARM_RAISED - 20}});
      Turn(clip, B::LEG_LEFT, look, {{0, -25}, {0.5f, 25}, {1, -25}});
      Turn(clip, B::LEG_RIGHT, look, {{0, -15}, {0.5f, 30}, {1, -15}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.5f, -BOB}, {1, 0}});
      break;
    // Two beats per loop, with the arm going between -70 and -20. In a clip of 0.3 s that is one
    // beat every 0.15 s.
    case POSE::DRUM:
      Turn(clip, B::ARM, look, {{0, -70}, {0.25f, -20}, {0.5f, -70}, {0.75f, -20}, {1, -70}});
      Rise(clip, B::BODY, look, {{0, 0}, {0.25f, BOB}, {0.5f, 0}, {0.75f, BOB}, {1, 0}});
      break;
  }
}

// The carried props: a digger's plate shows on its back only in the carrying clips; a crate
// carrot's crate rides on its back going out and on its head coming home.
void PoseProps(engine::AnimationClip& clip, const ClipRow& row, const WalkerLook& look) {
  // Keyed in the clips that hide the plate as well as in those that show it, so that no clip
  // depends on the scale a previous one left on the bone.
  if (look.Has(WALKER_PROP::BACK_PLATE)) Show(clip, WALKER_BONE::BACK, row.carrying);
  if (!look.Has(WALKER_PROP::CRATE)) return;
  // Carried, the crate sits 0.22 forward and 0.55 above its rest; otherwise the offset is zero and
  // it stays there. The crate carrot faces right, so Place turns the forward step to the right.
  const float dx = row.carrying ? -0.22f : 0, dy = row.carrying ? 0.55f : 0;
  Move(clip, WALKER_BONE::CRATE, look, {{0, dx, dy}, {1, dx, dy}});
}

// Makes one clip for each row of the kind's table, named by its class. A clip missing from the
// table does not exist on the template, and AddLiana relies on that to tell the big gorilla from
// the small one.
void AddClips(engine::Animation& animation, const WalkerKindRow& kind) {
  const std::span<const std::string_view> names = kind.kind.clipNames();
  for (const ClipRow& row : kind.clips) {
    auto clip = std::make_shared<engine::AnimationClip>(
        std::string(names[static_cast<std::size_t>(row.clip)]), row.length, row.wrapMode);
    // The curves are added before the clip is moved into the animation, after which the local
    // pointer is empty.
    PoseBody(*clip, row.pose, kind.look);
    PoseProps(*clip, row, kind.look);
    animation.AddClip(std::move(clip));
  }
}

// ---- body and effects ----

// Painted once per run and kind.
std::shared_ptr<engine::Texture> AtlasOf(const WalkerKindRow& kind) {
  // The cache keeps the textures for the rest of the run. The index is the row's distance from the
  // start of KINDS, so the argument must be a reference into that array; a copied row would give a
  // meaningless index.
  static std::array<std::shared_ptr<engine::Texture>, KIND_COUNT> atlases;
  std::shared_ptr<engine::Texture>& atlas = atlases[static_cast<std::size_t>(&kind - KINDS)];
  if (!atlas) atlas = WalkerArt::BodyAtlas("walker_" + std::string(kind.name), kind.look);
  return atlas;
}

// Renderers in front of the body (negative) or behind it, a hair's breadth apart.
constexpr float PROP_DEPTH = 0.002f;

// Creates the bones at their rest places and returns them in the order of WALKER_BONE, because the
// meshes refer to bones by that number. Reordering the returned list would bind vertices to the
// wrong bones.
std::vector<engine::Ref<engine::Transform>> AddSkeleton(GameObject& root, const WalkerLook& look) {
  using B = WALKER_BONE;
  engine::Transform* body =
      Child(PathOf(B::BODY), root.transform(), WalkerArt::BoneRest(B::BODY, look))->transform();
  // Takes the bare name, since the parent already supplies the "Body/" part of the path.
  const auto under = [&](B bone, const char* name) {
    return Child(name, body, WalkerArt::BoneRest(bone, look))->transform();
  };
  engine::Transform* head = under(B::HEAD, "Head");
  engine::Transform* arm = under(B::ARM, "Arm");
  // The legs are children of the root, so lowering or tilting the body leaves the feet where they
  // are. Their path is a single name and can be used as it stands.
  engine::Transform* legLeft =
      Child(PathOf(B::LEG_LEFT), root.transform(), WalkerArt::BoneRest(B::LEG_LEFT, look))->transform();
  engine::Transform* legRight =
      Child(PathOf(B::LEG_RIGHT), root.transform(), WalkerArt::BoneRest(B::LEG_RIGHT, look))->transform();
  return {body,
          head,
          arm,
          legLeft,
          legRight,
          under(B::BACK, "Back"),
          under(B::ROCKET, "Rocket"),
          under(B::CRATE, "Crate")};
}

// Binds a mesh to the bones and stores it on the object. The bones must still be at rest when this
// runs, since their current places become the bind poses.
engine::SkinnedMeshRenderer* AddSkin(GameObject& object,
                                     const std::vector<engine::Ref<engine::Transform>>& bones,
                                     std::shared_ptr<engine::Mesh> mesh,
                                     std::shared_ptr<engine::Material> material) {
  auto* renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer->bones = bones;
  // Comes after the bones are assigned, which the computation needs, and before the mesh is moved
  // away in the next step.
  mesh->bindPoses = renderer->ComputeBindPoses();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = std::move(material);
  return renderer;
}

// The body on root's renderer, the props it carries on renderers of their own (in WALKER_PROP
// order), sharing the kind's atlas.
void AddBody(GameObject& root, const WalkerKindRow& kind, BaseEnemy& enemy) {
  // One set of bones serves the body and its props, so a single animation moves them together.
  const std::vector<engine::Ref<engine::Transform>> bones = AddSkeleton(root, kind.look);
  // One material as well as one atlas for the kind's renderers here: a change made to the shared
  // material shows on the body and its props alike.
  const auto atlas = TemplateKit::Textured(AtlasOf(kind));
  enemy.smr = AddSkin(root, bones, WalkerArt::BodyMesh(kind.look), atlas);
  // The crate is absent because BodyMesh already contains its quads. Negative depth puts the
  // shovel in front of the body, positive depth puts what is on the back behind it.
  constexpr std::pair<WALKER_PROP, float> SEPARATE_PROPS[] = {{WALKER_PROP::SHOVEL, -PROP_DEPTH},
                                                              {WALKER_PROP::BACK_PLATE, PROP_DEPTH},
                                                              {WALKER_PROP::ROCKET, PROP_DEPTH}};
  // The order of the list is the order in smrAdd. A digger gets its shovel at 0 and its plate at
  // 1; a pyrotechnist carries just the rocket, so it is at 0, where AddRocket looks for it.
  for (const auto& [prop, depth] : SEPARATE_PROPS) {
    if (!kind.look.Has(prop)) continue;
    GameObject* holder = Child("Prop", root.transform(), {0, 0, depth});
    enemy.smrAdd.emplace_back(AddSkin(*holder, bones, WalkerArt::PropMesh(prop, kind.look), atlas));
  }
}

// A flat ring under the feet, in vertex colours: the slowed look.
GameObject* AddSlowRing(engine::Transform* parent) {
  // Twenty segments give 21 pairs of vertices, 42 in total, and 40 triangles. The ring is an
  // ellipse, wider than high, so that it looks as if it lies on the ground.
  constexpr int SEGMENTS = 20;
  constexpr float OUTER_X = 0.32f, OUTER_Y = 0.09f, INNER = 0.7f;
  constexpr Color RING = Color::Hex(0x4FC3F7, 0.75f);
  GameObject* ring = Child("Slow", parent, {0, 0.02f, 0.01f});
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "slow_ring";
  std::vector<int> triangles;
  // Runs one step past the last segment to repeat the first pair at the full circle, so the final
  // segment closes the ring without wrapping its indexes.
  for (int i = 0; i <= SEGMENTS; ++i) {
    const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / SEGMENTS;
    // At i = 5 the angle is a quarter turn: the outer vertex is at about (0, 0.09) and the inner
    // one at about (0, 0.063).
    const float cx = std::cos(angle) * OUTER_X, cy = std::sin(angle) * OUTER_Y;
    mesh->vertices.insert(mesh->vertices.end(), {Vector3{cx, cy}, Vector3{cx * INNER, cy * INNER}});
    mesh->colors.insert(mesh->colors.end(), {RING, RING});
    // The closing pair has no pair after it, so it starts no segment.
    if (i == SEGMENTS) break;
    // The outer vertex of this pair; a + 1 is the inner one, a + 2 and a + 3 are the next pair.
    // The first segment uses 0, 1, 3 and 3, 2, 0, and the last one reaches index 41, the end of
    // the list.
    const int a = 2 * i;
    triangles.insert(triangles.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
  }
  mesh->SetTriangles(triangles);
  TemplateKit::AddQuad(*ring, std::move(mesh), TemplateKit::Textured(nullptr));
  // Hidden until the enemy is slowed.
  ring->SetActive(false);
  return ring;
}

// clang-format off
constexpr Sparks FREEZE_SPARKS{.burst = 20, .rate = 60, .minLifetime = 0.6f, .maxLifetime = 1.0f, .minSpeed = 0.15f,
    .maxSpeed = 0.5f, .spread = 360, .minSize = 0.14f, .maxSize = 0.26f, .start = Color::Hex(0x8FD8FF, 0.95f),
    .end = Color(0.85f, 0.97f, 1, 0), .gravity = {0, 0, 0}, .blend = engine::BLEND_MODE::ALPHA,
    .playOnAwake = false};
// With a rate of 0 the effect is a single burst of 24 pieces that fall, in contrast to the steady,
// weightless cloud of FREEZE_SPARKS.
constexpr Sparks FREEZE_BREAK_SPARKS{.burst = 24, .rate = 0, .minLifetime = 0.4f, .maxLifetime = 0.7f,
    .minSpeed = 0.6f, .maxSpeed = 1.4f, .spread = 360, .minSize = 0.06f, .maxSize = 0.12f,
    .start = Color::Hex(0xD8F6FF), .end = Color(0.6f, 0.85f, 1, 0), .gravity = {0, -3, 0},
    .blend = engine::BLEND_MODE::ALPHA, .playOnAwake = false};
// Upward gravity lets the bubbles drift off the body while they fade.
constexpr Sparks POISON_SPARKS{.burst = 6, .rate = 28, .minLifetime = 0.8f, .maxLifetime = 1.2f, .minSpeed = 0.1f,
    .maxSpeed = 0.3f, .spread = 120, .minSize = 0.1f, .maxSize = 0.2f, .start = Color::Hex(0x4CC417, 0.95f),
    .end = Color(0.3f, 0.7f, 0.05f, 0), .gravity = {0, 0.5f, 0}, .blend = engine::BLEND_MODE::ALPHA,
    .playOnAwake = false};
// The one set here that plays on awake, so activating its object is enough to light it.
constexpr Sparks FLAME_SPARKS{.burst = 10, .rate = 60, .minLifetime = 0.3f, .maxLifetime = 0.6f, .minSpeed = 0.3f,
    .maxSpeed = 0.8f, .spread = 50, .minSize = 0.1f, .maxSize = 0.24f, .start = Color::Hex(0xFFC040),
    .end = Color(1, 0.2f, 0, 0), .gravity = {0, 1, 0}, .blend = engine::BLEND_MODE::ADDITIVE, .playOnAwake = true};

// The kinds' one-shot effects in the registry.
constexpr TemplateKit::BurstLook CRATE_BURST_LOOK{.name = "CrateBurst", .start = Color::Hex(0xB07A45),
    .end = Color(0.45f, 0.28f, 0.12f, 0), .burst = 28, .minSpeed = 1.5f, .maxSpeed = 3.5f, .gravity = -7};
constexpr TemplateKit::BurstLook PLATE_BREAK_LOOK{.name = "PlateBreak", .start = Color::Hex(0xA8AEB3),
    .end = Color(0.4f, 0.42f, 0.45f, 0), .burst = 30, .minSpeed = 1.2f, .maxSpeed = 3.2f, .gravity = -8};
constexpr TemplateKit::BurstLook PLATE_LANDING_LOOK{.name = "PlateLanding", .start = Color::Hex(0xC8B08A, 0.8f),
    .end = Color(0.6f, 0.5f, 0.35f, 0), .burst = 18, .minSpeed = 0.4f, .maxSpeed = 1.2f, .gravity = -1};
// clang-format on

// The middle of the body, where effects gather.
constexpr float EFFECT_HEIGHT = 0.45f;

// Creates the status visuals and hands them to the enemy. The ring starts inactive and the
// emitters do not play on awake, so a new walker shows none of them.
void AddEffects(GameObject& root, BaseEnemy& enemy) {
  const Vector3 middle{0, EFFECT_HEIGHT, 0};
  enemy.slowdownObject = AddSlowRing(root.transform());
  enemy.freezeObject = TemplateKit::AddSparks(*Child("Freeze", root.transform(), middle), FREEZE_SPARKS);
  enemy.freezeDestroyObject =
      TemplateKit::AddSparks(*Child("FreezeBreak", root.transform(), middle), FREEZE_BREAK_SPARKS);
  // The object is kept in a variable because the enemy stores both it and its emitter.
  GameObject* poison = Child("Poison", root.transform(), middle);
  enemy.poisonEmitter = TemplateKit::AddSparks(*poison, POISON_SPARKS);
  enemy.poisonObject = poison;
}

}  // namespace

// The span points at an array with static storage, so callers may keep it.
std::span<const int> WalkerTemplates::Slots() {
  return KIND_SLOTS;
}

// An unknown slot gives an empty span, so a caller can loop over the result without a check.
std::span<const WalkerTemplates::ClipRow> WalkerTemplates::ClipTable(int slot) {
  const WalkerKindRow* kind = FindKind(slot);
  return kind != nullptr ? kind->clips : std::span<const ClipRow>();
}

// These are the names of the class and may include clips this kind has no row for; ClipTable tells
// which ones are really built.
std::span<const std::string_view> WalkerTemplates::ClipNames(int slot) {
  const WalkerKindRow* kind = FindKind(slot);
  return kind != nullptr ? kind->kind.clipNames() : std::span<const std::string_view>();
}

// Returns the enemy of a new template under holder, still inactive, or null with a logged error
// when no row has the slot.
BaseEnemy* WalkerTemplates::Build(int slot, engine::Transform* holder) {
  const WalkerKindRow* kind = FindKind(slot);
  if (kind == nullptr) {
    engine::LogError("WalkerTemplates: slot " + std::to_string(slot) + " holds no ground kind");
    return nullptr;
  }
  GameObject* root = GameObject::Create(kind->name, holder);
  // Switched off before the first component joins, so the half-built object is not active at any
  // point of the steps below.
  root->SetActive(false);
  auto* animation = root->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  AddClips(*animation, *kind);
  BaseEnemy* enemy = kind->kind.add(*root);
  // Set before the specials run, and after the clips were added: AddLiana looks up a clip through
  // this field.
  enemy->anim = animation;
  AddBody(*root, *kind, *enemy);
  // Not every behaviour has to be a JumpEnemy; without one the lookup gives null and the row's
  // priority is left unused.
  if (auto* walker = root->GetComponent<JumpEnemy>()) walker->priority = kind->priority;
  // Defaults for every kind. They have to come before the specials, as AddHomeCall and AddCrate
  // replace the attack sound with the call home.
  enemy->deathSound = BattleSounds::Get(SOUND::WALKER_DEATH);
  enemy->attackSound = BattleSounds::Get(SOUND::WALKER_ATTACK);
  if (kind->effects) AddEffects(*root, *enemy);
  // Last, because the specials find bones by their path, read the prop renderers in smrAdd and
  // overwrite common fields.
  kind->kind.specials(*enemy, kind->look);
  return enemy;
}

// The object is made inactive before the emitter is added: the flames play on awake and would
// otherwise burn at the holder.
engine::ParticleEmitter* WalkerTemplates::BuildBurnFX(engine::Transform* holder) {
  GameObject* flames = GameObject::Create("BurnFlames", holder);
  flames->SetActive(false);
  return TemplateKit::AddSparks(*flames, FLAME_SPARKS);
}

// A material without a texture; the burn texture is stored beside it in the registry as a separate
// field.
std::shared_ptr<engine::Material> WalkerTemplates::BurnShader() {
  return TemplateKit::Textured(nullptr);
}

// The slots come from KINDS itself, so Build finds a row for each of them and does not take its
// null path here.
void WalkerTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  for (int slot : Slots())
    TemplateRegistry::Templates::Put(templates.enemyTemplates, slot, Build(slot, holder));
  FillEffects(templates, holder);
}

// Fills just the effects shared between kinds and builds no enemies. The burn flames and the
// bursts are created under holder.
void WalkerTemplates::FillEffects(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  templates.burnShader = BurnShader();
  templates.burnTexture = WalkerArt::BurnTexture();
  templates.burnFX = BuildBurnFX(holder);
  using EFFECT_SLOT = TemplateRegistry::EFFECT_SLOT;
  // Builds a one-shot burst from its look and files it under its slot; a new burst needs a look
  // above and one more call below.
  const auto put = [&](EFFECT_SLOT slot, const TemplateKit::BurstLook& look) {
    TemplateRegistry::Templates::Put(templates.fertelizerEffect, slot, TemplateKit::Burst(look, holder));
  };
  put(EFFECT_SLOT::BOX_BURST, CRATE_BURST_LOOK);
  put(EFFECT_SLOT::PLATE_BREAK, PLATE_BREAK_LOOK);
  put(EFFECT_SLOT::PLATE_LANDING, PLATE_LANDING_LOOK);
}

}  // namespace rootmire
