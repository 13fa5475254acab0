#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine::coretest {
namespace {

using Objects = CoreTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A first base with state of its own, so that whatever follows it sits further in.
struct Extra {
  virtual ~Extra() = default;
  int padding[4] = {7, 7, 7, 7};
};

TEST_F(Objects, CallBehaviourCallbacksInOrderOverALife) {
  Probe* probe = MakeProbe(journal, "A");
  Step();
  probe->gameObject()->SetActive(false);
  probe->gameObject()->SetActive(true);
  Step();
  Destroy(probe->gameObject());
  Step();
  EXPECT_THAT(Lifecycle(), ElementsAre("A:Awake", "A:OnEnable", "A:Start", "A:OnDisable", "A:OnEnable",
                                       "A:OnDisable", "A:OnDestroy"));
}

TEST_F(Objects, WakeAnInactiveObjectOnItsFirstActivation) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  MakeProbe(journal, "C", parent->transform());
  Step();
  EXPECT_THAT(journal, IsEmpty());
  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("C:Awake", "C:OnEnable"));
  Step();
  EXPECT_THAT(Lifecycle(), ElementsAre("C:Awake", "C:OnEnable", "C:Start"));
}

TEST_F(Objects, DisableABehaviourWithoutEndingIt) {
  Probe* probe = MakeProbe(journal, "A");
  Step();
  probe->SetEnabled(false);
  EXPECT_FALSE(probe->isActiveAndEnabled());
  journal.clear();
  Step();
  EXPECT_THAT(journal, IsEmpty());
  probe->SetEnabled(true);
  Step();
  EXPECT_THAT(journal, ElementsAre("A:OnEnable", "A:Update", "A:LateUpdate", "A:OnPostRender"));
}

TEST_F(Objects, WakeADisabledBehaviourWithoutEnablingIt) {
  GameObject* object = GameObject::Create("o");
  object->SetActive(false);
  Probe* probe = object->AddComponent<Probe>(&journal, "A");
  probe->SetEnabled(false);
  object->SetActive(true);
  Step();
  EXPECT_THAT(journal, ElementsAre("A:Awake"));
}

TEST_F(Objects, MoveUnderAnInactiveParentDisablesTheBehaviours) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  Probe* probe = MakeProbe(journal, "A");
  probe->transform()->SetParent(hidden->transform());
  EXPECT_FALSE(probe->gameObject()->activeInHierarchy());
  probe->transform()->SetParent(nullptr);
  EXPECT_THAT(journal, ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable", "A:OnEnable"));
}

// An object's activity is kept between asks: a switch or a move anywhere above it must reach it.
TEST_F(Objects, FollowEveryChangeOfActivityAboveThemAfterBeingAsked) {
  GameObject* top = GameObject::Create("top");
  GameObject* middle = GameObject::Create("middle", top->transform());
  GameObject* bottom = GameObject::Create("bottom", middle->transform());
  EXPECT_TRUE(bottom->activeInHierarchy());
  top->SetActive(false);
  EXPECT_FALSE(bottom->activeInHierarchy());
  EXPECT_FALSE(middle->activeInHierarchy());
  middle->transform()->SetParent(nullptr);
  EXPECT_TRUE(bottom->activeInHierarchy());
  middle->transform()->SetParent(top->transform());
  EXPECT_FALSE(bottom->activeInHierarchy());
  top->SetActive(true);
  bottom->SetActive(false);
  EXPECT_TRUE(middle->activeInHierarchy());
  EXPECT_FALSE(bottom->activeInHierarchy());
}

