/*
 * Builds one inactive prototype for each of five boss slots and puts them into the registry's
 * table. The four figure bosses take the same path: BuildFigure makes the bones and the skinned
 * body, AddClips turns a table of rows into animation curves through Pose, and AddBoss adds the
 * behaviour and links it to both. The cage skips all three and is a textured quad. Curves find
 * their bones by path, so the names given to child objects must agree with the paths in BossArt.
 * Bullets and bursts are built with the same holder but apart from the boss's own root.
 */
#include "assets/BossTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/BattleSounds.h"
#include "assets/BoardArt.h"
#include "assets/BossArt.h"
#include "assets/TemplateKit.h"
#include "enemies/bosses/BossBullet.h"
#include "enemies/bosses/BossPlant.h"
#include "enemies/bosses/Captain.h"
#include "enemies/bosses/Dracula.h"
#include "enemies/bosses/Grenadorn.h"
#include "enemies/bosses/KingBoss.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::WrapMode;

// ---- poses ----

// What a clip does with the figure's bones.
enum class POSE {
  IDLE = 0,
  WAVE = 1,      // an arm waving high
  SALUTE = 2,    // the arm pointing forward, the body proud
  FLINCH = 3,    // knocked back a little
  DEATH = 4,     // falling over backwards
  SHAKE = 5,     // trembling where it lies
  RETIRE = 6,    // walking off to the right
  ESCAPE = 7,    // rising and shrinking away
  CRY = 8,       // head up, arm up
  JUMP = 9,      // a hop on the spot
  STOMP = 10,    // up, then down hard
  WIND_UP = 11,  // the arm goes back for a throw
  AIM = 12,      // the arm held back, trembling
  THROW = 13,    // the arm swings forward
  RECOVER = 14,  // the arm comes back down
  MISS = 15,     // the arm drops, the body stumbles
  BEND = 16,     // leaning to the cannon
  RAM = 17,      // pushing the ramrod
  // Starts from the lean that BEND ends in and goes back to rest.
  STRAIGHTEN = 18,
  RECOIL = 19,  // the cannon's kick
  CHEER = 20,   // both hands up
};

// One clip of a boss. Poses are keyed in shares of the length, so one pose serves rows of
// different lengths: the top of the IDLE bob, at share 0.5, falls at 1 s in the captain's 2 s clip
// and at 0.6 s in the king's 1.2 s clip.
struct ClipRow {
  const char* name;
  float length;
  WrapMode wrapMode;
  POSE pose;
};

// clang-format off
// The captain idles in 2 s loops; its special comes after 15 s of idling.
constexpr ClipRow CAPTAIN_CLIPS[] = {
    {"idle", 2.0f, WrapMode::LOOP, POSE::IDLE},      {"idle4", 0.8f, WrapMode::ONCE, POSE::FLINCH},
    {"idle2", 1.6f, WrapMode::ONCE, POSE::WAVE},     {"idle3", 2.0f, WrapMode::ONCE, POSE::SALUTE},
    {"death", 2.0f, WrapMode::ONCE, POSE::DEATH},    {"retire", 2.5f, WrapMode::ONCE, POSE::RETIRE},
};
// Two to five idle loops a cycle; an aim of four loops before each throw; two death loops.
constexpr ClipRow KING_CLIPS[] = {
    {"idle", 1.2f, WrapMode::LOOP, POSE::IDLE},           {"idle2", 1.4f, WrapMode::ONCE, POSE::CRY},
    {"idle3", 1.2f, WrapMode::ONCE, POSE::JUMP},          {"idle4", 0.9f, WrapMode::ONCE, POSE::FLINCH},
    {"spc", 1.5f, WrapMode::ONCE, POSE::STOMP},           {"attack_start", 0.5f, WrapMode::ONCE, POSE::WIND_UP},
    {"attack_loop", 0.5f, WrapMode::LOOP, POSE::AIM},     {"attack_end1a", 0.3f, WrapMode::ONCE, POSE::THROW},
    {"attack_end1b", 0.5f, WrapMode::ONCE, POSE::RECOVER}, {"attack_end2", 0.8f, WrapMode::ONCE, POSE::MISS},
    {"death_start", 0.8f, WrapMode::LOOP, POSE::SHAKE},   {"death_end", 1.2f, WrapMode::ONCE, POSE::DEATH},
    {"retire", 2.5f, WrapMode::ONCE, POSE::RETIRE},
};
// Six to eleven idle loops between variations.
constexpr ClipRow DRACULA_CLIPS[] = {
    {"idle", 1.0f, WrapMode::LOOP, POSE::IDLE},    {"idle1", 1.6f, WrapMode::ONCE, POSE::WAVE},
    {"idle2", 1.6f, WrapMode::ONCE, POSE::CHEER},  {"idle3", 0.8f, WrapMode::ONCE, POSE::FLINCH},
    {"idle4", 1.6f, WrapMode::ONCE, POSE::SALUTE}, {"death", 1.5f, WrapMode::ONCE, POSE::DEATH},
    {"escape", 1.5f, WrapMode::ONCE, POSE::ESCAPE}, {"retire", 2.0f, WrapMode::ONCE, POSE::ESCAPE},
};
// Eight to twelve reload loops before each special; the aimed shot every eighth special.
constexpr ClipRow GRENADORN_CLIPS[] = {
    {"idle_start", 0.5f, WrapMode::ONCE, POSE::BEND},     {"idle_loop", 0.6f, WrapMode::LOOP, POSE::RAM},
    {"idle_end", 0.5f, WrapMode::ONCE, POSE::STRAIGHTEN}, {"idle2", 1.4f, WrapMode::ONCE, POSE::CHEER},
    {"idle4", 1.4f, WrapMode::ONCE, POSE::SALUTE},        {"idle3_start", 0.6f, WrapMode::ONCE, POSE::RECOIL},
    {"idle3_end", 0.9f, WrapMode::ONCE, POSE::FLINCH},    {"at_start", 0.5f, WrapMode::ONCE, POSE::RECOIL},
    {"at_end", 0.6f, WrapMode::ONCE, POSE::STRAIGHTEN},   {"at2_start", 0.5f, WrapMode::ONCE, POSE::RECOIL},
    {"at2_end", 0.6f, WrapMode::ONCE, POSE::STRAIGHTEN},  {"death", 2.0f, WrapMode::ONCE, POSE::DEATH},
    {"retire", 2.5f, WrapMode::ONCE, POSE::RETIRE},
};
// clang-format on

