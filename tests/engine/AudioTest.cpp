/*
 * Checks how audio sources turn calls and settings into plays and stops, using the test app's
 * recorder instead of listening to samples. The clips carry just a name and a length, which is
 * enough to tell which sound was started and when it ends. The recorder keeps a list of plays and
 * a list of stops. The volume in a play's entry follows later changes, so tests can read it again
 * after a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using rootmire::test::TestApp;

std::shared_ptr<AudioClip> Clip(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = length;
  return clip;
}

class AudioTest : public ::testing::Test {
 protected:
  // The object is kept in the fixture so that a test can deactivate it; a second call would
  // replace it there.
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
    object = GameObject::Create("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    return source;
  }

  TestApp app;
  GameObject* object = nullptr;
};

TEST_F(AudioTest, APlayIsRecordedWithTheSourceVolumeTimesTheListenerVolume) {
  AudioSource* source = MakeSource(Clip("horn", 1));
  source->volume = 0.5f;
  AudioListener::volume = 0.8f;
  app.StepFrames(3);

  source->Play();

  ASSERT_EQ(app.audio().plays.size(), 1u);
  const AudioRecorder::Play& play = app.audio().plays[0];
  EXPECT_EQ(play.clip, "horn");
  // 0.5 from the source times 0.8 from the listener.
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
  EXPECT_EQ(play.frame, 3);
  EXPECT_FALSE(play.loop);
}

TEST_F(AudioTest, ASoundStopsPlayingAfterItsLengthInRealTimeEvenWhenTheGameIsPaused) {
  AudioSource* source = MakeSource(Clip("reload", 0.5f));
  // With the time scale at 0 game time stands still, so the sound can end only by real time: 0.4 s
  // is within its 0.5 s, 0.6 s is past it.
  Time::timeScale = 0;
  source->Play();

  app.StepSeconds(0.4f);
  EXPECT_TRUE(source->isPlaying());
  app.StepSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ALoopingSoundPlaysUntilStopped) {
  AudioSource* source = MakeSource(Clip("music", 0.5f));
  source->loop = true;
  source->Play();

  // Six times the clip's length.
  app.StepSeconds(3);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(app.audio().stops.size(), 1u);
  // Stops are recorded by voice, which ties this one to the play it ended.
  EXPECT_EQ(app.audio().stops[0], app.audio().plays[0].voice);
}

TEST_F(AudioTest, MutingTheListenerReachesASoundThatIsPlaying) {
  AudioSource* source = MakeSource(Clip("music", 10));
  source->loop = true;
  source->Play();

  AudioListener::volume = 0;
  // A changed listener volume reaches a running sound when the next frame is stepped.
  app.StepFrames(1);

  EXPECT_EQ(app.audio().plays[0].volume, 0);
}

TEST_F(AudioTest, MutingTheListenerReachesAOneShotToo) {
  AudioSource* source = MakeSource(Clip("idle", 1));
  source->PlayOneShot(Clip("click", 1), 0.5f);
  AudioListener::volume = 0.5f;
  app.StepFrames(1);

  // The one-shot's own 0.5 times the listener's 0.5.
  EXPECT_FLOAT_EQ(app.audio().plays[0].volume, 0.25f);
}

TEST_F(AudioTest, ASourceWithoutAClipPlaysNothing) {
  AudioSource* source = MakeSource(nullptr);
  source->Play();
  source->PlayOneShot(nullptr);

  EXPECT_TRUE(app.audio().plays.empty());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AOneShotPlaysOverTheClipWithoutChangingIt) {
  AudioSource* source = MakeSource(Clip("idle", 1));
  source->PlayOneShot(Clip("click", 0.1f), 0.5f);

  ASSERT_EQ(app.audio().Count("click"), 1);
  EXPECT_FLOAT_EQ(app.audio().plays[0].volume, 0.5f);
  // isPlaying answers for the source's own clip, which was not started, and not for the one-shot.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->clip->name, "idle");
}

TEST_F(AudioTest, PlayingAgainRestartsTheSound) {
  AudioSource* source = MakeSource(Clip("shot", 0.5f));
  source->Play();
  app.StepSeconds(0.4f);
  source->Play();
  app.StepSeconds(0.4f);

  // 0.8 s after the first start but 0.4 s after the second, the sound is still within its 0.5 s.
  // The one stop belongs to the first play, which the second cut off.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(app.audio().Count("shot"), 2);
  EXPECT_EQ(app.audio().stops.size(), 1u);
}

TEST_F(AudioTest, ADeactivatedSourceFallsSilentAndCannotPlay) {
  AudioSource* source = MakeSource(Clip("music", 10));
  source->loop = true;
  source->Play();

  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(app.audio().stops.size(), 1u);
  // The refused call leaves a warning and no new entry among the plays.
  source->Play();
  EXPECT_EQ(app.audio().plays.size(), 1u);
  EXPECT_TRUE(app.log().Contains(LogLevel::WARNING, "cannot play music"));
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObject) {
  GameObject* prototype = GameObject::Create("Template");
  // Inactive before the source is added, the template does not awake and stays silent. The copy
  // plays once it is made active, which gives the single play counted below.
  prototype->SetActive(false);
  auto* source = prototype->AddComponent<AudioSource>();
  source->clip = Clip("birds", 4);
  source->playOnAwake = true;
  EXPECT_TRUE(app.audio().plays.empty());

  GameObject* copy = Instantiate(prototype);
  copy->SetActive(true);

  EXPECT_EQ(app.audio().Count("birds"), 1);
  EXPECT_TRUE(copy->GetComponent<AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace engine
