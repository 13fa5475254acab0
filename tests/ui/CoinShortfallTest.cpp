/*
 * Checks which coin pack is offered when a purchase costs more than the player has, and what
 * accepting it does. PackFor is tested alone by its limits; the fixture then gives Offer a hidden
 * box and counts in bought how often the purchase callback runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/Upgrade.h"
#include "engine/GameObject.h"
#include "engine/uikit/Text.h"
#include "support/TestApp.h"
#include "ui/CoinShortfall.h"
#include "ui/WaitMenu.h"

namespace rootmire::test {
namespace {

TEST(CoinShortfallTest, TheSmallestPackThatCoversTheNeedIsOffered) {
  struct Case {
    int need, pack;
  };
  // A pack covers a need equal to its size: 5000 still gives pack 0, 5001 gives pack 1. Beyond
  // 140000 no pack is enough and the answer is -1.
  const Case cases[] = {{1, 0}, {1500, 0}, {5000, 0}, {5001, 1}, {62500, 3}, {140000, 4}, {140001, -1}};
  for (const Case& c : cases) EXPECT_EQ(CoinShortfall::PackFor(c.need), c.pack) << c.need;
}

class CoinShortfallBoxTest : public ::testing::Test {
 protected:
  CoinShortfallBoxTest() {
    engine::GameObject* object = engine::GameObject::Create("Box");
    // Starts hidden, so that a refused offer can be seen to leave it so.
    object->SetActive(false);
    box = object->AddComponent<WaitMenu>();
    box->description =
        engine::GameObject::Create("Text", object->transform())->AddComponent<engine::ui::Text>();
  }

  TestApp test;
  WaitMenu* box = nullptr;
  int bought = 0;
};

TEST_F(CoinShortfallBoxTest, TakingThePackGrantsItAndRepeatsThePurchase) {
  Upgrade::AddCoins(3500);
  ASSERT_TRUE(CoinShortfall::Offer(box, nullptr, 5000, [this] {
    ++bought;
    return Upgrade::SpendCoins(5000);
  }));
  EXPECT_EQ(box->description->text(), "还需要 1500 金币才能完成购买\n购买 5000 金币吗？");
  // The pack must be granted before the callback runs, since 3500 coins alone cannot pay 5000. The
  // sum is 3500 + 5000 - 5000 = 3500.
  box->Confirm();
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Upgrade::GetCoins(), 3500);
}

TEST_F(CoinShortfallBoxTest, NoBoxWhenEvenTheLargestPackFallsShort) {
  EXPECT_FALSE(CoinShortfall::Offer(box, nullptr, 140001, [this] { return ++bought > 0; }));
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_EQ(bought, 0);
}

}  // namespace
}  // namespace rootmire::test
