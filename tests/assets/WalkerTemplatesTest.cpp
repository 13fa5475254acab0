/*
 * Builds the templates of the ground enemies by slot and checks what a battle needs of them:
 * meshes, clips, effects, the damaged and burning looks, and the references between a kind and its
 * special parts. The tests go from single templates, through the registry filled with all of them,
 * to a copy that is switched on and walks a small level until it blows itself up. The fixture
 * measures the board and makes an inactive holder first, and templates are then built under it.
 * Copies are made with Instantiate, so several tests check that references stay inside one figure.
 */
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
#include "enemies/GorillaEnemy.h"
#include "enemies/JumpEnemy.h"
#include "enemies/Liana.h"
#include "enemies/walkers/CarrotBox.h"
#include "enemies/walkers/Gravedigger.h"
#include "enemies/walkers/Kamikaze.h"
#include "enemies/walkers/KamikazeWick.h"
#include "enemies/walkers/PlateEnemy.h"
#include "enemies/walkers/Pyrotechnist.h"
#include "enemies/walkers/PyrotechnistRocket.h"
#include "enemies/walkers/PyrotechnistWick.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/SkinnedMeshRenderer.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

using ANIM = JUMP_ENEMY_ANIM;

// Short form for the slot of an enemy type. It is constexpr, as are the two constants below, which
// name slots that come from ENEMY_SLOT and not from an ENEMY_TYPE.
constexpr int T(ENEMY_TYPE type) {
  return TemplateRegistry::EnemySlot(type);
}
constexpr int CRATE_CARROT = TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_CARROT);
constexpr int SLURVANE = TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::SLURVANE);

// The friends refuse slowdown, freeze and poison: they carry none of their visuals.
bool IsFriend(int slot) {
  return slot == T(ENEMY_TYPE::CARROT) || slot == T(ENEMY_TYPE::CARROT_BOMB) || slot == CRATE_CARROT;
}

// Texture coordinates count v from the bottom while pixel rows count from the top, hence 1 - v: in
// a texture 100 pixels high, v = 0.75 reads row 25. The coordinates must lie inside the texture,
// with u below 1 and v above 0, since u = 1 would give the column past the last one. A pixel
// counts as opaque above half alpha.
bool Opaque(const engine::Texture& texture, engine::Vector2 uv) {
  const int x = static_cast<int>(uv.x * static_cast<float>(texture.width()));
  const int y = static_cast<int>((1 - uv.y) * static_cast<float>(texture.height()));
  return engine::Texture::UnpackColor(texture.GetPixel(x, y)).a > 0.5f;
}

class WalkerTemplatesTest : public ::testing::Test {
 protected:
  // The app is a member and so already exists when this body runs. The holder is switched off
  // before anything is built under it, so no template becomes active in the scene.
  WalkerTemplatesTest() {
    test::TestApp::MeasureBoard();
    holder = engine::GameObject::Create("Templates");
    holder->SetActive(false);
  }

  // Gives null in two cases: the slot holds no ground kind, or its enemy has no component of the
  // wanted type. The walker tests use the second case to tell kinds apart; tests that dereference
  // the result at once must name a slot whose class they know.
  template <class T>
  T* Build(int slot) {
    BaseEnemy* enemy = WalkerTemplates::Build(slot, holder->transform());
    return enemy != nullptr ? enemy->GetComponent<T>() : nullptr;
  }

  test::TestApp app;
  engine::GameObject* holder = nullptr;
};

