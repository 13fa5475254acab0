#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine::ui {
class Text;
}

namespace rootmire {

// A frames-per-second readout in the top-left corner of the screen: a plain button labelled
// "FPS: " and the mean rate of the last half second, over every other interface.
class FPS : public engine::Behaviour {
 public:
  float updateInterval = 0.5f;
  // Shared by every instance.
  static inline float accum = 0;
  static inline int frames = 0;
  static inline float timeleft = 0;
  static inline float FPSValue = 0;

  // "FPS: " and the value with two decimals ("##0.00").
  static std::string Label();

 protected:
  void Start() override;
  // Frames of no length (the first, a paused step) have no rate and are skipped.
  void Update() override;
  void OnDestroy() override;

 private:
  void MakeButton();

  engine::Ref<engine::GameObject> _canvas;  // a root of its own: its place is the screen's corner
  engine::Ref<engine::ui::Text> _label;
  static inline const bool _reset = engine::OnReset([] {
    accum = 0;
    frames = 0;
    timeleft = 0;
    FPSValue = 0;
  });
};

}  // namespace rootmire
