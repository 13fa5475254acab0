/*
 * Averages the frame rate over intervals of updateInterval seconds and writes it to a label every
 * frame. Start builds the label on a canvas that is a root object, so OnDestroy has to remove that
 * canvas itself. The counters are static and carry over from one instance to the next.
 */
#include "ui/widgets/FPS.h"

#include <array>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/uikit/DeveloperGui.h"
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
    // Multiplying by timeScale undoes slow motion: at scale 0.5 a real frame of 0.02 s has a
    // deltaTime of 0.01, and 0.5 / 0.01 = 50.
    accum += engine::Time::timeScale / frameTime;
    ++frames;
    if (timeleft <= 0) {
      // A mean of rates, not frames over time: frames of 0.01 s and 0.03 s give (100 + 33.3) / 2,
      // about 66.7.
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
  engine::ui::RectTransform* canvas = engine::ui::DeveloperGui::Canvas("FPS canvas", SORTING_ORDER);
  _canvas = canvas->gameObject();
  _label = engine::ui::DeveloperGui::Button(canvas, "FPS button", BUTTON_AT, BUTTON_SIZE, LABEL_SIZE);
}

}  // namespace rootmire
