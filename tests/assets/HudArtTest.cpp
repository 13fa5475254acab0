#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/HudArt.h"
#include "assets/PictureCheck.h"
#include "assets/ShopArt.h"
#include "engine/uikit/Sprite.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

// A locked power-up shows its own picture under its padlock: the locked faces are told apart as
// the open ones are, and each is nearer its own open face than another's.
TEST(HudArtTest, EachLockedPowerupIsToldByItsPicture) {
  TestApp test;
  std::vector<std::shared_ptr<engine::ui::Sprite>> locked, open;
  for (int id = 0; id < ShopArt::POWERUP_COUNT; ++id) {
    const auto faces = HudArt::PowerupFaces(id);
    ASSERT_EQ(faces.size(), 2u) << id;
    locked.push_back(faces[0]);
    open.push_back(faces[1]);
  }
  constexpr float UNLIKE = 10;
  for (std::size_t a = 0; a < locked.size(); ++a) {
    for (std::size_t b = 0; b < locked.size(); ++b) {
      if (a == b) continue;
      EXPECT_GT(Difference(*locked[a], *locked[b]), UNLIKE) << "locked " << a << " and " << b;
      EXPECT_LT(Difference(*locked[a], *open[a]), Difference(*locked[a], *open[b]))
          << a << " looks like " << b;
    }
  }
}

}  // namespace
}  // namespace rootmire::test
