#pragma once

#include <memory>

namespace engine {

class AudioDevice;

// The window's sound output: an SDL audio device whose callback runs the AudioMixer (mono float
// samples at AudioClip::SAMPLE_RATE). Opened only in window mode, after the
// application exists: Audio::SetDevice(OpenSdlAudio()). nullptr, with a log line, when the
// machine has no sound device (the game then runs silent on the recorder).
std::unique_ptr<AudioDevice> OpenSdlAudio();

}  // namespace engine
