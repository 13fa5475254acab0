/*
 * Checks what an event does with its listeners when they come and go, both between calls and from
 * inside one. The tests subscribe lambdas that append to a local list of strings, then compare
 * that list with the expected sequence, so the order and number of calls matter as much as who was
 * called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

TEST(Event, ListenersHearEachCallInTheOrderTheySubscribedUntilTheyUnsubscribe) {
  Event<int> event;
  Calls calls;
  const auto first = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event(1);
  event.Unsubscribe(first);
  event.Unsubscribe(first);  // a second time does nothing
  event(2);
  EXPECT_EQ(calls, (Calls{"a1", "b1", "b2"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AListenerRemovedDuringACallIsNotCalledAgainEvenLaterInThatCall) {
  Event<> event;
  Calls calls;
  Event<>::Token self = 0;
  Event<>::Token later = 0;
  // Both tokens are captured by reference and read only when the event runs; `later` is still 0
  // when this listener is made.
  self = event.Subscribe([&] {
    calls.push_back("self");
    event.Unsubscribe(self);
    event.Unsubscribe(later);
  });
  later = event.Subscribe([&] { calls.push_back("later"); });
  event.Subscribe([&] { calls.push_back("last"); });
  event();
  event();
  EXPECT_EQ(calls, (Calls{"self", "last", "last"}));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AListenerAddedDuringACallWaitsForTheNextOne) {
  Event<> event;
  Calls calls;
  bool added = false;
  event.Subscribe([&] {
    calls.push_back("first");
    // Keeps the additions to the first call, so the second one reaches nine listeners: this one
    // and new0 to new7.
    if (added) return;
    added = true;
    // Enough new listeners to make the list grow while it is being walked.
    for (int i = 0; i < 8; ++i) event.Subscribe([&calls, i] { calls.push_back("new" + std::to_string(i)); });
  });
  event();
  EXPECT_EQ(calls, (Calls{"first"}));
  calls.clear();
  event();
  EXPECT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls.front(), "first");
  EXPECT_EQ(calls.back(), "new7");
}

TEST(Event, AListenerMayCallTheEventAgainAndClearItDuringTheOuterCall) {
  Event<int> event;
  Calls calls;
  event.Subscribe([&](int depth) {
    calls.push_back("outer" + std::to_string(depth));
    // The nested call runs to its end before the second listener sees 0, so inner1 comes before
    // inner0, and the clearing happens last.
    if (depth == 0) event(1);
  });
  event.Subscribe([&](int depth) {
    calls.push_back("inner" + std::to_string(depth));
    if (depth == 0) event.Clear();
  });
  event(0);
  EXPECT_EQ(calls, (Calls{"outer0", "outer1", "inner1", "inner0"}));
  EXPECT_EQ(event.Count(), 0u);
  event(0);
  EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
}  // namespace engine
