/*
 * Handles the taps on one row and builds the social posts, which the new-achievement popup sends
 * through here too. The fold button only reports the row's index through foldoutCallbak, and the
 * list does the folding. A post runs from Post through SendPost to RequestsServer; its answer
 * records a success in Tovrek_Progress and brings the row up to date with ShowPosted.
 */
#include "ui/shop/AchievementsSlot.h"

#include <string>
#include <utility>

#include "content/AchievementDesc.h"
#include "data/Localization_Tovrek.h"
#include "data/LocalizedTexts.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/platform/Network.h"
#include "engine/uikit/Button.h"
#include "framework/MenuController.h"
#include "services/RequestsServer.h"
#include "services/Tovrek_Platform.h"
#include "ui/WaitMenu.h"
#include "ui/shop/Parts.h"
#include "ui/start/MainMenu.h"

namespace rootmire {

AchievementsSlot::AchievementsSlot() {
  Bind("Foldout", &AchievementsSlot::Foldout);
  Bind("PostFacebook", &AchievementsSlot::PostFacebook);
  Bind("PostTwitter", &AchievementsSlot::PostTwitter);
}

void AchievementsSlot::Foldout() {
  // Empty until AchievementsTab::Init has set it; a tap before that does nothing.
  if (foldoutCallbak) foldoutCallbak(index);
}

void AchievementsSlot::PostFacebook() {
  Post(FACEBOOK);
}

void AchievementsSlot::PostTwitter() {
  Post(TWITTER);
}

void AchievementsSlot::Post(PART button) {
  if (!engine::platform::Network::IsReachable()) {
    MainMenu* main = MenuController::GetMenu<MainMenu>(MenuController::MAIN_MENU);
    if (main && main->waitMenu) {
      main->waitMenu->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
                           LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE), false, true, false,
                           BaseMenu::activeMenu(), nullptr);
    }
    return;
  }
  const auto a = static_cast<ACHIEVEMENT>(index);
  const bool facebook = button == FACEBOOK;
  // The answer may come after the row is gone, so it tests this reference before touching the row.
  // The progress is recorded either way.
  const engine::Ref<AchievementsSlot> self = this;
  const bool sent = SendPost(a, facebook, [self, a, facebook, button](bool posted) {
    if (posted) facebook ? Tovrek_Progress::PostFacebook(a) : Tovrek_Progress::PostTwitter(a);
    if (self) self->ShowPosted(button, posted);
  });
  // The PART value is also the button's position in toDisable. The button is off while the answer
  // is pending, so a second tap cannot send the post twice; ShowPosted enables it again after a
  // failure.
  if (sent && button < toDisable.size() && toDisable[button]) {
    if (auto* control = toDisable[button]->GetComponent<engine::ui::Button>())
      control->SetInteractable(false);
  }
}

bool AchievementsSlot::SendPost(ACHIEVEMENT a, bool facebook, std::function<void(bool)> answer) {
  RequestsServer* social = RequestsServer::Instance();
  const auto& links = Tovrek_Platform::social_link();
  // On this path answer is dropped without being called, so the caller must go by the returned
  // false.
  if (!social || !links) return false;
  const auto lines = AchievementDesc::Get(a).Lines(Localization_Tovrek::language());
  std::string message = LocalizedTexts::GetValue(TEXT_ID::SOCIAL_DONE) + " " + std::string(lines[1]);
  // The second line is joined only when it has text, which avoids a stray space at the end.
  if (!lines[2].empty()) message.append(" ").append(lines[2]);
  const std::string file = Tovrek_Progress::GetAchievementFileName(a) + ".png";
  if (facebook) {
    // The wall post gets the picture as (*links)[2] with the file name joined directly to it,
    // while the microblog post below gets the bare file name.
    return social->FaceBookWallPost(message + "\nin \"Rootmire\"\n#rootmire", (*links)[2] + file, (*links)[1],
                                    std::move(answer));
  }
  return social->TwitterWallPost(message + "\n#Rootmire", file, (*links)[0], answer);
}

void AchievementsSlot::ShowPosted(PART button, bool posted) const {
  // A row may hold fewer objects than PART has values, so a button it lacks is skipped.
  if (button >= toDisable.size() || !toDisable[button]) return;
  engine::GameObject* object = toDisable[button];
  if (auto* control = object->GetComponent<engine::ui::Button>()) control->SetInteractable(!posted);
  const auto& children = object->transform()->children();
  if (!children.empty()) Parts::Show(children.front()->gameObject(), posted);
}

}  // namespace rootmire
