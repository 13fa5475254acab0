#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

// A sound by name with its length; the samples come from the assets layer (generated tones).
class AudioClip {
 public:
  std::string name;
  float length = 0;              // seconds
  std::vector<float> samples;    // mono, 44100 Hz, -1..1; may be empty (silent)
};

// The one listener: its volume scales every source (0 mutes the game).
class AudioListener {
 public:
  static inline float volume = 1;
};

// Plays a clip from an object. The window backend mixes it; headless runs record each play.
class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot);
  void Stop();
  bool isPlaying() const;
};

}  // namespace engine
