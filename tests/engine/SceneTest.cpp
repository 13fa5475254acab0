/*
 * Checks how scenes are registered, loaded, added and replaced, mostly by the names of the root
 * objects they leave. Two scenes are registered before each test, with builders that create their
 * objects when a load is carried out. LoadScene just accepts or refuses a request; a later Step
 * does the loading, so tests look at the state after stepping. The registry outlives an
 * Application, so the fixture clears it before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Scene.h"

namespace engine::coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A setting that scenes fill in after adding the component, as scene builders do.
class Configured : public Behaviour {
 public:
  int level = 0;
  // Stays -1 if Awake has not run; 0 would mean that Awake ran before the builder set the level.
  int levelAtAwake = -1;

 protected:
  void Awake() override { levelAtAwake = level; }
};

// Keeps the order of RootObjects, which the tests compare as well as the names.
std::vector<std::string> RootNames() {
  std::vector<std::string> names;
  for (const GameObject* root : RootObjects()) names.push_back(root->name);
  return names;
}

class Scenes : public CoreTest {
 protected:
  Scenes() {
    // Makes sure that indices 0 and 1 are free, whatever was registered earlier in the process.
    SceneRegistry::Clear();
    SceneRegistry::Register("logo", 0, [] { GameObject::Create("logo root"); });
    // The level is set after AddComponent has returned, so Awake can see 5 only if it is held back
    // until then.
    SceneRegistry::Register("interface", 1,
                            [] { GameObject::Create("menu root")->AddComponent<Configured>()->level = 5; });
  }
  ~Scenes() override { SceneRegistry::Clear(); }
};

TEST_F(Scenes, LoadAtTheEndOfTheFrame) {
  ASSERT_TRUE(SceneManager::LoadScene("logo"));
  EXPECT_THAT(RootObjects(), IsEmpty());
  Step();
  EXPECT_THAT(RootNames(), ElementsAre("logo root"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "logo");
  EXPECT_EQ(SceneManager::GetActiveScene().index, 0);
}

// Both probes get their Start in the first frame, before the load at its end disables and destroys
// the dropped one. The second load removes the logo root too, while the kept object stays first
// among the roots.
TEST_F(Scenes, ReplaceEverythingButTheKeptObjectsOnASingleLoad) {
  Probe* kept = MakeProbe(journal, "kept");
  DontDestroyOnLoad(kept->gameObject());
  MakeProbe(journal, "dropped");
  SceneManager::LoadScene(0);
  Step();
  SceneManager::LoadScene(1);
  Step();
  EXPECT_THAT(RootNames(), ElementsAre("kept", "menu root"));
  EXPECT_THAT(Lifecycle(),
              ElementsAre("kept:Awake", "kept:OnEnable", "dropped:Awake", "dropped:OnEnable", "kept:Start",
                          "dropped:Start", "dropped:OnDisable", "dropped:OnDestroy"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "interface");
  ASSERT_EQ(SceneManager::LoadedScenes().size(), 1u);
}

TEST_F(Scenes, AddToTheCurrentSceneOnAnAdditiveLoad) {
  SceneManager::LoadScene("logo");
  Step();
  SceneManager::LoadScene("interface", LoadSceneMode::ADDITIVE);
  Step();
  EXPECT_THAT(RootNames(), ElementsAre("logo root", "menu root"));
  // An additive load leaves the first scene active.
  EXPECT_EQ(SceneManager::GetActiveScene().name, "logo");
  const std::vector<SceneInfo> loaded = SceneManager::LoadedScenes();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].name, "logo");
  EXPECT_EQ(loaded[1].name, "interface");
}

TEST_F(Scenes, WakeTheirObjectsOnceTheSceneHasItsSettings) {
  SceneManager::LoadScene("interface");
  Step();
  const auto* configured = FindObjectOfType<Configured>();
  ASSERT_NE(configured, nullptr);
  EXPECT_EQ(configured->levelAtAwake, 5);
}

// Unknown names and indices give false or a null operation, and each of the four refusals reports
// one problem. Nothing stays queued, so the Step builds nothing.
TEST_F(Scenes, RefuseAnUnknownScene) {
  EXPECT_FALSE(SceneManager::LoadScene("missing"));
  EXPECT_FALSE(SceneManager::LoadScene(9));
  EXPECT_EQ(SceneManager::LoadSceneAsync("missing"), nullptr);
  EXPECT_EQ(SceneManager::LoadSceneAsync(-1), nullptr);
  EXPECT_EQ(problems.size(), 4u);
  Step();
  EXPECT_THAT(RootObjects(), IsEmpty());
}

// The load takes two steps here. After the first, progress lies strictly between 0 and 1 and
// nothing has been built; after the second, it is exactly 1 and the root exists. The three further
// steps show that completed is raised once.
TEST_F(Scenes, FinishAnAsynchronousLoadOnALaterFrame) {
  Step();
  const std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync("interface");
  ASSERT_NE(operation, nullptr);
  int completions = 0;
  operation->completed.Subscribe([&completions] { ++completions; });
  Step();
  EXPECT_FALSE(operation->isDone);
  EXPECT_GT(operation->progress, 0);
  EXPECT_LT(operation->progress, 1);
  EXPECT_THAT(RootObjects(), IsEmpty());
  Step();
  EXPECT_TRUE(operation->isDone);
  EXPECT_EQ(operation->progress, 1);
  EXPECT_THAT(RootNames(), ElementsAre("menu root"));
  Step(3);
  EXPECT_EQ(completions, 1);
}

// The builder of chain asks for logo while it is itself being run at the end of a frame. That
// request waits for the next frame, and being additive it keeps the chain root.
TEST_F(Scenes, LoadASceneAskedForDuringABuildOnTheNextFrame) {
  SceneRegistry::Register("chain", 2, [] {
    GameObject::Create("chain root");
    SceneManager::LoadScene("logo", LoadSceneMode::ADDITIVE);
  });
  SceneManager::LoadScene("chain");
  Step();
  EXPECT_THAT(RootNames(), ElementsAre("chain root"));
  Step();
  EXPECT_THAT(RootNames(), ElementsAre("chain root", "logo root"));
}

TEST_F(Scenes, KeepTheirRegistrationsAcrossApplications) {
  // Destroys the old application before the new one is constructed; a plain assignment would
  // construct the new one while the old still existed.
  app.reset();
  app = std::make_unique<Application>();
  EXPECT_TRUE(SceneRegistry::Has("logo"));
  EXPECT_EQ(SceneRegistry::NameOf(1), "interface");
  EXPECT_EQ(SceneRegistry::IndexOf("interface"), 1);
  EXPECT_EQ(SceneRegistry::NameOf(7), "");
}

// The refused scene takes neither its name nor the index, and interface keeps its place.
TEST_F(Scenes, RefuseASecondSceneOnATakenIndexAndNameBoth) {
  EXPECT_FALSE(SceneRegistry::Register("menu", 1, [] {}));
  EXPECT_FALSE(SceneRegistry::Has("menu"));
  EXPECT_EQ(SceneRegistry::NameOf(1), "interface");
  EXPECT_THAT(problems,
              ElementsAre("SceneRegistry: index 1 is taken by interface, so menu is not registered"));
}

// Registering a known name again moves the scene: index 0 becomes free, 7 leads to the new
// builder, and logo is listed once. Unlike a clash of indices, this reports no problem.
TEST_F(Scenes, TakeANewBuilderAndIndexForASceneRegisteredAgain) {
  EXPECT_TRUE(SceneRegistry::Register("logo", 7, [] { GameObject::Create("new logo root"); }));
  EXPECT_EQ(SceneRegistry::NameOf(0), "");
  EXPECT_THAT(SceneRegistry::Names(), ElementsAre("interface", "logo"));
  SceneManager::LoadScene(7);
  Step();
  EXPECT_THAT(RootNames(), ElementsAre("new logo root"));
  EXPECT_THAT(problems, IsEmpty());
}

}  // namespace
}  // namespace engine::coretest
