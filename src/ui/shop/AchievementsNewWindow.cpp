/*
 * Works through the shared queue in Tovrek_Progress::newAchievements, one popup at a time. Show
 * takes the oldest entry and fills the window; ClickBackButton shows the next over the same back
 * target, or closes and hands over to the battle's display. Posts go through
 * AchievementsSlot::SendPost, as those of the list's rows do.
 */
#include "ui/shop/AchievementsNewWindow.h"

#include <string>

#include "battle/GameLogic.h"
#include "battle/GameMenu.h"
#include "content/AchievementDesc.h"
#include "data/Localization_Tovrek.h"
#include "data/LocalizedTexts.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/platform/Network.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/Text.h"
#include "services/Tovrek_Platform.h"
#include "ui/WaitMenu.h"
#include "ui/shop/AchievementsSlot.h"

namespace rootmire {

namespace {

// The completion text when the catalogue text has it, else the task.
std::string Announcement(const std::string& text) {
  const std::vector<std::string> lines = engine::text::Split(text, '\n');
  // A line past the end reads as empty, so a short text leaves a blank instead of an access out of
  // range.
  const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  // The presence of DONE_LINE alone decides: a text that ends before it falls back to the task.
  // Either way two lines in a row are used.
  const std::size_t first =
      lines.size() > AchievementDesc::DONE_LINE ? AchievementDesc::DONE_LINE : AchievementDesc::TASK_LINE;
  return line(first) + "\n" + line(first + 1);
}

}  // namespace

AchievementsNewWindow::AchievementsNewWindow() {
  popup = true;
  Bind("PostFacebook", &AchievementsNewWindow::PostFacebook);
  Bind("PostTwitter", &AchievementsNewWindow::PostTwitter);
}

void AchievementsNewWindow::PostFacebook() {
  Post(FACEBOOK);
}

void AchievementsNewWindow::PostTwitter() {
  Post(TWITTER);
}

void AchievementsNewWindow::Post(POST button) {
  if (!engine::platform::Network::IsReachable()) {
    if (waitMenu) {
      waitMenu->Show(LocalizedTexts::GetValue(TEXT_ID::PROC_FAIL),
                     LocalizedTexts::GetValue(TEXT_ID::FB_NO_INTERNET_MASSAGE), false, true, false, this,
                     nullptr);
    }
    return;
  }
  const auto a = static_cast<ACHIEVEMENT>(_achievement);
  const bool facebook = button == FACEBOOK;
  // The answer captures the achievement and not the window, so a late one still records the right
  // achievement after the popup has moved on to the next.
  const bool sent = AchievementsSlot::SendPost(a, facebook, [a, facebook](bool posted) {
    if (posted) facebook ? Tovrek_Progress::PostFacebook(a) : Tovrek_Progress::PostTwitter(a);
  });
  // Switched off as soon as the client takes the post, so a second tap cannot send it again. The
  // next Show sets the button anew.
  if (sent && postButtons[button]) postButtons[button]->SetInteractable(false);
}

void AchievementsNewWindow::Show(BaseMenu* back) {
  std::vector<int>& queue = Tovrek_Progress::newAchievements;
  if (queue.empty()) {
    engine::LogWarning("AchievementsNewWindow: no new achievement to announce");
    ContinueEndOfLevel(back);
    return;
  }
  _achievement = queue.front();
  // Taken out of the shared queue before it is shown, so the next back action finds only the
  // achievements still to announce.
  queue.erase(queue.begin());
  const auto a = static_cast<ACHIEVEMENT>(_achievement);
  const std::string& text =
      AchievementDesc::Get(a).description[static_cast<std::size_t>(Localization_Tovrek::language())];
  Parts::SetText(caption, engine::text::Split(text, '\n').front());
  Parts::SetText(description, Announcement(text));
  Parts::SetSprite(icon, Parts::SpriteAt(achievementSprites, _achievement, "AchievementsNewWindow"));
  OpenWithBack(back);
  // The buttons follow the achievement shown, not the one before it.
  if (postButtons[FACEBOOK]) postButtons[FACEBOOK]->SetInteractable(!Tovrek_Progress::WasPostedFacebook(a));
  if (postButtons[TWITTER]) postButtons[TWITTER]->SetInteractable(!Tovrek_Progress::WasPostedTwitter(a));
  // Without the links SendPost returns false at once, so the buttons would have no effect and are
  // hidden.
  if (!Tovrek_Platform::social_link()) {
    for (const engine::Ref<ButtonOnlyLeft>& button : postButtons) Parts::Show(button, false);
  }
}

void AchievementsNewWindow::ClickBackButton() {
  // Kept in a local because both ways need it: the next popup opens over it, and the end of the
  // level runs on it after this window has closed.
  BaseMenu* back = runtimeBackMenu();
  if (!Tovrek_Progress::newAchievements.empty()) {
    Show(back);
    return;
  }
  SetActive(false);
  ContinueEndOfLevel(back);
}

void AchievementsNewWindow::ContinueEndOfLevel(BaseMenu* display) {
  // A null back target and one without a GameMenu end in the same error, and the level's end is
  // not run.
  GameMenu* battleDisplay = display ? display->gameObject()->GetComponent<GameMenu>() : nullptr;
  if (!battleDisplay) {
    engine::LogError("AchievementsNewWindow: the back target is not the battle's display");
    return;
  }
  battleDisplay->GameOver(!GameLogic::isLose());
}

}  // namespace rootmire
