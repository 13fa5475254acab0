#include "assets/BattleSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "assets/ArtCache.h"
#include "engine/Audio.h"
#include "engine/Math.h"

namespace rootmire {

namespace {

constexpr float TWO_PI = 2 * engine::Mathf::PI;
constexpr float SAMPLE_RATE = engine::AudioClip::SAMPLE_RATE;
constexpr float A4_HZ = 440;
constexpr int A4_NOTE = 69;
constexpr float ATTACK_SECONDS = 0.02f;

// One note of a tune: a pitch as a MIDI number (0 rests) and its length in seconds.
struct Note {
  int pitch;
  float seconds;
};

// How a tune sounds: its loudness, the share of the octave overtone (brighter above 0), and a
// pitch glide over each note in semitones (birds rise, the horn drops).
struct Voice {
  float volume;
  float overtone;
  float glide;
};

float Frequency(float pitch) {
  return A4_HZ * std::pow(2.0f, (pitch - static_cast<float>(A4_NOTE)) / 12.0f);
}

std::shared_ptr<engine::AudioClip> Synthesise(const std::string& name, const Voice& voice,
                                              std::initializer_list<Note> notes) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  for (const Note& note : notes) {
    const int count = static_cast<int>(note.seconds * SAMPLE_RATE);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / SAMPLE_RATE;
      const float share = static_cast<float>(i) / static_cast<float>(count);
      float sample = 0;
      if (note.pitch > 0) {
        phase += TWO_PI * Frequency(static_cast<float>(note.pitch) + voice.glide * share) / SAMPLE_RATE;
        const float envelope = std::min(1.0f, t / ATTACK_SECONDS) * (1 - share) * (1 - share);
        sample = voice.volume * envelope * (std::sin(phase) + voice.overtone * std::sin(2 * phase));
      }
      clip->samples.push_back(sample);
    }
    clip->length += note.seconds;
  }
  return clip;
}

// Synthesised once, then kept in the art cache.
std::shared_ptr<engine::AudioClip> Tune(const std::string& name, const Voice& voice,
                                        std::initializer_list<Note> notes) {
  return ArtCache::Sound(name, [&] { return Synthesise(name, voice, notes); });
}

constexpr Voice MUSIC{.volume = 0.18f, .overtone = 0.3f, .glide = 0};
constexpr Voice JINGLE{.volume = 0.3f, .overtone = 0.4f, .glide = 0};
constexpr Voice BIRD{.volume = 0.12f, .overtone = 0.1f, .glide = 4};
constexpr Voice CHIME{.volume = 0.25f, .overtone = 0.6f, .glide = 0};
constexpr Voice HORN{.volume = 0.3f, .overtone = 0.8f, .glide = -1};
constexpr Voice CLICK{.volume = 0.2f, .overtone = 0.5f, .glide = -3};
constexpr Voice POP{.volume = 0.3f, .overtone = 0.2f, .glide = -7};
constexpr Voice RISE{.volume = 0.2f, .overtone = 0.3f, .glide = 6};
constexpr Voice RUMBLE{.volume = 0.4f, .overtone = 0.9f, .glide = -3};
constexpr Voice GROWL{.volume = 0.35f, .overtone = 0.9f, .glide = -2};
constexpr Voice SCREECH{.volume = 0.18f, .overtone = 0.7f, .glide = -9};
constexpr Voice CROAK{.volume = 0.3f, .overtone = 0.9f, .glide = 2};

}  // namespace

