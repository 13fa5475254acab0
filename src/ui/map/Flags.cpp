/*
 * Chooses the one flag to show from a starting level and the stored progress, then loads its icon
 * into the shared material. Levels are handled as one running number, which Item splits into
 * location and level.
 */
#include "ui/map/Flags.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "content/Briefing.h"
#include "data/LevelInPlay.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The flags stop at the last level of the third location: no flag is shown beyond it.
constexpr int LAST_FLAG_LEVEL = LevelInPlay::LAST_REGULAR_LEVEL;

}  // namespace

engine::GameObject* Flags::Item(int index) const {
  const std::array<const Location*, CONST::ALL_LOCATION_COUNT> locations{&location1, &location2, &location3,
                                                                         &location4};
  if (index < 0 || index >= LEVEL_COUNT * static_cast<int>(locations.size())) return nullptr;
  const Location& location = *locations[static_cast<std::size_t>(LevelInPlay::LocationOf(index))];
  return location[static_cast<std::size_t>(LevelInPlay::LevelOf(index))].get();
}

void Flags::ShowFlag(int loc_lev) {
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
  // A loc_lev of -1 starts the search at level 0, and the max keeps lower values from going below
  // it.
  for (int j = std::max(loc_lev + 1, 0); j <= LAST_FLAG_LEVEL; ++j) {
    engine::GameObject* flag = Item(j);
    const int location = LevelInPlay::LocationOf(j);
    const int level = LevelInPlay::LevelOf(j);
    if (!flag || Tovrek_Progress::GetLevelPoints(location, level) >= 1 ||
        Tovrek_Progress::WasPlayed(location, level))
      continue;
    flag->SetActive(true);
    if (iconMaterial) {
      ReleaseIcon();
      // The icon is looked up by the flag's place among its siblings, so reordering the flag
      // objects changes which picture is loaded.
      const std::string path = Briefing::IconPath(flag->transform()->GetSiblingIndex());
      if (!path.empty()) iconMaterial->mainTexture = engine::Texture::Load(path);
    }
    return;
  }
}

void Flags::ReleaseIcon() {
  if (!iconMaterial->mainTexture) return;
  // The material lets go of the texture first, so it no longer holds it when unused textures are
  // unloaded.
  iconMaterial->mainTexture = nullptr;
  engine::Texture::UnloadUnused();
}

void Flags::OnDestroy() {
  if (iconMaterial) ReleaseIcon();
}

}  // namespace rootmire
