/*
 * Stands in for video advertisements with a timed curtain screen whose ending is chosen
 * beforehand. Show either starts the countdown with Play or queues a failure with Answer; both
 * only store the result and its callback. The view's Update later runs the callbacks, so a result
 * never arrives from inside Show. The view is made at the first Show and used again for later
 * videos.
 */
#include "engine/platform/VideoAds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/platform/OverlayCanvas.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"

namespace engine::platform {

namespace {

using OverlayCanvas::Fill;
using OverlayCanvas::Place;

// Over the game's canvases, under the alert dialog.
constexpr int SORTING_ORDER = 29000;
constexpr Vector2 CAPTION_SIZE{900, 90};
constexpr Vector2 COUNTDOWN_SIZE{900, 60};
constexpr Vector2 BAR_SIZE{700, 24};
constexpr float BAR_BORDER = 3;
constexpr int CAPTION_SIZE_POINTS = 52;
constexpr int COUNTDOWN_SIZE_POINTS = 30;
constexpr Color CURTAIN = Color::Hex(0x101418, 0.96f);
constexpr Color INK = Color::Hex(0xF2F2F2);
constexpr Color BAR_BACK = Color::Hex(0x3A4048);
constexpr Color BAR_FILL = Color::Hex(0xE8B530);
constexpr const char* CAPTION = "Advertisement";

// Both directions read this one table, so each name parses back to the result it was made from.
constexpr std::array<std::pair<SHOW_RESULT, std::string_view>, 3> RESULT_NAMES = {{
    {SHOW_RESULT::FINISHED, "finished"},
    {SHOW_RESULT::SKIPPED, "skipped"},
    {SHOW_RESULT::FAILED, "failed"},
}};

ui::Text* Label(ui::RectTransform* rect, int size) {
  auto* text = rect->gameObject()->AddComponent<ui::Text>();
  text->SetFontSize(size);
  text->SetColor(INK);
  text->SetAlignment(TEXT_ANCHOR::MIDDLE_CENTER);
  // The text takes no touches itself; the curtain behind it catches them.
  text->raycastTarget = false;
  return text;
}

}  // namespace

std::string_view ShowResultName(SHOW_RESULT result) {
  const auto found = std::find_if(RESULT_NAMES.begin(), RESULT_NAMES.end(),
                                  [result](const auto& entry) { return entry.first == result; });
  // Only a value outside the enum gets here without an entry.
  return found == RESULT_NAMES.end() ? "unknown" : found->second;
}

std::optional<SHOW_RESULT> ParseShowResult(std::string_view name) {
  const auto found = std::find_if(RESULT_NAMES.begin(), RESULT_NAMES.end(),
                                  [name](const auto& entry) { return entry.second == name; });
  if (found == RESULT_NAMES.end()) return std::nullopt;
  return found->first;
}

VideoAds& VideoAds::Get() {
  if (!_installed) _installed = std::make_unique<LocalVideoAds>();
  return *_installed;
}

void VideoAds::Install(std::unique_ptr<VideoAds> ads) {
  _installed = std::move(ads);
}

LocalVideoView* LocalVideoView::Create() {
  auto* view = OverlayCanvas::Create("LocalVideo", SORTING_ORDER)->AddComponent<LocalVideoView>();
  view->Build();
  return view;
}

void LocalVideoView::Build() {
  auto* root = gameObject()->GetComponent<ui::RectTransform>();
  ui::RectTransform* panel = ui::RectTransform::Create("Curtain", root);
  // Anchored to both opposite corners, the curtain stretches with the canvas, whatever the
  // window's shape.
  panel->SetAnchors({0, 0}, {1, 1});
  Fill(panel, CURTAIN);  // a raycast target over the whole screen: nothing under it is touched
  _panel = panel->gameObject();
  Label(Place("Caption", panel, {0, 60}, CAPTION_SIZE), CAPTION_SIZE_POINTS)->SetText(CAPTION);
  _countdown = Label(Place("Countdown", panel, {0, -20}, COUNTDOWN_SIZE), COUNTDOWN_SIZE_POINTS);
  ui::RectTransform* bar = Place("Bar", panel, {0, -80}, BAR_SIZE);
  Fill(bar, BAR_BACK);
  ui::RectTransform* fill = ui::RectTransform::Create("Fill", bar);
  // The negative height leaves a border above and below: 24 - 2 * 3 = 18 units remain. The width
  // delta is zero because ShowProgress sets the width through the anchors.
  fill->SetSizeDelta({0, -2 * BAR_BORDER});
  _bar = Fill(fill, BAR_FILL);
  _panel->SetActive(false);
}

void LocalVideoView::Play(float seconds, SHOW_RESULT result, Callback callback) {
  // This replaces a video still running, together with its callback. LocalVideoAds::Show keeps
  // that from happening by asking IsReady first.
  _playing = Pending{seconds, seconds, result, std::move(callback)};
  // The bar and the number are set before the panel appears, so that the end of the last video is
  // not seen again.
  ShowProgress();
  _panel->SetActive(true);
}

void LocalVideoView::Answer(SHOW_RESULT result, Callback callback) {
  _answers.emplace_back(result, std::move(callback));
}

void LocalVideoView::ShowProgress() {
  // Needs a video in _playing. With a length of 5 and 2 seconds remaining, 1 - 2 / 5 = 0.6 of the
  // bar is filled. A length of zero counts as full, which avoids the division.
  const float shown = _playing->length > 0 ? 1 - _playing->remaining / _playing->length : 1;
  // Rounding up keeps the count at 1 during the last second: 0.3 seconds left still shows 1.
  _countdown->SetText(std::to_string(static_cast<int>(std::ceil(_playing->remaining))));
  _bar->rectTransform()->SetAnchors({0, 0}, {shown, 1});
}

void LocalVideoView::Update() {
  // Answers run after the list is taken, so that a callback may show the next video.
  for (auto& [result, callback] : std::exchange(_answers, {})) {
    // The callback is optional, and calling an empty std::function would throw. An answer queued
    // by a callback lands in the fresh list and waits for the next frame.
    if (callback) callback(result);
  }
  if (!_playing) return;
  // Unscaled time keeps the video running when the game's own time is slowed or stopped.
  _playing->remaining -= Time::unscaledDeltaTime;
  if (_playing->remaining > 0) {
    ShowProgress();
    return;
  }
  // The video is taken out and cleared before its callback runs, so the callback finds nothing
  // playing and may start the next one. Resetting afterwards would wipe out that new video.
  Pending ended = std::move(*_playing);
  _playing.reset();
  _panel->SetActive(false);
  if (ended.callback) ended.callback(ended.result);
}

LocalVideoAds::LocalVideoAds(std::optional<SHOW_RESULT> outcome) : _outcome(outcome) {}

LocalVideoAds::~LocalVideoAds() {
  // The view's object survives scene loads, so no scene change would remove it; the service has
  // to.
  if (_view) Destroy(_view->gameObject());
}

bool LocalVideoAds::IsReady(const std::string& /*placement*/) const {
  return _outcome.has_value() && !isShowing();
}

bool LocalVideoAds::isShowing() const {
  return _view && _view->playing();
}

void LocalVideoAds::Show(const std::string& /*placement*/, ShowOptions options) {
  LocalVideoView* view = View();
  // IsReady comes first because it proves that an outcome is set before it is read. A Show during
  // a running video also fails here and leaves that video undisturbed.
  if (!IsReady() || *_outcome == SHOW_RESULT::FAILED) {
    view->Answer(SHOW_RESULT::FAILED, std::move(options.resultCallback));
  } else if (*_outcome == SHOW_RESULT::SKIPPED) {
    // The shorter time is the video's whole length to the view: the countdown starts at 2, not 5,
    // and the bar still fills completely.
    view->Play(SKIPPED_AFTER_SECONDS, SHOW_RESULT::SKIPPED, std::move(options.resultCallback));
  } else {
    view->Play(VIDEO_SECONDS, SHOW_RESULT::FINISHED, std::move(options.resultCallback));
  }
}

LocalVideoView* LocalVideoAds::View() {
  // Making the view only when something is shown lets IsReady and isShowing be asked without
  // creating any scene objects.
  if (!_view) _view = LocalVideoView::Create();
  return _view.get();
}

}  // namespace engine::platform
