/*
 * Checks the plant and shot templates that the builders make under a switched-off holder. Most
 * cases read a template just as it was built, without running a frame on it. Aiming needs a live
 * plant, so that case instantiates copies outside the holder, switches them on and steps the
 * application between aiming and measuring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/AmmoTemplates.h"
#include "assets/PlantArt.h"
#include "assets/PlantTemplates.h"
#include "data/CONST.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Transform.h"
#include "plants/Corn.h"
#include "plants/Pumpkin.h"
#include "plants/Tomato.h"
#include "plants/ammo/BaseAmmo.h"
#include "plants/ammo/RockAmmo.h"
#include "support/TestApp.h"
#include "ui/AmmoInfo.h"

namespace rootmire {
namespace {

using engine::Vector2;

class PlantTemplatesTest : public ::testing::Test {
 protected:
  PlantTemplatesTest() {
    // The member app is constructed before this body runs, so an application exists by now. The
    // board is measured before any template is built.
    test::TestApp::MeasureBoard();
    holder = engine::GameObject::Create("Templates");
    holder->SetActive(false);
  }

  // A copy of the kind's template, awake at the origin, stepped once.
  BasePlant* Copy(PLANT_TYPE type) {
    BasePlant* original = PlantTemplates::Build(type, holder->transform());
    // No parent is given, so the copy does not land under the inactive holder. The template is
    // built switched off, hence the SetActive that follows.
    engine::GameObject* copy = engine::Instantiate(original->gameObject());
    copy->SetActive(true);
    app.StepFrames(1);
    return copy->GetComponent<BasePlant>();
  }
  // The mouth's height after the plant has aimed at the point for a while.
  float MouthHeightAiming(BasePlant& plant, Vector2 aim) {
    plant.Aim(aim);
    app.StepSeconds(0.5f);
    // Aimed again after the last frame, so the height is read from a pose just turned to the point
    // and not from what the frames left.
    plant.Aim(aim);
    return plant.mouth->position().y;
  }

  test::TestApp app;
  engine::GameObject* holder = nullptr;
};

TEST_F(PlantTemplatesTest, EveryKindALevelCanNameHasATemplateWithItsClipsAndParts) {
  for (PLANT_TYPE type : PlantTemplates::Kinds()) {
    SCOPED_TRACE(EnumName(type));
    BasePlant* plant = PlantTemplates::Build(type, holder->transform());
    // An assertion ends the whole case, so the kinds after a missing template are not looked at.
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->type(), type);
    // Reads the template's own flag; the inactive holder alone would not satisfy it.
    EXPECT_FALSE(plant->gameObject()->activeSelf());
    EXPECT_TRUE(plant->MissingClip().empty());
    for (int phase = 0; phase < PlantParameter::PHASE_COUNT; ++phase)
      EXPECT_NE(plant->anim->GetClip(BasePlant::ClipName(static_cast<PLANT_PHASE>(phase))), nullptr) << phase;
    EXPECT_TRUE(plant->mouth && plant->head_ && plant->upgrade[0] && plant->upgrade[1]);
    // A kind without gadgets passes; one that lists them may not leave an entry empty.
    for (const auto& glow : plant->gadgets) EXPECT_TRUE(glow);
    EXPECT_TRUE(plant->relSound);
    // Three outcomes are told apart here: shooting kinds have both ammo and its info, the pumpkin
    // has the info without ammo, and the eggplant has neither.
    const bool shoots = type != PLANT_TYPE::PUMPKIN && type != PLANT_TYPE::EGGPLANT;
    EXPECT_EQ(static_cast<bool>(plant->ammo), shoots);
    EXPECT_EQ(static_cast<bool>(plant->ammoInfo), type != PLANT_TYPE::EGGPLANT);
  }
  EXPECT_EQ(PlantTemplates::Build(PLANT_TYPE::ERROR, holder->transform()), nullptr);
}

TEST_F(PlantTemplatesTest, EachShotCarriesTheIdentifierItsBoxRewards) {
  // The identifiers are written out as numbers, so renumbering the shots in the templates fails
  // here.
  const struct {
    PLANT_TYPE type;
    int id;
  } cases[] = {{PLANT_TYPE::PEPPER, 0},       {PLANT_TYPE::CUCUMBER, 1}, {PLANT_TYPE::TOMATO, 2},
               {PLANT_TYPE::SUNFLOWER_AG, 3}, {PLANT_TYPE::PEAS, 4},     {PLANT_TYPE::CORN, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(AmmoTemplates::Build(c.type, holder->transform())->ammoId, c.id) << EnumName(c.type);
  EXPECT_EQ(AmmoTemplates::BuildRock(holder->transform())->ammoId, AmmoTemplates::ROCK_ID);
}

TEST_F(PlantTemplatesTest, AimingHigherRaisesTheHeadOfEveryTurningKind) {
  for (PLANT_TYPE type : {PLANT_TYPE::PEAS, PLANT_TYPE::SUNFLOWER_AG, PLANT_TYPE::TOMATO,
                          PLANT_TYPE::CUCUMBER, PLANT_TYPE::PEPPER, PLANT_TYPE::CORN}) {
    SCOPED_TRACE(EnumName(type));
    // Two fresh copies, so the low aim leaves no trace in the pose measured for the high one. Both
    // stand at the origin, which makes their heights comparable.
    BasePlant* low = Copy(type);
    BasePlant* high = Copy(type);
    const float r = CONST::CELL_RADIUS;
    // Seen from the origin, the first point lies about 3 degrees above level (0.3 / 5) and the
    // second about 53 degrees (4 / 3).
    const float level = MouthHeightAiming(*low, {5 * r, 0.3f * r});
    const float raised = MouthHeightAiming(*high, {3 * r, 4 * r});
    // The margin of a twentieth of a cell radius keeps a negligible rise from passing.
    EXPECT_GT(raised, level + 0.05f * r);
  }
}

TEST_F(PlantTemplatesTest, TheCornsHeadMapsItsCobWithTextureCoordinates55To60) {
  auto* corn = PlantTemplates::Build(PLANT_TYPE::CORN, holder->transform())->GetComponent<Corn>();
  ASSERT_TRUE(corn->head);
  const engine::Mesh& mesh = *corn->head->sharedMesh;
  // The exact size makes the cob's coordinates the last ones in the mesh, with none after them.
  ASSERT_EQ(mesh.uv.size(), static_cast<std::size_t>(Corn::COB_FIRST_UV + Corn::COB_UV_COUNT));
  const engine::Rect cob = PlantArt::CobRect();
  for (int i = 0; i < Corn::COB_FIRST_UV + Corn::COB_UV_COUNT; ++i) {
    const Vector2 uv = mesh.uv[static_cast<std::size_t>(i)];
    // The bounds are inclusive, so a coordinate on the rectangle's edge counts as the cob's. The
    // comparison below works both ways: a cob coordinate outside the rectangle fails, and so does
    // any earlier one inside it.
    const bool onCob = uv.x >= cob.xMin() && uv.x <= cob.xMax() && uv.y >= cob.yMin() && uv.y <= cob.yMax();
    EXPECT_EQ(onCob, i >= Corn::COB_FIRST_UV) << i;
  }
}

TEST_F(PlantTemplatesTest, ThePumpkinHasTwoLooksAndAHiddenCellMarkerAndTheTomatoHoldsItsTomato) {
  auto* pumpkin = PlantTemplates::Build(PLANT_TYPE::PUMPKIN, holder->transform())->GetComponent<Pumpkin>();
  ASSERT_TRUE(pumpkin->smr && pumpkin->meshes[0] && pumpkin->meshes[1]);
  EXPECT_EQ(pumpkin->smr->sharedMesh, pumpkin->meshes[0]);
  // The two looks must differ in their texture coordinates, or swapping meshes would leave the
  // same part of the texture showing.
  EXPECT_NE(pumpkin->meshes[0]->uv, pumpkin->meshes[1]->uv);
  // Both looks go through one renderer and its bones. Skinning pairs each bone with a bind pose,
  // so the second mesh needs as many poses as there are bones.
  EXPECT_EQ(pumpkin->meshes[1]->bindPoses.size(), pumpkin->smr->bones.size());
  ASSERT_TRUE(pumpkin->arrow);
  EXPECT_FALSE(pumpkin->arrow->gameObject()->activeSelf());
  EXPECT_TRUE(pumpkin->jumpStart && pumpkin->jumpEnd);

  BasePlant* tomato = PlantTemplates::Build(PLANT_TYPE::TOMATO, holder->transform());
  // The search is told to include inactive objects, as everything under the holder is inactive.
  EXPECT_NE(tomato->mouth->gameObject()->GetComponentInChildren<engine::Renderer>(true), nullptr);
}

}  // namespace
}  // namespace rootmire
