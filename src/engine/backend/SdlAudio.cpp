/*
 * Plays the game's sound by mixing it on SDL's audio thread. Start, Stop and SetVolume change the
 * same mixer that the callback reads, so each holds the device lock while it does. A device is
 * handed out only once it is open, so these calls have a real device to lock.
 */
#include "engine/backend/SdlAudio.h"

#include <SDL.h>

#include <cstddef>
#include <string>
#include <utility>

#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr Uint16 BUFFER_SAMPLES = 1024;  // about 23 ms: short enough for shot sounds to feel immediate

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  // Closing the device ends the callback before _mixer is destroyed. The audio subsystem is shut
  // down only if Open started it here.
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
    // The callback gets this raw pointer, so the object must stay at its address while the device
    // is open; copying is deleted.
    wanted.userdata = this;
    // No changes allowed: SDL converts our mono float stream to whatever the hardware wants.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // The subsystem may already be started at this point; the destructor undoes that when the
    // caller drops the object.
    if (_device == 0) return Fail("cannot open an audio device");
    // SDL opens a device paused; the callback starts running from here.
    SDL_PauseAudioDevice(_device, 0);
    return true;
  }

  void Start(Voice voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
    SDL_LockAudioDevice(_device);
    _mixer.Start(voice, std::move(clip), volume, loop);
    SDL_UnlockAudioDevice(_device);
  }

  void Stop(Voice voice) override {
    SDL_LockAudioDevice(_device);
    _mixer.Stop(voice);
    SDL_UnlockAudioDevice(_device);
  }

  void SetVolume(Voice voice, float volume) override {
    SDL_LockAudioDevice(_device);
    _mixer.SetVolume(voice, volume);
    SDL_UnlockAudioDevice(_device);
  }

 private:
  static bool Fail(const std::string& what) {
    LogWarning(std::string("Audio: ") + what + ": " + SDL_GetError() + "; playing silently");
    return false;
  }

  // Runs on SDL's audio thread with the device locked.
  static void Mix(void* self, Uint8* stream, int bytes) {
    // With one channel, 1024 samples arrive as 4096 bytes and are mixed as 1024 floats.
    auto& device = *static_cast<SdlAudioDevice*>(self);
    // SDL hands out buffers of whole samples, aligned for them.
    device._mixer.Mix({reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
  }

  SDL_AudioDeviceID _device = 0;
  bool _ownsSubsystem = false;
  AudioMixer _mixer;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
  auto device = std::make_unique<SdlAudioDevice>();
  if (!device->Open()) return nullptr;
  Log("Audio: SDL output open");
  return device;
}

}  // namespace engine
