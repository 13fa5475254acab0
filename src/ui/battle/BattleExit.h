#pragma once

namespace rootmire {

// Leaving a battle for the menu scene, as the pause and end-of-level screens do: the scene
// "interface" loads and opens the given menu.
namespace BattleExit {

// The menu scene's menu after the introductory level started on the first run: the main menu;
// after any other level the map.
int MenuAfter(int levelLocationNumber);
// Loads the menu scene, which will show startMenu; the caller shows its loading screen.
void ToMenus(int startMenu);

}  // namespace BattleExit

}  // namespace rootmire
