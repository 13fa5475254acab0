/*
 * Builds the enemy prototypes of the birds and planes from the table KINDS and puts them into the
 * template registry. FillRegistry walks the kinds and calls Build, which makes a root object,
 * hangs the painted rig on it, adds the clips, then the enemy component, and last the sounds and
 * effects that are stored in that component. Clips are tied to their poses by name only, through
 * the rows of the clip tables. Atlases are kept in statics, so building a kind again reuses its
 * texture. FillRegistry also hangs parachutes on walker templates, which must already be in the
 * registry by then.
 */
#include "assets/FlierTemplates.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/BattleSounds.h"
#include "assets/BoardArt.h"
#include "assets/FlierArt.h"
#include "assets/RigArt.h"
#include "assets/TemplateKit.h"
#include "data/CONST.h"
#include "enemies/BirdEnemy.h"
#include "enemies/CarrotBomber.h"
#include "enemies/JumpEnemy.h"
#include "enemies/PilotBase.h"
#include "enemies/SturdlyFellowClick.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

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

// ---- the kinds ----

enum class FAMILY : int { BIRD = 0, PLANE = 1 };

// One row of KINDS. The family decides which of the two looks is read; the other one stays at its
// defaults.
struct FlierKind {
  ENEMY_TYPE type;
  FAMILY family;
  BirdLook bird;
  PlaneLook plane;
};

// clang-format off
constexpr FlierKind KINDS[] = {
    {.type = ENEMY_TYPE::INTELLIGENT, .family = FAMILY::BIRD,
     .bird = {.body = Color::Hex(0x5C6F8A), .belly = Color::Hex(0xC9D3DF), .wing = Color::Hex(0x44546B),
              .head = Color::Hex(0x5C6F8A), .beak = Color::Hex(0xF2B632), .headShape = BIRD_HEAD::PLAIN, .size = 0.8f},
     .plane = {}},
    {.type = ENEMY_TYPE::ELUSIVE, .family = FAMILY::BIRD,
     .bird = {.body = Color::Hex(0x2E9E7A), .belly = Color::Hex(0xB8E6C9), .wing = Color::Hex(0x1F6F58),
              .head = Color::Hex(0x2E9E7A), .beak = Color::Hex(0xE85D3A), .headShape = BIRD_HEAD::CREST, .size = 0.9f},
     .plane = {}},
    {.type = ENEMY_TYPE::STURDY_FELLOW, .family = FAMILY::BIRD,
     .bird = {.body = Color::Hex(0x7A5634), .belly = Color::Hex(0xC9A27A), .wing = Color::Hex(0x5A3D22),
              .head = Color::Hex(0xE0A3A0), .beak = Color::Hex(0xD8C27A), .headShape = BIRD_HEAD::BALD, .size = 1.2f},
     .plane = {}},
    {.type = ENEMY_TYPE::PILOT, .family = FAMILY::PLANE, .bird = {},
     .plane = {.body = Color::Hex(0x6B7F3A), .stripe = Color::Hex(0xD8C95A), .wing = Color::Hex(0x4E5E2A),
               .emblem = Color::Hex(0x222222), .cargo = PLANE_CARGO::DOOR, .friendly = false, .size = 1}},
    {.type = ENEMY_TYPE::SKARVOLD, .family = FAMILY::PLANE, .bird = {},
     .plane = {.body = Color::Hex(0x7B2D26), .stripe = Color::Hex(0x1E1A18), .wing = Color::Hex(0x5A1E19),
               .emblem = Color::Hex(0x1E1A18), .cargo = PLANE_CARGO::DOOR, .friendly = false, .size = 1.25f}},
    // Both crate bombers fly the one template.
    {.type = ENEMY_TYPE::CARROT_BOMBER_COIN, .family = FAMILY::PLANE, .bird = {},
     .plane = {.body = Color::Hex(0xE07B24), .stripe = Color::Hex(0x3E8E3A), .wing = Color::Hex(0xB85E14),
               .emblem = Color::Hex(0x3E8E3A), .cargo = PLANE_CARGO::CRATE, .friendly = true, .size = 1.1f}},
};
// clang-format on

