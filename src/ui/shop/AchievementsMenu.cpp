/*
 * Counts taps down to open the hidden counter panel and leaves the achievements list itself to
 * AchievementsTab. Start connects the tab's rows and destroys the social buttons on editions that
 * do not keep them, while each enabling fills the list again and closes the panel. The scene
 * reaches the handlers by the names bound in the constructor.
 */
#include "ui/shop/AchievementsMenu.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/uikit/Text.h"
#include "services/Tovrek_Platform.h"
#include "services/VEX_ADV.h"
#include "ui/shop/AchievementsTab.h"
#include "ui/shop/Parts.h"

namespace rootmire {

namespace {

// Counter i sits at FIRST_COUNTER + i in adsButtons, so counter 1 is element 2.
enum ADS_BUTTON : std::size_t { TRIGGER = 0, FIRST_COUNTER = 1 };
constexpr int COUNTER_COUNT = 2;

engine::ui::Text* Label(engine::GameObject* button) {
  if (!button || button->transform()->children().empty()) return nullptr;
  return button->transform()->children().front()->gameObject()->GetComponent<engine::ui::Text>();
}

std::string ThreeDigits(long long value) {
  // Zeros pad the number but never cut it: 7 gives "007" and 1234 stays "1234".
  char text[32];
  std::snprintf(text, sizeof text, "%03lld", value);
  return text;
}

}  // namespace

AchievementsMenu::AchievementsMenu() {
  Bind("ResetAds", &AchievementsMenu::ResetAds);
  // ShowAds is overloaded, so a cast picks the version for each name: the trigger's tap takes no
  // index, a counter's takes one.
  Bind("ShowAds", static_cast<void (AchievementsMenu::*)()>(&AchievementsMenu::ShowAds));
  Bind("ShowCounter", static_cast<void (AchievementsMenu::*)(int)>(&AchievementsMenu::ShowAds));
  Bind("OpenAchievements", &AchievementsMenu::OpenAchievements);
  Bind("OpenLeaderboards", &AchievementsMenu::OpenLeaderboards);
  Bind("PostFacebook", &AchievementsMenu::PostFacebook);
  Bind("PostTwitter", &AchievementsMenu::PostTwitter);
}

void AchievementsMenu::Start() {
  if (achievementsTab) achievementsTab->Init();
  const bool kept =
      Tovrek_Platform::isGameCenter() && Tovrek_Platform::current != PLATFORM::AndroidPlayMarket;
  if (kept) return;
  for (const engine::Ref<engine::GameObject>& button : socialButtons) {
    if (button) engine::Destroy(button);
  }
}

void AchievementsMenu::OnEnable() {
  if (achievementsTab) achievementsTab->Setup();
  ResetAds();
}

void AchievementsMenu::OpenAchievements() {
  if (Tovrek_Platform::current == PLATFORM::AndroidPlayMarket) VEX_ADV::NoCBOnResume = true;
}

void AchievementsMenu::ResetAds() {
  _clickCount = TAPS_TO_OPEN;
  Parts::Show(adsButtons[TRIGGER], true);
  for (int i = 0; i < COUNTER_COUNT; ++i)
    Parts::Show(adsButtons[FIRST_COUNTER + static_cast<std::size_t>(i)], false);
}

void AchievementsMenu::ShowAds() {
  // From 5, four taps leave the count at 1; the fifth makes it 0 and goes on. Later calls go below
  // zero and show the same state again until ResetAds.
  if (--_clickCount > 0) return;
  Parts::Show(adsButtons[TRIGGER], false);
  for (int i = 0; i < COUNTER_COUNT; ++i)
    Parts::Show(adsButtons[FIRST_COUNTER + static_cast<std::size_t>(i)], true);
}

void AchievementsMenu::ShowAds(int index) {
  // Tested before the cast to an unsigned type: -1 cast and added to FIRST_COUNTER would wrap to
  // 0, the trigger's place.
  if (index < 0 || index >= COUNTER_COUNT) {
    engine::LogWarning("AchievementsMenu: no counter " + std::to_string(index));
    return;
  }
  engine::ui::Text* label = Label(adsButtons[FIRST_COUNTER + static_cast<std::size_t>(index)]);
  if (!label) return;
  const std::vector<std::string> lines = engine::text::Split(label->text(), '\n');
  // A label without a number counts from zero.
  const long long count = lines.size() > 1 ? engine::text::ParseInt64(lines[1]).value_or(0) : 0;
  // The label is rebuilt from two lines, so "Name\n007" becomes "Name\n008" and a third line would
  // be dropped.
  label->SetText(lines[0] + "\n" + ThreeDigits(count + 1));
}

}  // namespace rootmire