using Keys = std::initializer_list<std::pair<float, float>>;

// The bone's enum value is the index into BONE_PATHS, so the two must keep the same order. Body
// and legs hang directly under the root, which is why BuildFigure can use the same string as their
// object name.
const char* PathOf(BOSS_BONE bone) {
  return BossArt::BONE_PATHS[static_cast<std::size_t>(bone)];
}

// A bone's turn about z over the clip, in degrees, at shares of its length.
void Turn(engine::AnimationClip& clip, BOSS_BONE bone, Keys keys) {
  // The angles are absolute, not added to a rest turn; 0 is the rest because BuildFigure gives its
  // bones a position and no rotation.
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_EULER_ANGLES);
  // Share 0.25 of a 2.5 s clip becomes a key at 0.625 s.
  for (const auto& [share, degrees] : keys) curve.Key(share * clip.length, Vector3{0, 0, degrees});
}

// A bone's move from its rest over the clip, in the figure's units: (share, dx, dy).
void Move(engine::AnimationClip& clip, BOSS_FIGURE figure, BOSS_BONE bone,
          std::initializer_list<std::array<float, 3>> keys) {
  // The curve replaces the local position outright, so the rest is added to every offset; without
  // it the bone would jump to its parent's origin at the first key.
  const Vector3 rest = BossArt::BoneRest(figure, bone);
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_POSITION);
  for (const auto& [share, dx, dy] : keys) curve.Key(share * clip.length, rest + Vector3{dx, dy, 0});
}

// Move for the vertical alone, with x held at the bone's rest. Both fill the position curve of a
// bone, so a pose uses one or the other for a given bone, not both.
void Rise(engine::AnimationClip& clip, BOSS_FIGURE figure, BOSS_BONE bone, Keys keys) {
  const Vector3 rest = BossArt::BoneRest(figure, bone);
  engine::AnimationCurve& curve = clip.AddCurve(PathOf(bone), engine::CurveProperty::LOCAL_POSITION);
  for (const auto& [share, dy] : keys) curve.Key(share * clip.length, rest + Vector3{0, dy, 0});
}

// Takes a path instead of a bone so that it can also scale an object outside the skeleton, such as
// the loose ball. Only x and y follow the size; z stays 1.
void Grow(engine::AnimationClip& clip, const char* path, Keys keys) {
  engine::AnimationCurve& curve = clip.AddCurve(path, engine::CurveProperty::LOCAL_SCALE);
  for (const auto& [share, size] : keys) curve.Key(share * clip.length, Vector3{size, size, 1});
}

// The arm: 0 hangs down; negative turns it forward (the bosses face left) and up, positive back.
constexpr float ARM_HIGH = -165;
// At -90 the arm would be level, so this points it slightly above the horizontal.
constexpr float ARM_FORWARD = -95;
// Turned backward and up, 30 degrees short of straight overhead.
constexpr float ARM_BACK = 150;
// The height of a breath in the figure's units; SALUTE lifts the body by twice and CHEER by three
// times as much.
constexpr float BOB = 0.02f;
// How far to the right the bones travel from their rest, in the figure's units.
constexpr float RETIRE_DISTANCE = 3;

