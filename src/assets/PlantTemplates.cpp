/*
 * Assembles the inactive plant prototypes of a battle and the marker objects of the plant control,
 * all in code. Build checks the kind, then makes the bones, the skin bound to their rest pose, the
 * clips and the kind's component, whose fields it fills with what came before. FillRegistry runs
 * Build for each kind and stores the result at the kind's number, beside the aim material and the
 * landing dust. FillControl stands apart and hands its objects straight to the control. Clips name
 * bones by path and skins by index, so bone names, paths and bone order must agree.
 */
#include "assets/PlantTemplates.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/AmmoTemplates.h"
#include "assets/BattleSounds.h"
#include "assets/PlantArt.h"
#include "assets/TemplateKit.h"
#include "battle/PlantControl.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "plants/Corn.h"
#include "plants/Cucumber.h"
#include "plants/Eggplant.h"
#include "plants/Peas.h"
#include "plants/Pepper.h"
#include "plants/Pumpkin.h"
#include "plants/SunflowerAG.h"
#include "plants/Tomato.h"
#include "plants/ammo/RockAmmo.h"
#include "ui/AmmoInfo.h"
#include "ui/CircleFillMesh.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::WrapMode;
using PHASE = PLANT_PHASE;
using TemplateKit::Child;

// clang-format off
constexpr PlantTemplates::ClipRow CLIP_TABLE[] = {
    {PHASE::IDLE, 2.0f, WrapMode::LOOP},
    {PHASE::AIM_START, 0.2f, WrapMode::CLAMP_FOREVER},   // rising to aim
    {PHASE::AIM_LOOP, 0.6f, WrapMode::LOOP},             // aiming, until the release
    {PHASE::ATTACK, 0.3f, WrapMode::CLAMP_FOREVER},      // played over the kind's attack period
    {PHASE::ATTACK_LOOP, 0.3f, WrapMode::CLAMP_FOREVER},
    {PHASE::ATTACK_END, 0.3f, WrapMode::CLAMP_FOREVER},
    {PHASE::RELOAD_START, 0.25f, WrapMode::CLAMP_FOREVER},
    {PHASE::RELOAD_LOOP, 0.4f, WrapMode::LOOP},          // peas 2.1 s of reload, tomato 4.5 s
    {PHASE::RELOAD_END, 0.25f, WrapMode::CLAMP_FOREVER},
    {PHASE::VICTORY, 0.8f, WrapMode::LOOP},
};
// Besides the lengths, two wrap modes trade places with CLIP_TABLE: the aim loop holds its last
// pose and the attack loop repeats. The regrowing adds up as 0.3 s of start, ten loops stretched
// to 0.6 s and 0.3 s of end, 6.6 s in all. AddClips walks the table, so a phase without a row gets
// no clip.
constexpr PlantTemplates::ClipRow PUMPKIN_CLIP_TABLE[] = {
    {PHASE::IDLE, 2.0f, WrapMode::LOOP},
    {PHASE::AIM_START, 0.25f, WrapMode::CLAMP_FOREVER},  // crouching for the jump
    {PHASE::AIM_LOOP, 0.08f, WrapMode::CLAMP_FOREVER},   // the jump: two plays per R of distance
    {PHASE::ATTACK, 0.25f, WrapMode::CLAMP_FOREVER},     // landing
    {PHASE::ATTACK_LOOP, 0.5f, WrapMode::LOOP},          // waiting, up to eight plays
    {PHASE::ATTACK_END, 0.4f, WrapMode::CLAMP_FOREVER},  // swelling to burst
    {PHASE::RELOAD_START, 0.3f, WrapMode::CLAMP_FOREVER},
    {PHASE::RELOAD_LOOP, 0.4f, WrapMode::LOOP},          // stretched to 0.6 s: 6.6 s of regrowing
    {PHASE::RELOAD_END, 0.3f, WrapMode::CLAMP_FOREVER},
    {PHASE::VICTORY, 0.8f, WrapMode::LOOP},
};
// clang-format on

constexpr std::array KINDS{PLANT_TYPE::PEAS,         PLANT_TYPE::PUMPKIN, PLANT_TYPE::TOMATO,
                           PLANT_TYPE::CUCUMBER,     PLANT_TYPE::PEPPER,  PLANT_TYPE::CORN,
                           PLANT_TYPE::SUNFLOWER_AG, PLANT_TYPE::EGGPLANT};

