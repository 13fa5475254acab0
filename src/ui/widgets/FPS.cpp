#include "ui/widgets/FPS.h"

#include <array>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"

namespace rootmire {

namespace {

// Over the game's canvases, under the native alerts.
constexpr int SORTING_ORDER = 20000;
// Screen pixels from the top-left corner.
constexpr engine::Vector2 BUTTON_AT{10, 10};
constexpr engine::Vector2 BUTTON_SIZE{80, 20};
constexpr int LABEL_SIZE = 12;
constexpr engine::Color BUTTON_COLOR = engine::Color::Hex(0x333333, 0.8f);

}  // namespace

std::string FPS::Label() {
  std::array<char, 32> digits{};
  const auto written =
      std::to_chars(digits.data(), digits.data() + digits.size(), FPSValue, std::chars_format::fixed, 2);
  return "FPS: " + std::string(digits.data(), written.ptr);
}

void FPS::Start() {
  timeleft = updateInterval;
  MakeButton();
}

void FPS::Update() {
  const float frameTime = engine::Time::deltaTime;
  if (frameTime > 0) {
    timeleft -= frameTime;
    accum += engine::Time::timeScale / frameTime;
    ++frames;
    if (timeleft <= 0) {
      FPSValue = accum / static_cast<float>(frames);
      timeleft = updateInterval;
      accum = 0;
      frames = 0;
    }
  }
  if (_label) _label->SetText(Label());
}

void FPS::OnDestroy() {
  if (_canvas) engine::Destroy(_canvas.get());
}

void FPS::MakeButton() {
  auto* root = engine::ui::RectTransform::Create("FPS canvas", nullptr);
  _canvas = root->gameObject();
  root->gameObject()->AddComponent<engine::ui::Canvas>()->sortingOrder = SORTING_ORDER;
  auto* button = engine::ui::RectTransform::Create("FPS button", root);
  button->SetAnchors({0, 1}, {0, 1});
  button->SetPivot({0, 1});
  button->SetSizeDelta(BUTTON_SIZE);
  button->SetAnchoredPosition({BUTTON_AT.x, -BUTTON_AT.y});
  auto* image = button->gameObject()->AddComponent<engine::ui::Image>();
  image->SetColor(BUTTON_COLOR);
  image->raycastTarget = false;
  auto* label = engine::ui::RectTransform::Create("Label", button);
  label->SetAnchors({0, 0}, {1, 1});
  label->SetSizeDelta({});
  _label = label->gameObject()->AddComponent<engine::ui::Text>();
  _label->SetFontSize(LABEL_SIZE);
  _label->SetAlignment(engine::TEXT_ANCHOR::MIDDLE_CENTER);
  _label->raycastTarget = false;
}

}  // namespace rootmire