TEST_F(WalkerTemplatesTest, EveryGroundKindHasAnInactiveTemplateWithItsBodyClipsAndEffects) {
  // Without this check an empty slot list would let the loop pass without testing anything.
  ASSERT_FALSE(WalkerTemplates::Slots().empty());
  for (int slot : WalkerTemplates::Slots()) {
    SCOPED_TRACE(slot);
    BaseEnemy* enemy = WalkerTemplates::Build(slot, holder->transform());
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_TRUE(BaseEnemy::all().empty()) << "a template never joins the battle";
    EXPECT_TRUE(enemy->deathSound && enemy->attackSound);
    // The five effects are joined into one value: for an enemy all of them must be set to make it
    // true, and for a friend it must be false.
    EXPECT_EQ(static_cast<bool>(enemy->slowdownObject && enemy->freezeObject && enemy->freezeDestroyObject &&
                                enemy->poisonObject && enemy->poisonEmitter),
              !IsFriend(slot));

    ASSERT_TRUE(enemy->smr);
    ASSERT_EQ(enemy->smr->bones.size(), static_cast<std::size_t>(WalkerArt::BONE_COUNT));
    for (const auto& bone : enemy->smr->bones) EXPECT_TRUE(bone);
    for (const auto& renderer : enemy->smrAdd) {
      ASSERT_TRUE(renderer);
      EXPECT_EQ(renderer->sharedMaterial, enemy->smr->sharedMaterial) << "props share the kind's atlas";
    }
    const engine::Mesh& mesh = *enemy->smr->sharedMesh;
    EXPECT_FALSE(mesh.HasBadTriangles());
    // Skinning needs a bone entry for each vertex and a bind pose for each bone, so these sizes
    // must agree with the mesh and the skeleton.
    EXPECT_EQ(mesh.boneIndices.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.bindPoses.size(), static_cast<std::size_t>(WalkerArt::BONE_COUNT));

    // The kind plays its clips by the names of its own table, each moving the body.
    ASSERT_TRUE(enemy->anim);
    const auto names = WalkerTemplates::ClipNames(slot);
    // Both name lists are indexed by row.clip below, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(enemy->animName().size(), names.size());
    for (const WalkerTemplates::ClipRow& row : WalkerTemplates::ClipTable(slot)) {
      const std::string_view name = names[static_cast<std::size_t>(row.clip)];
      EXPECT_EQ(enemy->animName()[static_cast<std::size_t>(row.clip)], name);
      const engine::AnimationClip* clip = enemy->anim->GetClip(name);
      ASSERT_NE(clip, nullptr) << name;
      EXPECT_FLOAT_EQ(clip->length, row.length);
      EXPECT_FALSE(clip->curves.empty()) << name;
    }
  }
}

// Every walker kind enters walking and jumps and falls dead: those clips may never be missing.
TEST_F(WalkerTemplatesTest, EveryWalkerKindHasTheClipsOfTheWalkersRoad) {
  for (int slot : WalkerTemplates::Slots()) {
    auto* walker = Build<JumpEnemy>(slot);
    if (walker == nullptr) continue;  // the gorillas keep off the shelves
    // A clip is looked up as the game would: the enum value picks the name in the kind's own list,
    // and the name finds the clip.
    for (ANIM clip : {ANIM::MOVE, ANIM::JUMP_START, ANIM::JUMP, ANIM::JUMP_END, ANIM::DEATH_START})
      EXPECT_NE(walker->anim->GetClip(walker->animName()[static_cast<std::size_t>(clip)]), nullptr)
          << slot << ": " << JumpEnemy::ClipName(clip);
  }
}

TEST_F(WalkerTemplatesTest, SlotsThatHoldNoGroundKindHaveNoTemplate) {
  // Besides slots of other kinds, the list holds 0 and -1, so a negative slot too must be refused
  // and not used as an index. Each refusal logs an error with its slot number, which ties the
  // message to the current round of the loop.
  for (int slot : {TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_BOMBER), T(ENEMY_TYPE::PILOT),
                   0, TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::AIR_DROP), -1}) {
    EXPECT_EQ(WalkerTemplates::Build(slot, holder->transform()), nullptr);
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR,
                                   "slot " + std::to_string(slot) + " holds no ground kind"));
    EXPECT_TRUE(WalkerTemplates::ClipTable(slot).empty());
  }
}

