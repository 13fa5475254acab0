#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace engine::platform {

// How a shown video ended.
enum class SHOW_RESULT { FINISHED = 0, SKIPPED = 1, FAILED = 2 };

// "finished", "skipped", "failed"; the parser reads exactly those.
std::string_view ShowResultName(SHOW_RESULT result);
std::optional<SHOW_RESULT> ParseShowResult(std::string_view name);

// The video-advertising service: whether it exists and is set up, whether a placement has a video
// ready, and showing one, whose result arrives on the main thread once the video has closed.
// The desktop's service is LocalVideoAds; tests install fakes.
class VideoAds {
 public:
  struct ShowOptions {
    std::function<void(SHOW_RESULT)> resultCallback;
  };

  virtual ~VideoAds() = default;

  virtual bool isSupported() const = 0;
  virtual bool isInitialized() const = 0;
  // The empty placement is the default one.
  virtual bool IsReady(const std::string& placement = "") const = 0;
  // A video that is not ready fails; the result reaches the options' callback, if any.
  virtual void Show(const std::string& placement, ShowOptions options) = 0;
  virtual bool isShowing() const = 0;

  // The installed service; the desktop's with no video ready, made on first use, when none was
  // installed.
  static VideoAds& Get();
  static void Install(std::unique_ptr<VideoAds> ads);
  // Whether the interface under a playing video must ignore the back key.
  static bool HoldsBackKey() { return _installed && _installed->isShowing(); }

 private:
  static inline std::unique_ptr<VideoAds> _installed;
  static inline const bool _reset = OnReset([] { _installed.reset(); });
};

// The screen of a local video: a curtain over every canvas with a caption, the seconds left and a
// bar that fills as the video runs. It lives on an object kept across scene loads and also hands
// over the results of videos that never showed, on the next frame.
class LocalVideoView : public Behaviour {
 public:
  using Callback = std::function<void(SHOW_RESULT)>;

  static LocalVideoView* Create();

  // Shows the video for seconds of real time, then hides it and answers result.
  void Play(float seconds, SHOW_RESULT result, Callback callback);
  // Answers result on the next frame without showing anything.
  void Answer(SHOW_RESULT result, Callback callback);
  bool playing() const { return _playing.has_value(); }

 protected:
  void Update() override;

 private:
  struct Pending {
    float remaining = 0;
    float length = 0;
    SHOW_RESULT result = SHOW_RESULT::FAILED;
    Callback callback;
  };

  void Build();
  void ShowProgress();

  std::optional<Pending> _playing;
  std::vector<std::pair<SHOW_RESULT, Callback>> _answers;
  Ref<GameObject> _panel;
  Ref<ui::Text> _countdown;
  Ref<ui::Image> _bar;
};

// The desktop's video service. It has no network to fetch videos from: a video is ready only when
// the player's setting (or a test) chose how every video ends. A finished video runs its whole
// length, a skipped one stops early, a failed one never shows.
class LocalVideoAds final : public VideoAds {
 public:
  static constexpr float VIDEO_SECONDS = 5;
  static constexpr float SKIPPED_AFTER_SECONDS = 2;

  // outcome: how every video ends; none: no video is ever ready.
  explicit LocalVideoAds(std::optional<SHOW_RESULT> outcome = std::nullopt);
  ~LocalVideoAds() override;

  bool isSupported() const override { return true; }
  bool isInitialized() const override { return true; }
  bool IsReady(const std::string& placement = "") const override;
  void Show(const std::string& placement, ShowOptions options) override;
  bool isShowing() const override;

 private:
  LocalVideoView* View();

  std::optional<SHOW_RESULT> _outcome;
  Ref<LocalVideoView> _view;
};

}  // namespace engine::platform