// Fills a fresh clip with curves for just the bones the pose moves. Poses that continue each other
// share their end values: WIND_UP ends with the arm at ARM_BACK and the body at 8, where AIM
// begins and ends and where THROW and MISS begin; THROW ends at ARM_FORWARD and -10, where RECOVER
// begins. BEND, RAM and STRAIGHTEN meet in the same way at -14 and -70. Change such a value on
// both sides, or the figure snaps between clips.
void Pose(engine::AnimationClip& clip, POSE pose, BOSS_FIGURE figure) {
  using B = BOSS_BONE;
  switch (pose) {
    case POSE::IDLE:
      // The clip loops, so each curve ends on the value it began with; a difference would show as
      // a jerk at every wrap.
      Rise(clip, figure, B::BODY, {{0, 0}, {0.5f, BOB}, {1, 0}});
      Turn(clip, B::ARM, {{0, 0}, {0.5f, -8}, {1, 0}});
      Turn(clip, B::HEAD, {{0, 0}, {0.5f, 3}, {1, 0}});
      break;
    case POSE::WAVE:
      // The arm goes up to -165 and dips twice to -135 before it comes down.
      Turn(clip, B::ARM,
           {{0, 0},
            {0.2f, ARM_HIGH},
            {0.35f, ARM_HIGH + 30},
            {0.5f, ARM_HIGH},
            {0.65f, ARM_HIGH + 30},
            {0.8f, ARM_HIGH},
            {1, 0}});
      Turn(clip, B::HEAD, {{0, 0}, {0.3f, -10}, {0.8f, -10}, {1, 0}});
      break;
    case POSE::SALUTE:
      // Arm and body are held between the shares 0.25 and 0.75, which is from 0.5 s to 1.5 s in
      // the captain's 2 s clip.
      Turn(clip, B::ARM, {{0, 0}, {0.25f, ARM_FORWARD}, {0.75f, ARM_FORWARD}, {1, 0}});
      Turn(clip, B::BODY, {{0, 0}, {0.25f, 6}, {0.75f, 6}, {1, 0}});
      Rise(clip, figure, B::BODY, {{0, 0}, {0.25f, 2 * BOB}, {0.75f, 2 * BOB}, {1, 0}});
      break;
    case POSE::FLINCH:
      // The blow lands in the first fifth of the clip and the remaining four fifths ease back to
      // rest.
      Turn(clip, B::BODY, {{0, 0}, {0.2f, 14}, {1, 0}});
      Turn(clip, B::HEAD, {{0, 0}, {0.2f, 18}, {1, 0}});
      Turn(clip, B::ARM, {{0, 0}, {0.2f, -45}, {1, 0}});
      break;
    case POSE::DEATH:
      // The keys do not return to 0, since the figure has to stay down. The fall is over at share
      // 0.6, 1.2 s into a 2 s clip, and after that the body only sinks by another 0.05.
      Turn(clip, B::BODY, {{0, 0}, {0.6f, 85}, {1, 85}});
      Rise(clip, figure, B::BODY, {{0, 0}, {0.6f, -0.2f}, {1, -0.25f}});
      // The legs are children of the root and not of the body, so they do not inherit its turn and
      // need their own to go down with it.
      Turn(clip, B::LEG_LEFT, {{0, 0}, {0.6f, 40}, {1, 40}});
      Turn(clip, B::LEG_RIGHT, {{0, 0}, {0.6f, 55}, {1, 55}});
      Turn(clip, B::ARM, {{0, 0}, {0.6f, ARM_HIGH}, {1, ARM_HIGH}});
      break;
    case POSE::SHAKE:
      // Begins and ends at 0, and the arm at -40, so that it can loop for as long as the boss
      // needs.
      Turn(clip, B::BODY, {{0, 0}, {0.25f, 8}, {0.5f, -6}, {0.75f, 8}, {1, 0}});
      Turn(clip, B::ARM, {{0, -40}, {0.5f, -60}, {1, -40}});
      break;
    case POSE::RETIRE:
      // Head and arm are children of the body and travel with it; the body and both legs each need
      // the same move, or the figure would come apart. The root itself is not moved by the clip.
      for (B bone : {B::BODY, B::LEG_LEFT, B::LEG_RIGHT})
        Move(clip, figure, bone, {{0, 0, 0}, {1, RETIRE_DISTANCE, 0}});
      // The legs swing in opposite directions at every key, and both end at 0 so that the figure
      // stops with its legs together.
      Turn(clip, B::LEG_LEFT, {{0, 0}, {0.25f, 25}, {0.5f, -25}, {0.75f, 25}, {1, 0}});
      Turn(clip, B::LEG_RIGHT, {{0, 0}, {0.25f, -25}, {0.5f, 25}, {0.75f, -25}, {1, 0}});
      break;
    case POSE::ESCAPE:
      // All three parts under the root rise by the same 1.5 units so that the figure stays whole
      // on the way up.
      for (B bone : {B::BODY, B::LEG_LEFT, B::LEG_RIGHT}) Rise(clip, figure, bone, {{0, 0}, {1, 1.5f}});
      // Each part shrinks about its own joint; head and arm shrink with the body as its children.
      // At the end the size is 0 and nothing is left to see.
      for (B bone : {B::BODY, B::LEG_LEFT, B::LEG_RIGHT}) Grow(clip, PathOf(bone), {{0, 1}, {1, 0}});
      break;
    case POSE::CRY:
      // Head and arm keep the same shares, so they go up together, hold from 0.2 to 0.8 and come
      // down together.
      Turn(clip, B::HEAD, {{0, 0}, {0.2f, -20}, {0.8f, -20}, {1, 0}});
      Turn(clip, B::ARM, {{0, 0}, {0.2f, ARM_HIGH}, {0.8f, ARM_HIGH}, {1, 0}});
      break;
    case POSE::JUMP:
      // A small crouch comes before the leap. In the king's 1.2 s clip the dip is at 0.24 s, the
      // top at 0.6 s and the landing at 0.96 s.
      for (B bone : {B::BODY, B::LEG_LEFT, B::LEG_RIGHT})
        Rise(clip, figure, bone, {{0, 0}, {0.2f, -0.04f}, {0.5f, 0.3f}, {0.8f, 0}, {1, 0}});
      Turn(clip, B::ARM, {{0, 0}, {0.5f, ARM_HIGH}, {1, 0}});
      break;
    case POSE::STOMP:
      // The rise is slow and the fall quick: in a 1.5 s clip the figure takes 0.675 s to go up 0.4
      // and only 0.225 s to come down 0.45, past its rest, before it settles.
      for (B bone : {B::BODY, B::LEG_LEFT, B::LEG_RIGHT})
        Rise(clip, figure, bone, {{0, 0}, {0.45f, 0.4f}, {0.6f, -0.05f}, {0.75f, 0}, {1, 0}});
      Turn(clip, B::ARM, {{0, 0}, {0.45f, ARM_HIGH}, {0.6f, -30}, {1, 0}});
      break;
    case POSE::WIND_UP:
      // Ends away from rest on purpose, as the next clip takes over from here.
      Turn(clip, B::ARM, {{0, 0}, {1, ARM_BACK}});
      Turn(clip, B::BODY, {{0, 0}, {1, 8}});
      break;
    case POSE::AIM:
      // The arm sways by 8 degrees and returns to ARM_BACK, so the clip can repeat any number of
      // times and still join the throw or the miss.
      Turn(clip, B::ARM, {{0, ARM_BACK}, {0.5f, ARM_BACK + 8}, {1, ARM_BACK}});
      // The two equal keys hold the lean; without the curve this clip would not say where the body
      // belongs.
      Turn(clip, B::BODY, {{0, 8}, {1, 8}});
      break;
    case POSE::THROW:
      // The angle runs from 150 through 0 to -95, so the arm swings down past the hip and up in
      // front, 245 degrees in all, instead of going over the head.
      Turn(clip, B::ARM, {{0, ARM_BACK}, {1, ARM_FORWARD}});
      Turn(clip, B::BODY, {{0, 8}, {1, -10}});
      break;
    case POSE::RECOVER:
      Turn(clip, B::ARM, {{0, ARM_FORWARD}, {1, 0}});
      Turn(clip, B::BODY, {{0, -10}, {1, 0}});
      break;
    case POSE::MISS:
      // The arm falls most of the way in the first 0.3 of the clip, while the body sways past
      // upright and back before it comes to rest.
      Turn(clip, B::ARM, {{0, ARM_BACK}, {0.3f, 20}, {1, 0}});
      Turn(clip, B::BODY, {{0, 8}, {0.3f, 16}, {0.6f, -6}, {1, 0}});
      Turn(clip, B::HEAD, {{0, 0}, {0.3f, 20}, {1, 0}});
      break;
    case POSE::BEND:
      Turn(clip, B::BODY, {{0, 0}, {1, -14}});
      Turn(clip, B::ARM, {{0, 0}, {1, -70}});
      break;
    case POSE::RAM:
      Turn(clip, B::BODY, {{0, -14}, {1, -14}});
      // One push of the ramrod for each loop: the arm reaches from -70 to -105 and back, with the
      // body held at the lean of BEND.
      Turn(clip, B::ARM, {{0, -70}, {0.5f, -105}, {1, -70}});
      break;
    case POSE::STRAIGHTEN:
      Turn(clip, B::BODY, {{0, -14}, {1, 0}});
      Turn(clip, B::ARM, {{0, -70}, {1, 0}});
      break;
    case POSE::RECOIL:
      Turn(clip, B::BODY, {{0, 0}, {0.3f, 12}, {1, 0}});
      // The arm is already pointing forward at the first key, with no swing up from rest, so that
      // the kick shows at once.
      Turn(clip, B::ARM, {{0, ARM_FORWARD}, {1, -40}});
      Turn(clip, B::HEAD, {{0, 0}, {0.3f, 12}, {1, 0}});
      break;
    case POSE::CHEER:
      Turn(clip, B::ARM, {{0, 0}, {0.25f, ARM_HIGH}, {0.75f, ARM_HIGH}, {1, 0}});
      // Two bounces of 0.06 units while the arm stays up.
      Rise(clip, figure, B::BODY, {{0, 0}, {0.25f, 3 * BOB}, {0.5f, 0}, {0.75f, 3 * BOB}, {1, 0}});
      Turn(clip, B::HEAD, {{0, 0}, {0.5f, -12}, {1, 0}});
      break;
  }
}

