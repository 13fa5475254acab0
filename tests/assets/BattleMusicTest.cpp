#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "assets/BattleBackgrounds.h"
#include "assets/BattleMusic.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Synth.h"
#include "support/SoundMeasure.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

namespace measure = test::SoundMeasure;

constexpr float LEAST_LOOP_SECONDS = 45;
// Music that repeats a stretch matches itself there as a whole; these loops, with their melody,
// bass and drums in sections of their own, match nowhere near that before they turn.
constexpr double MOST_SELF_MATCH = 0.5;
constexpr double FIRST_LAG_SECONDS = 1;

TEST(BattleMusic, EachBackdropsLoopRunsLongWithoutRepeatingAtTheBattlesLevel) {
  test::TestApp app;
  app.audio().Listen();
  for (int backdrop = 0; backdrop < BattleBackgrounds::COUNT; ++backdrop) {
    const std::shared_ptr<engine::AudioClip> loop = BattleMusic::Loop(backdrop);
    ASSERT_NE(loop, nullptr) << backdrop;
    engine::Audio::Prepare(*loop);
    const std::vector<float>& samples = loop->samples;
    EXPECT_GE(loop->length, LEAST_LOOP_SECONDS) << backdrop;
    ASSERT_EQ(static_cast<float>(samples.size()), std::round(loop->length * engine::AudioClip::SAMPLE_RATE))
        << backdrop;
    // Ten decibels under where it stood, so that the shots, hits and deaths stand clear over it.
    EXPECT_NEAR(measure::Decibels(engine::synth::Rms(samples)), -30, 0.5) << backdrop;
    EXPECT_LT(measure::Decibels(measure::Peak(samples)), -13) << backdrop;
    EXPECT_LT(measure::EnergyAbove(samples, 8000), 0.02) << backdrop;
    double lag = 0;
    EXPECT_LT(measure::BestSelfMatch(samples, FIRST_LAG_SECONDS, &lag), MOST_SELF_MATCH)
        << backdrop << " at " << lag << " s";
    // The seam: its last sample runs into its first as smoothly as any two neighbours.
    float largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << backdrop;
  }
  // Every score reads whole: no note or chord left unread, no section short of its bars.
  EXPECT_FALSE(app.log().Contains(engine::LogLevel::ERROR, "BattleMusic"));
}

TEST(BattleMusic, ALoopIsMadeOnlyWhenItIsHeard) {
  test::TestApp app;
  BattleMusic::Loop(0);  // so that the one asked for next is made afresh
  const std::shared_ptr<engine::AudioClip> loop = BattleMusic::Loop(1);
  engine::Audio::Prepare(*loop);
  EXPECT_TRUE(loop->samples.empty());
  EXPECT_GE(loop->length, LEAST_LOOP_SECONDS);
  app.audio().Listen();
  engine::Audio::Prepare(*loop);
  EXPECT_EQ(loop->samples.size(),
            static_cast<std::size_t>(std::round(loop->length * engine::AudioClip::SAMPLE_RATE)));
  EXPECT_EQ(BattleMusic::Loop(1), loop);  // kept for the next battle there
  EXPECT_EQ(BattleMusic::Loop(BattleBackgrounds::COUNT), nullptr);
}

TEST(BattleMusic, TheJinglesAreShortCuesAtTheEffectsLevel) {
  test::TestApp app;
  for (const std::shared_ptr<engine::AudioClip>& jingle :
       {BattleMusic::WinJingle(), BattleMusic::LossJingle()}) {
    EXPECT_LT(jingle->length, 2) << jingle->name;
    EXPECT_NEAR(measure::Decibels(measure::Peak(jingle->samples)), -8, 0.01) << jingle->name;
    EXPECT_LT(std::abs(jingle->samples.back()), 1e-3f) << jingle->name;
  }
}

}  // namespace
}  // namespace rootmire