TEST_F(WalkerTemplatesTest, TheRegistryGetsEveryKindInItsSlotTheBurningLookAndTheKindsEffects) {
  TemplateRegistry::Templates templates;
  // The lists start with 3 and 2 entries, so a kind in slot 3 or higher fits only if FillRegistry
  // enlarges them. The size checks below come before each indexing for that reason.
  templates.enemyTemplates.resize(3);
  templates.fertelizerEffect.resize(2);
  WalkerTemplates::FillRegistry(templates, holder->transform());
  for (int slot : WalkerTemplates::Slots()) {
    const auto index = static_cast<std::size_t>(slot);
    ASSERT_LT(index, templates.enemyTemplates.size());
    ASSERT_TRUE(templates.enemyTemplates[index]) << slot;
  }
  EXPECT_EQ(templates.enemyTemplates[T(ENEMY_TYPE::QUORLAN)]->GetType(), EnemyClass::QUORLAN);
  EXPECT_EQ(templates.enemyTemplates[CRATE_CARROT]->GetType(), EnemyClass::CARROT_BOX);
  EXPECT_EQ(templates.enemyTemplates[SLURVANE]->GetType(), EnemyClass::SLURVANE);
  // A slot without a ground kind stays empty after the filling, even where the list reaches past
  // it.
  EXPECT_FALSE(templates.enemyTemplates[TemplateRegistry::Slot(TemplateRegistry::ENEMY_SLOT::CRATE_BOMBER)]);
  EXPECT_TRUE(templates.burnShader);
  EXPECT_EQ(templates.burnTexture, WalkerArt::BurnTexture());
  ASSERT_TRUE(templates.burnFX);
  EXPECT_FALSE(templates.burnFX->gameObject()->activeSelf());
  EXPECT_TRUE(templates.burnFX->playOnAwake) << "a copy burns as soon as it is switched on";
  using EFFECT_SLOT = TemplateRegistry::EFFECT_SLOT;
  for (EFFECT_SLOT effect : {EFFECT_SLOT::BOX_BURST, EFFECT_SLOT::PLATE_BREAK, EFFECT_SLOT::PLATE_LANDING}) {
    const auto index = static_cast<std::size_t>(effect);
    ASSERT_LT(index, templates.fertelizerEffect.size());
    EXPECT_TRUE(templates.fertelizerEffect[index]) << index;
  }
}

TEST_F(WalkerTemplatesTest, BodyAtlasHoldsTheDamagedLookAQuarterToTheRight) {
  auto* walker = Build<JumpEnemy>(T(ENEMY_TYPE::HEAVY_INFANTRY));
  const engine::Texture& atlas = *walker->smr->sharedMaterial->mainTexture;
  // The healthy look fills the first quarter of the width and the damaged one the second. In an
  // atlas 1024 pixels wide, column 10 is compared with column 266 of the same row.
  const int quarter = atlas.width() / 4;
  int body = 0, differing = 0;
  for (int y = 0; y < atlas.height(); ++y) {
    for (int x = 0; x < quarter; ++x) {
      const std::uint32_t healthy = atlas.GetPixel(x, y);
      const std::uint32_t damaged = atlas.GetPixel(x + quarter, y);
      EXPECT_EQ(engine::Texture::UnpackColor(healthy).a > 0, engine::Texture::UnpackColor(damaged).a > 0)
          << "the same outline at " << x << ", " << y;
      // Clear pixels lie outside the body. Leaving them out makes differing a share of the body
      // alone, not of the whole strip.
      if (engine::Texture::UnpackColor(healthy).a <= 0) continue;
      ++body;
      if (healthy != damaged) ++differing;
    }
  }
  // The body must cover more than a quarter of the strip, so that a nearly empty atlas can't pass,
  // and more than half of its pixels must change when damaged.
  EXPECT_GT(body, quarter * atlas.height() / 4);
  EXPECT_GT(differing, body / 2);
  // The damaged look is reached by adding 0.25 to u, so a vertex beyond 0.25 would be shifted out
  // of the second quarter.
  for (const engine::Vector2 uv : walker->smr->sharedMesh->uv) EXPECT_LE(uv.x, 0.25f);
}