// Both the name of the child in BuildGrenadorn and the path of its scale curve; one constant keeps
// the two from drifting apart.
constexpr const char* BALL_PATH = "Ball";

// Makes one clip for each row, in the table's order, and returns the component for AddBoss to
// store. Pass showsBall only for a root that gets a child named BALL_PATH, as the added curve has
// no target on the others.
engine::Animation* AddClips(GameObject& root, BOSS_FIGURE figure, std::span<const ClipRow> rows,
                            bool showsBall) {
  auto* animation = root.AddComponent<engine::Animation>();
  // Switching a copy on starts no clip by itself; the choice is left to the boss.
  animation->playAutomatically = false;
  for (const ClipRow& row : rows) {
    auto clip = std::make_shared<engine::AnimationClip>(row.name, row.length, row.wrapMode);
    Pose(*clip, row.pose, figure);
    // The loose ball shows in every clip; the boss hides it while its cannon is loaded.
    if (showsBall) Grow(*clip, BALL_PATH, {{0, 1}, {1, 1}});
    animation->AddClip(std::move(clip));
  }
  return animation;
}

// ---- figures ----

GameObject* Prototype(const char* name, engine::Transform* holder) {
  return TemplateKit::Prototype(name, holder);
}

// The figure's bones and its skinned body on an inactive root.
GameObject* BuildFigure(const char* name, BOSS_FIGURE figure, engine::Transform* holder) {
  using B = BOSS_BONE;
  // The objects must exist at their rest positions before the renderer is set up, because the bind
  // poses further down are computed from them.
  GameObject* root = Prototype(name, holder);
  engine::Transform* body =
      TemplateKit::Child(PathOf(B::BODY), root->transform(), BossArt::BoneRest(figure, B::BODY))->transform();
  // Head and Arm carry just the last part of their path as a name. Their curves reach them through
  // the body, as in Body/Arm, so renaming either would leave its curves without a target.
  engine::Transform* head = TemplateKit::Child("Head", body, BossArt::BoneRest(figure, B::HEAD))->transform();
  engine::Transform* arm = TemplateKit::Child("Arm", body, BossArt::BoneRest(figure, B::ARM))->transform();
  engine::Transform* legLeft =
      TemplateKit::Child(PathOf(B::LEG_LEFT), root->transform(), BossArt::BoneRest(figure, B::LEG_LEFT))
          ->transform();
  engine::Transform* legRight =
      TemplateKit::Child(PathOf(B::LEG_RIGHT), root->transform(), BossArt::BoneRest(figure, B::LEG_RIGHT))
          ->transform();
  auto* renderer = root->AddComponent<engine::SkinnedMeshRenderer>();
  // The mesh's skin weights refer to bones by their place in this list, so its order must be the
  // one the mesh was made for.
  renderer->bones = {body, head, arm, legLeft, legRight};
  std::shared_ptr<engine::Mesh> mesh = BossArt::BodyMesh(figure);
  // Bind poses record where the bones stand at rest, so that a vertex moves only by how far its
  // bone has since left that place. The bones have to be assigned and unposed at this point;
  // otherwise the body would be drawn distorted even when standing still.
  mesh->bindPoses = renderer->ComputeBindPoses();
  renderer->sharedMesh = std::move(mesh);
  renderer->sharedMaterial = TemplateKit::Textured(BossArt::Sheet(figure));
  return root;
}

