/*
 * Checks the comic words that pop up over the battle: which of them survive when several appear in
 * the same frame, where and how they are drawn, how long they last, and which splash calls one up.
 * Appearance returns the word at once, so tests keep it in a Ref and step the app to see whether
 * it lives on. Whether two words compete depends on the frame in which each was made.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "assets/EffectTemplates.h"
#include "battle/Boom.h"
#include "battle/ComicsText.h"
#include "battle/EffectTestScene.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/Gemtrix.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/ScreenMetrics.h"
#include "enemies/BaseEnemy.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/SpriteRenderer.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr float EPSILON = 1e-4f;
constexpr int FRAMES_PER_SECOND = 60;

// A still enemy with one health and a one-unit box.
class Target : public BaseEnemy {
 protected:
  // A splash of 1.1 takes this to -0.1, and health must end below zero for the kill to count.
  void Init() override { _health = _healthMax = 1; }
  Gemtrix::Box _GetCollider() override {
    const engine::Vector3 p = transform()->position();
    return Gemtrix::Box({p.x - 0.5f, p.y - 0.5f}, {p.x + 0.5f, p.y + 0.5f});
  }
};

using ComicsTextTest = test::EffectTestScene;

struct PairCase {
  COMICS_TEXT first;
  COMICS_TEXT second;
  bool firstStays;
  bool secondStays;
};

TEST_F(ComicsTextTest, InOneFrameAPlainKaboomGivesWayToTheStrongerWordWhicheverCameFirst) {
  // KABOOM yields to SMASHED, GODLIKE, CLINK and POW, and the order of creation does not matter.
  // FREEZE does not compete with it, and two stronger words such as SMASHED and POW leave each
  // other alone.
  const std::vector<PairCase> cases = {
      {COMICS_TEXT::KABOOM, COMICS_TEXT::SMASHED, false, true},
      {COMICS_TEXT::KABOOM, COMICS_TEXT::GODLIKE, false, true},
      {COMICS_TEXT::KABOOM, COMICS_TEXT::CLINK, false, true},
      {COMICS_TEXT::POW, COMICS_TEXT::KABOOM, true, false},
      {COMICS_TEXT::GODLIKE, COMICS_TEXT::KABOOM, true, false},
      {COMICS_TEXT::KABOOM, COMICS_TEXT::FREEZE, true, true},
      {COMICS_TEXT::FREEZE, COMICS_TEXT::KABOOM, true, true},
      {COMICS_TEXT::SMASHED, COMICS_TEXT::POW, true, true},
  };
  for (const PairCase& c : cases) {
    const engine::Ref<ComicsText> first = ComicsText::Appearance({0, 0}, c.first);
    const engine::Ref<ComicsText> second = ComicsText::Appearance({1, 0}, c.second);
    ASSERT_TRUE(first && second);
    // Both words were made without a step between them, so they share a frame. This step lets a
    // removal take effect and also starts a new frame, which keeps the next pair from competing
    // with this one.
    app.StepFrames(1);
    EXPECT_EQ(static_cast<bool>(first), c.firstStays)
        << static_cast<int>(c.first) << " " << static_cast<int>(c.second);
    EXPECT_EQ(static_cast<bool>(second), c.secondStays)
        << static_cast<int>(c.first) << " " << static_cast<int>(c.second);
  }
}

TEST_F(ComicsTextTest, AKaboomAndAGodlikeOfConsecutiveFramesBothStay) {
  const engine::Ref<ComicsText> kaboom = ComicsText::Appearance({0, 0}, COMICS_TEXT::KABOOM);
  // This single step is what separates the two words; made in the same frame, the KABOOM would be
  // removed.
  app.StepFrames(1);
  const engine::Ref<ComicsText> godlike = ComicsText::Appearance({0, 0}, COMICS_TEXT::GODLIKE);
  app.StepFrames(1);
  EXPECT_TRUE(kaboom);
  EXPECT_TRUE(godlike);
}

TEST_F(ComicsTextTest, AStrongerWordAfterAnotherPairStillReplacesTheKaboomItReplaced) {
  const engine::Ref<ComicsText> kaboom = ComicsText::Appearance({0, 0}, COMICS_TEXT::KABOOM);
  const engine::Ref<ComicsText> smashed = ComicsText::Appearance({0, 0}, COMICS_TEXT::SMASHED);
  // The stronger word must be remembered for the whole frame: SMASHED has already displaced one
  // KABOOM and still has to displace this second one.
  const engine::Ref<ComicsText> late = ComicsText::Appearance({0, 0}, COMICS_TEXT::KABOOM);
  app.StepFrames(1);
  EXPECT_FALSE(kaboom);
  EXPECT_TRUE(smashed);
  EXPECT_FALSE(late);
}

TEST_F(ComicsTextTest, AWordShowsItsPictureUnderTheEnemyContainerInFrontOfTheBoard) {
  ComicsText* word = ComicsText::Appearance({1.5f, -2}, COMICS_TEXT::FREEZE);
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->type, COMICS_TEXT::FREEZE);
  ASSERT_NE(word->spriteRenderer->sprite, nullptr);
  // The value of the word's enum is its index into the sprites, so the two must keep the same
  // order.
  EXPECT_EQ(word->spriteRenderer->sprite, word->sprites[static_cast<std::size_t>(COMICS_TEXT::FREEZE)]);
  EXPECT_EQ(word->transform()->parent(), timeline->transform());
  const engine::Vector3 p = word->transform()->position();
  EXPECT_NEAR(p.x, 1.5f, EPSILON);
  EXPECT_NEAR(p.y, -2, EPSILON);
  EXPECT_NEAR(p.z, ComicsText::DEPTH, EPSILON);
}

TEST_F(ComicsTextTest, PlacementAddsPositionSizeAndTiltToTheAnimatedPoseWithoutCompounding) {
  ComicsText* word = ComicsText::Appearance({1, 2}, COMICS_TEXT::POW, 30);
  // Half a second in, the pop animation holds full size with no tilt.
  for (int frames : {FRAMES_PER_SECOND / 2, 1, 1}) {
    // The samples fall on frames 30, 31 and 32. The animation sets a pose and the placement is
    // added on top, so the result must not feed into the next frame: otherwise a tilt of 30 would
    // grow to 60. Height alone is given as a range, since the animation lifts the word a little
    // above 2.
    app.StepFrames(frames);
    const engine::Transform* t = word->transform();
    EXPECT_NEAR(t->localScale().x, CONST::CHARACTER_SIZE_MULTIPLIER * 0.25f, EPSILON);
    EXPECT_NEAR(t->localScale().y, CONST::CHARACTER_SIZE_MULTIPLIER * 0.5f, EPSILON);
    EXPECT_NEAR(t->localEulerAngles().z, 30, EPSILON);
    EXPECT_GT(t->position().y, 2);
    EXPECT_LT(t->position().y, 2.3f);
    EXPECT_NEAR(t->position().x, 1, EPSILON);
    EXPECT_NEAR(t->position().z, ComicsText::DEPTH, EPSILON);
  }
}

TEST_F(ComicsTextTest, AWordLastsJustOverOneSecond) {
  engine::Ref<ComicsText> word = ComicsText::Appearance({0, 0}, COMICS_TEXT::KABOOM);
  app.StepFrames(FRAMES_PER_SECOND);
  EXPECT_TRUE(word);
  // Six frames more make 66, or 1.1 s, so the word ends somewhere between 1 and 1.1 s.
  app.StepFrames(FRAMES_PER_SECOND / 10);
  EXPECT_FALSE(word);
}

TEST_F(ComicsTextTest, ASplashOfFiveKillsShowsGodlikeAndOfFourNoWord) {
  engine::GameObject::Create("Logic")->AddComponent<GameLogic>()->StartLevel();
  for (int kills : {4, 5}) {
    for (int i = 0; i < kills; ++i) engine::GameObject::Create("Target")->AddComponent<Target>();
    app.StepFrames(1);
    // The second round must count exactly its own 5 targets, so the 4 killed in the first may not
    // be counted again.
    EXPECT_EQ(Boom::MakeDamage({0, 0, 0}, 1, 1.1f, false), kills);
    const std::vector<ComicsText*> words = engine::FindObjectsOfType<ComicsText>();
    std::vector<COMICS_TEXT> types;
    for (const ComicsText* word : words) types.push_back(word->type);
    // Comparing the whole list also rules out a second word next to GODLIKE, and demands an empty
    // list for four kills.
    EXPECT_EQ(types, kills == 5 ? std::vector{COMICS_TEXT::GODLIKE} : std::vector<COMICS_TEXT>{}) << kills;
    app.StepFrames(1);
  }
}

TEST_F(ComicsTextTest, AnUnknownWordOrAMissingTemplateShowsNothing) {
  EXPECT_EQ(ComicsText::Appearance({0, 0}, COMICS_TEXT::UNKNOWN), nullptr);
  // The registry is built anew for each test by the fixture, so clearing its template here does
  // not reach the others.
  TemplateRegistry::instance()->templates.comicsTextTemplate = nullptr;
  EXPECT_EQ(ComicsText::Appearance({0, 0}, COMICS_TEXT::KABOOM), nullptr);
}

}  // namespace
}  // namespace rootmire
