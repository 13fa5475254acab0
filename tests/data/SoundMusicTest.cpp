/*
 * Checks the sound and vibration switches. Writing a switch updates its flag, stores 0 or 1 in
 * Prefs and tells its subscribers, and the sound switch also sets the listener volume. Flags,
 * store and subscribers are shared by the whole process, so each test starts from a reset run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/SoundMusic.h"
#include "engine/Audio.h"
#include "engine/Prefs.h"
#include "engine/Reset.h"

namespace rootmire {
namespace {

class SoundMusicTest : public ::testing::Test {
 protected:
  // A new run: switches on, an empty in-memory store, the engine's starting volume.
  void SetUp() override {
    engine::ResetRunState();
    engine::AudioListener::volume = 1.0f;
  }
  // Subscribers capture locals of the finished test by reference, so they are dropped before
  // anything else can fire the events.
  void TearDown() override { SetUp(); }
};

TEST_F(SoundMusicTest, SwitchingTheSoundSetsTheVolumeStoresTheFlagAndTellsTheListeners) {
  std::vector<bool> heard;
  SoundMusic::onChangeSound.Subscribe([&](bool on) { heard.push_back(on); });

  SoundMusic::SetIsOnSound(false);
  EXPECT_FALSE(SoundMusic::isOnSound());
  EXPECT_EQ(engine::AudioListener::volume, 0.0f);
  // The default of -1 tells a missing row from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt(SoundMusic::KEY_SOUND, -1), 0);

  SoundMusic::ToggleSound();
  EXPECT_TRUE(SoundMusic::isOnSound());
  EXPECT_EQ(engine::AudioListener::volume, 1.0f);
  EXPECT_EQ(engine::Prefs::GetInt("tovrek_sound", -1), 1);

  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(SoundMusicTest, WritingTheSameValueAgainStoresAndFiresAgain) {
  int fired = 0;
  SoundMusic::onChangeSound.Subscribe([&](bool) { ++fired; });
  SoundMusic::SetIsOnSound(false);
  // The planted 7 makes the second write visible: it turns back into 0 although the switch was
  // already off.
  engine::Prefs::SetInt(SoundMusic::KEY_SOUND, 7);
  SoundMusic::SetIsOnSound(false);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(engine::Prefs::GetInt(SoundMusic::KEY_SOUND, -1), 0);
}

TEST_F(SoundMusicTest, ANewRunStartsWithSoundOnWhateverWasStored) {
  const std::string path = ::testing::TempDir() + "sound_music_prefs.db";
  std::remove(path.c_str());
  ASSERT_TRUE(engine::Prefs::Open(path));
  SoundMusic::SetIsOnSound(false);
  SoundMusic::SetIsOnVibro(false);
  int fired = 0;
  SoundMusic::onChangeSound.Subscribe([&](bool) { ++fired; });
  engine::Prefs::Save();

  engine::ResetRunState();
  ASSERT_TRUE(engine::Prefs::Open(path));
  // The stored 0 shows that the file was really read back, so the switches below are on in spite
  // of it.
  EXPECT_EQ(engine::Prefs::GetInt(SoundMusic::KEY_SOUND, -1), 0);
  EXPECT_TRUE(SoundMusic::isOnSound());
  EXPECT_TRUE(SoundMusic::isOnVibro());
  // The previous run's listeners are gone.
  SoundMusic::ToggleSound();
  EXPECT_EQ(fired, 0);
  // Moves the store off the file before the file is deleted.
  engine::Prefs::OpenInMemory();
  std::remove(path.c_str());
}

TEST_F(SoundMusicTest, TheVibrationSwitchIsStoredAndAnnouncedButLeavesTheVolume) {
  std::vector<bool> heard;
  const auto token = SoundMusic::onChangeVibro.Subscribe([&](bool on) { heard.push_back(on); });
  int soundFired = 0;
  SoundMusic::onChangeSound.Subscribe([&](bool) { ++soundFired; });

  SoundMusic::ToggleVibro();
  EXPECT_FALSE(SoundMusic::isOnVibro());
  EXPECT_EQ(engine::Prefs::GetInt(SoundMusic::KEY_VIBRO, -1), 0);
  EXPECT_EQ(engine::AudioListener::volume, 1.0f);
  EXPECT_TRUE(SoundMusic::isOnSound());
  EXPECT_FALSE(engine::Prefs::HasKey(SoundMusic::KEY_SOUND));

  SoundMusic::onChangeVibro.Unsubscribe(token);
  SoundMusic::ToggleVibro();
  EXPECT_TRUE(SoundMusic::isOnVibro());
  EXPECT_EQ(engine::Prefs::GetInt("tovrek_vibro", -1), 1);
  // The second toggle was stored but not heard, since the token had been unsubscribed: one false
  // and no true.
  EXPECT_EQ(heard, (std::vector<bool>{false}));
  EXPECT_EQ(soundFired, 0);
}

}  // namespace
}  // namespace rootmire
