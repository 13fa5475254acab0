/*
 * Scrolls the map's background and asks for flags, and checks what is shown and which pictures are
 * held in memory. The background places its pieces by the scroll value, shows those near the
 * screen, loads a picture when its piece first shows and drops the pictures when destroyed.
 * ShowFlag looks from the level after its argument for a flag whose level was never started, shows
 * that one and loads its icon. Painters registered by the fixture supply the pictures, and the one
 * for map pieces counts its calls.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "MapFixture.h"
#include "data/CONST.h"
#include "ui/map/Flags.h"

namespace rootmire::test {
namespace {

class MapBackgroundTest : public MapTest {
 protected:
  MapBackgroundTest() {
    for (int i = 0; i < PIECES; ++i) {
      const std::string path = LocationMapNew::PiecePath(i);
      engine::Texture::RegisterPainter(path, [this, path] {
        // Counted per path, to tell a picture kept in memory from one loaded again.
        ++painted[path];
        return std::make_shared<engine::Texture>(path, 2, 2);
      });
    }
    for (const char* name :
         {"mechanics_bodyguard", "mechanics_airstrike", "enemy_kamikaze", "bonus_seeds_health"})
      engine::Texture::RegisterPainter(std::string("novelty_on_map/icons/") + name,
                                       [name] { return std::make_shared<engine::Texture>(name, 2, 2); });
    background->gameObject()->SetActive(true);
  }

  // Puts piece 2 at world x.
  void PieceTwoAt(float x) { background->Scroll(x - 2 * PIECE_WIDTH); }
  bool PieceShown(int i) const {
    return background->mapTransforms[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
  }

  std::map<std::string, int> painted;
};

TEST_F(MapBackgroundTest, PiecesArePathsWithTwoDigits) {
  EXPECT_EQ(LocationMapNew::PiecePath(0), "maps/map_00");
  EXPECT_EQ(LocationMapNew::PiecePath(1), "maps/map_01");
  EXPECT_EQ(LocationMapNew::PiecePath(12), "maps/map_12");
}

TEST_F(MapBackgroundTest, APieceNearTheScreenIsShownAndLoadedOnceAndHiddenFromFifteenUnits) {
  PieceTwoAt(14.99f);
  EXPECT_TRUE(PieceShown(2));
  ASSERT_NE(background->mapMaterials[2]->mainTexture, nullptr);
  EXPECT_EQ(background->mapMaterials[2]->mainTexture->name(), "maps/map_02");
  EXPECT_FALSE(PieceShown(4));  // at 35.47
  EXPECT_EQ(background->mapMaterials[4]->mainTexture, nullptr);
  // The limit itself is outside: 15 hides the piece and 14.99 on either side shows it.
  PieceTwoAt(15);
  EXPECT_FALSE(PieceShown(2));
  EXPECT_NE(background->mapMaterials[2]->mainTexture, nullptr);  // kept
  PieceTwoAt(-14.99f);
  EXPECT_TRUE(PieceShown(2));
  PieceTwoAt(14.99f);
  EXPECT_EQ(painted["maps/map_02"], 1);
}

TEST_F(MapBackgroundTest, DecorationsShowWithinElevenUnits) {
  engine::GameObject* decoration = engine::GameObject::Create("Tree", background->transform());
  decoration->transform()->SetLocalPosition({20, 1, 0});
  background->decorTransforms.emplace_back(decoration->transform());
  // The world x is the scroll plus 20: -9.01 gives 10.99, inside the limit, and -9 gives 11, which
  // is hidden.
  background->Scroll(-9.01f);
  EXPECT_TRUE(decoration->activeSelf());
  background->Scroll(-9);
  EXPECT_FALSE(decoration->activeSelf());
}

TEST_F(MapBackgroundTest, TheMapShowsItsBackgroundWhileShownAndTheBackgroundDropsItsPicturesWhenDestroyed) {
  map->SetActive(true);
  EXPECT_TRUE(background->gameObject()->activeSelf());
  map->SetActive(false);
  EXPECT_FALSE(background->gameObject()->activeSelf());
  background->Scroll(0);
  ASSERT_NE(background->mapMaterials[0]->mainTexture, nullptr);
  // Destroyed with the menu scene, it lets go of every picture.
  const std::shared_ptr<engine::Material> first = background->mapMaterials[0];
  // The pointer first shares the material, so it can be read after its owner is gone; the frame
  // that follows lets the destruction take place.
  engine::Destroy(background->gameObject());
  test.StepFrames(1);
  EXPECT_EQ(first->mainTexture, nullptr);
}

struct FlagCase {
  const char* name;
  void (*progress)();
  // The search begins at the next level, so -1 takes in level 0.
  int after;      // ShowFlag's argument
  int shownDesk;  // the flag shown (its place among the flags), -1 none
  const char* icon;
};

TEST_F(MapBackgroundTest, OneFlagShowsOnTheFirstLevelAheadThatWasNeverStarted) {
  // Level 3 holds place 27. Started or won, it is passed over and place 26 comes next, so a start
  // alone uses a flag up.
  const FlagCase cases[] = {
      {"a fresh player", [] {}, -1, 27, "mechanics_bodyguard"},
      {"the flagged level started once", [] { Started(3); }, 2, 26, "mechanics_airstrike"},
      {"the flagged level won", [] { WinUpTo(3, 1); }, 3, 26, "mechanics_airstrike"},
      {"the current level flagged", [] { WinUpTo(12, 1); }, 12, 21, "enemy_kamikaze"},
      {"a flag in the next location", [] { WinUpTo(29, 1); }, 29, 8, "bonus_seeds_health"},
      {"every flag played", [] { WinUpTo(31, 1); }, 31, -1, nullptr},
      {"beyond the third location", [] {}, 89, -1, nullptr},
  };
  // A weak pointer does not keep the icon alive, so expired() shows whether the flags let it go.
  std::weak_ptr<engine::Texture> lastIcon;
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one map and one store; without this, levels won in a row would count in the
    // next.
    engine::Prefs::DeleteAll();
    c.progress();
    map->flags->ShowFlag(c.after);
    int shown = 0;
    for (std::size_t place = 0; place < flagObjects.size(); ++place) {
      if (!flagObjects[place]->activeSelf()) continue;
      ++shown;
      EXPECT_EQ(static_cast<int>(place), c.shownDesk);
    }
    EXPECT_EQ(shown, c.shownDesk >= 0 ? 1 : 0);
    const std::shared_ptr<engine::Texture> icon = map->flags->iconMaterial->mainTexture;
    if (c.icon) {
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->name(), c.icon);
      // The icon shown before was released: one icon is held at a time.
      EXPECT_TRUE(lastIcon.lock() == icon || lastIcon.expired());
      lastIcon = icon;
    }
  }
}

TEST_F(MapBackgroundTest, AFlagOutsideTheIconTableShowsWithoutAnIcon) {
  engine::GameObject* extra = nullptr;
  // A flag's place is its index among the children, so fillers are added until the last one stands
  // at 52.
  for (int place = static_cast<int>(flagObjects.size()); place <= 52; ++place)
    extra = engine::GameObject::Create("Flag", map->flags->transform());
  map->flags->location1[1] = extra;  // place 52: no desk object
  map->flags->ShowFlag(0);
  EXPECT_TRUE(extra->activeSelf());
  EXPECT_EQ(map->flags->iconMaterial->mainTexture, nullptr);
  EXPECT_TRUE(test.log().Contains(engine::LogLevel::WARNING, "no desk object 52"));
}

TEST_F(MapBackgroundTest, ALevelNumberFindsTheFlagOfItsOwnLocationAndNoneBeyondTheLast) {
  Flags& flags = *map->flags;
  Flags::Location* locations[] = {&flags.location1, &flags.location2, &flags.location3, &flags.location4};
  ASSERT_EQ(std::size(locations), static_cast<std::size_t>(CONST::ALL_LOCATION_COUNT));
  constexpr int LAST = CONST::LEVEL_COUNT - 1;
  // Different flags on the last levels, so an answer from the wrong location would be noticed.
  // Number 59, for one, is 1 x 30 + 29.
  for (std::size_t location = 0; location < std::size(locations); ++location)
    (*locations[location])[LAST] = flagObjects[location];
  for (int location = 0; location < CONST::ALL_LOCATION_COUNT; ++location) {
    EXPECT_EQ(flags.Item(location * CONST::LEVEL_COUNT + LAST),
              flagObjects[static_cast<std::size_t>(location)])
        << location;
  }
  // The first number past the last location and the one before level 0: both give null.
  EXPECT_EQ(flags.Item(CONST::LEVEL_NUMBER_COUNT), nullptr);
  EXPECT_EQ(flags.Item(-1), nullptr);
}

}  // namespace
}  // namespace rootmire::test
