#pragma once

#include <array>

#include "engine/Object.h"
#include "framework/BaseMenu.h"
#include "framework/OnlyLeft.h"
#include "ui/shop/Parts.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace rootmire {

class WaitMenu;

// The battle's new-achievement popup: after a level, each achievement completed since the last
// such popup is announced in turn, with its post buttons; the last back action hands over to the
// end-of-level screen of the battle's display, its back target.
class AchievementsNewWindow : public BaseMenu {
 public:
  enum POST : std::size_t { FACEBOOK = 0, TWITTER = 1 };

  AchievementsNewWindow();

  // By ACHIEVEMENT value.
  Parts::Sprites achievementSprites;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> caption;
  engine::Ref<engine::ui::Text> description;
  std::array<engine::Ref<ButtonOnlyLeft>, 2> postButtons;
  engine::Ref<WaitMenu> waitMenu;

  // Announces the oldest queued achievement over backMenu, the battle's display. An empty queue
  // announces nothing and goes on to the end-of-level screen.
  void Show(BaseMenu* backMenu);
  // The next queued achievement, or the end-of-level screen once the queue is empty; the back
  // key and the close button, without the general back rule.
  void ClickBackButton() override;
  // The post buttons: without a connection the popup's box says so; otherwise the post goes to
  // the social client, whose answer marks the achievement as posted.
  void PostFacebook();
  void PostTwitter();

  int achievement() const { return _achievement; }

 private:
  // The level's end goes on with its own outcome: the queue may hold achievements won outside
  // the level, so a lost level can end here too.
  void ContinueEndOfLevel(BaseMenu* display);
  void Post(POST button);

  int _achievement = -1;
};

}  // namespace rootmire