TEST_F(Objects, DestroyAtTheEndOfTheFrameAndTakeNoFurtherStepOfIt) {
  Probe* killer = MakeProbe(journal, "A");
  Probe* doomed = MakeProbe(journal, "B");
  MakeProbe(journal, "C", doomed->transform());
  Probe* late = MakeProbe(journal, "D");
  Probe* lone = MakeProbe(journal, "E");
  const Ref<Probe> handle = doomed;
  Step();
  // From inside the frame: B with its child C goes now, D in a second, E's component alone;
  // a call B asked for this frame is dropped with it.
  killer->onUpdate = [doomed, late, lone](Probe& self) {
    Destroy(doomed->gameObject());
    Destroy(late->gameObject(), 1);
    Destroy(lone);
    doomed->Invoke("Ping", 0);
    self.onUpdate = nullptr;
  };
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("A:Update", "D:Update", "A:LateUpdate", "D:LateUpdate", "A:OnPostRender",
                                   "D:OnPostRender", "C:OnDisable", "C:OnDestroy", "B:OnDisable",
                                   "B:OnDestroy", "E:OnDisable", "E:OnDestroy"));
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(Objects, MarkAnObjectPendingAsSoonAsItsDestroyIsAskedFor) {
  GameObject* object = GameObject::Create("o");
  const Ref<GameObject> handle = object;
  Destroy(object);
  EXPECT_TRUE(object->IsPendingDestroy());
  EXPECT_TRUE(handle);
  Step();
  EXPECT_FALSE(handle);
}

struct DelayCase {
  float delay;
  float timeScale;
  int frames;
  bool alive;
};

class DelayedDestroy : public CoreTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroy, WaitsForTheDelayInGameTime) {
  const DelayCase c = GetParam();
  const Ref<GameObject> handle = GameObject::Create("o");
  Time::timeScale = c.timeScale;
  Destroy(handle.get(), c.delay);
  Step(c.frames);
  EXPECT_EQ(static_cast<bool>(handle), c.alive);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedDestroy,
                         ::testing::Values(DelayCase{0, 1, 1, false}, DelayCase{0.5f, 1, 29, true},
                                           DelayCase{0.5f, 1, 30, false}, DelayCase{0.5f, 0.5f, 59, true},
                                           DelayCase{0.5f, 0.5f, 60, false}, DelayCase{0.5f, 0, 600, true},
                                           DelayCase{-3, 1, 1, false}));

TEST_F(Objects, DestroyChildrenBeforeTheirParent) {
  Probe* parent = MakeProbe(journal, "P");
  Probe* child = MakeProbe(journal, "C", parent->transform());
  MakeProbe(journal, "G", child->transform());
  MakeProbe(journal, "D", parent->transform());
  journal.clear();
  Destroy(parent->gameObject());
  Step();
  // Destroyed before their first frame, they never start.
  EXPECT_THAT(Lifecycle(), ElementsAre("G:OnDisable", "G:OnDestroy", "C:OnDisable", "C:OnDestroy",
                                       "D:OnDisable", "D:OnDestroy", "P:OnDisable", "P:OnDestroy"));
  EXPECT_THAT(RootObjects(), IsEmpty());
}

