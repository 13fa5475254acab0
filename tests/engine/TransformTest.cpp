/*
 * Checks how transforms derive world poses from their parents, change parents, keep siblings in
 * order and find children by path. Objects are made through Make, and expected poses are worked
 * out by hand from position, rotation and scale. Poses are compared within a tolerance, while
 * names, pointers and stored angles are compared exactly. The last case asks for a pose between
 * changes, so that a kept result gone stale would show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Transform.h"

namespace engine::coretest {
namespace {

using Transforms = CoreTest;
using ::testing::ElementsAre;

constexpr float TOLERANCE = 1e-4f;

// A failure is reported at these lines and not at the caller's, so the values in the message are
// what tells which check failed.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
  EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
  EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

Transform* Make(const char* name, Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->transform();
}

std::vector<std::string> Names(const Transform* parent) {
  std::vector<std::string> names;
  for (const Transform* child : parent->children()) names.push_back(child->gameObject()->name);
  return names;
}

TEST_F(Transforms, DeriveTheWorldPoseThroughTheParents) {
  Transform* parent = Make("parent");
  parent->SetLocalPosition({1, 2, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  Transform* child = Make("child", parent);
  child->SetLocalPosition({1, 0, 0});
  child->SetLocalEulerAngles({0, 0, 30});
  // The child's {1, 0, 0} is scaled by 2 to {2, 0, 0}, turned by 90 degrees to {0, 2, 0}, then
  // moved by {1, 2, 0}.
  ExpectNear(child->position(), {1, 4, 0});
  ExpectNear(child->eulerAngles(), {0, 0, 120});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->right(), {std::cos(120 * Mathf::Deg2Rad), std::sin(120 * Mathf::Deg2Rad), 0});
  ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.5f, -3, 1})), {0.5f, -3, 1});
}

TEST_F(Transforms, SetTheWorldPositionUnderARotatedParent) {
  Transform* parent = Make("parent");
  parent->SetLocalPosition({5, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  Transform* child = Make("child", parent);
  child->SetPosition({5, 3, 0});
  // The world offset from the parent is {0, 3, 0}; turning it back by 90 degrees gives {3, 0, 0}.
  ExpectNear(child->localPosition(), {3, 0, 0});
  // Translate goes along the world axes: the child's own x axis points up here, and a step of -1
  // along it would have ended at {5, 2, 0}.
  child->Translate({-1, 0, 0});
  ExpectNear(child->position(), {4, 3, 0});
}

TEST_F(Transforms, KeepTheWorldPoseOrTheLocalPoseWhenReparented) {
  Transform* parent = Make("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  Transform* kept = Make("kept");
  kept->SetLocalPosition({1, 1, 0});
  // By default the world pose is kept, so the local one is worked out anew: x becomes (1 - 10) / 2
  // = -4.5 and the local x and y scale 0.5.
  kept->SetParent(parent);
  ExpectNear(kept->position(), {1, 1, 0});
  ExpectNear(kept->lossyScale(), {1, 1, 1});
  Transform* moved = Make("moved");
  moved->SetLocalPosition({1, 1, 0});
  // With false the local pose is kept and the object jumps: x becomes 10 + 2 * 1 = 12 and y 2 * 1
  // = 2.
  moved->SetParent(parent, false);
  ExpectNear(moved->localPosition(), {1, 1, 0});
  ExpectNear(moved->position(), {12, 2, 0});
}

TEST_F(Transforms, RefuseToMakeALoop) {
  Transform* top = Make("top");
  Transform* middle = Make("middle", top);
  // Both calls are refused, the first as middle already hangs below top, the second as top would
  // be its own parent. Each leaves the tree as it was and reports one problem.
  top->SetParent(middle);
  top->SetParent(top);
  EXPECT_EQ(top->parent(), nullptr);
  EXPECT_EQ(middle->parent(), top);
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(Transforms, KeepChildrenInSiblingOrder) {
  Transform* parent = Make("parent");
  Make("a", parent);
  Transform* b = Make("b", parent);
  Transform* c = Make("c", parent);
  EXPECT_THAT(Names(parent), ElementsAre("a", "b", "c"));
  c->SetAsFirstSibling();
  EXPECT_THAT(Names(parent), ElementsAre("c", "a", "b"));
  // The index is the place after the move: b goes from 2 to 1 and pushes a back to 2.
  b->SetSiblingIndex(1);
  EXPECT_THAT(Names(parent), ElementsAre("c", "b", "a"));
  c->SetAsLastSibling();
  EXPECT_THAT(Names(parent), ElementsAre("b", "a", "c"));
  EXPECT_EQ(c->GetSiblingIndex(), 2);
  EXPECT_EQ(parent->GetChild(0), b);
  EXPECT_EQ(parent->GetChild(3), nullptr);
  EXPECT_EQ(parent->GetChild(-1), nullptr);
  b->SetParent(nullptr);
  EXPECT_THAT(Names(parent), ElementsAre("a", "c"));
  EXPECT_EQ(b->GetSiblingIndex(), 1);  // roots: parent, then b
}

TEST_F(Transforms, FindChildrenByNameOrPath) {
  Transform* root = Make("root");
  Transform* arm = Make("arm", root);
  Transform* hand = Make("hand", arm);
  EXPECT_EQ(root->Find("arm"), arm);
  EXPECT_EQ(root->Find("arm/hand"), hand);
  // Each part of a path names a direct child, so a grandchild is not found by its bare name; a
  // trailing slash asks for one more child and finds none.
  EXPECT_EQ(root->Find("hand"), nullptr);
  EXPECT_EQ(root->Find("arm/foot"), nullptr);
  EXPECT_EQ(root->Find("arm/hand/"), nullptr);
  EXPECT_TRUE(hand->IsChildOf(root));
  // An object counts as a child of itself.
  EXPECT_TRUE(hand->IsChildOf(hand));
  EXPECT_FALSE(root->IsChildOf(hand));
  EXPECT_EQ(hand->root(), root);
}

TEST_F(Transforms, RotateAboutTheLocalAxes) {
  Transform* t = Make("t");
  t->SetLocalEulerAngles({0, 0, 90});
  t->Rotate({0, 0, 45});
  ExpectNear(t->localEulerAngles(), {0, 0, 135});
  t->SetLocalEulerAngles({0, 90, 0});
  t->Rotate({0, 0, 90});  // about the turned z axis
  // Several sets of angles can describe one rotation, so a turned vector is compared instead.
  // About its own z axis {1, 0, 0} ends at {0, 1, 0}; about the world's it would end at {0, 0,
  // -1}.
  ExpectNear(t->rotation() * Vector3(1, 0, 0), Quaternion::Euler({0, 90, 90}) * Vector3(1, 0, 0));
}

TEST_F(Transforms, ReadBackLocalAnglesAsTheyWereSet) {
  Transform* t = Make("t");
  t->SetLocalEulerAngles({0, 0, -30});
  // Local angles come back as given, -30 and not 330, hence the exact comparison. World angles are
  // derived from the rotation and come back as 330.
  EXPECT_EQ(t->localEulerAngles(), Vector3(0, 0, -30));
  ExpectNear(t->eulerAngles(), {0, 0, 330});
  // Without a parent the world angles are the local ones, so 400 is stored unwrapped too.
  t->SetEulerAngles({0, 0, 400});
  EXPECT_EQ(t->localEulerAngles(), Vector3(0, 0, 400));
}

// The world pose is kept between asks: every change above an object, to a pose or to a parent,
// must reach the objects below it, however often they were asked before.
TEST_F(Transforms, FollowEveryChangeAboveThemAfterBeingAsked) {
  Transform* top = Make("top");
  Transform* middle = Make("middle", top);
  Transform* bottom = Make("bottom", middle);
  bottom->SetLocalPosition({1, 0, 0});
  ExpectNear(bottom->position(), {1, 0, 0});
  top->SetLocalPosition({0, 5, 0});
  ExpectNear(bottom->position(), {1, 5, 0});
  middle->SetLocalScale({3, 3, 3});
  ExpectNear(bottom->position(), {3, 5, 0});
  top->SetLocalEulerAngles({0, 0, 90});
  // The offset {3, 0, 0} turns to {0, 3, 0} and is added to top's {0, 5, 0}.
  ExpectNear(bottom->position(), {0, 8, 0});
  // The way from world to local must follow the changes as well, not just the way out.
  ExpectNear(bottom->InverseTransformPoint({0, 8, 0}), {0, 0, 0});
  Transform* other = Make("other");
  other->SetLocalPosition({-10, 0, 0});
  middle->SetParent(other, false);
  // Top's turn and shift no longer count, but middle's scale of 3 does: -10 + 3 * 1 = -7.
  ExpectNear(bottom->position(), {-7, 0, 0});
  middle->SetParent(nullptr, false);
  ExpectNear(bottom->position(), {3, 0, 0});
  // Having let middle go, other must no longer move what hangs below it.
  other->SetLocalPosition({100, 0, 0});
  ExpectNear(bottom->position(), {3, 0, 0});
}

}  // namespace
}  // namespace engine::coretest
