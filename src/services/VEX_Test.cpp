/*
 * Puts three buttons on a canvas of its own, each asking the platform's video service for a video.
 * Start sets the result callback in options before it makes the buttons, so no click can pass
 * options without it. Update rewrites the captions through _labels each frame, and a finished
 * video comes back through HandleShowResult, which only logs the outcome with rewardQty.
 */
#include "services/VEX_Test.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/DeveloperGui.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "services/VEX_ADV.h"

namespace rootmire {

namespace {

using engine::platform::SHOW_RESULT;
using engine::platform::VideoAds;

// Over the game's canvases, under the device identifiers' labels and the frames-per-second readout.
constexpr int SORTING_ORDER = 19998;
// Screen pixels from the top-left corner.
constexpr std::array<engine::Vector2, 3> BUTTONS_AT{{{10, 10}, {10, 200}, {10, 300}}};
constexpr engine::Vector2 BUTTON_SIZE{150, 50};
constexpr int LABEL_SIZE = 18;

}  // namespace

void VEX_Test::Start() {
  engine::Log("Start VEX_Test");
  options.resultCallback = [this](SHOW_RESULT result) { HandleShowResult(result); };
  MakeButtons();
}

void VEX_Test::Update() {
  const char* label = VideoAds::Get().IsReady(zoneId) ? "Show Ad" : "Waiting...";
  for (const engine::Ref<engine::ui::Text>& text : _labels) {
    if (text) text->SetText(label);
  }
}

void VEX_Test::OnDestroy() {
  // The canvas is not a child of this object and would stay on screen without this. Its click
  // handlers also hold a bare this.
  if (_canvas) engine::Destroy(_canvas.get());
}

void VEX_Test::ShowZone() {
  VideoAds::Get().Show(zoneId, options);
}

void VEX_Test::ShowZone2() {
  VideoAds::Get().Show(zoneId2, options);
}

void VEX_Test::ShowDefault() {
  VideoAds::Get().Show("", {});
}

void VEX_Test::HandleShowResult(SHOW_RESULT result) const {
  VEX_ADV::LogVideoResult(result, std::to_string(rewardQty));
}

void VEX_Test::MakeButtons() {
  engine::ui::RectTransform* canvas = engine::ui::DeveloperGui::Canvas("VEX_Test canvas", SORTING_ORDER);
  _canvas = canvas->gameObject();
  canvas->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
  // The index ties action, place and label together: 1 is ShowZone2, at {10, 200}, with its
  // caption in _labels[1].
  const std::array<void (VEX_Test::*)(), 3> actions{&VEX_Test::ShowZone, &VEX_Test::ShowZone2,
                                                    &VEX_Test::ShowDefault};
  for (std::size_t i = 0; i < actions.size(); ++i) {
    engine::ui::Text* label = engine::ui::DeveloperGui::Button(canvas, "Show ad " + std::to_string(i),
                                                               BUTTONS_AT[i], BUTTON_SIZE, LABEL_SIZE);
    // The helper hands back the caption; its parent is the object that has to take the clicks.
    auto* button = label->transform()->parent()->gameObject()->AddComponent<engine::ui::Button>();
    // The action is captured by value, as the loop's variables are gone by the time of a click.
    button->onClick.Subscribe([this, action = actions[i]] { (this->*action)(); });
    _labels[i] = label;
  }
}

}  // namespace rootmire