// A new kind that can be upgraded needs its own case here, or it falls to the default and shares
// the eggplant's value.
UPGRADE_ENTITY EntityOf(PLANT_TYPE type) {
  switch (type) {
    case PLANT_TYPE::PEAS:
      return UPGRADE_ENTITY::PEAS;
    case PLANT_TYPE::PUMPKIN:
      return UPGRADE_ENTITY::PUMPKIN;
    case PLANT_TYPE::TOMATO:
      return UPGRADE_ENTITY::TOMATO;
    case PLANT_TYPE::CUCUMBER:
      return UPGRADE_ENTITY::CUCUMBER;
    case PLANT_TYPE::PEPPER:
      return UPGRADE_ENTITY::PEPPER;
    case PLANT_TYPE::CORN:
      return UPGRADE_ENTITY::CORN;
    case PLANT_TYPE::SUNFLOWER_AG:
      return UPGRADE_ENTITY::SUNFLOWER;
    default:
      return UPGRADE_ENTITY::FERTILIZER;  // the captive eggplant is nobody's upgrade
  }
}

// The enum's value is the index, so BONE_PATHS must keep the enum's order. The paths are spelled
// from the names that AddSkeleton gives its objects: renaming one there without the path here
// would leave its curves without a bone.
const char* PathOf(PLANT_BONE bone) {
  return PlantArt::BONE_PATHS[static_cast<std::size_t>(bone)];
}

// ---- clips ----

// The body's pose at a share of a clip: a hop, a lean and a stretch.
struct BodyKey {
  // From 0 at the clip's start to 1 at its end. AddClips multiplies it by the clip's length, so a
  // length can change in the table without touching the keys. A key written as {0} sets only the
  // share and leaves the body at rest.
  float share;
  float rise = 0;   // up, in the plant's units
  float lean = 0;   // degrees about z
  float width = 1;  // scale
  float height = 1;
};
using Keys = std::vector<BodyKey>;

// Keys of every kind but the pumpkin. Neighbouring phases meet in the same pose, so that a change
// of clip does not make the body jump: AIM_START ends at 0.95 by 1.1, where AIM_LOOP starts and
// ends and ATTACK begins. Change such a pose in all of its places at once.
Keys PlantKeys(PHASE phase) {
  switch (phase) {
    // Over the 2 s of the clip the body leans to 3 degrees at 0.5 s, is upright at 1 s, leans to
    // -3 at 1.5 s and is upright again at 2 s, so the loop closes without a jerk.
    case PHASE::IDLE:
      return {{0}, {.share = 0.25f, .lean = 3}, {.share = 0.5f}, {.share = 0.75f, .lean = -3}, {.share = 1}};
    case PHASE::AIM_START:
      return {{0}, {.share = 1, .width = 0.95f, .height = 1.1f}};
    case PHASE::AIM_LOOP:
      return {{.share = 0, .width = 0.95f, .height = 1.1f},
              {.share = 0.5f, .width = 0.96f, .height = 1.06f},
              {.share = 1, .width = 0.95f, .height = 1.1f}};
    case PHASE::ATTACK:
      return {{.share = 0, .width = 0.95f, .height = 1.1f},
              {.share = 0.4f, .lean = 4, .width = 1.1f, .height = 0.88f},
              {.share = 1}};
    case PHASE::ATTACK_LOOP:
      return {{0}, {.share = 0.4f, .lean = 4, .width = 1.1f, .height = 0.88f}, {.share = 1}};
    // The body keeps still through this clip; the tomato's extra head turn in AddClips is what
    // sets the phase apart.
    case PHASE::ATTACK_END:
      return {{0}, {.share = 1}};
    case PHASE::RELOAD_START:
      return {{0}, {.share = 1, .lean = -6, .width = 1.05f, .height = 0.85f}};
    // Starts and ends in the slump that RELOAD_START reaches, so it can repeat any number of times
    // before RELOAD_END picks up the same pose. The peas' 2.1 s are 0.25 s of start, four loops of
    // 0.4 s and 0.25 s of end.
    case PHASE::RELOAD_LOOP:
      return {{.share = 0, .lean = -6, .width = 1.05f, .height = 0.85f},
              {.share = 0.5f, .lean = -4, .width = 1.0f, .height = 0.93f},
              {.share = 1, .lean = -6, .width = 1.05f, .height = 0.85f}};
    // Rises past its full height, to 1.06 at 0.15 s of the 0.25 s, before settling at rest.
    case PHASE::RELOAD_END:
      return {{.share = 0, .lean = -6, .width = 1.05f, .height = 0.85f},
              {.share = 0.6f, .height = 1.06f},
              {.share = 1}};
    case PHASE::VICTORY:
      return {{0}, {.share = 0.3f, .rise = 0.15f, .lean = 6, .height = 1.05f}, {.share = 0.6f}, {.share = 1}};
    // Even a phase without a pose gives one key, so none of the body's curves is left empty.
    default:
      return {{0}};
  }
}