// Sets what the four figure bosses have in common. The root must come from BuildFigure, which puts
// the skinned renderer on the root itself, where GetComponent looks for it.
template <class Kind>
Kind* AddBoss(GameObject& root, engine::Animation* animation) {
  auto* boss = root.AddComponent<Kind>();
  boss->anim = animation;
  boss->smr = root.GetComponent<engine::SkinnedMeshRenderer>();
  boss->deathSound = BattleSounds::Get(SOUND::BOSS_DEATH);
  return boss;
}

// A flat picture on its own object.
engine::MeshRenderer* AddPicture(GameObject& object, const char* name,
                                 std::shared_ptr<engine::Texture> texture, Vector2 centre, Vector2 size) {
  // The renderer is returned so that a caller can go on to adjust its material, as the cage does.
  return TemplateKit::AddQuad(object, TemplateKit::Quad(name, centre, size),
                              TemplateKit::Textured(std::move(texture)));
}

// A looping sparkle over the head.
engine::ParticleEmitter* AddStars(GameObject& object) {
  // At 14 sparks a second that live 0.7 s on average, about ten are in the air at a time.
  auto* emitter = object.AddComponent<engine::ParticleEmitter>();
  emitter->rate = 14;
  emitter->minLifetime = 0.5f;
  emitter->maxLifetime = 0.9f;
  emitter->minSpeed = 0.2f;
  emitter->maxSpeed = 0.5f;
  emitter->spreadAngle = 360;
  emitter->minSize = 0.08f;
  emitter->maxSize = 0.16f;
  emitter->startColor = Color::Hex(0xFFF07A);
  // Alpha 0 at the end of life lets a spark fade out instead of vanishing.
  emitter->endColor = Color(1, 0.9f, 0.3f, 0);
  // Stays quiet until the boss starts it.
  emitter->playOnAwake = false;
  // Additive blending makes overlapping sparks brighter, which suits light and needs no sorting
  // among them.
  object.AddComponent<engine::ParticleRenderer>()->sharedMaterial =
      TemplateKit::Textured(BoardArt::Spark(), engine::BLEND_MODE::ADDITIVE);
  return emitter;
}

