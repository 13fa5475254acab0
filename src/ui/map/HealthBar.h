#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace rootmire {

// The player's lives: a heart per life, red while it is there and dark while it is missing, the
// countdown to the next returning life, and objects shown only with or only without lives.
// Redrawn from the wallet every frame, so a refill or a spent life shows at once.
class HealthBar : public engine::Behaviour {
 public:
  // (255, 59, 59) and (47, 94, 121), opaque.
  static constexpr engine::Color LIFE_COLOR = engine::Color::Hex(0xFF3B3B);
  static constexpr engine::Color NO_LIFE_COLOR = engine::Color::Hex(0x2F5E79);

  // At least CONST::MAX_LIFE_COUNT of them.
  std::vector<engine::Ref<engine::ui::Image>> hearts;
  // The countdown, or the full-lives text.
  engine::Ref<engine::ui::Text> timer;
  // Shown exactly when no life is left.
  std::vector<engine::Ref<engine::GameObject>> noLifes;
  // Shown exactly when a life is left.
  std::vector<engine::Ref<engine::GameObject>> isLifes;
  // Shown exactly while lives are missing: the countdown's frame and label.
  std::vector<engine::Ref<engine::GameObject>> showTimers;

  // The countdown of seconds: minutes in at least two digits, ":", seconds in two.
  static std::string TimerText(int seconds);

 protected:
  void Update() override;
};

}  // namespace rootmire
