#pragma once

#include <functional>

namespace rootmire {

class BaseMenu;
class WaitMenu;

// The lives box of the map and the briefing: its restore button spends two medals for all
// lives; with fewer medals the device's alert offers the pack of five medals, which pays for
// the refill (the player keeps the three left over).
namespace LivesRefill {

constexpr int REFILL_MEDALS = 2;

// Opens the lives box over back. Once the player has pressed restore, after runs with whether
// all lives are back: true after a refill, false when the medal pack was declined. Closing the
// box, or an alert the device refuses, calls nothing.
void Show(WaitMenu* box, BaseMenu* back, std::function<void(bool refilled)> after);

}  // namespace LivesRefill

}  // namespace rootmire
