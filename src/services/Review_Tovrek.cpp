/*
 * Finds out after a level whether the rating question is due, and asks it through a native alert.
 * Leave calls MustShow, which searches the review list from the stored step onwards and moves the
 * step to a match. Leave then moves it one further and shows the alert, whose answer arrives in
 * ReviewCallback. The step in Prefs is the only state they share.
 */
#include "services/Review_Tovrek.h"

#include <array>

#include "data/LocalizedTexts.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/platform/UrlOpener.h"
#include "services/QWAlerts.h"
#include "services/Tovrek_Platform.h"

namespace rootmire {

namespace {
constexpr int FIRST_STEP = 1;  // a new installation starts at the first list position
constexpr int NEVER_AGAIN = 0;
}  // namespace

bool Review_Tovrek::MustShow(int number) {
  return MustShow(number, Tovrek_Platform::review_link(), Tovrek_Platform::review_level_numbers());
}

bool Review_Tovrek::MustShow(int number, std::string_view reviewLink,
                             std::span<const int> reviewLevelNumbers) {
  if (reviewLink.empty()) return false;
  const int s = _step();
  const int count = static_cast<int>(reviewLevelNumbers.size());
  // Step 0 gives index -1, and with nine entries step 10 gives index 9; both end here.
  if (s - 1 < 0 || s - 1 >= count) return false;
  // A later match skips the earlier positions for good.
  for (int k = s - 1; k < count; ++k) {
    // With step 1 and the list 4, 10, 20, number 9 matches 10 at index 1 and stores step 2, which
    // still points at the match.
    if (reviewLevelNumbers[static_cast<std::size_t>(k)] == number + 1) {
      _step(k + 1);
      return true;
    }
  }
  return false;
}

void Review_Tovrek::Leave(int number) {
  Leave(number, Tovrek_Platform::review_link(), Tovrek_Platform::review_level_numbers());
}

void Review_Tovrek::Leave(int number, std::string_view reviewLink, std::span<const int> reviewLevelNumbers) {
  engine::Log("Review_Tovrek " + std::to_string(number));
  if (!MustShow(number, reviewLink, reviewLevelNumbers)) return;
  engine::LogWarning("Review_Tovrek SHOW");
  // MustShow left the step on the match, so this goes past it: step 2 becomes 3, and the next
  // search starts at index 2.
  _step(_step() + 1);
  const std::vector<std::string> lines =
      engine::text::Split(LocalizedTexts::GetValue(TEXT_ID::RATE_US), '\n');
  const std::string& title = lines[0];
  // A text without a line break is all title; anything after the second line is dropped.
  const std::string message = lines.size() > 1 ? lines[1] : "";
  const std::array<std::string, 2> buttons{LocalizedTexts::GetValue(TEXT_ID::LATER),
                                           LocalizedTexts::GetValue(TEXT_ID::RATE)};
  // The callback owns a copy of the link, because the view may no longer be valid when the player
  // answers.
  const QWAlerts::SHOW_ERROR shown = QWAlerts::Show(
      title, message, buttons, [link = std::string(reviewLink)](int index) { ReviewCallback(index, link); });
  engine::Log("Review_Tovrek alert " + EnumName(shown));
}

void Review_Tovrek::ReviewCallback(int index) {
  ReviewCallback(index, Tovrek_Platform::review_link());
}

void Review_Tovrek::ReviewCallback(int index, const std::string& reviewLink) {
  engine::Log("Review_Tovrek ClickedButtonAtIndex " + std::to_string(index));
  if (index != RATE_BUTTON) return;
  engine::platform::UrlOpener::Get().OpenURL(reviewLink);
  // Step 0 fails the range check in MustShow from now on. The later button returns above, so the
  // following list positions can still ask.
  _step(NEVER_AGAIN);
}

int Review_Tovrek::_step() {
  return engine::Prefs::GetInt(_KEY_REVIEW, FIRST_STEP);
}

void Review_Tovrek::_step(int value) {
  engine::Prefs::SetInt(_KEY_REVIEW, value);
  engine::Prefs::Save();
}

}  // namespace rootmire