TEST_F(Objects, EmptyRefsAtOnceOnDestroyImmediate) {
  Probe* probe = MakeProbe(journal, "A");
  const Ref<Probe> component = probe;
  const Ref<GameObject> object = probe->gameObject();
  const Ref<Transform> transform = probe->transform();
  DestroyImmediate(probe->gameObject());
  EXPECT_FALSE(component);
  EXPECT_FALSE(object);
  EXPECT_FALSE(transform);
  EXPECT_THAT(journal, ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"));
}

TEST_F(Objects, DestroyOnlyTheComponentWhenAskedForIt) {
  Probe* probe = MakeProbe(journal, "A");
  const Ref<GameObject> object = probe->gameObject();
  Destroy(probe);
  Step();
  ASSERT_TRUE(object);
  EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
  EXPECT_THAT(Lifecycle(), ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"));
}

TEST_F(Objects, RefuseToDestroyATransform) {
  GameObject* object = GameObject::Create("o");
  Destroy(object->transform());
  DestroyImmediate(object->transform());
  Step();
  EXPECT_EQ(object->transform()->gameObject(), object);
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(Objects, KeepUpdatingOthersWhenOneDestroysItselfAtOnce) {
  Probe* first = MakeProbe(journal, "A");
  MakeProbe(journal, "B");
  Step();
  first->onUpdate = [](Probe& self) { DestroyImmediate(self.gameObject()); };
  journal.clear();
  Step();
  EXPECT_THAT(journal, ElementsAre("A:Update", "A:OnDisable", "A:OnDestroy", "B:Update", "B:LateUpdate",
                                   "B:OnPostRender"));
}

TEST_F(Objects, AcceptAnotherDestroyFromOnDestroy) {
  Probe* first = MakeProbe(journal, "A");
  Probe* second = MakeProbe(journal, "B");
  const Ref<Probe> other = second;
  first->onDestroy = [second](Probe&) { Destroy(second->gameObject()); };
  Destroy(first->gameObject());
  Step();
  EXPECT_FALSE(other);
}

TEST_F(Objects, EndAnObjectOnlyOnceHoweverOftenItIsDestroyed) {
  Probe* probe = MakeProbe(journal, "A");
  Destroy(probe->gameObject());
  Destroy(probe->gameObject(), 1);
  DestroyImmediate(probe->gameObject());
  Step(90);
  EXPECT_THAT(journal, ElementsAre("A:Awake", "A:OnEnable", "A:OnDisable", "A:OnDestroy"));
}

// An object of an older application, ended while a newer one runs, ends in its own world, at
// the end of that world's frame or at once, and leaves the newer world's objects alone.
TEST_F(Objects, EndInTheirOwnWorldWhileANewerOneRuns) {
  Probe* later = MakeProbe(journal, "later");
  Probe* now = MakeProbe(journal, "now");
  const Ref<GameObject> laterObject = later->gameObject();
  const Ref<GameObject> nowObject = now->gameObject();
  Step();
  Application newer;
  const Ref<Probe> fresh = MakeProbe(journal, "fresh");
  journal.clear();
  Destroy(later->gameObject());
  DestroyImmediate(now);
  EXPECT_THAT(journal, ElementsAre("now:OnDisable", "now:OnDestroy"));
  ASSERT_TRUE(nowObject);
  EXPECT_EQ(nowObject->GetComponent<Probe>(), nullptr);
  newer.Step(STEP);
  EXPECT_TRUE(laterObject);
  Step();
  EXPECT_FALSE(laterObject);
  ASSERT_TRUE(fresh);
  EXPECT_THAT(RootObjects(), ElementsAre(fresh->gameObject()));
  EXPECT_THAT(Lifecycle(), ElementsAre("now:OnDisable", "now:OnDestroy", "fresh:Start", "later:OnDisable",
                                       "later:OnDestroy"));
}

TEST_F(Objects, TellATemplateThatNeverWokeNothingOfItsEnd) {
  GameObject* prototype = GameObject::Create("template");
  prototype->SetActive(false);
  prototype->AddComponent<Probe>(&journal, "T");
  Destroy(prototype);
  Step();
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Objects, FindComponentsThroughTheHierarchy) {
  GameObject* root = GameObject::Create("root");
  GameObject* hidden = GameObject::Create("hidden", root->transform());
  hidden->SetActive(false);
  Probe* deep = MakeProbe(journal, "deep", hidden->transform());
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), deep);
  EXPECT_EQ(root->transform()->GetComponentInChildren<Probe>(true), deep);
  EXPECT_EQ(deep->GetComponent<Transform>(), deep->transform());
  EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Probe>(true), deep);
  Probe* visible = MakeProbe(journal, "visible");
  EXPECT_EQ(FindObjectOfType<Probe>(), visible);
  EXPECT_THAT(FindObjectsOfType<Probe>(true), ElementsAre(deep, visible));
}

TEST_F(Objects, FindObjectsByRootNameOrPath) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* pause = GameObject::Create("Pause", canvas->transform());
  GameObject* button = GameObject::Create("Button", pause->transform());
  EXPECT_EQ(FindObject("Canvas"), canvas);
  EXPECT_EQ(FindObject("Canvas/Pause/Button"), button);
  EXPECT_EQ(FindObject("Canvas/Missing"), nullptr);
  EXPECT_EQ(FindObject("Pause"), nullptr);
  EXPECT_EQ(FindObject(""), nullptr);
}

