/*
 * Runs a refill of all lives from the answer of the lives box: the medals are tried first, and the
 * alert with the pack comes up when they do not suffice. The caller's callback is held by the
 * closures given to the box and the alert, so it is still there after Show returns. It may be
 * empty and is tested before each call.
 */
#include "ui/map/LivesRefill.h"

#include <string>
#include <utility>

#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "services/QWAlerts.h"
#include "ui/WaitMenu.h"

namespace rootmire {

namespace {

// The place of the buy label in the alert's button list, where cancel is 0; the two must change
// together.
constexpr int BUY_CHOICE = 1;

void Restore(const std::function<void(bool)>& after) {
  if (Upgrade::SpendMedals(LivesRefill::REFILL_MEDALS)) {
    Upgrade::SetMaxLifes();
    if (after) after(true);
    return;
  }
  const QWAlerts::SHOW_ERROR status = QWAlerts::Show(
      LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_CAPTION),
      LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_MEDAL_TEXT),
      {LocalizedTexts::GetValue(TEXT_ID::CANCEL), LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON)},
      [after](int choice) {
        const bool bought = choice == BUY_CHOICE;
        if (bought) {
          // The pack is granted and the refill paid from it at once.
          Upgrade::AddMedals(CONST::MEDAL_PRICE[0] - LivesRefill::REFILL_MEDALS);
          Upgrade::SetMaxLifes();
        }
        // Runs after the refill, so the callback finds the lives restored.
        if (after) after(bought);
      });
  engine::Log("LivesRefill: medal alert " + EnumName(status));
}

}  // namespace

void LivesRefill::Show(WaitMenu* box, BaseMenu* back, std::function<void(bool)> after) {
  if (!box) {
    engine::LogWarning("LivesRefill: no lives box");
    return;
  }
  box->Show("", "", false, false, true, back, [after = std::move(after)](bool restore) {
    if (restore) Restore(after);
  });
}

}  // namespace rootmire
