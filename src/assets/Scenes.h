#pragma once

namespace rootmire::Scenes {

// Registers every scene of the game under its name and build index, one line each: the logo, the
// menus and the cut-scenes, the battle and its backdrops, and the engine's test scene.
void Register();

}  // namespace rootmire::Scenes