constexpr int KIND_COUNT = static_cast<int>(std::size(KINDS));

// Copied from KINDS at compile time, so the list that Kinds() hands out cannot drift from the
// table, and Build finds a row for each type in it.
constexpr std::array<ENEMY_TYPE, KIND_COUNT> KIND_TYPES = [] {
  std::array<ENEMY_TYPE, KIND_COUNT> types{};
  for (int i = 0; i < KIND_COUNT; ++i) types[static_cast<std::size_t>(i)] = KINDS[i].type;
  return types;
}();

// The walkers the planes drop, which hang under a parachute while they land: the paratroopers
// and the crate carrot.
constexpr int PARATROOPER_SLOTS[] = {TemplateRegistry::EnemySlot(ENEMY_TYPE::INFANTRY),
                                     TemplateRegistry::EnemySlot(ENEMY_TYPE::HEAVY_INFANTRY),
                                     TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_CARROT)};

// clang-format off
constexpr FlierTemplates::ClipRow BIRD_CLIPS[] = {
    {"mov", 0.5f, WrapMode::LOOP},        // one flap, fitted to the flight cycle
    {"mov2", 0.9f, WrapMode::LOOP},       // a glide
    {"spc_start", 0.4f, WrapMode::ONCE},  // rearing up to hover
    {"spc_loop", 0.6f, WrapMode::LOOP},   // three of these: the time to tap it down
    {"spc_end", 0.4f, WrapMode::ONCE},
    {"at", 0.35f, WrapMode::ONCE},        // the wings fold for the dive
    {"at_loop", 0.3f, WrapMode::LOOP},
    {"death", 0.9f, WrapMode::ONCE},
};
// A new row also needs a branch in PosePlane: a name that matches none still becomes a clip, but
// one that moves nothing.
constexpr FlierTemplates::ClipRow PLANE_CLIPS[] = {
    {"mov", 0.24f, WrapMode::LOOP},      // one turn of the propeller
    {"at", 0.8f, WrapMode::ONCE},        // a drop: the next can come one window later
    {"death", 0.5f, WrapMode::ONCE},
    {"death_loop", 0.6f, WrapMode::LOOP},
};
// clang-format on

// Only the sturdy bird hovers and can be tapped down.
bool Hovers(ENEMY_TYPE type) {
  // Decides two things that belong together: whether the spc_ clips are made and whether the click
  // component is added.
  return type == ENEMY_TYPE::STURDY_FELLOW;
}

// ---- clips ----

using FlierArt::BIRD_BODY;
using FlierArt::BIRD_HEAD_BONE;
using FlierArt::BIRD_TAIL;
using FlierArt::WING_BACK;
using FlierArt::WING_FRONT;

// Takes a FlierArt::BIRD_BONE value and does not check it against the size of the span.
const RigBone& BirdBone(int bone) {
  return FlierArt::BirdBones()[static_cast<std::size_t>(bone)];
}

const RigBone& PlaneBone(int bone) {
  return FlierArt::PlaneBones()[static_cast<std::size_t>(bone)];
}

// Wings point up at rest; turning clockwise (negative) sweeps them back and down.
void Flap(engine::AnimationClip& clip, float up, float down) {
  // The first and last keys are equal, so a looping flap has no jump. The back wing is offset by
  // 10 at the top and 15 at the bottom: for mov the front goes from 20 to -140 and the back from
  // 30 to -125, which keeps both visible.
  Turn(clip, BirdBone(WING_FRONT), {{0, up}, {0.5f, down}, {1, up}});
  Turn(clip, BirdBone(WING_BACK), {{0, up + 10}, {0.5f, down + 15}, {1, up + 10}});
}

