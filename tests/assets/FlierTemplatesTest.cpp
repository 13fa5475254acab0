/*
 * Builds the templates of the fliers, the ally planes and the frog, and checks that their parts
 * are there and wired to each other. Each test builds under an inactive holder made by the
 * fixture, either one template at a time or by filling a whole registry. Two shared helpers check
 * the rigs and the animation clips against the tables the art and template code publish, so a
 * changed table is followed without touching the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "assets/AllyTemplates.h"
#include "assets/FlierArt.h"
#include "assets/FlierTemplates.h"
#include "assets/FrogArt.h"
#include "assets/WalkerTemplates.h"
#include "battle/EnemyClass.h"
#include "enemies/BirdEnemy.h"
#include "enemies/CarrotBomber.h"
#include "enemies/JumpEnemy.h"
#include "enemies/PilotBase.h"
#include "enemies/SturdlyFellowClick.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "plants/FlyAmmo.h"
#include "plants/Frog.h"
#include "plants/GoodPilotBase.h"
#include "plants/GoodPilotClick.h"
#include "plants/ammo/PilotAmmoBase.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

class FlierTemplatesTest : public ::testing::Test {
 protected:
  // The app member is already constructed when this body runs, so the objects made here have an
  // engine to live in. The holder is switched off before anything is built under it, which keeps
  // the templates from running as live objects.
  FlierTemplatesTest() {
    test::TestApp::MeasureBoard();
    holder = engine::GameObject::Create("Templates");
    holder->SetActive(false);
  }

  // Every bone of the rig in place, and a mesh of whole quads that follows them.
  static void ExpectRig(const engine::SkinnedMeshRenderer& body, std::size_t bones) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_EQ(body.bones.size(), bones);
    for (const auto& bone : body.bones) EXPECT_TRUE(bone);
    const engine::Mesh& mesh = *body.sharedMesh;
    EXPECT_FALSE(mesh.HasBadTriangles());
    // One bone index for each vertex and one bind pose for each bone: skinning takes a vertex's
    // index and looks up both the bone and its bind pose with it, so a shorter list would leave
    // some without a match.
    EXPECT_EQ(mesh.boneIndices.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.bindPoses.size(), bones);
  }

  // The clips of the table, each moving the rig; hovering ones only where told.
  static void ExpectClips(const engine::Animation& animation, std::span<const FlierTemplates::ClipRow> rows,
                          bool hovers = true) {
    for (const FlierTemplates::ClipRow& row : rows) {
      const engine::AnimationClip* clip = animation.GetClip(row.name);
      // With hovers false, a row whose name starts with "spc_" must have no clip at all, and the
      // other rows are checked as usual. With hovers true, the same row must have its clip, at the
      // table's length and with curves.
      if (!hovers && std::string_view(row.name).starts_with("spc_")) {
        EXPECT_EQ(clip, nullptr) << row.name;
        continue;
      }
      ASSERT_NE(clip, nullptr) << row.name;
      EXPECT_FLOAT_EQ(clip->length, row.length);
      EXPECT_FALSE(clip->curves.empty()) << row.name;
    }
  }

  test::TestApp app;
  engine::GameObject* holder = nullptr;
};

TEST_F(FlierTemplatesTest, EveryFlierHasAnInactiveTemplateOfItsKindWithItsRigClipsEffectsAndSounds) {
  // Pins the number of kinds, so that a kind dropped from the list does not simply shorten the
  // loop and pass unnoticed.
  ASSERT_EQ(FlierTemplates::Kinds().size(), 6u);
  for (ENEMY_TYPE type : FlierTemplates::Kinds()) {
    SCOPED_TRACE(EnumName(type));
    BaseEnemy* enemy = FlierTemplates::Build(type, holder->transform());
    ASSERT_NE(enemy, nullptr);
    // This reads the template's own flag, not the holder's: a copy made under an active parent
    // starts inactive until it is switched on.
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_TRUE(BaseEnemy::all().empty()) << "a template never joins the battle";
    EXPECT_TRUE(enemy->deathSound && enemy->attackSound);
    EXPECT_TRUE(enemy->slowdownObject && enemy->poisonObject && enemy->poisonEmitter);
    EXPECT_FALSE(enemy->freezeObject) << "nothing freezes a flier";
    ASSERT_TRUE(enemy->anim && enemy->smr);
    // The component decides which rig and clip table apply: a kind with a BirdEnemy is held to the
    // bird's, any other to the plane's.
    const auto* bird = enemy->GetComponent<BirdEnemy>();
    if (bird) {
      ExpectRig(*enemy->smr, FlierArt::BirdBones().size());
      // STURDY_FELLOW alone among the birds must have both the "spc_" clips and the click
      // component; for the other birds both must be missing.
      const bool hovers = type == ENEMY_TYPE::STURDY_FELLOW;
      ExpectClips(*enemy->anim, FlierTemplates::BirdClips(), hovers);
      EXPECT_TRUE(bird->specSound);
      const auto* click = enemy->GetComponent<SturdlyFellowClick>();
      EXPECT_EQ(click != nullptr, hovers);
      if (click) {
        // The click must point at the bird of this same template, not at one left from another
        // build.
        EXPECT_EQ(click->bird.get(), bird);
      }
    } else {
      // A plane carries exactly one of the two components: CARROT_BOMBER_COIN has CarrotBomber and
      // no PilotBase, and the remaining planes have it the other way round.
      const bool bomber = type == ENEMY_TYPE::CARROT_BOMBER_COIN;
      EXPECT_EQ(enemy->GetComponent<CarrotBomber>() != nullptr, bomber);
      EXPECT_EQ(enemy->GetComponent<PilotBase>() != nullptr, !bomber);
      ExpectRig(*enemy->smr, FlierArt::PlaneBones().size());
      ExpectClips(*enemy->anim, FlierTemplates::PlaneClips());
    }
  }
  // A walker's type is refused with null and a line in the log that names the type.
  EXPECT_EQ(FlierTemplates::Build(ENEMY_TYPE::INFANTRY, holder->transform()), nullptr);
  EXPECT_TRUE(app.log().Contains("INFANTRY is no flier"));
}

TEST_F(FlierTemplatesTest, TheDroppedWalkersHangUnderAParachuteWhileTheyLand) {
  // Both fills write into one registry, so the checks see what the two leave there together:
  // walkers from one, fliers from the other.
  TemplateRegistry::Templates templates;
  WalkerTemplates::FillRegistry(templates, holder->transform());
  FlierTemplates::FillRegistry(templates, holder->transform());
  for (int slot : {TemplateRegistry::EnemySlot(ENEMY_TYPE::INFANTRY),
                   TemplateRegistry::EnemySlot(ENEMY_TYPE::HEAVY_INFANTRY),
                   TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_CARROT)}) {
    // The checked access throws on a slot beyond the table, which fails the test instead of
    // reading past the end.
    const BaseEnemy* walker = templates.enemyTemplates.at(static_cast<std::size_t>(slot)).get();
    ASSERT_NE(walker, nullptr);
    EXPECT_NE(walker->transform()->Find("Chute"), nullptr) << slot;
  }
  // Only the presence of a template in each kind's slot is checked here; its parts are checked
  // where the kinds are built one by one.
  for (ENEMY_TYPE type : FlierTemplates::Kinds()) {
    EXPECT_TRUE(templates.enemyTemplates.at(static_cast<std::size_t>(TemplateRegistry::EnemySlot(type))))
        << EnumName(type);
  }
  // Both crate bombers fly the template in the crate bomber's slot.
  const BaseEnemy* bomber =
      templates.enemyTemplates.at(TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_BOMBER)).get();
  ASSERT_NE(bomber, nullptr);
  EXPECT_NE(bomber->GetComponent<CarrotBomber>(), nullptr);
}

TEST_F(FlierTemplatesTest, AllyPlanesCarryTheirBombAndATapTargetOnThemselves) {
  using SLOT = TemplateRegistry::ALLY_SLOT;
  for (SLOT kind : {SLOT::PILOT, SLOT::SKARVOLD}) {
    SCOPED_TRACE(static_cast<int>(kind));
    GoodPilotBase* plane = AllyTemplates::BuildPlane(kind, holder->transform());
    ASSERT_NE(plane, nullptr);
    // The two kinds differ in two places, and each comparison works both ways: PILOT must have
    // PilotGood and a bomb without SkarvoldAmmo, SKARVOLD the reverse.
    EXPECT_EQ(plane->GetComponent<PilotGood>() != nullptr, kind == SLOT::PILOT);
    ASSERT_TRUE(plane->ammo);
    EXPECT_EQ(plane->ammo->GetComponent<SkarvoldAmmo>() != nullptr, kind == SLOT::SKARVOLD)
        << "the Skarvold's is the heavy one";
    const auto* click = plane->GetComponent<GoodPilotClick>();
    ASSERT_NE(click, nullptr);
    // The tap target sits on the plane's own object and must lead back to that plane, so a tap
    // reaches the plane that was touched.
    EXPECT_EQ(click->owner.get(), plane);
    ASSERT_TRUE(plane->anim);
    // The last argument keeps its default, so no row of this table may lack its clip.
    ExpectClips(*plane->anim, AllyTemplates::PlaneClips());
  }
}

TEST_F(FlierTemplatesTest, TheFrogHasItsClipsMouthTongueAndSounds) {
  Frog* frog = AllyTemplates::BuildFrog(holder->transform());
  ASSERT_NE(frog, nullptr);
  ASSERT_TRUE(frog->anim);
  // The table must have as many rows as the frog counts clips; otherwise the row by row check
  // would pass while a clip was missing from the table itself.
  ASSERT_EQ(AllyTemplates::FrogClips().size(), static_cast<std::size_t>(Frog::CLIP_COUNT));
  ExpectClips(*frog->anim, AllyTemplates::FrogClips());
  ASSERT_TRUE(frog->mouth && frog->tongue);
  EXPECT_NE(frog->tongue->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(frog->tongue->localScale(), engine::Vector3::zero()) << "hidden until it shoots";
  EXPECT_TRUE(frog->jumpSound && frog->attackSound && frog->chewSound && frog->splitSound);
  EXPECT_TRUE(frog->bonusTemplate) << "the pickup it spits";
  // The renderer is looked up on the frog's own object, so the skinned body must sit there and not
  // on a child.
  ExpectRig(*frog->GetComponent<engine::SkinnedMeshRenderer>(), FrogArt::Bones().size());
  FlyAmmo* fly = AllyTemplates::BuildFly(holder->transform());
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->effect);
}

}  // namespace
}  // namespace rootmire