// Here the phases do not all join smoothly. The crouch ends at 1.15 by 0.8 and the jump begins at
// 0.9 by 1.15, and the burst ends at 1.4 by 1.35 while the reload begins at 0.3. The three reload
// phases do meet, at 0.45, and the last one grows from there to full size.
Keys PumpkinKeys(PHASE phase) {
  switch (phase) {
    case PHASE::IDLE:
      return {{0}, {.share = 0.5f, .width = 1.03f, .height = 0.97f}, {.share = 1}};
    case PHASE::AIM_START:
      return {{0}, {.share = 1, .width = 1.15f, .height = 0.8f}};
    // One full turn per play: half of it at 0.04 s of the 0.08 s, and at -360 the body faces as it
    // did at 0, so the next play can follow on without a visible turn back.
    case PHASE::AIM_LOOP:
      return {{.share = 0, .width = 0.9f, .height = 1.15f},
              {.share = 0.5f, .lean = -180},
              {.share = 1, .lean = -360}};
    case PHASE::ATTACK:
      return {{.share = 0, .width = 1.2f, .height = 0.8f}, {.share = 1}};
    case PHASE::ATTACK_LOOP:
      return {{0}, {.share = 0.25f, .lean = 5}, {.share = 0.75f, .lean = -5}, {.share = 1}};
    case PHASE::ATTACK_END:
      return {{0}, {.share = 1, .width = 1.4f, .height = 1.35f}};
    case PHASE::RELOAD_START:
      return {{.share = 0, .width = 0.3f, .height = 0.3f}, {.share = 1, .width = 0.45f, .height = 0.45f}};
    case PHASE::RELOAD_LOOP:
      return {{.share = 0, .width = 0.45f, .height = 0.45f},
              {.share = 0.5f, .width = 0.55f, .height = 0.5f},
              {.share = 1, .width = 0.45f, .height = 0.45f}};
    case PHASE::RELOAD_END:
      return {{.share = 0, .width = 0.45f, .height = 0.45f}, {.share = 1}};
    case PHASE::VICTORY:
      return {{0}, {.share = 0.4f, .rise = 0.2f, .height = 1.08f}, {.share = 0.7f}, {.share = 1}};
    default:
      return {{0}};
  }
}

