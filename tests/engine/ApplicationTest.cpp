/*
 * Checks what an application does at the edges of its life: what it resets when a new one starts,
 * which callbacks objects get when it closes, pauses or quits, and when saved values reach the
 * disk. Probes write their callbacks into a shared journal, which a test clears just before the
 * step it looks at, so that the expected list holds that step's entries alone. The store tests
 * close and reopen the preferences file to see what was really written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CoreFixture.h"
#include "engine/Prefs.h"
#include "engine/Reset.h"
#include "engine/Time.h"

namespace engine::coretest {
namespace {

using Applications = CoreTest;
using ::testing::ElementsAre;

// A run-state static of the kind game classes keep.
struct Counter {
  static inline int value = 0;
  // Initialising this static registers the callback before the tests run; the value itself is
  // unused.
  static inline const bool _reset = OnReset([] { value = 0; });
};

TEST_F(Applications, StartFromCleanRunState) {
  Step(10);
  Time::timeScale = 0.25f;
  Counter::value = 3;
  // The old application is destroyed before the new one is built. Assigning the new one directly
  // would have both alive for a moment.
  app.reset();
  app = std::make_unique<Application>();
  EXPECT_EQ(Application::Current(), app.get());
  EXPECT_EQ(Time::frameCount, 0);
  EXPECT_EQ(Time::time, 0);
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_EQ(Counter::value, 0);
}

TEST_F(Applications, EndEveryObjectWhenTheyClose) {
  Probe* parent = MakeProbe(journal, "P");
  Probe* child = MakeProbe(journal, "C", parent->transform());
  Step();
  // The child gets its OnDisable here, before the journal is cleared, so closing brings it
  // OnDestroy alone.
  child->gameObject()->SetActive(false);
  journal.clear();
  app.reset();
  EXPECT_THAT(journal, ElementsAre("C:OnDestroy", "P:OnDisable", "P:OnDestroy"));
  EXPECT_EQ(Application::Current(), nullptr);
}

TEST_F(Applications, EndObjectsCreatedWhileTheyClose) {
  Probe* probe = MakeProbe(journal, "A");
  // The late probe is born in the middle of closing and must still go through its whole life, from
  // Awake to OnDestroy.
  probe->onDestroy = [this](Probe&) { MakeProbe(journal, "late"); };
  journal.clear();
  app.reset();
  EXPECT_THAT(journal, ElementsAre("A:OnDisable", "A:OnDestroy", "late:Awake", "late:OnEnable",
                                   "late:OnDisable", "late:OnDestroy"));
}

TEST_F(Applications, TellAwakeBehavioursOfPauseAndQuit) {
  MakeProbe(journal, "A");
  GameObject* prototype = GameObject::Create("template");
  // Deactivated before the probe is added, the template never wakes its probe, so "T" must not
  // show up in the journal.
  prototype->SetActive(false);
  prototype->AddComponent<Probe>(&journal, "T");
  journal.clear();
  app->Pause(true);
  app->Pause(false);
  EXPECT_FALSE(app->quitRequested());
  app->Quit();
  EXPECT_TRUE(app->quitRequested());
  EXPECT_THAT(journal, ElementsAre("A:Pause", "A:Resume", "A:Quit"));
}

class SavedStore : public CoreTest {
 protected:
  SavedStore() {
    std::filesystem::create_directories(_folder);
    // Drops a file left over from a run that was cut short, which could otherwise supply the
    // value.
    std::filesystem::remove(_file);
    Prefs::Open(_file.string());
    Prefs::SetInt("coins", 12);
  }
  ~SavedStore() override { std::filesystem::remove_all(_folder); }

  // Returns what the file holds, not what memory holds; -1 means that the 12 was not written.
  // Closing does not save by itself, or the resume test would read 12.
  int Reopened() {
    Prefs::Close();
    Prefs::Open(_file.string());
    return Prefs::GetInt("coins", -1);
  }

 private:
  // One folder per test, so that tests running side by side keep apart.
  std::filesystem::path _folder =
      std::filesystem::path(::testing::TempDir()) /
      ("rootmire-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Built from the folder, so it must stay declared after it.
  std::filesystem::path _file = _folder / "prefs.db";
};

TEST_F(SavedStore, IsWrittenWhenTheApplicationPauses) {
  app->Pause(true);
  EXPECT_EQ(Reopened(), 12);
}

TEST_F(SavedStore, IsWrittenWhenTheApplicationQuits) {
  app->Quit();
  EXPECT_EQ(Reopened(), 12);
}

TEST_F(SavedStore, IsNotWrittenWhenTheApplicationResumes) {
  app->Pause(false);
  EXPECT_EQ(Reopened(), -1);
}

}  // namespace
}  // namespace engine::coretest
