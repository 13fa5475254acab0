/*
 * Feeds clips of constant value into the mixer and checks the samples that come out, above all
 * that no sound begins, ends or changes volume with an audible step. With a constant clip,
 * whatever changes in the output comes from the mixer's own gain, so the largest difference
 * between neighbouring samples measures how smooth it is. Most tests drive a mixer directly by
 * starting voices and mixing a number of samples. The last two go through an audio source and the
 * test app, whose recorder mixes as frames pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/GameObject.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using rootmire::test::TestApp;

// The length of a fade in samples, rounded down. A fade over the full 0.5 of a test clip changes
// by 0.5 / FADE per sample, which is the limit the tests set, with 1% to spare for rounding.
constexpr int FADE = static_cast<int>(AudioMixer::FADE_SECONDS * AudioClip::SAMPLE_RATE);

// Each call makes a clip of its own. The mixer merges simultaneous starts of one clip object, so
// voices that are meant to add up need separate calls, even though the clips share a name.
std::shared_ptr<AudioClip> Constant(float value, int count) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "constant";
  clip->samples.assign(static_cast<std::size_t>(count), value);
  clip->length = static_cast<float>(count) / AudioClip::SAMPLE_RATE;
  return clip;
}

std::vector<float> MixSamples(AudioMixer& mixer, int count) {
  std::vector<float> out(static_cast<std::size_t>(count));
  mixer.Mix(out);
  return out;
}

float LargestStep(const std::vector<float>& samples) {
  // The first sample counts as a step up from silence. The samples must not be empty.
  float largest = std::abs(samples.front());
  for (std::size_t i = 1; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

TEST(AudioMixerTest, AVoiceFadesInAndAClipFadesOutAtItsEnd) {
  AudioMixer mixer;
  mixer.Start(1, Constant(0.5f, 4 * FADE), 1, false);
  const std::vector<float> out = MixSamples(mixer, 5 * FADE);

  EXPECT_LT(out[0], 0.5f / FADE * 1.01f);
  EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(2 * FADE)], 0.5f);
  // The last sample of the clip is already down to about one fade step, so the silence after it
  // brings no jump.
  EXPECT_LT(out[static_cast<std::size_t>(4 * FADE - 1)], 0.5f / FADE * 1.01f);
  EXPECT_EQ(out[static_cast<std::size_t>(4 * FADE)], 0);
  EXPECT_LE(LargestStep(out), 0.5f / FADE * 1.01f);
  EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(AudioMixerTest, StoppingAndChangingTheVolumeGlideAndAStoppedVoiceGoes) {
  AudioMixer mixer;
  // Looping keeps the clip's end, and the fade that comes with it, out of this test.
  mixer.Start(1, Constant(0.5f, 100 * FADE), 1, true);
  std::vector<float> out = MixSamples(mixer, 2 * FADE);
  mixer.SetVolume(1, 0);
  std::vector<float> quiet = MixSamples(mixer, 2 * FADE);
  mixer.SetVolume(1, 1);
  std::vector<float> loud = MixSamples(mixer, 2 * FADE);
  mixer.Stop(1);
  std::vector<float> stopped = MixSamples(mixer, 2 * FADE);

  // The parts are joined so that a jump between two Mix calls would be found too.
  for (const std::vector<float>* part : {&quiet, &loud, &stopped})
    out.insert(out.end(), part->begin(), part->end());
  EXPECT_LE(LargestStep(out), 0.5f / FADE * 1.01f);
  EXPECT_EQ(quiet.back(), 0);
  EXPECT_FLOAT_EQ(loud.back(), 0.5f);
  EXPECT_EQ(stopped.back(), 0);
  EXPECT_EQ(mixer.playingCount(), 0u);
}

// A hit that rises from silence keeps its first peak whole; the fade is for clips that would
// start with a step.
TEST(AudioMixerTest, AClipThatStartsInSilencePlaysAtItsVolumeFromItsFirstSample) {
  AudioMixer mixer;
  std::shared_ptr<AudioClip> hit = Constant(0.5f, 4 * FADE);
  // A first sample of 0 is what marks the clip as rising from silence; the second one then plays
  // in full, 0.5 * 0.8 = 0.4.
  hit->samples[0] = 0;
  mixer.Start(1, hit, 0.8f, false);
  const std::vector<float> out = MixSamples(mixer, 2);
  EXPECT_EQ(out[0], 0);
  EXPECT_FLOAT_EQ(out[1], 0.4f);
}

// A volley's hits landing at once are one onset: their clip is heard once, not doubled; started
// again once its onset has passed, it plays a second time over the first.
TEST(AudioMixerTest, OneClipStartedTwiceAtOnceIsHeardOnceAndAgainLater) {
  AudioMixer mixer;
  std::shared_ptr<AudioClip> hit = Constant(0.25f, 40 * FADE);
  hit->samples[0] = 0;
  mixer.Start(1, hit, 1, false);
  mixer.Start(2, hit, 1, false);
  // The second start adds no voice, as it falls on the same onset.
  EXPECT_EQ(mixer.playingCount(), 1u);
  EXPECT_FLOAT_EQ(MixSamples(mixer, 2)[1], 0.25f);
  // Together with the two samples mixed above, this goes past the time in which starts count as
  // one. The clip is long enough to be still playing then, so the new voice adds up with it: 0.25
  // + 0.25 = 0.5.
  MixSamples(mixer, static_cast<int>(AudioMixer::SAME_ONSET_SECONDS * AudioClip::SAMPLE_RATE));
  mixer.Start(3, hit, 1, false);
  EXPECT_EQ(mixer.playingCount(), 2u);
  EXPECT_FLOAT_EQ(MixSamples(mixer, 2)[1], 0.5f);
}

TEST(AudioMixerTest, ALoopRunsOnIntoItsStartWithoutAFade) {
  AudioMixer mixer;
  mixer.Start(1, Constant(0.25f, 3 * FADE), 1, true);
  const std::vector<float> out = MixSamples(mixer, 10 * FADE);
  // The fade-in is skipped; the rest runs over the loop's ends at 3, 6 and 9 FADE and must hold
  // 0.25 exactly.
  EXPECT_TRUE(std::all_of(out.begin() + 2 * FADE, out.end(), [](float sample) { return sample == 0.25f; }));
}

TEST(AudioMixerTest, TheSumPassesUntouchedBelowTheThresholdAndStaysUnderTheCeilingAbove) {
  AudioMixer quiet;
  quiet.Start(1, Constant(0.2f, 20 * FADE), 1, false);
  quiet.Start(2, Constant(0.3f, 20 * FADE), 1, false);
  // 0.2 + 0.3 stays below the threshold, so the plain sum comes out.
  EXPECT_FLOAT_EQ(MixSamples(quiet, 10 * FADE).back(), 0.5f);

  AudioMixer crowded;
  // Twelve voices of 0.5 would add up to 6 without the limit.
  for (AudioMixer::Voice voice = 1; voice <= 12; ++voice)
    crowded.Start(voice, Constant(0.5f, 200 * FADE), 1, false);
  const std::vector<float> out = MixSamples(crowded, 200 * FADE);
  const float peak = *std::max_element(out.begin(), out.end());
  EXPECT_LT(peak, AudioMixer::CEILING);
  EXPECT_GT(peak, AudioMixer::THRESHOLD);
}

TEST(AudioMixerTest, AClipWithoutSamplesPlaysNothing) {
  AudioMixer mixer;
  mixer.Start(1, std::make_shared<AudioClip>(), 1, false);
  mixer.Start(2, nullptr, 1, false);
  EXPECT_EQ(mixer.playingCount(), 0u);
}

// The headless device mixes, once a test listens, one sample per 1/44100 s of real time.
TEST(AudioMixerTest, AListeningRecorderMixesWhatPlaysWhereItStarted) {
  TestApp app;
  // These frames come before listening starts and must leave no samples behind.
  app.StepFrames(2);
  AudioRecorder& recorder = app.audio();
  recorder.Listen();
  app.StepFrames(3);
  GameObject* object = GameObject::Create("Speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->clip = Constant(0.5f, AudioClip::SAMPLE_RATE);
  source->Play();
  app.StepFrames(6);
  source->Stop();
  app.StepFrames(6);

  const std::vector<float>& mixed = recorder.mixed();
  // 3 + 6 + 6 frames at 60 a second, 735 samples each, make 11025.
  ASSERT_EQ(mixed.size(), static_cast<std::size_t>(15 * AudioClip::SAMPLE_RATE / 60));
  // A play is stored with its place in the mix: here after the three silent frames, at sample
  // 2205.
  const std::size_t start = recorder.plays.at(0).sample;
  EXPECT_EQ(start, static_cast<std::size_t>(3 * AudioClip::SAMPLE_RATE / 60));
  EXPECT_EQ(mixed[start - 1], 0);
  EXPECT_FLOAT_EQ(mixed[start + 2 * FADE], 0.5f);
  // The one-second clip could not have ended by itself in 12 frames, so this silence comes from
  // Stop.
  EXPECT_EQ(mixed.back(), 0);
}

// The sound switch sets the listener's volume; what plays glides down to silence and back up.
TEST(AudioMixerTest, MutingAndUnmutingTheListenerFadeTheMixWithoutAStep) {
  TestApp app;
  AudioRecorder& recorder = app.audio();
  recorder.Listen();
  GameObject* object = GameObject::Create("Speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->clip = Constant(0.5f, AudioClip::SAMPLE_RATE);
  source->loop = true;
  source->Play();
  app.StepFrames(10);
  AudioListener::volume = 0;
  app.StepFrames(10);
  // The index of the last sample mixed while muted, taken before the volume goes back up.
  const std::size_t muted = recorder.mixed().size() - 1;
  AudioListener::volume = 1;
  app.StepFrames(10);

  const std::vector<float>& mixed = recorder.mixed();
  EXPECT_EQ(mixed[muted], 0);
  EXPECT_FLOAT_EQ(mixed.back(), 0.5f);
  EXPECT_LE(LargestStep(mixed), 0.5f / FADE * 1.01f);
}

}  // namespace
}  // namespace engine