TEST_F(Objects, GiveEveryObjectAnIdentityOfItsOwn) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
}

TEST_F(Objects, CallBoundMethodsByName) {
  Probe* probe = MakeProbe(journal, "A");
  journal.clear();
  EXPECT_TRUE(probe->HasMethod("Ping"));
  EXPECT_TRUE(probe->SendMessage("Ping"));
  EXPECT_FALSE(probe->SendMessage("Pong"));
  EXPECT_THAT(journal, ElementsAre("A:Ping"));
  EXPECT_EQ(problems.size(), 1u);
}

// Methods of the kinds buttons, toggles and scroll views call.
class Menu : public Behaviour {
 public:
  Menu() {
    Bind("OpenShop", &Menu::OpenShop);
    Bind("ToggleSound", &Menu::ToggleSound);
    Bind("Rename", &Menu::Rename);
  }
  std::vector<std::string> calls;

 private:
  void OpenShop(int tab) { calls.push_back("shop " + std::to_string(tab)); }
  void ToggleSound(bool on) { calls.push_back(on ? "sound on" : "sound off"); }
  void Rename(const std::string& text) { calls.push_back("name " + text); }
};

TEST_F(Objects, PassOneArgumentToABoundMethodThatTakesIt) {
  auto* menu = GameObject::Create("menu")->AddComponent<Menu>();
  EXPECT_TRUE(menu->SendMessage("OpenShop", 2));
  EXPECT_TRUE(menu->SendMessage("ToggleSound", false));
  EXPECT_TRUE(menu->SendMessage("Rename", std::string("map")));
  EXPECT_THAT(menu->calls, ElementsAre("shop 2", "sound off", "name map"));
}

TEST_F(Objects, RefuseAnArgumentThatDoesNotFitTheMethod) {
  auto* menu = GameObject::Create("menu")->AddComponent<Menu>();
  EXPECT_FALSE(menu->SendMessage("OpenShop"));
  EXPECT_FALSE(menu->SendMessage("OpenShop", 2.0f));
  EXPECT_THAT(menu->calls, IsEmpty());
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(Objects, LetAMethodWithoutParametersIgnoreTheArgument) {
  Probe* probe = MakeProbe(journal, "A");
  journal.clear();
  EXPECT_TRUE(probe->SendMessage("Ping", 1.5f));
  EXPECT_THAT(journal, ElementsAre("A:Ping"));
}

// Known only by name in this file, as in a header that holds a handle to it.
class Unseen;

// Its Behaviour part does not start at the object's first byte.
class Mixed : public Extra, public Behaviour {};

TEST_F(Objects, ReadAHandleWithoutTheCompleteTypeOfItsTarget) {
  const Ref<Unseen> unseen;
  EXPECT_FALSE(unseen);
  EXPECT_EQ(unseen.get(), nullptr);
  EXPECT_TRUE(unseen == nullptr);
}

TEST_F(Objects, PointAtTheRightPartOfAnObjectWithSeveralBases) {
  Mixed* mixed = GameObject::Create("mixed")->AddComponent<Mixed>();
  const Ref<Mixed> handle = mixed;
  const Ref<Behaviour> asBehaviour = handle;
  EXPECT_EQ(handle.get(), mixed);
  EXPECT_EQ(asBehaviour.get(), static_cast<Behaviour*>(mixed));
  EXPECT_EQ(handle->padding[0], 7);
}

TEST_F(Objects, KeepDontDestroyOnLoadForRootsOnly) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  DontDestroyOnLoad(child);
  EXPECT_FALSE(child->dontDestroyOnLoad());
  EXPECT_EQ(problems.size(), 1u);
  DontDestroyOnLoad(root);
  EXPECT_TRUE(root->dontDestroyOnLoad());
}

}  // namespace
}  // namespace engine::coretest