// Builds one clip per row of the kind's table, named by BasePlant::ClipName so that the plant can
// ask for it by phase. Each clip holds six curves: position, lean and size of the body, the head's
// angles and the scale of both decorations.
void AddClips(engine::Animation& animation, PLANT_TYPE type) {
  const Vector3 bodyRest = PlantArt::BoneRest(PLANT_BONE::BODY);
  const Vector3 head = PlantArt::HeadRest(type);
  // The tomato's clips hold its head a turn further while it ends an attack, so that the head
  // comes back the short way.
  const Vector3 headAtEnd = type == PLANT_TYPE::TOMATO ? head + Vector3{0, 360, 0} : head;
  for (const PlantTemplates::ClipRow& row : PlantTemplates::ClipTable(type)) {
    auto clip = std::make_shared<engine::AnimationClip>(std::string(BasePlant::ClipName(row.phase)),
                                                        row.length, row.wrapMode);
    // One curve at a time: adding a curve may move the clip's others.
    const Keys keys = type == PLANT_TYPE::PUMPKIN ? PumpkinKeys(row.phase) : PlantKeys(row.phase);
    // The reference is good only until the next AddCurve, so this curve gets all its keys before
    // the next one is made.
    engine::AnimationCurve& position =
        clip->AddCurve(PathOf(PLANT_BONE::BODY), engine::CurveProperty::LOCAL_POSITION);
    // The rise is added to the body's rest position, since the curve sets the position outright.
    // In a victory of 0.8 s, the key at share 0.3 puts the body 0.15 above its rest at 0.24 s.
    for (const BodyKey& key : keys) position.Key(key.share * row.length, bodyRest + Vector3{0, key.rise, 0});
    engine::AnimationCurve& lean =
        clip->AddCurve(PathOf(PLANT_BONE::BODY), engine::CurveProperty::LOCAL_EULER_ANGLES);
    for (const BodyKey& key : keys) lean.Key(key.share * row.length, Vector3{0, 0, key.lean});
    engine::AnimationCurve& size =
        clip->AddCurve(PathOf(PLANT_BONE::BODY), engine::CurveProperty::LOCAL_SCALE);
    for (const BodyKey& key : keys) size.Key(key.share * row.length, Vector3{key.width, key.height, 1});
    // Every clip poses the head and the decorations, which the plant turns and hides on top.
    clip->AddCurve(PathOf(PLANT_BONE::HEAD), engine::CurveProperty::LOCAL_EULER_ANGLES)
        .Key(0, row.phase == PHASE::ATTACK_END ? headAtEnd : head);
    for (PLANT_BONE deco : {PLANT_BONE::DECO_LEAVES, PLANT_BONE::DECO_CROWN})
      clip->AddCurve(PathOf(deco), engine::CurveProperty::LOCAL_SCALE).Key(0, Vector3::one());
    animation.AddClip(std::move(clip));
  }
}

// ---- body ----

struct Skeleton {
  // Indexed by PLANT_BONE, the same order as the mesh's bone indexes, so the whole array can serve
  // as the skin's bone list.
  std::array<engine::Transform*, PlantArt::BONE_COUNT> bones{};
  // Not a bone of the mesh: a point below the head that turns with it.
  engine::Transform* mouth = nullptr;
};

// Builds the hierarchy in its rest pose. AddSkin derives the bind poses from it, so every position
// and angle has to be set before the skin is made.
Skeleton AddSkeleton(GameObject& root, PLANT_TYPE type) {
  Skeleton s;
  // Returns a reference to the slot, so that the same helper both fills a bone and reads it back
  // as a parent.
  auto bone = [&s](PLANT_BONE b) -> engine::Transform*& { return s.bones[static_cast<std::size_t>(b)]; };
  bone(PLANT_BONE::BODY) = Child("Body", root.transform(), PlantArt::BoneRest(PLANT_BONE::BODY))->transform();
  engine::Transform* neck = Child("Neck", bone(PLANT_BONE::BODY))->transform();
  neck->SetPosition(PlantArt::NeckRest());
  neck->SetLocalEulerAngles(PlantArt::NeckTurn(type));
  bone(PLANT_BONE::HEAD) = Child("Head", neck)->transform();
  // The neck and the head take their rest angles before the crown and the mouth are placed below
  // them. Turning either one afterwards would carry those points away from the places given in the
  // plant's space.
  bone(PLANT_BONE::HEAD)->SetLocalEulerAngles(PlantArt::HeadRest(type));
  bone(PLANT_BONE::DECO_LEAVES) =
      Child("Leaves", bone(PLANT_BONE::BODY), PlantArt::BoneRest(PLANT_BONE::DECO_LEAVES))->transform();
  bone(PLANT_BONE::DECO_CROWN) = Child("Crown", bone(PLANT_BONE::HEAD))->transform();
  // The crown turns with the head; its place is set in the plant's space.
  bone(PLANT_BONE::DECO_CROWN)->SetPosition(PlantArt::NeckRest());
  s.mouth = Child("Mouth", bone(PLANT_BONE::HEAD))->transform();
  s.mouth->SetPosition(PlantArt::MouthAt(type));
  return s;
}

// Binds a mesh to bones that already stand at rest. The order of bones must be that of the indexes
// stored in the mesh.
engine::SkinnedMeshRenderer* AddSkin(GameObject& object,
                                     const std::vector<engine::Ref<engine::Transform>>& bones,
                                     std::shared_ptr<engine::Mesh> mesh, PLANT_TYPE type) {
  auto* renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer->bones = bones;
  // Worked out from the bones just assigned, so the assignment has to come first. The result is
  // written into the mesh that was passed in.
  mesh->bindPoses = renderer->ComputeBindPoses();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = TemplateKit::Textured(PlantArt::Atlas(type));
  return renderer;
}