// Key times run from 0 to 1 whatever the clip's length, so a length can be changed in the table
// without touching the poses. Size goes to Move alone, since distances depend on how big the bird
// is and angles do not.
void PoseBird(engine::AnimationClip& clip, std::string_view name, float size) {
  constexpr float UPRIGHT = -30;  // the hovering bird stands up, head high
  constexpr float FOLDED = -155;
  if (name == "mov") {
    Flap(clip, 20, -140);
    Move(clip, BirdBone(BIRD_BODY), size, {{0, {0, 0}}, {0.5f, {0, -0.03f}}, {1, {0, 0}}});
  } else if (name == "mov2") {
    Flap(clip, -80, -95);
    Turn(clip, BirdBone(BIRD_TAIL), {{0, 0}, {0.5f, 8}, {1, 0}});
  } else if (name == "spc_start") {
    // The body's angle is handed on between the three hover clips: this one ends at UPRIGHT, the
    // loop holds it and spc_end starts from it. Changing one end alone would make the bird jerk.
    Turn(clip, BirdBone(BIRD_BODY), {{0, 0}, {1, UPRIGHT}});
    Flap(clip, 40, -60);
  } else if (name == "spc_loop") {
    Turn(clip, BirdBone(BIRD_BODY), {{0, UPRIGHT}, {1, UPRIGHT}});
    Flap(clip, 45, -150);
    Move(clip, BirdBone(BIRD_BODY), size, {{0, {0, 0}}, {0.5f, {0, 0.04f}}, {1, {0, 0}}});
  } else if (name == "spc_end") {
    Turn(clip, BirdBone(BIRD_BODY), {{0, UPRIGHT}, {1, 0}});
    Flap(clip, 20, -100);
  } else if (name == "at") {
    // The dive ends in the pose at_loop starts from: front wing at -155, back wing at -163, head
    // at 15.
    Turn(clip, BirdBone(WING_FRONT), {{0, 0}, {1, FOLDED}});
    Turn(clip, BirdBone(WING_BACK), {{0, 0}, {1, FOLDED - 8}});
    Turn(clip, BirdBone(BIRD_HEAD_BONE), {{0, 0}, {1, 15}});
  } else if (name == "at_loop") {
    Turn(clip, BirdBone(WING_FRONT), {{0, FOLDED}, {0.5f, FOLDED + 6}, {1, FOLDED}});
    Turn(clip, BirdBone(WING_BACK), {{0, FOLDED - 8}, {0.5f, FOLDED - 2}, {1, FOLDED - 8}});
    // Two equal keys hold the head where the dive put it.
    Turn(clip, BirdBone(BIRD_HEAD_BONE), {{0, 15}, {1, 15}});
  } else if (name == "death") {
    Turn(clip, BirdBone(WING_FRONT), {{0, -60}, {1, -175}});
    Turn(clip, BirdBone(WING_BACK), {{0, -50}, {1, -170}});
    // The bird rolls nearly onto its back while its wings trail.
    Turn(clip, BirdBone(BIRD_BODY), {{0, 0}, {1, 170}});
    Turn(clip, BirdBone(BIRD_HEAD_BONE), {{0, 0}, {1, -40}});
  }
}

// The propeller, seen from the side, spins as its blade's height flips.
void Spin(engine::AnimationClip& clip, int turns, float reach) {
  RigArt::VectorKeys keys;
  // Two half turns make a turn, and the count of steps is even, so the blade ends as it began. One
  // turn gives the heights reach, -reach, reach at 0, 0.5 and 1. At least one turn is needed,
  // because the step count is also the divisor.
  for (int i = 0; i <= 2 * turns; ++i)
    keys.emplace_back(static_cast<float>(i) / static_cast<float>(2 * turns),
                      Vector2{1, i % 2 == 0 ? reach : -reach});
  Scale(clip, PlaneBone(FlierArt::PROPELLER), keys);
}

