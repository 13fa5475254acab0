#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "assets/WalkerArt.h"
#include "assets/WalkerTemplates.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/Shelf.h"
#include "data/CONST.h"
#include "enemies/JumpEnemy.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using ANIM = JUMP_ENEMY_ANIM;

// The kinds that hit their bed once and then escape: they blow up there in their own classes.
bool HitsOnce(ENEMY_TYPE type) {
  return type == ENEMY_TYPE::INFANTRY || type == ENEMY_TYPE::KAMIKAZE;
}

class WalkerTemplatesTest : public ::testing::Test {
 protected:
  WalkerTemplatesTest() {
    test::TestApp::MeasureBoard();
    holder = engine::GameObject::Create("Templates");
    holder->SetActive(false);
  }

  test::TestApp app;
  engine::GameObject* holder = nullptr;
};

TEST_F(WalkerTemplatesTest, EveryWalkerKindHasAnInactiveTemplateWithItsBodyClipsAndEffects) {
  ASSERT_FALSE(WalkerTemplates::Kinds().empty());
  for (ENEMY_TYPE type : WalkerTemplates::Kinds()) {
    SCOPED_TRACE(EnumName(type));
    JumpEnemy* walker = WalkerTemplates::Build(type, holder->transform());
    ASSERT_NE(walker, nullptr);
    EXPECT_FALSE(walker->gameObject()->activeSelf());
    EXPECT_TRUE(BaseEnemy::all().empty()) << "a template never joins the battle";
    EXPECT_FALSE(walker->kindName.empty());
    EXPECT_GT(walker->startHealth, 0);
    EXPECT_GT(walker->halfCellTime, 0);
    EXPECT_TRUE(walker->deathSound && walker->attackSound);
    EXPECT_TRUE(walker->slowdownObject && walker->freezeObject && walker->freezeDestroyObject);
    EXPECT_TRUE(walker->poisonObject && walker->poisonEmitter);

    ASSERT_TRUE(walker->smr);
    ASSERT_EQ(walker->smr->bones.size(), static_cast<std::size_t>(WalkerArt::BONE_COUNT));
    for (const auto& bone : walker->smr->bones) EXPECT_TRUE(bone);
    const engine::Mesh& mesh = *walker->smr->sharedMesh;
    EXPECT_FALSE(mesh.HasBadTriangles());
    EXPECT_EQ(mesh.boneIndices.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.bindPoses.size(), static_cast<std::size_t>(WalkerArt::BONE_COUNT));

    ASSERT_TRUE(walker->anim);
    for (const WalkerTemplates::ClipRow& row : WalkerTemplates::ClipTable()) {
      const engine::AnimationClip* clip = walker->anim->GetClip(JumpEnemy::ClipName(row.clip));
      if (row.clip == ANIM::ATTACK_LOOP && HitsOnce(type)) {
        EXPECT_EQ(clip, nullptr);
        continue;
      }
      ASSERT_NE(clip, nullptr) << JumpEnemy::ClipName(row.clip);
      EXPECT_FLOAT_EQ(clip->length, row.length);
      EXPECT_FALSE(clip->curves.empty()) << "it moves the body";
    }
  }
}

TEST_F(WalkerTemplatesTest, TypesThatAreNoWalkerKindHaveNoTemplate) {
  for (ENEMY_TYPE type : {ENEMY_TYPE::WAVE, ENEMY_TYPE::PILOT, ENEMY_TYPE::UNKNOWN}) {
    EXPECT_EQ(WalkerTemplates::Build(type, holder->transform()), nullptr);
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, EnumName(type) + " is no walker kind"));
  }
}

TEST_F(WalkerTemplatesTest, TheRegistryGetsEveryWalkerAtItsTypesNumberAndTheBurningLook) {
  TemplateRegistry::Templates templates;
  templates.enemyTemplates.resize(3);
  WalkerTemplates::FillRegistry(templates, holder->transform());
  for (ENEMY_TYPE type : WalkerTemplates::Kinds()) {
    const auto index = static_cast<std::size_t>(type);
    ASSERT_LT(index, templates.enemyTemplates.size());
    ASSERT_TRUE(templates.enemyTemplates[index]) << EnumName(type);
    EXPECT_EQ(templates.enemyTemplates[index]->gameObject()->name, "Walker" + EnumName(type));
  }
  EXPECT_FALSE(templates.enemyTemplates[static_cast<std::size_t>(ENEMY_TYPE::WAVE)]);
  EXPECT_TRUE(templates.burnShader);
  EXPECT_EQ(templates.burnTexture, WalkerArt::BurnTexture());
  ASSERT_TRUE(templates.burnFX);
  EXPECT_FALSE(templates.burnFX->gameObject()->activeSelf());
  EXPECT_TRUE(templates.burnFX->playOnAwake) << "a copy burns as soon as it is switched on";
}

