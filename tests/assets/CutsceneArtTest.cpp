/*
 * Checks the slides CutsceneArt makes and the compositions they are painted from, for the
 * introductory scene and then the final one. The first test builds the slides as objects under a
 * root, finds them again by name and holds each picture against the ones before it. The second
 * builds no slides: it takes the compositions directly and counts what the frame cuts off, with
 * one cast serving both scenes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/CutsceneArt.h"
#include "assets/PictureCheck.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Sprite.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

// Each slide of both cut-scenes has a picture of its own and a caption of its own, the first
// slide alone shown.
TEST(CutsceneArtTest, EverySlideHasItsPictureAndItsCaption) {
  TestApp test;
  for (const bool intro : {true, false}) {
    SCOPED_TRACE(intro ? "introductory" : "final");
    engine::ui::RectTransform* root = engine::ui::RectTransform::Create("Slides");
    const int count = CutsceneArt::MakeSlides(root, intro);
    EXPECT_EQ(count, intro ? 3 : 2);
    // Made anew for each scene, so a picture or caption is compared only with those of its own
    // scene, and the first slide has nothing to differ from.
    std::vector<std::shared_ptr<engine::ui::Sprite>> pictures;
    std::set<std::string> captions;
    for (int k = 0; k < count; ++k) {
      SCOPED_TRACE(k);
      engine::Transform* slide = root->transform()->Find("Slide" + std::to_string(k));
      ASSERT_NE(slide, nullptr);
      EXPECT_EQ(slide->gameObject()->activeSelf(), k == 0);
      const auto picture = slide->Find("Picture")->gameObject()->GetComponent<engine::ui::Image>()->sprite();
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(Painted(*picture));
      for (const auto& other : pictures) EXPECT_GT(Difference(*picture, *other), 10);
      pictures.push_back(picture);
      const std::string caption =
          slide->Find("Caption/Text")->gameObject()->GetComponent<engine::ui::Text>()->text();
      EXPECT_FALSE(caption.empty());
      // The insertion reports false when the caption is already in the set, so a repeated caption
      // fails here.
      EXPECT_TRUE(captions.insert(caption).second) << caption;
    }
    // Slides are numbered from 0, so after three of them "Slide3" must not exist: the returned
    // count leaves none out.
    EXPECT_EQ(root->transform()->Find("Slide" + std::to_string(count)), nullptr);
  }
}

// The figures, the beds and the arrows of every picture stand inside its frame.
TEST(CutsceneArtTest, NoPictureIsCutByItsFrame) {
  TestApp test;
  Cast cast;
  for (const bool intro : {true, false}) {
    const std::vector<Tableau::Composition> pictures = CutsceneArt::Pictures(intro);
    for (std::size_t k = 0; k < pictures.size(); ++k)
      EXPECT_EQ(CutByTheFrame(cast, pictures[k]), 0) << (intro ? "introductory " : "final ") << k;
  }
}

}  // namespace
}  // namespace rootmire::test