void PosePlane(engine::AnimationClip& clip, std::string_view name, const PlaneLook& look) {
  const RigBone& cargo = PlaneBone(FlierArt::CARGO);
  const RigBone& body = PlaneBone(FlierArt::PLANE_BODY);
  if (name == "mov") {
    Spin(clip, 1, 1);
    Move(clip, body, look.size, {{0, {0, 0}}, {0.5f, {0, 0.01f}}, {1, {0, 0}}});
  } else if (name == "at") {
    // Three turns in the 0.8 seconds of this clip are about 0.27 each, close to the 0.24 of mov,
    // so the propeller keeps its pace during a drop.
    Spin(clip, 3, 1);
    if (look.cargo == PLANE_CARGO::DOOR) {
      // The door is open by the first quarter, stays open for half the clip and then closes. At
      // 0.8 seconds that is open from 0.2 to 0.6.
      Turn(clip, cargo, {{0, 0}, {0.25f, -80}, {0.75f, -80}, {1, 0}});
    } else {
      // What it carries has gone: the bomb or the crate falls as a projectile of its own.
      Scale(clip, cargo, {{0, {1, 1}}, {0.05f, {0, 0}}, {1, {0, 0}}});
    }
  } else if (name == "death") {
    // A reach of 0.3 shortens the blade to under a third, and at one turn in 0.5 seconds it spins
    // about half as fast as in flight.
    Spin(clip, 1, 0.3f);
    // Ends at -8, where death_loop starts and ends, so the fall goes over into the rocking without
    // a jump.
    Turn(clip, body, {{0, 0}, {0.5f, 14}, {1, -8}});
  } else if (name == "death_loop") {
    Turn(clip, body, {{0, -8}, {0.5f, 8}, {1, -8}});
  }
}

engine::Animation* NewAnimation(GameObject& root) {
  auto* animation = root.AddComponent<engine::Animation>();
  // No clip starts by itself; whoever drives the enemy plays them by name.
  animation->playAutomatically = false;
  return animation;
}

engine::Animation* AddBirdClips(GameObject& root, const FlierKind& kind) {
  engine::Animation* animation = NewAnimation(root);
  for (const FlierTemplates::ClipRow& row : FlierTemplates::BirdClips()) {
    const std::string_view name = row.name;
    // Birds that do not hover get five of the eight clips, so code that plays a spc_ clip must not
    // expect it on them.
    if (!Hovers(kind.type) && name.starts_with("spc_")) continue;
    auto clip = std::make_shared<engine::AnimationClip>(row.name, row.length, row.wrapMode);
    PoseBird(*clip, name, kind.bird.size);
    animation->AddClip(std::move(clip));
  }
  return animation;
}

// ---- body and effects ----

// Painted once per run and kind.
engine::SkinnedMeshRenderer* AddBody(GameObject& root, const FlierKind& kind) {
  const std::string name = "flier_" + EnumName(kind.type);
  if (kind.family == FAMILY::PLANE) return FlierTemplates::AddPlaneBody(root, kind.plane, name);
  static std::array<std::shared_ptr<engine::Texture>, KIND_COUNT> atlases;
  // The slot is the row's position in KINDS, found by subtracting pointers. The kind must
  // therefore be a reference into that table; a copy of a row would give a meaningless index.
  std::shared_ptr<engine::Texture>& atlas = atlases[static_cast<std::size_t>(&kind - KINDS)];
  if (!atlas) atlas = FlierArt::BirdAtlas(name, kind.bird);
  return RigArt::Build(root, FlierArt::BirdBones(), FlierArt::BirdParts(), kind.bird.size, atlas);
}

engine::ParticleEmitter* AddTrail(GameObject& object, Color start, bool playOnAwake) {
  auto* emitter = object.AddComponent<engine::ParticleEmitter>();
  emitter->rate = 24;
  emitter->minLifetime = 0.5f;
  emitter->maxLifetime = 0.9f;
  emitter->minSpeed = 0.05f;
  emitter->maxSpeed = 0.3f;
  emitter->minSize = 0.08f;
  emitter->maxSize = 0.18f;
  emitter->startColor = start;
  // Same colour with no alpha, so particles fade out without changing tint.
  emitter->endColor = Color(start.r, start.g, start.b, 0);
  emitter->playOnAwake = playOnAwake;
  object.AddComponent<engine::ParticleRenderer>()->sharedMaterial = TemplateKit::Textured(BoardArt::Spark());
  return emitter;
}