// The muzzle's flash: a burst of fire when played.
engine::ParticleEmitter* AddFlash(GameObject& object) {
  // Unlike the stars this sets a burst and no rate: 18 particles leave together for each play, and
  // the last is gone after 0.45 s.
  auto* emitter = object.AddComponent<engine::ParticleEmitter>();
  emitter->burstCount = 18;
  emitter->minLifetime = 0.2f;
  emitter->maxLifetime = 0.45f;
  emitter->minSpeed = 0.6f;
  emitter->maxSpeed = 1.8f;
  // Narrower than the full circle of the stars, so the fire keeps a direction.
  emitter->spreadAngle = 70;
  emitter->minSize = 0.1f;
  emitter->maxSize = 0.24f;
  emitter->startColor = Color::Hex(0xFFD040);
  emitter->endColor = Color(0.5f, 0.2f, 0.1f, 0);
  emitter->playOnAwake = false;
  object.AddComponent<engine::ParticleRenderer>()->sharedMaterial =
      TemplateKit::Textured(BoardArt::Spark(), engine::BLEND_MODE::ADDITIVE);
  return emitter;
}

// Shared by the loose ball and the ball in flight, so that the one looks like the other when it is
// fired.
constexpr float BALL_SIZE = 0.2f;
// The king's golden ball.
constexpr float BULLET_SIZE = 0.24f;

// A bullet is a prototype of its own under the holder and not a child of its boss, so it does not
// follow the figure's movements. The name serves both the object and its quad.
template <class Bullet>
Bullet* BuildBullet(const char* name, std::shared_ptr<engine::Texture> texture, float size,
                    engine::Transform* holder) {
  GameObject* object = Prototype(name, holder);
  AddPicture(*object, name, std::move(texture), {0, 0}, {size, size});
  return object->AddComponent<Bullet>();
}

// The plainest figure boss, with nothing beyond bones, clips and sounds. AddClips is an argument
// of AddBoss and so runs first; the animation exists by the time AddBoss stores it.
Captain* BuildCaptain(engine::Transform* holder) {
  GameObject* root = BuildFigure("BossCaptain", BOSS_FIGURE::CAPTAIN, holder);
  auto* captain = AddBoss<Captain>(*root, AddClips(*root, BOSS_FIGURE::CAPTAIN, CAPTAIN_CLIPS, false));
  captain->sounds = BattleSounds::Get({SOUND::CAPTAIN_HORN, SOUND::CAPTAIN_LAUGH, SOUND::CAPTAIN_GROAN});
  return captain;
}

