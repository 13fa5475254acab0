#include "engine/backend/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr Uint16 BUFFER_SAMPLES = 1024;  // about 23 ms: short enough for shot sounds to feel immediate

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override {
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail("cannot start SDL audio");
      _ownsSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BUFFER_SAMPLES;
    wanted.callback = &SdlAudioDevice::Mix;
    wanted.userdata = this;
    // No changes allowed: SDL converts our mono float stream to whatever the hardware wants.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) return Fail("cannot open an audio device");
    SDL_PauseAudioDevice(_device, 0);
    return true;
  }

  void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
    if (clip->samples.empty()) return;  // silent clips cost nothing
    SDL_LockAudioDevice(_device);
    _voices.push_back(Playing{voice, std::move(clip), 0, volume, loop});
    SDL_UnlockAudioDevice(_device);
  }

  void Stop(Voice voice) override {
    SDL_LockAudioDevice(_device);
    std::erase_if(_voices, [voice](const Playing& playing) { return playing.voice == voice; });
    SDL_UnlockAudioDevice(_device);
  }

  void SetVolume(Voice voice, float volume) override {
    SDL_LockAudioDevice(_device);
    for (Playing& playing : _voices) {
      if (playing.voice == voice) playing.volume = volume;
    }
    SDL_UnlockAudioDevice(_device);
  }

 private:
  struct Playing {
    Voice voice;
    std::shared_ptr<const AudioClip> clip;
    std::size_t position;
    float volume;
    bool loop;
  };

  static bool Fail(const std::string& what) {
    LogWarning(std::string("Audio: ") + what + ": " + SDL_GetError() + "; playing silently");
    return false;
  }

  // Runs on SDL's audio thread with the device locked; adds every voice into the buffer.
  static void Mix(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    std::vector<float>& mixed = device._buffer;
    mixed.assign(count, 0.0f);
    for (Playing& playing : device._voices) device.Add(playing, mixed);
    std::erase_if(device._voices, [](const Playing& playing) { return playing.clip == nullptr; });
    for (float& sample : mixed) sample = std::clamp(sample, -1.0f, 1.0f);
    SDL_memcpy(stream, mixed.data(), count * sizeof(float));
  }

  // A voice that ran out is marked by dropping its clip.
  void Add(Playing& playing, std::vector<float>& mixed) const {
    const std::vector<float>& samples = playing.clip->samples;
    for (float& sample : mixed) {
      if (playing.position >= samples.size()) {
        if (!playing.loop) {
          playing.clip = nullptr;
          return;
        }
        playing.position = 0;
      }
      sample += samples[playing.position++] * playing.volume;
    }
  }

  SDL_AudioDeviceID _device = 0;
  bool _ownsSubsystem = false;
  std::vector<Playing> _voices;
  std::vector<float> _buffer;  // reused by the callback
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
  auto device = std::make_unique<SdlAudioDevice>();
  if (!device->Open()) return nullptr;
  Log("Audio: SDL output open");
  return device;
}

}  // namespace engine
