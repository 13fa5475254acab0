#pragma once

#include <vector>

#include "engine/Object.h"
#include "framework/BaseMenu.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace rootmire {

class Briefing;
class WaitMenu;

// The screen between the map and a battle: the mission's number, the lecture of what the level
// introduces with its icon, and the figure that reads it. Its play button starts the battle of
// the level's location while a life is left, and offers the lives box otherwise.
class BriefingMenu : public BaseMenu {
 public:
  BriefingMenu();

  // The title: the mission word and the level's number counted from 1.
  engine::Ref<engine::ui::Text> caption;
  engine::Ref<engine::ui::Text> missionCaption;
  engine::Ref<engine::ui::Text> missionDescription;
  engine::Ref<engine::ui::Image> missionIcon;
  // The lecturer figures, by LECTURER value.
  std::vector<engine::Ref<engine::GameObject>> missionLecturers;
  engine::Ref<BaseMenu> loadingMenu;
  // The lives box.
  engine::Ref<WaitMenu> healthMenu;
  engine::Ref<WaitMenu> waitMenu;

  // Fills the screen for level number (level + 30 x location, 0 to 90) and makes it the level
  // the battle plays.
  void Setup(int number);
  // The play button.
  void Play();

  int number() const { return _number; }
  const Briefing* briefing() const { return _briefing; }

 protected:
  void OnDestroy() override;

 private:
  // Starts the level, or opens the lives box when no life is left.
  void _Play();
  void ShowIcon(int deskObject);

  int _number = -1;
  const Briefing* _briefing = nullptr;
};

}  // namespace rootmire
