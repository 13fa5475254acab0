/*
 * Checks the life of a Singleton component: Instance() creates it on demand, scene loads leave it
 * in place, a second one gives way to the first, and after its destruction none is made until a
 * new Application starts. The services record their hooks in static members, which outlive a test,
 * so the fixture zeroes the counters and builds a fresh Application each time. Tests run a few
 * frames after a scene load or a destroy before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/Singleton.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace rootmire {
namespace {

// The counters are static so that they add up over all instances, a discarded duplicate included,
// and can still be read once the instance is gone.
class CountingService : public Singleton<CountingService> {
 public:
  static inline int inits = 0;
  static inline int cleanups = 0;

 protected:
  void Init() override { ++inits; }
  void Cleanup() override { ++cleanups; }
};

// A service whose set-up asks for its own instance, as a service reaching for a neighbour would.
class SelfAskingService : public Singleton<SelfAskingService> {
 public:
  static inline SelfAskingService* seenInInit = nullptr;

 protected:
  // Runs inside the outer Instance() call, so the inner call has to return the object still being
  // set up, not null or a second one.
  void Init() override { seenInInit = Instance(); }
};

constexpr float FRAME = 1.0f / 60.0f;

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Clear();
    _app = std::make_unique<engine::Application>();
    CountingService::inits = 0;
    CountingService::cleanups = 0;
  }
  void TearDown() override {
    _app.reset();
    // Scene builders can hold references to a test's locals, so they must not outlast the test.
    engine::SceneRegistry::Clear();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) _app->Step(FRAME);
  }

  // A scene holding one object with a CountingService component.
  static void RegisterServiceScene(const std::string& name, int index) {
    engine::SceneRegistry::Register(
        name, index, [] { engine::GameObject::Create("Service")->AddComponent<CountingService>(); });
  }

  static std::vector<CountingService*> LiveServices() {
    std::vector<CountingService*> live;
    for (CountingService* service : engine::FindObjectsOfType<CountingService>(true)) {
      // A duplicate already marked for destruction can still be found, so it is left out here.
      // Tests that need it fully gone count FindObjectsOfType directly.
      if (!service->gameObject()->IsPendingDestroy()) live.push_back(service);
    }
    return live;
  }

  // Held by pointer so that a test can end the run with reset() and start another.
  std::unique_ptr<engine::Application> _app;
};

TEST_F(SingletonTest, InstanceCreatesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
  // The scene builds nothing, so a service found after the load must be the one made before it.
  engine::SceneRegistry::Register("empty", 0, [] {});
  CountingService* service = CountingService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->gameObject()->name, "CountingService");
  EXPECT_TRUE(service->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(CountingService::Instance(), service);
  EXPECT_EQ(CountingService::inits, 1);

  ASSERT_TRUE(engine::SceneManager::LoadScene("empty"));
  Step(2);
  EXPECT_EQ(CountingService::Instance(), service);
  EXPECT_EQ(engine::FindObjectsOfType<CountingService>().size(), 1u);
}

TEST_F(SingletonTest, TwoScenesWithTheServiceKeepTheFirstInstanceOnly) {
  RegisterServiceScene("first", 0);
  RegisterServiceScene("second", 1);
  ASSERT_TRUE(engine::SceneManager::LoadScene("first"));
  Step(2);
  const std::vector<CountingService*> afterFirst = LiveServices();
  ASSERT_EQ(afterFirst.size(), 1u);
  CountingService* first = afterFirst.front();
  EXPECT_EQ(CountingService::Instance(), first);

  ASSERT_TRUE(engine::SceneManager::LoadScene("second"));
  Step(3);
  EXPECT_EQ(LiveServices(), std::vector<CountingService*>{first});
  // Unfiltered count: the duplicate has really gone by now, not just been marked.
  EXPECT_EQ(engine::FindObjectsOfType<CountingService>(true).size(), 1u);
  EXPECT_EQ(CountingService::Instance(), first);
  // The duplicate from the second scene ran neither Init nor Cleanup.
  EXPECT_EQ(CountingService::inits, 1);
  EXPECT_EQ(CountingService::cleanups, 0);
}

TEST_F(SingletonTest, AServiceAskedForWhileItsSceneIsBuiltIsTheOneThatStays) {
  CountingService* asked = nullptr;
  engine::SceneRegistry::Register("asking", 0, [&asked] {
    // Instance() comes first and makes its own object, so the component added on the next line is
    // the duplicate.
    asked = CountingService::Instance();
    engine::GameObject::Create("Service")->AddComponent<CountingService>();
  });
  ASSERT_TRUE(engine::SceneManager::LoadScene("asking"));
  Step(3);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(LiveServices(), std::vector<CountingService*>{asked});
  EXPECT_EQ(CountingService::Instance(), asked);
  EXPECT_EQ(CountingService::inits, 1);
}

TEST_F(SingletonTest, OnceTheInstanceIsDestroyedNoneIsCreatedForTheRestOfTheRun) {
  CountingService* service = CountingService::Instance();
  ASSERT_NE(service, nullptr);
  engine::Destroy(service->gameObject());
  Step();
  EXPECT_EQ(CountingService::cleanups, 1);
  EXPECT_TRUE(CountingService::applicationIsQuitting);
  EXPECT_EQ(CountingService::Instance(), nullptr);
  // One more frame, so that an object made by the refused Instance() call would show up in the
  // search.
  Step();
  EXPECT_TRUE(engine::FindObjectsOfType<CountingService>(true).empty());
}

TEST_F(SingletonTest, ANewRunCreatesTheServiceAgain) {
  ASSERT_NE(CountingService::Instance(), nullptr);
  // Ending the run raises the quitting flag and building the next Application lowers it, which
  // lets Instance() create again.
  _app.reset();
  EXPECT_TRUE(CountingService::applicationIsQuitting);
  _app = std::make_unique<engine::Application>();
  EXPECT_FALSE(CountingService::applicationIsQuitting);
  CountingService* service = CountingService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<CountingService>().size(), 1u);
}

TEST_F(SingletonTest, AServiceMayAskForItsOwnInstanceDuringItsSetUp) {
  // The fixture resets the members of CountingService, not this one.
  SelfAskingService::seenInInit = nullptr;
  SelfAskingService* service = SelfAskingService::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(SelfAskingService::seenInInit, service);
}

}  // namespace
}  // namespace rootmire
