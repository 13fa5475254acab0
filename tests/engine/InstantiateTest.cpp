/*
 * Checks that Instantiate makes an independent copy of an object tree. The copy takes over names,
 * poses, active flags and component settings, and handles that pointed into the original are
 * turned to the matching objects of the copy, while handles to the outside stay as they are. This
 * has to be finished before Awake runs on the copy, which Holder proves by noting what it sees
 * there. Most tests build the same small tree with MakePrototype and compare both trees
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "engine/Object.h"

namespace engine::coretest {
namespace {

using Instantiating = CoreTest;
using ::testing::ElementsAre;

// Settings and handles of the kind templates carry; remembers what Awake saw.
class Holder : public Behaviour {
 public:
  int speed = 1;
  Ref<GameObject> root;
  Ref<Transform> hand;
  Ref<Holder> peer;
  Ref<GameObject> outside;
  std::vector<Ref<Transform>> path;

  // Stays -1 until Awake has run, which no speed used here can be mistaken for.
  int speedAtAwake = -1;
  GameObject* rootAtAwake = nullptr;

 protected:
  void Awake() override {
    speedAtAwake = speed;
    rootAtAwake = root.get();
  }
};

class NotCopyable : public Component {
 public:
  // Needed because declaring the copy constructor, even as deleted, takes away the implicit
  // default one, and AddComponent has to build the original.
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
};

// root (Holder) -> arm -> hand (Holder); every handle of the root's Holder set.
struct Prototype {
  GameObject* root;
  Transform* arm;
  Transform* hand;
  Holder* rootHolder;
  Holder* handHolder;
  GameObject* outside;
};

// The active flag is set before the Holders are added, so an inactive prototype never runs Awake.
// With an active one the root's Holder wakes on being added, before speed becomes 7, which is why
// the tests look at the copy's speedAtAwake. The hand is switched off in both cases.
Prototype MakePrototype(bool active) {
  Prototype p{};
  p.outside = GameObject::Create("outside");
  p.root = GameObject::Create("enemy");
  p.root->SetActive(active);
  p.arm = GameObject::Create("arm", p.root->transform())->transform();
  p.arm->SetLocalPosition({1, 2, 0});
  p.arm->SetLocalEulerAngles({0, 0, 45});
  p.hand = GameObject::Create("hand", p.arm)->transform();
  p.hand->gameObject()->SetActive(false);
  p.rootHolder = p.root->AddComponent<Holder>();
  p.handHolder = p.hand->gameObject()->AddComponent<Holder>();
  p.rootHolder->speed = 7;
  p.rootHolder->root = p.root;
  p.rootHolder->hand = p.hand;
  p.rootHolder->peer = p.handHolder;
  p.rootHolder->outside = p.outside;
  p.rootHolder->path = {p.arm, p.hand, p.outside->transform()};
  p.handHolder->peer = p.rootHolder;
  return p;
}

TEST_F(Instantiating, CopiesTheHierarchyWithItsPosesAndSettings) {
  const Prototype p = MakePrototype(true);
  GameObject* copy = Instantiate(p.root);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, p.root);
  EXPECT_EQ(copy->name, "enemy");
  Transform* arm = copy->transform()->Find("arm");
  Transform* hand = copy->transform()->Find("arm/hand");
  ASSERT_NE(arm, nullptr);
  ASSERT_NE(hand, nullptr);
  EXPECT_NE(arm, p.arm);
  EXPECT_EQ(arm->localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(arm->localEulerAngles(), Vector3(0, 0, 45));
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  ASSERT_NE(copy->GetComponent<Holder>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Holder>()->speed, 7);
  // The copy becomes a root of its own, behind the existing ones.
  EXPECT_THAT(RootObjects(), ElementsAre(p.outside, p.root, copy));
}

TEST_F(Instantiating, PointsHandlesIntoTheOriginalAtTheCopy) {
  const Prototype p = MakePrototype(true);
  GameObject* copy = Instantiate(p.root);
  const Holder* holder = copy->GetComponent<Holder>();
  Transform* arm = copy->transform()->Find("arm");
  Transform* hand = copy->transform()->Find("arm/hand");
  EXPECT_EQ(holder->root.get(), copy);
  EXPECT_EQ(holder->hand.get(), hand);
  // The two Holders point at each other, so handles must be turned in both directions: from the
  // root down to a component created deeper in the tree, and from there back up.
  EXPECT_EQ(holder->peer.get(), hand->gameObject()->GetComponent<Holder>());
  EXPECT_EQ(hand->gameObject()->GetComponent<Holder>()->peer.get(), holder);
  // Each element of a vector is treated on its own: arm and hand lead into the copy, the last one
  // still to the outside object.
  EXPECT_THAT(holder->path, ElementsAre(arm, hand, p.outside->transform()));
}

// Turning the copy's handles must not write through to the original's, whose vector is checked as
// well.
TEST_F(Instantiating, LeavesHandlesOutsideTheHierarchyAndTheOriginalAlone) {
  const Prototype p = MakePrototype(true);
  GameObject* copy = Instantiate(p.root);
  EXPECT_EQ(copy->GetComponent<Holder>()->outside.get(), p.outside);
  EXPECT_EQ(p.rootHolder->root.get(), p.root);
  EXPECT_EQ(p.rootHolder->peer.get(), p.handHolder);
  EXPECT_THAT(p.rootHolder->path, ElementsAre(p.arm, p.hand, p.outside->transform()));
}

TEST_F(Instantiating, CopiesAnInactiveTemplateAsAnInactiveObjectThatWakesWhenActivated) {
  const Prototype p = MakePrototype(false);
  GameObject* copy = Instantiate(p.root);
  Holder* holder = copy->GetComponent<Holder>();
  EXPECT_FALSE(copy->activeSelf());
  // The settings are copied, but what Awake recorded is still unset, as an inactive copy does not
  // wake until SetActive(true).
  EXPECT_EQ(holder->speedAtAwake, -1);
  copy->SetActive(true);
  EXPECT_EQ(holder->speedAtAwake, 7);
  EXPECT_EQ(holder->rootAtAwake, copy);
  EXPECT_EQ(p.rootHolder->speedAtAwake, -1);  // the template never wakes
}

TEST_F(Instantiating, WakesAnActiveCopyWithItsSettingsAndHandlesInPlace) {
  const Prototype p = MakePrototype(true);
  Holder* holder = Instantiate(p.root)->GetComponent<Holder>();
  EXPECT_EQ(holder->speedAtAwake, 7);
  EXPECT_EQ(holder->rootAtAwake, holder->gameObject());
}

// Comes first among the bases of Mixed and Meter. Its virtual table pointer and padding take up
// room, so the Behaviour part lies at an offset and its address differs from that of the whole
// object.
struct Extra {
  virtual ~Extra() = default;
  int padding[4] = {};
};

// A handle whose target does not start at its object's first byte.
class Mixed : public Extra, public Behaviour {
 public:
  Ref<Mixed> self;
};

TEST_F(Instantiating, PointsHandlesAtTheCopyWhateverTheLayoutOfTheTarget) {
  GameObject* original = GameObject::Create("mixed");
  Mixed* mixed = original->AddComponent<Mixed>();
  mixed->self = mixed;
  Mixed* copy = Instantiate(original)->GetComponent<Mixed>();
  // Fails if the handle is turned by reusing a raw address without the adjustment between base and
  // derived class.
  EXPECT_EQ(copy->self.get(), copy);
}

// An interface that a lower layer holds handles to and a component of a higher one implements.
class Gauge {
 public:
  virtual int Level() const = 0;

 protected:
  // Protected and not virtual, so nobody can delete a component through the interface; the
  // interface does not own what it points to.
  ~Gauge() = default;
};

class Meter : public Extra, public Behaviour, public Gauge {
 public:
  int Level() const override { return level; }
  int level = 3;
  Ref<Gauge> self;
};

TEST_F(Instantiating, PointsHandlesToAnInterfaceAtTheCopyAndEmptiesThemWithTheirTarget) {
  GameObject* original = GameObject::Create("meter");
  Meter* meter = original->AddComponent<Meter>();
  meter->self = meter;
  // The cast gives the address of the Gauge part, which is what a Ref<Gauge> must hand out, not
  // the start of the Meter.
  ASSERT_EQ(meter->self.get(), static_cast<Gauge*>(meter));
  EXPECT_EQ(meter->self->Level(), 3);
  Meter* copy = Instantiate(original)->GetComponent<Meter>();
  // The levels now differ, 3 in the original and 4 in the copy, so the call below shows which
  // object the handle really reaches.
  copy->level = 4;
  EXPECT_EQ(copy->self.get(), static_cast<Gauge*>(copy));
  EXPECT_EQ(copy->self->Level(), 4);
  const Ref<Gauge> held = copy;
  DestroyImmediate(copy->gameObject());
  // The handle notices the end of its target by itself, even though it is typed by an interface
  // that is no component.
  EXPECT_FALSE(held);
  EXPECT_EQ(held.get(), nullptr);
}

TEST_F(Instantiating, PlacesTheCopyUnderTheParentWithItsLocalPose) {
  const Prototype p = MakePrototype(true);
  Transform* board = GameObject::Create("board")->transform();
  board->SetLocalPosition({10, 0, 0});
  GameObject* arm = Instantiate(p.arm->gameObject(), board);
  EXPECT_EQ(arm->transform()->parent(), board);
  EXPECT_EQ(arm->transform()->localPosition(), Vector3(1, 2, 0));
  // The local pose is kept and the parent's comes on top: 10 + 1 = 11.
  EXPECT_NEAR(arm->transform()->position().x, 11, 1e-5);
}

// The original's children are now arm and copy, the copy's only arm. Were the copy attached before
// the children are gone through, it could find itself among them.
TEST_F(Instantiating, DoesNotCopyTheCopyWhenPlacedUnderItsOwnOriginal) {
  const Prototype p = MakePrototype(true);
  GameObject* copy = Instantiate(p.root, p.root->transform());
  EXPECT_EQ(p.root->transform()->childCount(), 2);
  EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(Instantiating, LeavesOutComponentsThatCannotBeCopied) {
  GameObject* original = GameObject::Create("o");
  original->AddComponent<NotCopyable>();
  GameObject* copy = Instantiate(original);
  EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
  // The copy is made without the component, and the loss is reported once.
  EXPECT_EQ(problems.size(), 1u);
}

TEST_F(Instantiating, AnswersNullForNoOriginal) {
  EXPECT_EQ(Instantiate(nullptr), nullptr);
  EXPECT_EQ(problems.size(), 1u);
}

// The original has already woken and started, but its journal is cleared before copying. The full
// Awake, OnEnable, Start seen afterwards is therefore the copy's own. Being disabled is carried
// over, so OnEnable waits for SetEnabled(true).
TEST_F(Instantiating, CopiesTheBehaviourSwitchButNotItsRunState) {
  Probe* original = MakeProbe(journal, "A");
  Step();
  original->SetEnabled(false);
  journal.clear();
  Probe* copy = Instantiate(original->gameObject())->GetComponent<Probe>();
  EXPECT_FALSE(copy->enabled());
  copy->SetEnabled(true);
  Step();
  EXPECT_THAT(Lifecycle(), ElementsAre("A:Awake", "A:OnEnable", "A:Start"));
  // Methods bound by name are available on the copy too.
  EXPECT_TRUE(copy->HasMethod("Ping"));
}

}  // namespace
}  // namespace engine::coretest
