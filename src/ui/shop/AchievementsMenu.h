#pragma once

#include <array>
#include <vector>

#include "engine/Object.h"
#include "framework/BaseMenu.h"

namespace engine {
class GameObject;
}

namespace rootmire {

class AchievementsTab;

// The achievements screen of the menu scene, opened from the main menu: the list, rebuilt and
// folded each time it is shown, and a hidden panel of two counters that five taps on its
// trigger open.
class AchievementsMenu : public BaseMenu {
 public:
  static constexpr int TAPS_TO_OPEN = 5;

  AchievementsMenu();

  engine::Ref<AchievementsTab> achievementsTab;
  // Kept only on an edition with a games-services account that is not the Play store's.
  std::vector<engine::Ref<engine::GameObject>> socialButtons;
  // [0] the trigger; [1] and [2] the counters, each with a text label as its first child.
  std::array<engine::Ref<engine::GameObject>, 3> adsButtons;

  // The panel closed and five taps to go.
  void ResetAds();
  // A tap on the trigger; the fifth opens the panel.
  void ShowAds();
  // A counter's button: its label's second line counts up, written with at least three digits.
  void ShowAds(int index);
  // The games-services button: on the Play store's edition no video callback follows the return.
  void OpenAchievements();
  // The games-services leaderboards and the screen's own post buttons: no games service or
  // social network is connected here, so they do nothing (the rows post their achievements).
  void OpenLeaderboards() {}
  void PostFacebook(int /*index*/) {}
  void PostTwitter(int /*index*/) {}

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  int _clickCount = TAPS_TO_OPEN;
};

}  // namespace rootmire