// The indicator under the pot: a row of shot icons, and the reload pie in their place.
AmmoInfo* AddAmmoInfo(GameObject& root) {
  constexpr Vector3 PLACE{-0.3f, -0.64f, -0.05f};
  constexpr float ICON_WIDTH = 0.16f, ICON_HEIGHT = 0.22f, PIE_SIZE = 0.34f;
  constexpr Color SPENT{0.3f, 0.3f, 0.3f, 0.55f};
  GameObject* object = Child(std::string(PlantTemplates::AMMO_INFO), root.transform(), PLACE);
  auto* info = object->AddComponent<AmmoInfo>();
  auto loaded = TemplateKit::Textured(PlantArt::Bullet());
  auto spent = TemplateKit::Textured(PlantArt::Bullet());
  spent->color = SPENT;
  // The position carries the meaning: 0 is a spent shot, 1 a loaded one. They are two materials
  // over the same picture, so the tint of the spent one leaves the loaded one alone.
  info->bulletMaterials = {spent, loaded};
  GameObject* bullet = Child("Bullet", object->transform());
  TemplateKit::AddQuad(*bullet, TemplateKit::Quad("bullet", {0, 0}, {ICON_WIDTH, ICON_HEIGHT}), loaded);
  info->firstBullet = bullet;
  // The indicator stands at x -0.3, where the row of shots begins; the 0.3 here brings the pie
  // back to x 0, the middle of the plant.
  GameObject* pie = Child("Reload", object->transform(), {0.3f, 0, 0});
  pie->transform()->SetLocalScale({PIE_SIZE, PIE_SIZE, 1});
  // The pie's colours tint a round picture, so that the square fill shows as a clock.
  pie->AddComponent<engine::MeshRenderer>()->sharedMaterial = TemplateKit::Textured(PlantArt::AimDot());
  auto* fill = pie->AddComponent<CircleFillMesh>();
  fill->activeColor = Color(1, 0.95f, 0.6f, 0.9f);
  fill->inactiveColor = Color(0, 0, 0, 0.35f);
  info->reload = fill;
  // A new plant shows its shots, so the pie starts hidden.
  pie->SetActive(false);
  return info;
}

// Adds the component that makes the prototype one kind of plant. Build uses the result without a
// null test, so every kind listed in KINDS needs a case here.
BasePlant* AddKind(GameObject& root, PLANT_TYPE type) {
  switch (type) {
    case PLANT_TYPE::PEAS:
      return root.AddComponent<Peas>();
    case PLANT_TYPE::PUMPKIN:
      return root.AddComponent<Pumpkin>();
    case PLANT_TYPE::TOMATO:
      return root.AddComponent<Tomato>();
    case PLANT_TYPE::CUCUMBER:
      return root.AddComponent<Cucumber>();
    case PLANT_TYPE::PEPPER:
      return root.AddComponent<Pepper>();
    case PLANT_TYPE::CORN:
      return root.AddComponent<Corn>();
    case PLANT_TYPE::SUNFLOWER_AG:
      return root.AddComponent<SunflowerAG>();
    case PLANT_TYPE::EGGPLANT:
      return root.AddComponent<Eggplant>();
    default:
      return nullptr;
  }
}