// Adds to the common figure a point to throw from and the ball to throw.
KingBoss* BuildKing(engine::Transform* holder) {
  GameObject* root = BuildFigure("BossKing", BOSS_FIGURE::KING, holder);
  auto* king = AddBoss<KingBoss>(*root, AddClips(*root, BOSS_FIGURE::KING, KING_CLIPS, false));
  king->sounds =
      BattleSounds::Get({SOUND::KING_CRY, SOUND::KING_JUMP, SOUND::KING_FLINCH, SOUND::KING_THROW,
                         SOUND::KING_MISS, SOUND::KING_STAMP, SOUND::KING_DEATH, SOUND::KING_LAST_DEATH});
  // The hand at the end of the throwing arm.
  engine::Transform* arm = root->transform()->Find("Body/Arm");
  // As a child of the arm bone the hand follows every swing. An arm at 0 hangs along -y, so the
  // hand lies below the joint by 0.36 of the figure's height: 0.72 for a figure 2 units high. The
  // lookup of Body/Arm depends on the names given in BuildFigure.
  king->bulletPosition =
      TemplateKit::Child("Hand", arm, {0, -0.36f * BossArt::Height(BOSS_FIGURE::KING), 0})->transform();
  king->bulletTemplate = BuildBullet<KingBullet>("KingBullet", BossArt::GoldBall(), BULLET_SIZE, holder);
  return king;
}

// Purple smoke where the vampire vanishes.
constexpr TemplateKit::BurstLook DRACULA_MIST{.name = "DraculaMist",
                                              .start = Color::Hex(0x8E44AD),
                                              .end = Color(0.2f, 0.05f, 0.25f, 0),
                                              .burst = 40,
                                              .minSpeed = 0.3f,
                                              .maxSpeed = 1.2f,
                                              .gravity = 0.6f};

// The only addition to the common figure is the mist.
Dracula* BuildDracula(engine::Transform* holder) {
  GameObject* root = BuildFigure("BossDracula", BOSS_FIGURE::DRACULA, holder);
  auto* dracula = AddBoss<Dracula>(*root, AddClips(*root, BOSS_FIGURE::DRACULA, DRACULA_CLIPS, false));
  dracula->sounds = BattleSounds::Get(
      {SOUND::VAMPIRE_LAUGH, SOUND::VAMPIRE_HISS, SOUND::VAMPIRE_FLINCH, SOUND::VAMPIRE_BATS});
  // The mist is an object apart from the figure, and the boss keeps just its emitter.
  dracula->fx = TemplateKit::Burst(DRACULA_MIST, holder)->GetComponent<engine::ParticleEmitter>();
  return dracula;
}

// The loose ball lies on the ground between the boss and its cannon.
constexpr Vector3 LOOSE_BALL{-0.42f, 0.1f, -0.02f};

// The boss with the most parts. Cannon, ball, stars, muzzle and boom are children of the root and
// not of a bone, so the body's turns do not carry them along.
Grenadorn* BuildGrenadorn(engine::Transform* holder) {
  GameObject* root = BuildFigure("BossGrenadorn", BOSS_FIGURE::GRENADORN, holder);
  auto* boss = AddBoss<Grenadorn>(*root, AddClips(*root, BOSS_FIGURE::GRENADORN, GRENADORN_CLIPS, true));
  boss->sounds = BattleSounds::Get({SOUND::CANNON_CHUCKLE, SOUND::CANNON_FIZZLE, SOUND::CANNON_SHOUT});
  // A smaller z is nearer to the camera: the cannon at 0.02 is drawn behind the figure, the ball
  // at -0.02 and the stars at -0.05 in front of it.
  GameObject* cannon = TemplateKit::Child("Cannon", root->transform(), {0, 0, 0.02f});
  auto* cannonRenderer = cannon->AddComponent<engine::SkinnedMeshRenderer>();
  cannonRenderer->sharedMesh = BossArt::CannonMesh();
  cannonRenderer->sharedMaterial = TemplateKit::Textured(BossArt::CannonSheet());
  // The body's renderer is already in smr; this list holds what is drawn besides it.
  boss->smrAdd = {cannonRenderer};
  // Has to hang directly under the root, since the scale curve's path is the bare name.
  GameObject* ball = TemplateKit::Child(BALL_PATH, root->transform(), LOOSE_BALL);
  AddPicture(*ball, "loose_ball", BossArt::CannonBall(), {0, 0}, {BALL_SIZE, BALL_SIZE});
  boss->ball = ball->transform();
  const float height = BossArt::Height(BOSS_FIGURE::GRENADORN);
  // A fifth of the figure's height above its top, so the stars clear the head at any size of
  // figure.
  boss->stars = AddStars(*TemplateKit::Child("Stars", root->transform(), {0, 1.2f * height, -0.05f}));
  // The cannon has no offset in x or y, so a point given for its picture can be used in the root's
  // space as it is.
  boss->boomFx = AddFlash(*TemplateKit::Child("Muzzle", root->transform(), BossArt::MuzzleAt()));
  // The shot gets a source of its own, with its clip already set, apart from the list in sounds.
  auto* boom = TemplateKit::Child("Boom", root->transform())->AddComponent<engine::AudioSource>();
  boom->clip = BattleSounds::Get(SOUND::CANNON_BOOM);
  boss->boomSound = boom;
  boss->bullet = BuildBullet<GrenadornBullet>("GrenadornBullet", BossArt::CannonBall(), BALL_SIZE, holder);
  return boss;
}

