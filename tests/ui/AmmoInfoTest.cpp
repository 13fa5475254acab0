/*
 * Checks which icons and which reload pie an AmmoInfo shows for a given load. The fixture wires
 * the indicator by hand with one icon, two materials and a pie, and the tests drive it through
 * SetInfo and Reload. Icons() reduces the row to a list of material pointers, so that one
 * comparison covers the number, order, visibility and look of the icons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "support/TestApp.h"
#include "ui/AmmoInfo.h"
#include "ui/CircleFillMesh.h"

namespace rootmire {
namespace {

// An indicator as a plant carries it: a first icon at (0.1, -0.5) and the reload pie.
class AmmoInfoTest : public ::testing::Test {
 protected:
  AmmoInfoTest() {
    engine::GameObject* root = engine::GameObject::Create("AmmoInfo");
    info = root->AddComponent<AmmoInfo>();
    spent = std::make_shared<engine::Material>();
    loaded = std::make_shared<engine::Material>();
    // The order matters: index 0 is the look of a spent shot, index 1 that of a loaded one.
    info->bulletMaterials = {spent, loaded};
    engine::GameObject* icon = engine::GameObject::Create("Bullet", root->transform());
    icon->transform()->SetLocalPosition({0.1f, -0.5f, 0});
    icon->transform()->SetLocalScale({0.2f, 0.2f, 1});
    icon->AddComponent<engine::MeshRenderer>();
    info->firstBullet = icon;
    info->reload = engine::GameObject::Create("Reload", root->transform())->AddComponent<CircleFillMesh>();
  }

  // Per icon: hidden, or the material it shows.
  std::vector<const engine::Material*> Icons() const {
    // Materials are compared by address, which is why the fixture makes two separate ones. Hidden
    // icons keep their place in the list as null.
    std::vector<const engine::Material*> icons;
    for (const auto& icon : info->bullets())
      icons.push_back(icon->activeSelf() ? icon->GetComponent<engine::MeshRenderer>()->sharedMaterial.get()
                                         : nullptr);
    return icons;
  }
  bool FillShown() const { return info->reload->gameObject()->activeSelf(); }

  test::TestApp app;
  AmmoInfo* info = nullptr;
  std::shared_ptr<engine::Material> spent, loaded;
};

TEST_F(AmmoInfoTest, AFreshIndicatorGrowsTheIconsALoadNeedsInARow) {
  info->SetInfo(2, 4);
  // Two shots left of four: the loaded icons come first, the spent ones after them.
  EXPECT_EQ(Icons(),
            (std::vector<const engine::Material*>{loaded.get(), loaded.get(), spent.get(), spent.get()}));
  // The icon given by the fixture is used as the first of the row, not merely copied.
  ASSERT_EQ(info->bullets()[0].get(), info->firstBullet.get());
  for (std::size_t k = 0; k < 4; ++k) {
    const engine::Transform* icon = info->bullets()[k]->transform();
    // The icons stand 0.3 apart: x is 0.1, 0.4, 0.7 and 1.0. The added ones keep the first one's
    // height, scale and parent.
    EXPECT_NEAR(icon->localPosition().x, 0.1f + 0.3f * static_cast<float>(k), 1e-5f) << k;
    EXPECT_NEAR(icon->localPosition().y, -0.5f, 1e-5f) << k;
    EXPECT_EQ(icon->localScale(), (engine::Vector3{0.2f, 0.2f, 1})) << k;
    EXPECT_EQ(icon->parent(), info->transform()) << k;
  }
  EXPECT_FALSE(FillShown());
}

TEST_F(AmmoInfoTest, ALoadOfOneShotOrNoneShowsNothing) {
  for (int total : {0, 1}) {
    // Each round first brings up three icons and the pie, so that the next call has something to
    // hide. The second round also starts from the hidden state the first one left.
    info->SetInfo(3, 3);
    info->Reload(0.5f);
    info->SetInfo(total, total);
    EXPECT_EQ(Icons(), (std::vector<const engine::Material*>{nullptr, nullptr, nullptr})) << total;
    EXPECT_FALSE(info->firstBullet->activeSelf()) << total;
    EXPECT_FALSE(FillShown()) << total;
  }
}

TEST_F(AmmoInfoTest, ASmallerLoadHidesTheIconsItDoesNotNeed) {
  // The row grows to five here; the smaller load then hides the last two but leaves them in the
  // list.
  info->SetInfo(1, 5);
  info->SetInfo(3, 3);
  EXPECT_EQ(Icons(), (std::vector<const engine::Material*>{loaded.get(), loaded.get(), loaded.get(), nullptr,
                                                           nullptr}));
}

TEST_F(AmmoInfoTest, TheReloadFillShowsItsValueAndOnlyItsStartHidesTheIcons) {
  info->SetInfo(0, 3);
  info->Reload(0.5f);
  EXPECT_TRUE(FillShown());
  EXPECT_EQ(info->reload->fill, 0.5f);
  EXPECT_EQ(Icons(), (std::vector<const engine::Material*>{spent.get(), spent.get(), spent.get()}));
  // A fill of 1 is the start of a reload. The 0.5 above left the icons visible, so it is this
  // value that hides them.
  info->Reload(1);
  EXPECT_EQ(Icons(), (std::vector<const engine::Material*>{nullptr, nullptr, nullptr}));
  // The fill is set at once, but the mesh is checked for it only after a frame has run.
  app.StepFrames(1);
  EXPECT_EQ(info->reload->appliedFill(), 1);
}

}  // namespace
}  // namespace rootmire
