#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace rootmire {

// One row of the friends' table of a level: the place, the avatar, the name and the points of a
// friend or of the player, and the button that invites friends. Fields only: no screen of this
// build shows friends.
class FBMenuSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> position;
  engine::Ref<engine::ui::RawImage> avatar;
  engine::Ref<engine::ui::Text> playerName;
  engine::Ref<engine::ui::Text> score;
  engine::Ref<engine::GameObject> inviteButton;
};

}  // namespace rootmire
