#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "services/RequestsServer.h"

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace rootmire {

// One row of the friends' table of a level: the place, the avatar, the name and the points of a
// friend or of the player, or, in the first free row, the button that invites friends. The row's
// parts are its children; its own picture is its background.
class FBMenuSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> position;
  engine::Ref<engine::ui::RawImage> avatar;
  engine::Ref<engine::ui::Text> playerName;
  engine::Ref<engine::ui::Text> score;
  engine::Ref<engine::GameObject> inviteButton;

  // Shows the entry; a free row shows only its invite button when invite is set, else it is
  // hidden. A user without a name is called the player; one without a picture keeps the frame's.
  void Show(const std::optional<RequestsServer::ScoreItem>& item, bool invite);
};

}  // namespace rootmire
