#include "services/VEX_Test.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/uikit/Button.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/GraphicRaycaster.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "services/VEX_ADV.h"

namespace rootmire {

namespace {

using engine::platform::SHOW_RESULT;
using engine::platform::VideoAds;

// Over the game's canvases, under the frames-per-second readout.
constexpr int SORTING_ORDER = 19999;
// Screen pixels from the top-left corner.
constexpr std::array<engine::Vector2, 3> BUTTONS_AT{{{10, 10}, {10, 200}, {10, 300}}};
constexpr engine::Vector2 BUTTON_SIZE{150, 50};
constexpr int LABEL_SIZE = 18;
constexpr engine::Color BUTTON_COLOR = engine::Color::Hex(0x333333, 0.8f);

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
  auto* root = engine::ui::RectTransform::Create("VEX_Test canvas", nullptr);
  _canvas = root->gameObject();
  root->gameObject()->AddComponent<engine::ui::Canvas>()->sortingOrder = SORTING_ORDER;
  root->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
  const std::array<void (VEX_Test::*)(), 3> actions{&VEX_Test::ShowZone, &VEX_Test::ShowZone2,
                                                    &VEX_Test::ShowDefault};
  for (std::size_t i = 0; i < actions.size(); ++i) {
    auto* rect = engine::ui::RectTransform::Create("Show ad " + std::to_string(i), root);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(BUTTON_SIZE);
    rect->SetAnchoredPosition({BUTTONS_AT[i].x, -BUTTONS_AT[i].y});
    rect->gameObject()->AddComponent<engine::ui::Image>()->SetColor(BUTTON_COLOR);
    auto* button = rect->gameObject()->AddComponent<engine::ui::Button>();
    button->onClick.Subscribe([this, action = actions[i]] { (this->*action)(); });
    auto* label = engine::ui::RectTransform::Create("Label", rect);
    label->SetAnchors({0, 0}, {1, 1});
    label->SetSizeDelta({});
    auto* text = label->gameObject()->AddComponent<engine::ui::Text>();
    text->SetFontSize(LABEL_SIZE);
    text->SetAlignment(engine::TEXT_ANCHOR::MIDDLE_CENTER);
    text->raycastTarget = false;
    _labels[i] = text;
  }
}

}  // namespace rootmire