// Wherever a body quad shows the healthy look, the kind's damaged shift lands on the damaged one:
// a quarter to the right for the enemies and a crate, (0.497, -0.069) for a carrot's own body.
TEST_F(WalkerTemplatesTest, EveryKindsDamagedLookLiesWhereItsShiftPoints) {
  for (int slot : {T(ENEMY_TYPE::GRAVEDIGGER), T(ENEMY_TYPE::CARROT), CRATE_CARROT}) {
    SCOPED_TRACE(slot);
    BaseEnemy* enemy = WalkerTemplates::Build(slot, holder->transform());
    const engine::Texture& atlas = *enemy->smr->sharedMaterial->mainTexture;
    // In the crate's mesh the first CRATE_VERTEX_COUNT vertices belong to the crate and the rest
    // to the carrot, so one mesh needs both shifts. For the other kinds the border is 0.
    const std::size_t crate = slot == CRATE_CARROT ? WalkerArt::CRATE_VERTEX_COUNT : 0;
    const bool carrot = slot != T(ENEMY_TYPE::GRAVEDIGGER);
    const auto check = [&](const engine::Mesh& mesh, bool carrotBody) {
      // Each quad takes four vertices in a row, and its first and third are opposite corners,
      // enough to span its area in the atlas. The bound quad + 3 keeps an incomplete last group
      // from being read.
      for (std::size_t quad = 0; quad + 3 < mesh.uv.size(); quad += 4) {
        const engine::Vector2 low = mesh.uv[quad], high = mesh.uv[quad + 2];
        const engine::Vector2 shift =
            carrotBody && quad >= crate ? engine::Vector2{0.497f, -0.069f} : engine::Vector2{0.25f, 0};
        int shown = 0;
        // Samples a grid of about nine by nine points, from a tenth to nine tenths of each side,
        // which keeps clear of the quad's edges.
        for (float a = 0.1f; a < 1; a += 0.1f) {
          for (float b = 0.1f; b < 1; b += 0.1f) {
            const engine::Vector2 uv{low.x + (high.x - low.x) * a, low.y + (high.y - low.y) * b};
            // Only points where the healthy look is opaque say anything about the damaged one. The
            // count of them must exceed 10, or the quad would pass without really being checked.
            if (!Opaque(atlas, uv)) continue;
            ++shown;
            EXPECT_TRUE(Opaque(atlas, uv + shift)) << "quad " << quad / 4 << " at " << uv.x << ", " << uv.y;
          }
        }
        EXPECT_GT(shown, 10) << "quad " << quad / 4 << " shows its part";
      }
    };
    // Only the main mesh can hold a carrot's body; props are checked with the plain quarter shift
    // for every kind.
    check(*enemy->smr->sharedMesh, carrot);
    for (const auto& prop : enemy->smrAdd) check(*prop->sharedMesh, false);
  }
}

TEST_F(WalkerTemplatesTest, BurnTextureIsClearAboveItsTopThirdAndCharredBelowItsBottomThird) {
  const engine::Texture& burn = *WalkerArt::BurnTexture();
  for (int y = 0; y < burn.height(); ++y) {
    // Takes v at the middle of the row, with row 0 at the top: in a texture 64 pixels high, row 0
    // gives about 0.99. Rows between 0.33 and 0.67 are left unchecked, as the change from charred
    // to clear lies there.
    const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(burn.height());
    const float alpha = engine::Texture::UnpackColor(burn.GetPixel(0, y)).a;
    if (v > 0.67f) {
      EXPECT_EQ(alpha, 0) << "v " << v;
    } else if (v < 0.33f) {
      EXPECT_EQ(alpha, 1) << "v " << v;
    }
  }
}