TEST_F(WalkerTemplatesTest, BodyAtlasHoldsTheDamagedLookAQuarterToTheRight) {
  JumpEnemy* walker = WalkerTemplates::Build(ENEMY_TYPE::HEAVY_INFANTRY, holder->transform());
  const engine::Texture& atlas = *walker->smr->sharedMaterial->mainTexture;
  const int quarter = atlas.width() / 4;
  int body = 0, differing = 0;
  for (int y = 0; y < atlas.height(); ++y) {
    for (int x = 0; x < quarter; ++x) {
      const std::uint32_t healthy = atlas.GetPixel(x, y);
      const std::uint32_t damaged = atlas.GetPixel(x + quarter, y);
      EXPECT_EQ(engine::Texture::UnpackColor(healthy).a > 0, engine::Texture::UnpackColor(damaged).a > 0)
          << "the same outline at " << x << ", " << y;
      if (engine::Texture::UnpackColor(healthy).a <= 0) continue;
      ++body;
      if (healthy != damaged) ++differing;
    }
  }
  EXPECT_GT(body, quarter * atlas.height() / 4);
  EXPECT_GT(differing, body / 2);
  for (const engine::Vector2 uv : walker->smr->sharedMesh->uv) EXPECT_LE(uv.x, 0.25f);
}

TEST_F(WalkerTemplatesTest, BurnTextureIsClearAboveItsTopThirdAndCharredBelowItsBottomThird) {
  const engine::Texture& burn = *WalkerArt::BurnTexture();
  for (int y = 0; y < burn.height(); ++y) {
    const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(burn.height());
    const float alpha = engine::Texture::UnpackColor(burn.GetPixel(0, y)).a;
    if (v > 0.67f) {
      EXPECT_EQ(alpha, 0) << "v " << v;
    } else if (v < 0.33f) {
      EXPECT_EQ(alpha, 1) << "v " << v;
    }
  }
}

TEST_F(WalkerTemplatesTest, ACopyOfAWalkerTemplateWalksToABedHitsItOnceAndEscapes) {
  auto* logic = engine::GameObject::Create("Logic")->AddComponent<GameLogic>();
  logic->StartLevel();
  for (int i = 0; i < Fertilizer::BED_COUNT; ++i)
    engine::GameObject::Create("Bed")->AddComponent<Fertilizer>();
  Shelf::Add(Shelf::Create(4, 4, 7));
  Node::Analyze();

  JumpEnemy* original = WalkerTemplates::Build(ENEMY_TYPE::INFANTRY, holder->transform());
  engine::GameObject* copy = engine::Instantiate(original->gameObject());
  copy->SetActive(true);
  const engine::Ref<JumpEnemy> walker = copy->GetComponent<JumpEnemy>();
  ASSERT_EQ(BaseEnemy::all().size(), 1u);
  EXPECT_EQ(walker->anim->gameObject(), copy) << "the copy plays its own clips";
  EXPECT_FLOAT_EQ(walker->health(), CONST::INFANTRY_HEALTH);
  walker->Appearance(false, 1);

  const int beds = Fertilizer::GetCount();
  for (int frame = 0; frame < 90 * 60 && walker && walker->phase() != JUMP_ENEMY_PHASE::ESCAPE; ++frame)
    app.StepFrames(1);
  ASSERT_TRUE(walker);
  EXPECT_EQ(walker->phase(), JUMP_ENEMY_PHASE::ESCAPE);
  EXPECT_EQ(Fertilizer::GetCount(), beds - 1);
  walker->ApplyDamage(10000);
  EXPECT_TRUE(app.log().Contains("DeathEnemy Infantry")) << "scored as the kind it stands for";
}

}  // namespace
}  // namespace rootmire
