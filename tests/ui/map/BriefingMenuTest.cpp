/*
 * Drives the briefing menu through set-up and play and watches which of four stub scenes gets
 * loaded. Setup takes a level number counted from 0 and fills the texts, the icon and the reader.
 * Play then either asks for the level's backdrop or, with no lives left, opens the lives box,
 * whose confirmation can lead on to the load. The stubs write their names to a static list, which
 * Loaded reads after a few frames, so a test checks the menus first and the load last.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "battle/GameLogic.h"
#include "content/AllBriefing.h"
#include "data/Upgrade.h"
#include "engine/Scene.h"
#include "services/QWAlerts.h"

namespace rootmire::test {
namespace {

// The battle backdrops stand as empty scenes that note their loading, so that a test sees which
// one the briefing loads. A load replaces the menus: nothing of the map is used after it.
class BriefingMenuTest : public MapTest {
 protected:
  BriefingMenuTest() {
    // The list is static and outlives a fixture, so names from the test before would otherwise
    // count as loads of this one.
    loaded.clear();
    for (int location = 0; location < 4; ++location) {
      const std::string name = "02_back_" + std::to_string(location);
      // The callback copies the name, since the loop's string is gone when the scene loads.
      engine::SceneRegistry::Register(name, 2 + location, [name] { loaded.push_back(name); });
    }
    briefing = map->briefingMenu.get();
  }

  // The backdrop loaded within a few frames, or "".
  std::string Loaded() {
    test.StepFrames(3);
    return loaded.empty() ? "" : loaded.back();
  }
  std::string PlayAndLoad() {
    briefing->Play();
    return Loaded();
  }

  static void SpendAllLives() {
    for (int i = 0; i < 5; ++i) Upgrade::SpendLife();
  }

  static inline std::vector<std::string> loaded;
  BriefingMenu* briefing = nullptr;
};

TEST_F(BriefingMenuTest, SetupShowsTheMissionItsLectureAndItsReaderAndSetsTheLevel) {
  // 31 = 1 x 30 + 1: location 1, level 1 within it, which is why list()[1][1] and backdrop 1 are
  // expected; the caption counts from 1.
  briefing->Setup(31);
  EXPECT_EQ(briefing->caption->text(), "任务 32");
  EXPECT_EQ(briefing->missionCaption->text(), "防守");
  EXPECT_EQ(briefing->briefing(), &AllBriefing::list()[1][1]);
  EXPECT_EQ(briefing->missionDescription->text(), AllBriefing::list()[1][1].lectures[0].text());
  for (std::size_t i = 0; i < lecturers.size(); ++i)
    EXPECT_EQ(lecturers[i]->activeSelf(), i == static_cast<std::size_t>(LECTURER::PEAS)) << i;
  EXPECT_EQ(GameLogic::levelLocationNumber(), 31);
  EXPECT_TRUE(test.log().Contains(engine::LogLevel::ERROR, "missionIcon ===========bonus_seeds_health"));
  EXPECT_EQ(PlayAndLoad(), "02_back_1");
}

TEST_F(BriefingMenuTest, TheKingsLevelHasAnEmptyCaptionAndLoadsTheFourthBackdrop) {
  briefing->Setup(90);
  EXPECT_EQ(briefing->caption->text(), "任务 91");
  EXPECT_EQ(briefing->briefing(), &AllBriefing::list()[3][0]);
  EXPECT_EQ(briefing->missionCaption->text(), "");
  EXPECT_EQ(PlayAndLoad(), "02_back_3");
}

TEST_F(BriefingMenuTest, TheIconIsTheDeskObjectsPictureWhenThereIsOne) {
  engine::Texture::RegisterPainter("novelty_on_map/icons/boss_drakula",
                                   [] { return std::make_shared<engine::Texture>("boss_drakula", 4, 4); });
  briefing->Setup(39);
  ASSERT_NE(briefing->missionIcon->sprite(), nullptr);
  EXPECT_EQ(briefing->missionIcon->sprite()->texture->name(), "boss_drakula");
  briefing->Setup(40);  // no picture for the fog
  // The menu still held the picture of level 39, so set-up has to clear the icon, not just skip
  // it.
  EXPECT_EQ(briefing->missionIcon->sprite(), nullptr);
}

struct LivesCase {
  const char* name;
  bool lifeLeft;
  int medals;
  int alertAnswer;  // -1: no alert expected
  // A refill costs 2 medals and the pack brings 5, so 1 medal becomes 1 + 5 - 2 = 4.
  int medalsAfter;
  bool starts;  // the level loads; else the lives box shows again
};

void PrintTo(const LivesCase& c, std::ostream* out) {
  *out << c.name;
}

class BriefingLivesTest : public BriefingMenuTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(BriefingLivesTest, PlayWithoutLivesGoesThroughTheLivesBox) {
  const LivesCase& c = GetParam();
  if (!c.lifeLeft) SpendAllLives();
  SetMedals(c.medals);
  briefing->Setup(1);
  briefing->Play();
  if (!c.lifeLeft) {
    ASSERT_TRUE(Shown(map->healthMenu.get()));
    map->healthMenu->Confirm();
    EXPECT_EQ(QWAlerts::pending(), c.alertAnswer >= 0);
    // Answer 1 takes the medal pack and goes on to the refill; 0 refuses it.
    if (c.alertAnswer >= 0) QWAlerts::ClickedButtonAtIndex(c.alertAnswer, "");
  }
  EXPECT_EQ(Upgrade::GetMedals(), c.medalsAfter);
  // Starting a level takes no life at this point: the count is still the full 5.
  EXPECT_EQ(Upgrade::GetLifes(), c.starts ? 5 : 0);
  EXPECT_EQ(Shown(map->healthMenu.get()), !c.starts);
  EXPECT_EQ(Loaded(), c.starts ? "02_back_0" : "");
}

INSTANTIATE_TEST_SUITE_P(Lives, BriefingLivesTest,
                         ::testing::Values(LivesCase{"TwoMedalsRefill", false, 2, -1, 0, true},
                                           LivesCase{"OneMedalAndThePackTaken", false, 1, 1, 4, true},
                                           LivesCase{"OneMedalAndThePackRefused", false, 1, 0, 1, false},
                                           LivesCase{"ALifeLeft", true, 0, -1, 0, true}),
                         [](const ::testing::TestParamInfo<LivesCase>& param) {
                           // GoogleTest wants letters, digits and underscores here, so the rows'
                           // names have no spaces.
                           return std::string(param.param.name);
                         });

TEST_F(BriefingMenuTest, ClosingTheLivesBoxKeepsTheBriefingAndStartsNothing) {
  SpendAllLives();
  SetMedals(5);
  map->briefingMenu->Open();
  briefing->Setup(1);
  briefing->Play();
  map->healthMenu->ClickBackButton();
  EXPECT_EQ(Upgrade::GetMedals(), 5);
  EXPECT_EQ(Upgrade::GetLifes(), 0);
  EXPECT_TRUE(Shown(briefing));
  // A second Play meets the same 0 lives and stops at the box again instead of loading.
  EXPECT_EQ(PlayAndLoad(), "");
}

TEST_F(BriefingMenuTest, TheMapsLivesBoxRefillsWithoutStartingALevel) {
  SpendAllLives();
  SetMedals(1);
  map->SetActive(true);
  // Opened from the map and not by Play, the box has no level to start once the lives are back.
  map->ShowLifes();
  map->healthMenu->Confirm();
  QWAlerts::ClickedButtonAtIndex(1, "");
  EXPECT_EQ(Upgrade::GetMedals(), 4);
  EXPECT_EQ(Upgrade::GetLifes(), 5);
  EXPECT_FALSE(Shown(map->healthMenu.get()));
  EXPECT_EQ(Loaded(), "");
}

}  // namespace
}  // namespace rootmire::test