// The specials are wired to their owners inside the template, so that each copy gets its own.
TEST_F(WalkerTemplatesTest, TheSpecialsHangOnTheirKindsAndCopyWithThem) {
  auto* kamikaze = Build<Kamikaze>(T(ENEMY_TYPE::KAMIKAZE));
  ASSERT_TRUE(kamikaze->wick);
  // The link runs both ways: the owner knows its wick and the wick its owner. Both ends must point
  // inside the same template.
  EXPECT_EQ(kamikaze->wick->kamikaze.get(), kamikaze);
  ASSERT_TRUE(kamikaze->wick->mr);
  EXPECT_FALSE(kamikaze->wick->mr->enabled) << "the flame shows only when lit";
  EXPECT_TRUE(kamikaze->wick->transform()->IsChildOf(kamikaze->transform()));

  auto* senior = Build<SeniorGravedigger>(T(ENEMY_TYPE::SENIOR_GRAVEDIGGER));
  ASSERT_TRUE(senior->plate);
  EXPECT_EQ(senior->smrAdd.size(), 2u) << "the shovel and the plate on his back";
  EXPECT_FALSE(senior->plate->GetComponent<engine::MeshRenderer>()->enabled);
  // The plate is a direct child of the figure's root, not of one of its bones.
  EXPECT_EQ(senior->plate->transform()->parent(), senior->transform());

  auto* pyrotechnist = Build<Pyrotechnist>(T(ENEMY_TYPE::PYROTECHNIST));
  ASSERT_TRUE(pyrotechnist->rocket);
  ASSERT_EQ(pyrotechnist->itemBones.size(), 1u);
  EXPECT_TRUE(pyrotechnist->wick && pyrotechnist->fire && pyrotechnist->rocketRenderer);
  EXPECT_EQ(pyrotechnist->spec_sounds.size(), 3u);
  EXPECT_TRUE(pyrotechnist->rocket->stars && pyrotechnist->rocket->fire && pyrotechnist->rocket->sound);
  EXPECT_FALSE(pyrotechnist->rocket->GetComponent<engine::MeshRenderer>()->enabled);
  const auto* wick = pyrotechnist->GetComponentInChildren<PyrotechnistWick>(true);
  ASSERT_NE(wick, nullptr);
  EXPECT_EQ(wick->pyrotechnist.get(), pyrotechnist);

  auto* crate = Build<CarrotBox>(CRATE_CARROT);
  EXPECT_TRUE(crate->box);
  EXPECT_EQ(crate->glows.size(), 3u);

  auto* big = Build<GorillaEnemy>(T(ENEMY_TYPE::GORILLA_BIG));
  ASSERT_TRUE(big->liana);
  EXPECT_TRUE(big->liana->isBig);
  EXPECT_FALSE(big->liana->enabled()) << "the rope moves by itself only once let go";
  EXPECT_FALSE(Build<GorillaEnemy>(T(ENEMY_TYPE::GORILLA))->liana->isBig);

  // A copy's specials are the copy's.
  engine::GameObject* copy = engine::Instantiate(pyrotechnist->gameObject());
  auto* copied = copy->GetComponent<Pyrotechnist>();
  // A reference copied as it stands would still point into the template, and the copy would then
  // work the template's rocket and bones. These checks fail unless Instantiate redirects such
  // references to the copy's own parts.
  EXPECT_TRUE(copied->rocket->transform()->IsChildOf(copy->transform()));
  EXPECT_TRUE(copied->itemBones[0]->IsChildOf(copy->transform()));
  EXPECT_EQ(copy->GetComponentInChildren<PyrotechnistWick>(true)->pyrotechnist.get(), copied);
}

TEST_F(WalkerTemplatesTest, ACopyOfTheInfantryTemplateWalksToABedAndBlowsItselfUpThere) {
  // Sets up the least a walker needs: a running level, beds to attack and a shelf. The nodes are
  // analysed last, after the shelf has been added.
  auto* logic = engine::GameObject::Create("Logic")->AddComponent<GameLogic>();
  logic->StartLevel();
  for (int i = 0; i < CONST::BED_COUNT; ++i) engine::GameObject::Create("Bed")->AddComponent<Fertilizer>();
  Shelf::Add(Shelf::Create(4, 4, 7));
  Node::Analyze();

  auto* original = Build<JumpEnemy>(T(ENEMY_TYPE::INFANTRY));
  engine::GameObject* copy = engine::Instantiate(original->gameObject());
  // The copy is as inactive as its template, and the list of enemies in battle holds it only once
  // it is switched on.
  copy->SetActive(true);
  // The reference turns empty when the walker is destroyed, which ends the loop below and is
  // itself the first thing checked after it.
  const engine::Ref<JumpEnemy> walker = copy->GetComponent<JumpEnemy>();
  ASSERT_EQ(BaseEnemy::all().size(), 1u);
  EXPECT_EQ(walker->anim->gameObject(), copy) << "the copy plays its own clips";
  EXPECT_FLOAT_EQ(walker->health(), CONST::INFANTRY_HEALTH);
  walker->Appearance(false, 1);

  const int beds = Fertilizer::GetCount();
  bool windUp = false;
  // Gives up after 5400 frames, so a walker that gets stuck fails the test instead of hanging it.
  for (int frame = 0; frame < 90 * 60 && walker; ++frame) {
    app.StepFrames(1);
    // Remembers the wind-up once seen, since the phase is gone by the end. The walker is tested
    // again because the frame just stepped may have destroyed it.
    windUp = windUp || (walker && walker->phase() == JUMP_ENEMY_PHASE::ATTACK_START);
  }
  EXPECT_FALSE(walker) << "it blows itself up";
  EXPECT_TRUE(windUp);
  EXPECT_EQ(Fertilizer::GetCount(), beds - 1);
  // A killed enemy leaves this line in the log, so its absence tells the explosion from an
  // ordinary death.
  EXPECT_FALSE(app.log().Contains("DeathEnemy Infantry")) << "destroyed, not killed";
}

}  // namespace
}  // namespace rootmire
