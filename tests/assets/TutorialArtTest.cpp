/*
 * Checks the pictures of the hint box: first through the menu built by MenuWidgets, where each
 * sprite's name, paint and difference from the others are tested, then straight from TutorialArt,
 * where nothing may be cut by the frame. The fixture gives each test a fresh app and UI root, so
 * no state passes between them.
 */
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
  box->Show(HINT::SUNFLOWER, nullptr, nullptr);
  ASSERT_EQ(box->hintList.size(), static_cast<std::size_t>(HINT_COUNT));
  std::vector<std::shared_ptr<engine::ui::Sprite>> pictures;
  for (int hint = 0; hint < HINT_COUNT; ++hint) {
    SCOPED_TRACE(hint);
    const auto sprite =
        box->hintList[static_cast<std::size_t>(hint)]->GetComponent<engine::ui::Image>()->sprite();
    // Fatal checks, because the lines below dereference the sprite and its texture.
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture, nullptr);
    // This hint has an empty sprite name, so its picture is recognised by being the very same
    // object as UnnamedPicture.
    if (static_cast<HINT>(hint) == HINT::POWERUPS) {
      EXPECT_EQ(sprite, TutorialArt::UnnamedPicture());
    } else {
      EXPECT_EQ(sprite->name, HintMenu::SpriteName(static_cast<HINT>(hint)));
    }
    EXPECT_TRUE(Painted(*sprite));
    pictures.push_back(sprite);
  }
  constexpr float UNLIKE = 10;
  // Starting b at a + 1 compares each pair once and never a picture with itself.
  for (std::size_t a = 0; a < pictures.size(); ++a) {
    for (std::size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(Difference(*pictures[a], *pictures[b]), UNLIKE) << "hints " << a << " and " << b;
  }
}

// The figures, the finger with its rings and the arrows of every picture stand inside its frame.
TEST_F(TutorialArtTest, NoPictureIsCutByItsFrame) {
  Cast cast;
  const auto pictures = TutorialArt::Pictures();
  ASSERT_EQ(pictures.size(), static_cast<std::size_t>(HINT_COUNT));
  for (std::size_t hint = 0; hint < pictures.size(); ++hint)
    EXPECT_EQ(CutByTheFrame(cast, pictures[hint]), 0) << "hint " << hint;
}

TEST_F(TutorialArtTest, OnlyThePowerupsHintLacksASpriteName) {
  for (int hint = 0; hint < HINT_COUNT; ++hint) {
    const HINT named = static_cast<HINT>(hint);
    EXPECT_EQ(HintMenu::SpriteName(named).empty(), named == HINT::POWERUPS) << hint;
  }
  // The two values just outside the range, one below the first hint and one past the last, must
  // give an empty name too.
  EXPECT_TRUE(HintMenu::SpriteName(static_cast<HINT>(-1)).empty());
  EXPECT_TRUE(HintMenu::SpriteName(static_cast<HINT>(HINT_COUNT)).empty());
}

}  // namespace
}  // namespace rootmire::test
