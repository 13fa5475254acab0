#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/platform/VideoAds.h"

namespace engine::ui {
class Text;
}

namespace rootmire {

// A developer behaviour, placed only in scenes opened with --debug: three buttons in the
// top-left corner show a video of the platform's service directly, for zoneId and zoneId2 with
// its own result handler and for the default placement without one. Each reads "Show Ad" while a
// video is ready for zoneId and "Waiting..." otherwise.
class VEX_Test : public engine::Behaviour {
 public:
  std::string zoneId;
  std::string zoneId2;
  int rewardQty = 250;
  engine::platform::VideoAds::ShowOptions options;

  // The three buttons' actions.
  void ShowZone();
  void ShowZone2();
  void ShowDefault();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleShowResult(engine::platform::SHOW_RESULT result) const;
  void MakeButtons();

  engine::Ref<engine::GameObject> _canvas;  // a root of its own: its place is the screen's corner
  std::array<engine::Ref<engine::ui::Text>, 3> _labels;
};

}  // namespace rootmire
