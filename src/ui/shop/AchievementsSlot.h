#pragma once

#include <array>
#include <functional>
#include <vector>

#include "data/ACHIEVEMENT.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace rootmire {

// One row of the achievements list: the title, two lines of the task or of the completion text,
// the picture with the progress display or the completion mark, and, unfolded, the details and
// the two post buttons.
class AchievementsSlot : public engine::Behaviour {
 public:
  enum PART : std::size_t { DETAILS = 0, MORE_DETAILS = 1, FACEBOOK = 2, TWITTER = 3 };
  enum ICON : std::size_t { PICTURE = 0, PROGRESS = 1, PROGRESS_LEFT = 2, DONE = 3 };

  AchievementsSlot();

  engine::Ref<engine::ui::Text> caption;
  std::array<engine::Ref<engine::ui::Text>, 2> description;
  engine::Ref<engine::ui::Image> back;
  // Shown only while unfolded: the details, then the post buttons, each of which holds as its
  // first child the mark that the achievement was posted there.
  std::vector<engine::Ref<engine::GameObject>> toDisable;
  std::array<engine::Ref<engine::ui::Image>, 4> icons;
  engine::Ref<engine::ui::Image> foldout;
  // The achievement the row shows, set with the scene.
  int index = 0;
  std::function<void(int)> foldoutCallbak;

  // The fold button: tells the list which row asks.
  void Foldout();
  // The post buttons: without a connection the main menu's box says so; otherwise the post goes
  // to the social client, and its answer marks the achievement as posted there.
  void PostFacebook();
  void PostTwitter();
  // Sends the post of achievement a to the social network (to the microblog when not facebook)
  // through the social client: true when the client took it; answer then gets its result.
  static bool SendPost(ACHIEVEMENT a, bool facebook, std::function<void(bool)> answer);
  // A post button, when done: enabled exactly when not yet posted, its mark shown exactly when
  // posted.
  void ShowPosted(PART button, bool posted) const;

 private:
  void Post(PART button);
};

}  // namespace rootmire
