#pragma once

namespace rootmire {

class GameMenu;

// The battle's interface, on a canvas of its own laid out 1280 units high: the display with its
// progress bar, carrot marks, power-up and earthquake buttons, and every screen and popup it
// opens (tutorial hints, the trial notice, the pause screen, the power-up purchase popup, the
// continue popup, the new-achievement window, the end-of-level screen with its offer, lives and
// message boxes, the shop and the loading screen). Everything but the display's own pictures
// takes no touch, so the board under it gets every press that misses a button.
namespace BattleLayout {

GameMenu* Build();

}  // namespace BattleLayout

}  // namespace rootmire