// What only some kinds carry: the peas' shot sound, the tomato in the tomato's mouth, the corn's
// own head, the pumpkin's looks, marker and jump sounds.
void AddKindParts(BasePlant& plant, PLANT_TYPE type, const Skeleton& skeleton) {
  GameObject& root = *plant.gameObject();
  if (type == PLANT_TYPE::PEAS)
    root.AddComponent<engine::AudioSource>()->clip = BattleSounds::Get(SOUND::PEAS_VOLLEY);
  if (type == PLANT_TYPE::TOMATO) {
    // Hung on the mouth, so the held tomato follows the head's turns without a bone of its own.
    GameObject* held = Child("Held", skeleton.mouth, {-0.02f, 0, -0.01f});
    TemplateKit::AddQuad(*held, PlantArt::HeldMesh(), TemplateKit::Textured(PlantArt::Atlas(type)));
  }
  if (auto* corn = root.GetComponent<Corn>()) {
    GameObject* head = Child("HeadMesh", root.transform());
    // A second skin on an object of its own, since the root's renderer already draws the body. Its
    // bone list has one entry, so index 0 means the head in this mesh, not the body as in
    // PLANT_BONE.
    corn->head = AddSkin(*head, {skeleton.bones[static_cast<std::size_t>(PLANT_BONE::HEAD)]},
                         PlantArt::CornHeadMesh(), type);
  }
  if (auto* pumpkin = root.GetComponent<Pumpkin>()) {
    // Found on the root, so AddSkin must have run for the body before this point.
    pumpkin->smr = root.GetComponent<engine::SkinnedMeshRenderer>();
    auto super = PlantArt::BodyMesh(type, true);
    // The super mesh does not pass through AddSkin. It takes the bind poses of the normal mesh
    // because both are drawn by the same renderer over the same bones; without them it could not
    // follow the body.
    super->bindPoses = pumpkin->smr->sharedMesh->bindPoses;
    // The normal look comes first, the super look second.
    pumpkin->meshes = {pumpkin->smr->sharedMesh, std::move(super)};
    GameObject* marker = Child("Target", root.transform());
    pumpkin->arrow =
        TemplateKit::AddQuad(*marker, TemplateKit::Quad("pumpkin_target", {0, 0.1f}, {0.7f, 0.7f}),
                             TemplateKit::Textured(PlantArt::CellMarker()));
    marker->SetActive(false);
    pumpkin->jumpStart = BattleSounds::Get(SOUND::PUMPKIN_JUMP);
    pumpkin->jumpEnd = BattleSounds::Get(SOUND::PUMPKIN_LAND);
  }
}

// Behind the plant, a soft light of the gadget level's colour.
std::array<engine::Ref<GameObject>, BasePlant::GADGET_LEVEL_MAX> GlowTemplates(engine::Transform* holder) {
  std::array<engine::Ref<GameObject>, BasePlant::GADGET_LEVEL_MAX> glows;
  for (int level = 1; level <= BasePlant::GADGET_LEVEL_MAX; ++level) {
    // Hung under the holder, not under the plant, so the glows are prototypes of their own that
    // the plant only refers to. Every call makes a new set.
    GameObject* glow = TemplateKit::Prototype("Glow" + std::to_string(level), holder);
    TemplateKit::AddQuad(*glow, TemplateKit::Quad("glow", {0, 0.15f}, {1.3f, 1.3f}),
                         TemplateKit::Textured(PlantArt::Glow(level), engine::BLEND_MODE::ADDITIVE));
    // Levels count from 1 and slots from 0: the glow of level 1 lies in slot 0.
    glows[static_cast<std::size_t>(level - 1)] = glow;
  }
  return glows;
}

}  // namespace

// The spans point at constant tables that last for the whole run, so callers may keep them.
std::span<const PlantTemplates::ClipRow> PlantTemplates::ClipTable(PLANT_TYPE type) {
  if (type == PLANT_TYPE::PUMPKIN) return PUMPKIN_CLIP_TABLE;
  return CLIP_TABLE;
}

std::span<const PLANT_TYPE> PlantTemplates::Kinds() {
  return KINDS;
}

BasePlant* PlantTemplates::Build(PLANT_TYPE type, engine::Transform* holder) {
  // Tested before anything is created, so a refused type leaves no half-built object under the
  // holder.
  if (std::find(KINDS.begin(), KINDS.end(), type) == KINDS.end()) {
    engine::LogError("PlantTemplates: " + EnumName(type) + " is no plant kind");
    return nullptr;
  }
  GameObject* root = TemplateKit::Prototype("Plant" + EnumName(type), holder);
  const Skeleton skeleton = AddSkeleton(*root, type);
  // Must follow AddSkeleton, for the bind poses, and precede AddKindParts, which looks up this
  // renderer for the pumpkin.
  AddSkin(*root, {skeleton.bones.begin(), skeleton.bones.end()}, PlantArt::BodyMesh(type), type);
  auto* animation = root->AddComponent<engine::Animation>();
  // Keeps the component from starting a clip by itself; the clips are left to be started by phase.
  animation->playAutomatically = false;
  AddClips(*animation, type);
  BasePlant* plant = AddKind(*root, type);
  plant->anim = animation;
  plant->upgradeEntity = EntityOf(type);
  plant->relSound = BattleSounds::Get(SOUND::PLANT_RELOAD);
  plant->head_ = skeleton.bones[static_cast<std::size_t>(PLANT_BONE::HEAD)];
  plant->mouth = skeleton.mouth;
  // In the order of the upgrade levels: the leaves of level 1, then the crown of level 2.
  plant->upgrade = {skeleton.bones[static_cast<std::size_t>(PLANT_BONE::DECO_LEAVES)],
                    skeleton.bones[static_cast<std::size_t>(PLANT_BONE::DECO_CROWN)]};
  plant->gadgets = GlowTemplates(holder);
  plant->ammo = AmmoTemplates::Build(type, holder);
  // The eggplant alone goes without an indicator, so code that reads ammoInfo has to allow for a
  // plant that was given none.
  if (type != PLANT_TYPE::EGGPLANT) plant->ammoInfo = AddAmmoInfo(*root);
  // Comes last because it needs the kind's component, the body's renderer and the mouth, all made
  // above.
  AddKindParts(*plant, type, skeleton);
  return plant;
}

void PlantTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  std::vector<engine::Ref<BasePlant>>& table = templates.plantTemplates;
  // One slot for each number below TOTAL, so a type can index the table directly. Build fills only
  // the slots of Kinds(); the other types get no template here.
  table.resize(static_cast<std::size_t>(PLANT_TYPE::TOTAL));
  for (PLANT_TYPE type : Kinds()) table[static_cast<std::size_t>(type)] = Build(type, holder);
  templates.mat = TemplateKit::Textured(PlantArt::AimDot());
  // The end colour has no opacity, so the 18 specks fade out instead of vanishing at once.
  constexpr TemplateKit::BurstLook LANDING_DUST{.name = "LandingDust",
                                                .start = Color::Hex(0xB08A5A),
                                                .end = Color(0.5f, 0.4f, 0.3f, 0),
                                                .burst = 18,
                                                .minSpeed = 0.4f,
                                                .maxSpeed = 1.2f,
                                                .gravity = -1};
  TemplateRegistry::Templates::Put(
      templates.fertelizerEffect, TemplateRegistry::EFFECT_SLOT::LANDING_DUST,
      TemplateKit::Burst(LANDING_DUST, holder, BattleSounds::Get(SOUND::PLANT_LANDING)));
}

// The arrow, the marker and the stones are created without a parent, and only the rock is a
// prototype under holder. The control receives them by its fields and does not have to search for
// them.
void PlantTemplates::FillControl(PlantControl& control, engine::Transform* holder) {
  GameObject* arrow = GameObject::Create("PlantArrow");
  TemplateKit::AddQuad(*arrow, TemplateKit::Quad("plant_arrow", {0, 0}, {1, 1}),
                       TemplateKit::Textured(PlantArt::Arrow()));
  arrow->SetActive(false);
  control.arrow = arrow->transform();

  GameObject* marker = GameObject::Create("NoCursor");
  GameObject* look = Child("Look", marker->transform());
  TemplateKit::AddQuad(*look, TemplateKit::Quad("no_cursor", {0, 0}, {0.6f, 0.6f}),
                       TemplateKit::Textured(PlantArt::NoCursor()));
  marker->AddComponent<engine::AudioSource>()->clip = BattleSounds::Get(SOUND::NO_CURSOR);
  control.noCursor = marker;

  // The control's own array sets how many stones are made, so changing its size needs no change
  // here.
  for (std::size_t k = 0; k < control.stones.size(); ++k) {
    GameObject* stone = GameObject::Create("Stone" + std::to_string(k));
    TemplateKit::AddQuad(*stone, TemplateKit::Quad("stone", {0, 0.3f}, {0.8f, 0.7f}),
                         TemplateKit::Textured(PlantArt::Stone()));
    stone->transform()->SetLocalScale(Vector3::one() * CONST::CHARACTER_SIZE_MULTIPLIER);
    stone->SetActive(false);
    control.stones[k] = stone->transform();
  }
  control.rockAmmo = AmmoTemplates::BuildRock(holder);
  // The order matters: the earthquake's sound first, the bed reward's second.
  control.sounds = {BattleSounds::Get(SOUND::EARTHQUAKE), BattleSounds::Get(SOUND::BED_REWARD)};
}

}  // namespace rootmire
