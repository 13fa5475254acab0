/*
 * Checks LiveList, a list of raw pointers that objects join and leave through an Entry they own.
 * When a member is destroyed its Entry ends with it and takes the pointer out, so the list holds
 * no dead members. ForEach has to cope with members that are destroyed or added while it walks.
 * The tests share the static list Member::all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/GameObject.h"
#include "engine/LiveList.h"

namespace engine::coretest {
namespace {

// A member that joins the list on waking and, like a kind that forgets its base step, never
// leaves it by hand: only its entry's end takes it out.
class Member : public Behaviour {
 public:
  static inline LiveList<Member> all;

  std::string tag;
  std::function<void(Member&)> onVisit;
  LiveList<Member>::Entry entry;

 protected:
  void Awake() override { entry.Join(all, this); }
};

class LiveListTest : public CoreTest {
 protected:
  // The list is static and outlives each test, so it is emptied before the next one fills it.
  LiveListTest() { Member::all.Clear(); }

  static Member* Make(const std::string& tag) {
    auto* member = GameObject::Create(tag)->AddComponent<Member>();
    member->tag = tag;
    return member;
  }

  // The tags ForEach visits, running each member's onVisit.
  static std::vector<std::string> Walk() {
    // The tag is stored before onVisit runs, since that callback may destroy the member.
    std::vector<std::string> visited;
    Member::all.ForEach([&](Member& member) {
      visited.push_back(member.tag);
      if (member.onVisit) member.onVisit(member);
    });
    return visited;
  }
};

TEST_F(LiveListTest, MembersJoinInOrderAndLeaveWhenTheirEntryEnds) {
  Member* a = Make("a");
  Member* b = Make("b");
  Member* c = Make("c");
  EXPECT_EQ(Member::all.items(), (std::vector<Member*>{a, b, c}));
  b->entry.Leave();
  EXPECT_EQ(Member::all.items(), (std::vector<Member*>{a, c}));
  // Index 0 puts b in front; without an index it goes to the end.
  b->entry.Join(Member::all, b, 0);
  EXPECT_EQ(Member::all.items(), (std::vector<Member*>{b, a, c}));
  b->entry.Join(Member::all, b);  // joining again moves it
  EXPECT_EQ(Member::all.items(), (std::vector<Member*>{a, c, b}));
  DestroyImmediate(a->gameObject());
  EXPECT_EQ(Member::all.items(), (std::vector<Member*>{c, b}));
}

// The entry of the copy must not count as joined just because the original's was. Deactivating the
// original does not remove it either, so it is the one member until the copy wakes.
TEST_F(LiveListTest, ACopyStartsOutsideTheListUntilItWakes) {
  Member* original = Make("original");
  original->gameObject()->SetActive(false);
  GameObject* copy = Instantiate(original->gameObject(), nullptr);
  EXPECT_EQ(Member::all.items(), (std::vector<Member*>{original}));
  copy->SetActive(true);
  EXPECT_EQ(Member::all.size(), 2u);
  EXPECT_EQ(Member::all.back(), copy->GetComponent<Member>());
}

TEST_F(LiveListTest, AWalkSkipsMembersEndedOnTheWayAndLeavesNewOnesForTheNextWalk) {
  Member* a = Make("a");
  Member* b = Make("b");
  Make("c");
  // While a is visited, b is destroyed and d is added. The walk goes on with c and stops before d,
  // which is first visited in the second walk.
  a->onVisit = [&](Member&) {
    DestroyImmediate(b->gameObject());
    Make("d");
  };
  EXPECT_EQ(Walk(), (std::vector<std::string>{"a", "c"}));
  a->onVisit = nullptr;
  EXPECT_EQ(Walk(), (std::vector<std::string>{"a", "c", "d"}));
}

TEST_F(LiveListTest, AMemberThatEndsItselfDuringTheWalkLetsTheWalkGoOn) {
  Make("a")->onVisit = [](Member& self) { DestroyImmediate(self.gameObject()); };
  Make("b");
  EXPECT_EQ(Walk(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Walk(), (std::vector<std::string>{"b"}));
}

TEST_F(LiveListTest, InsertClampsToTheEndAndRemovingANonMemberDoesNothing) {
  Member* a = Make("a");
  Member* stranger = Make("stranger");
  // Takes it out of the shared list only; the local list below is separate and works without
  // entries.
  stranger->entry.Leave();
  LiveList<Member> list;
  // Index 5 in an empty list becomes 0. The stranger then goes in front, the first Remove takes it
  // out, and the second finds nothing and leaves a in place.
  list.Insert(5, a);
  list.Insert(0, stranger);
  list.Remove(stranger);
  list.Remove(stranger);
  EXPECT_EQ(list.items(), (std::vector<Member*>{a}));
  EXPECT_TRUE(list.Contains(a));
  EXPECT_FALSE(list.Contains(stranger));
}

}  // namespace
}  // namespace engine::coretest
