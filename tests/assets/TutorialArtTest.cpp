#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/MenuWidgets.h"
#include "assets/PictureCheck.h"
#include "assets/TutorialArt.h"
#include "engine/GameObject.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Sprite.h"
#include "support/TestApp.h"
#include "support/UiHarness.h"
#include "ui/HintMenu.h"

namespace rootmire::test {
namespace {

class TutorialArtTest : public ::testing::Test {
 protected:
  TestApp test;
  UiHarness ui{test};
};

// The hint box shows each of its sixteen pictures as the sheet painted it: a scene of its own,
// unlike every other.
TEST_F(TutorialArtTest, EveryHintShowsAPictureOfItsOwn) {
  HintMenu* box = MenuWidgets::MakeHintMenu(ui.root());
  box->Show(0, nullptr, nullptr);
  ASSERT_EQ(box->hintList.size(), static_cast<std::size_t>(TutorialArt::HINT_COUNT));
  std::vector<std::shared_ptr<engine::ui::Sprite>> pictures;
  for (int hint = 0; hint < TutorialArt::HINT_COUNT; ++hint) {
    SCOPED_TRACE(hint);
    const auto sprite =
        box->hintList[static_cast<std::size_t>(hint)]->GetComponent<engine::ui::Image>()->sprite();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    if (hint == TutorialArt::UNNAMED_HINT) {
      EXPECT_EQ(sprite, TutorialArt::UnnamedPicture());
    } else {
      EXPECT_EQ(sprite->name, TutorialArt::SpriteName(hint));
    }
    EXPECT_TRUE(Painted(*sprite));
    pictures.push_back(sprite);
  }
  constexpr float UNLIKE = 10;
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(Difference(*pictures[a], *pictures[b]), UNLIKE) << "hints " << a << " and " << b;
  }
}

TEST_F(TutorialArtTest, OnlyTheUnnamedHintLacksASpriteName) {
  for (int hint = 0; hint < TutorialArt::HINT_COUNT; ++hint)
    EXPECT_EQ(TutorialArt::SpriteName(hint).empty(), hint == TutorialArt::UNNAMED_HINT) << hint;
  EXPECT_TRUE(TutorialArt::SpriteName(-1).empty());
  EXPECT_TRUE(TutorialArt::SpriteName(TutorialArt::HINT_COUNT).empty());
}

}  // namespace
}  // namespace rootmire::test
