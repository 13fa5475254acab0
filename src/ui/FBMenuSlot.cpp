/*
 * Fills one row from an optional score entry, or turns it into an invitation or hides it when
 * there is none.
 */
#include "ui/FBMenuSlot.h"

#include <string>

#include "data/LocalizedTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/uikit/RawImage.h"
#include "engine/uikit/Text.h"

namespace rootmire {

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void FBMenuSlot::Show(const std::optional<RequestsServer::ScoreItem>& item, bool invite) {
  // An entry wins over invite: the invite button appears only when there is no entry and invite is
  // true.
  gameObject()->SetActive(item || invite);
  // The row's parts show the entry; a free row shows its invite button alone.
  for (engine::Transform* part : transform()->children())
    part->gameObject()->SetActive(part->gameObject() == inviteButton.get() ? !item : item.has_value());
  // Without an entry the texts are blanked, so nothing of an earlier one remains.
  SetText(position, item ? std::to_string(item->place) : "");
  SetText(playerName, !item                ? ""
                      : item->name.empty() ? LocalizedTexts::GetValue(TEXT_ID::FB_NO_NAME)
                                           : item->name);
  SetText(score, item ? std::to_string(item->score) : "");
  const bool pictured = item && item->avatar;
  // This has to follow the loop above, which switches the row's children on for an entry, even one
  // without a picture.
  if (avatar) avatar->gameObject()->SetActive(pictured);
  if (pictured && avatar) avatar->SetTexture(item->avatar);
}

}  // namespace rootmire