// The slowed look trails blue sparkles; poison bubbles green. A flier takes no freeze.
void AddEffects(GameObject& root, BaseEnemy& enemy) {
  GameObject* slow = TemplateKit::Child("Slow", root.transform());
  AddTrail(*slow, Color::Hex(0x4FC3F7, 0.85f), true);
  // The two effects are switched in different ways. This trail plays as soon as its object is
  // activated, so the object starts inactive. The poison object stays active, and its emitter is
  // silent until something starts it through poisonEmitter.
  slow->SetActive(false);
  enemy.slowdownObject = slow;
  GameObject* poison = TemplateKit::Child("Poison", root.transform());
  enemy.poisonEmitter = AddTrail(*poison, Color::Hex(0x4CC417, 0.9f), false);
  enemy.poisonObject = poison;
}

BaseEnemy* AddKind(GameObject& root, ENEMY_TYPE type) {
  switch (type) {
    case ENEMY_TYPE::INTELLIGENT:
      return root.AddComponent<Intelligent>();
    case ENEMY_TYPE::ELUSIVE:
      return root.AddComponent<Elusive>();
    case ENEMY_TYPE::STURDY_FELLOW:
      return root.AddComponent<SturdyFellow>();
    case ENEMY_TYPE::PILOT:
      return root.AddComponent<Pilot>();
    case ENEMY_TYPE::CARROT_BOMBER_COIN:
      return root.AddComponent<CarrotBomber>();
    // Build lets only types from KINDS through, which leaves SKARVOLD for this branch. A kind
    // added to the table without a case of its own would end up here too.
    default:
      return root.AddComponent<Skarvold>();
  }
}

void SetSounds(BaseEnemy& enemy, const FlierKind& kind) {
  if (kind.family == FAMILY::PLANE) {
    enemy.attackSound = BattleSounds::Get(SOUND::PLANE_DROP);
    enemy.deathSound = BattleSounds::Get(SOUND::PLANE_CRASH);
    return;
  }
  enemy.attackSound = BattleSounds::Get(SOUND::BIRD_DIVE);
  enemy.deathSound = BattleSounds::Get(SOUND::BIRD_DEATH);
  // Needs the enemy component to be on the object already, and each bird kind's component to be a
  // BirdEnemy, since the result is used unchecked.
  enemy.GetComponent<BirdEnemy>()->specSound = BattleSounds::Get(SOUND::BIRD_HOVER);
}

// Shows its parachute while its walker is still landing.
class ChuteShow : public engine::Behaviour {
 public:
  engine::Ref<JumpEnemy> walker;
  engine::Ref<engine::MeshRenderer> canopy;

 protected:
  void LateUpdate() override {
    // Asked anew on each update, so the canopy goes as soon as the descent ends. A walker
    // reference that has become empty hides it as well.
    if (canopy) canopy->enabled = walker && walker->IsDescent();
  }
};

constexpr Vector2 CHUTE_CENTRE{0, 1.25f};
// About 4 to 3, like the 128 by 96 picture, so the canopy is not stretched.
constexpr Vector2 CHUTE_SIZE{0.85f, 0.64f};

void AddChute(JumpEnemy& walker) {
  // As a child of the walker, the chute moves along with it.
  GameObject* chute = TemplateKit::Child("Chute", walker.transform());
  auto* show = chute->AddComponent<ChuteShow>();
  show->walker = &walker;
  show->canopy = TemplateKit::AddQuad(*chute, TemplateKit::Quad("chute", CHUTE_CENTRE, CHUTE_SIZE),
                                      TemplateKit::Textured(FlierArt::Chute()));
}

// Gives a pointer into KINDS, which AddBody relies on for its index, or null when the type has no
// row.
const FlierKind* FindKind(ENEMY_TYPE type) {
  const auto* found = std::find_if(std::begin(KINDS), std::end(KINDS),
                                   [type](const FlierKind& kind) { return kind.type == type; });
  return found == std::end(KINDS) ? nullptr : found;
}

}  // namespace