std::shared_ptr<engine::AudioClip> BattleSounds::LevelLoop() {
  constexpr float Q = 0.3f;  // a quarter at 100 beats a minute
  static const auto clip =
      Tune("battle_music", MUSIC,
           {{72, Q}, {76, Q}, {79, Q}, {76, Q}, {74, Q}, {77, Q}, {81, Q}, {77, Q}, {72, Q},     {76, Q},
            {79, Q}, {84, Q}, {83, Q}, {79, Q}, {74, Q}, {0, Q},  {69, Q}, {72, Q}, {76, Q},     {72, Q},
            {71, Q}, {74, Q}, {79, Q}, {74, Q}, {72, Q}, {76, Q}, {79, Q}, {76, Q}, {72, 2 * Q}, {0, 2 * Q}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::WinJingle() {
  static const auto clip = Tune("battle_win", JINGLE, {{72, 0.15f}, {76, 0.15f}, {79, 0.15f}, {84, 0.6f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::Click() {
  static const auto clip = Tune("menu_click", CLICK, {{88, 0.06f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::LossJingle() {
  static const auto clip = Tune("battle_loss", JINGLE, {{67, 0.25f}, {66, 0.25f}, {65, 0.25f}, {64, 0.8f}});
  return clip;
}

std::vector<std::shared_ptr<engine::AudioClip>> BattleSounds::TimelineSounds() {
  static const std::vector<std::shared_ptr<engine::AudioClip>> clips = {
      Tune("ambient_0", BIRD, {{88, 0.08f}, {0, 0.05f}, {91, 0.08f}}),
      Tune("ambient_1", BIRD, {{84, 0.12f}, {0, 0.1f}, {84, 0.12f}, {0, 0.1f}, {86, 0.15f}}),
      Tune("ambient_2", BIRD, {{93, 0.06f}, {93, 0.06f}, {93, 0.06f}}),
      Tune("ambient_3", BIRD, {{79, 0.2f}, {0, 0.15f}, {76, 0.25f}}),
      Tune("ambient_4", BIRD, {{86, 0.1f}, {89, 0.1f}, {93, 0.1f}}),
      Tune("ambient_5", BIRD, {{81, 0.3f}}),
      Tune("ambient_6", BIRD, {{90, 0.05f}, {0, 0.03f}, {90, 0.05f}, {0, 0.03f}, {95, 0.08f}}),
      Tune("untouchable", CHIME, {{84, 0.1f}, {88, 0.1f}, {91, 0.1f}, {96, 0.4f}}),
      Tune("wave_horn", HORN, {{50, 0.4f}, {55, 0.8f}}),
  };
  return clips;
}

std::shared_ptr<engine::AudioClip> BattleSounds::PeasVolley() {
  static const auto clip = Tune("peas_volley", POP, {{76, 0.08f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::PlantReload() {
  static const auto clip = Tune("plant_reload", RISE, {{60, 0.12f}, {64, 0.12f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::JumpStart() {
  static const auto clip = Tune("pumpkin_jump", RISE, {{55, 0.18f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::JumpEnd() {
  static const auto clip = Tune("pumpkin_land", POP, {{48, 0.15f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::NoCursor() {
  static const auto clip = Tune("no_cursor", POP, {{70, 0.06f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::Earthquake() {
  static const auto clip = Tune("earthquake", RUMBLE, {{36, 0.5f}, {34, 0.7f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::BedReward() {
  static const auto clip = Tune("bed_reward", CHIME, {{88, 0.08f}, {91, 0.2f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::BossCall(BOSS_CALL call) {
  static const std::array<std::shared_ptr<engine::AudioClip>, 9> clips = {
      Tune("boss_horn", HORN, {{55, 0.25f}, {62, 0.45f}}),
      Tune("boss_laugh", GROWL, {{50, 0.12f}, {0, 0.05f}, {52, 0.12f}, {0, 0.05f}, {54, 0.2f}}),
      Tune("boss_groan", GROWL, {{45, 0.35f}}),
      Tune("boss_shout", GROWL, {{52, 0.15f}, {57, 0.3f}}),
      Tune("boss_throw", RISE, {{60, 0.15f}}),
      Tune("boss_stamp", RUMBLE, {{33, 0.4f}}),
      Tune("boss_death", GROWL, {{50, 0.3f}, {45, 0.3f}, {38, 0.6f}}),
      Tune("boss_boom", RUMBLE, {{40, 0.35f}}),
      Tune("boss_clink", CHIME, {{96, 0.05f}, {91, 0.1f}}),
  };
  const auto index = static_cast<std::size_t>(call);
  return index < clips.size() ? clips[index] : nullptr;
}

std::shared_ptr<engine::AudioClip> BattleSounds::BirdDive() {
  static const auto clip = Tune("bird_dive", SCREECH, {{96, 0.35f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::BirdHover() {
  static const auto clip =
      Tune("bird_hover", BIRD, {{86, 0.07f}, {89, 0.07f}, {86, 0.07f}, {89, 0.07f}, {93, 0.12f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::BirdDeath() {
  static const auto clip = Tune("bird_death", SCREECH, {{84, 0.12f}, {79, 0.25f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::PlaneDrop() {
  static const auto clip = Tune("plane_drop", HORN, {{43, 0.08f}, {0, 0.04f}, {43, 0.08f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::PlaneCrash() {
  static const auto clip = Tune("plane_crash", RUMBLE, {{52, 0.3f}, {40, 0.5f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::FrogJump() {
  static const auto clip = Tune("frog_jump", RISE, {{50, 0.15f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::FrogTongue() {
  static const auto clip = Tune("frog_tongue", RISE, {{67, 0.1f}, {74, 0.1f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::FrogChew() {
  static const auto clip =
      Tune("frog_chew", CROAK, {{45, 0.1f}, {0, 0.06f}, {45, 0.1f}, {0, 0.06f}, {43, 0.12f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::FrogSpit() {
  static const auto clip = Tune("frog_spit", POP, {{72, 0.1f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::StarChime() {
  static const auto clip = Tune("star_chime", CHIME, {{91, 0.06f}, {96, 0.25f}});
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleSounds::Stamp() {
  static const auto clip = Tune("stamp", RUMBLE, {{43, 0.12f}});
  return clip;
}

}  // namespace rootmire