// Grey splinters when the cage cracks.
constexpr TemplateKit::BurstLook CAGE_CRACK{.name = "CageCrack",
                                            .start = Color::Hex(0xD8D4CC),
                                            .end = Color(0.4f, 0.4f, 0.4f, 0),
                                            .burst = 16,
                                            .minSpeed = 0.6f,
                                            .maxSpeed = 1.6f,
                                            .gravity = -3};
// With a height of 1.2 and its middle at 0.6 the picture's lower edge is at 0, so the cage stands
// on the root's ground line.
constexpr Vector2 CAGE_CENTRE{0, 0.6f};
constexpr Vector2 CAGE_SIZE{1.1f, 1.2f};
// The cage stands in front of its captive.
constexpr float CAGE_NEARER = -0.1f;
// The cage and its captive stand in front of the walkers, which pass behind them on their way in,
// and behind the fliers: the walkers' depths run from 0 toward the camera in tenths, the fliers'
// from -5 (times the boss's scale, about one).
constexpr float CAGE_FRONT = -4.5f;

// The captive's cage has no skeleton and no clips. AddBoss is not used here, so anim and smr are
// not set and the death sound is assigned by hand.
BossPlant* BuildCage(engine::Transform* holder) {
  GameObject* root = Prototype("BossCage", holder);
  // Depths add up from parent to child: -4.5 here and -0.1 for the cage put the bars at -4.6,
  // still behind fliers at -5. Anything else placed under Front at depth 0 ends up behind the
  // bars.
  GameObject* front = TemplateKit::Child("Front", root->transform(), {0, 0, CAGE_FRONT});
  GameObject* cage = TemplateKit::Child("Cage", front->transform(), {0, 0, CAGE_NEARER});
  engine::MeshRenderer* renderer =
      AddPicture(*cage, "boss_cage", BossArt::CageSheet(), CAGE_CENTRE, CAGE_SIZE);
  // Limits the quad to a part of the sheet; at full scale the whole sheet would be squeezed into
  // it.
  renderer->sharedMaterial->mainTextureScale = BossArt::CAGE_SCALE;
  auto* boss = root->AddComponent<BossPlant>();
  boss->cage = cage;
  // The same material the quad draws with, so a change the boss makes through cageMat shows on the
  // cage.
  boss->cageMat = renderer->sharedMaterial;
  // The whole burst object is kept here, together with its sound, where the vampire keeps only the
  // emitter.
  boss->effect = TemplateKit::Burst(CAGE_CRACK, holder, BattleSounds::Get(SOUND::CAGE_CRACK));
  boss->deathSound = BattleSounds::Get(SOUND::CAGE_OPEN);
  return boss;
}

}  // namespace

// Nothing is cached: each call makes a new set of objects under holder, so call it once for a slot
// and keep the result.
DefaultBoss* BossTemplates::Build(TemplateRegistry::BOSS_SLOT slot, engine::Transform* holder) {
  using SLOT = TemplateRegistry::BOSS_SLOT;
  switch (slot) {
    case SLOT::CAPTAIN:
      return BuildCaptain(holder);
    case SLOT::PLANT_BOSS:
      return BuildCage(holder);
    case SLOT::GRENADORN:
      return BuildGrenadorn(holder);
    case SLOT::KING:
      return BuildKing(holder);
    case SLOT::DRACULA:
      return BuildDracula(holder);
    default:
      return nullptr;
  }
}

void BossTemplates::FillRegistry(TemplateRegistry::Templates& templates, engine::Transform* holder) {
  using SLOT = TemplateRegistry::BOSS_SLOT;
  std::vector<engine::Ref<DefaultBoss>>& table = templates.bossTemplates;
  // Emptied first, so that filling again leaves no entry from an earlier run.
  table.clear();
  // The place in the table comes from the slot passed to Put, not from the order of this list.
  for (const SLOT slot : {SLOT::CAPTAIN, SLOT::PLANT_BOSS, SLOT::GRENADORN, SLOT::KING, SLOT::DRACULA})
    TemplateRegistry::Templates::Put(table, slot, Build(slot, holder));
}

}  // namespace rootmire