std::span<const FlierTemplates::ClipRow> FlierTemplates::BirdClips() {
  return BIRD_CLIPS;
}

std::span<const FlierTemplates::ClipRow> FlierTemplates::PlaneClips() {
  return PLANE_CLIPS;
}

engine::SkinnedMeshRenderer* FlierTemplates::AddPlaneBody(GameObject& root, const PlaneLook& look,
                                                          const std::string& atlasName) {
  // Painted once per run and look.
  static std::map<std::string, std::shared_ptr<engine::Texture>> atlases;
  // The name alone is the key: a second look under a name already used would get the first look's
  // colours. Size is not part of the picture, so planes that differ only in size can share a name.
  std::shared_ptr<engine::Texture>& atlas = atlases[atlasName];
  if (!atlas) atlas = FlierArt::PlaneAtlas(atlasName, look);
  return RigArt::Build(root, FlierArt::PlaneBones(), FlierArt::PlaneParts(), look.size, atlas);
}

engine::Animation* FlierTemplates::AddPlaneClips(GameObject& root, const PlaneLook& look,
                                                 std::span<const ClipRow> rows) {
  engine::Animation* animation = NewAnimation(root);
  for (const ClipRow& row : rows) {
    auto clip = std::make_shared<engine::AnimationClip>(row.name, row.length, row.wrapMode);
    // The look matters here for its cargo, which decides how the drop is shown, and for its size.
    PosePlane(*clip, row.name, look);
    animation->AddClip(std::move(clip));
  }
  return animation;
}

std::span<const ENEMY_TYPE> FlierTemplates::Kinds() {
  return KIND_TYPES;
}

BaseEnemy* FlierTemplates::Build(ENEMY_TYPE type, engine::Transform* holder) {
  const FlierKind* kind = FindKind(type);
  // An unknown type is reported before any object is made, so nothing is left under the holder.
  if (kind == nullptr) {
    engine::LogError("FlierTemplates: " + EnumName(type) + " is no flier");
    return nullptr;
  }
  GameObject* root = TemplateKit::Prototype("Flier" + EnumName(type), holder);
  // A plane sizes itself as it enters; a bird keeps the size it is made with.
  if (kind->family == FAMILY::BIRD)
    root->transform()->SetLocalScale(Vector3::one() * CONST::CHARACTER_SIZE_MULTIPLIER);
  engine::SkinnedMeshRenderer* body = AddBody(*root, *kind);
  engine::Animation* animation = kind->family == FAMILY::BIRD
                                     ? AddBirdClips(*root, *kind)
                                     : AddPlaneClips(*root, kind->plane, PlaneClips());
  // From here on the order counts: the sounds, the effects and the click component below all store
  // into this component or look it up.
  BaseEnemy* enemy = AddKind(*root, type);
  enemy->anim = animation;
  enemy->smr = body;
  SetSounds(*enemy, *kind);
  AddEffects(*root, *enemy);
  // Finds the SturdyFellow added above through its base class.
  if (Hovers(type)) root->AddComponent<SturdlyFellowClick>()->bird = root->GetComponent<BirdEnemy>();
  return enemy;
}

void FlierTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  std::vector<engine::Ref<BaseEnemy>>& table = templates.enemyTemplates;
  // Build cannot return null here, because Kinds() comes from the same table it searches.
  for (ENEMY_TYPE type : Kinds())
    TemplateRegistry::Templates::Put(table, TemplateRegistry::EnemySlot(type), Build(type, holder));
  for (int slot : PARATROOPER_SLOTS) {
    const auto index = static_cast<std::size_t>(slot);
    // Walkers that were not registered are passed over, so a registry without them still gets its
    // fliers. Each call adds a chute, so running this twice on one registry would give a walker
    // two.
    if (index >= table.size() || !table[index]) continue;
    if (auto* walker = table[index]->GetComponent<JumpEnemy>()) AddChute(*walker);
  }
}

}  // namespace rootmire
