/*
 * Checks how EnemyDepthSort keeps ground enemies and fliers in two ordered lists and turns an
 * item's place in its list into its z. Ground items are ordered by row, and the front flag decides
 * among equals; fliers are put at either end. RowItem stands in for an enemy whose row the test
 * can set, and the list order and z are read back after each change. The lists are static and hold
 * objects of the running app, so the cases of one test must empty them in between.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "battle/EnemyDepthSort.h"
#include "enemies/BaseEnemy.h"
#include "enemies/walkers/PlateEnemy.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

constexpr float EPSILON = 1e-5f;

class RowItem : public BaseEnemy {
 public:
  int row = 0;
  // The sort asks for the row through this override, so a test moves an item by writing row and
  // then calling Resort.
  int GetY() override { return row; }
};

class EnemyDepthSortTest : public ::testing::Test {
 protected:
  RowItem* Item(int row) {
    // The item is only created here; it joins the sorted list when the test calls AddItem.
    auto* item = engine::GameObject::Create("Item")->AddComponent<RowItem>();
    item->row = row;
    return item;
  }

  engine::Transform* Flier(float x) {
    engine::Transform* t = engine::GameObject::Create("Flier")->transform();
    // A distinct x and a y of 1 let a test see that sorting changes z alone.
    t->SetPosition({x, 1, 0});
    return t;
  }

  test::TestApp app;
};

// Items added in order with the given rows and front flag; expected: the adding order of each
// place, so that the front rule among row-mates is seen, not only the rows.
struct OrderCase {
  std::vector<int> rows;
  bool front;
  std::vector<int> expected;
};

TEST_F(EnemyDepthSortTest, GroundItemsAreOrderedByRowWithTheFrontRuleAmongRowMates) {
  const std::vector<OrderCase> cases = {
      {{5, 3, 5}, true, {1, 0, 2}},        {{5, 3, 5}, false, {1, 2, 0}}, {{6, 4, 2, 4}, true, {2, 1, 3, 0}},
      {{6, 4, 2, 4}, false, {2, 3, 1, 0}}, {{1, 1, 1}, true, {0, 1, 2}},  {{1, 1, 1}, false, {2, 1, 0}},
  };
  // For rows 6, 4, 2, 4 added in front, the second 4 goes after the first, giving the indices 2,
  // 1, 3, 0; added behind, it goes before it, giving 2, 3, 1, 0.
  for (const OrderCase& c : cases) {
    // Walks a snapshot because RemoveItem changes the list itself during the loop.
    for (const engine::Ref<BaseEnemy>& e : EnemyDepthSort::enemyItems().Snapshot())
      EnemyDepthSort::RemoveItem(e);
    std::vector<BaseEnemy*> added;
    for (int row : c.rows) {
      added.push_back(Item(row));
      EnemyDepthSort::AddItem(added.back(), c.front);
    }
    std::vector<BaseEnemy*> expected;
    for (int index : c.expected) expected.push_back(added[static_cast<std::size_t>(index)]);
    EXPECT_EQ(EnemyDepthSort::enemyItems().items(), expected)
        << "rows " << ::testing::PrintToString(c.rows) << (c.front ? " in front" : " behind");
  }
}

TEST_F(EnemyDepthSortTest, ThreeItemsOnRowsFiveThreeFiveTakeDepthsFromTheirPlaces) {
  RowItem* first = Item(5);
  RowItem* middle = Item(3);
  RowItem* last = Item(5);
  for (RowItem* e : {first, middle, last}) EnemyDepthSort::AddItem(e);
  ASSERT_EQ(EnemyDepthSort::enemyItems().items(), (std::vector<BaseEnemy*>{middle, first, last}));
  // The depth starts at 0.7 for the first place and falls by 0.1 a place: 0.7, 0.6, 0.5. It
  // follows the place and not the row, so the two items on row 5 differ.
  EXPECT_NEAR(middle->transform()->position().z, 0.7f, EPSILON);
  EXPECT_NEAR(first->transform()->position().z, 0.6f, EPSILON);
  EXPECT_NEAR(last->transform()->position().z, 0.5f, EPSILON);
}

TEST_F(EnemyDepthSortTest, AnItemAddedBehindGoesBeforeItsRowMates) {
  RowItem* early = Item(4);
  RowItem* late = Item(4);
  EnemyDepthSort::AddItem(early);
  EnemyDepthSort::AddItem(late, false);
  EXPECT_EQ(EnemyDepthSort::enemyItems().items(), (std::vector<BaseEnemy*>{late, early}));
}

TEST_F(EnemyDepthSortTest, ResortMovesAnItemToItsNewRow) {
  RowItem* a = Item(2);
  RowItem* b = Item(3);
  EnemyDepthSort::AddItem(a);
  EnemyDepthSort::AddItem(b);
  // Changing the row alone does not reorder the list; Resort takes the item to its new place, here
  // from first to second, and so to 0.7 - 0.1 = 0.6.
  a->row = 7;
  EnemyDepthSort::Resort(a, true);
  EXPECT_EQ(EnemyDepthSort::enemyItems().items(), (std::vector<BaseEnemy*>{b, a}));
  EXPECT_NEAR(a->transform()->position().z, 0.6f, EPSILON);
}

TEST_F(EnemyDepthSortTest, FliersInFrontOrBehindTakeDepthsAndKeepTheirPlaneCoordinates) {
  engine::Transform* a = Flier(1);
  engine::Transform* b = Flier(2);
  engine::Transform* c = Flier(3);
  EnemyDepthSort::AddFly(a);
  EnemyDepthSort::AddFly(b);
  EnemyDepthSort::AddFly(c, false);
  EXPECT_EQ(EnemyDepthSort::flyEnemies().items(), (std::vector<engine::Transform*>{c, a, b}));
  // Fliers start at -5.0 and go down by 0.1 a place. The one added behind takes the first place
  // and pushes the other two to -5.1 and -5.2.
  EXPECT_NEAR(c->position().z, -5.0f, EPSILON);
  EXPECT_NEAR(a->position().z, -5.1f, EPSILON);
  EXPECT_NEAR(b->position().z, -5.2f, EPSILON);
  EXPECT_NEAR(b->position().x, 2, EPSILON);
  EXPECT_NEAR(b->position().y, 1, EPSILON);
}

TEST_F(EnemyDepthSortTest, RemovedFliersLeaveTheOthersWhereTheyAreUntilTheNextAddition) {
  engine::Transform* a = Flier(1);
  engine::Transform* b = Flier(2);
  EnemyDepthSort::AddFly(a);
  EnemyDepthSort::AddFly(b);
  EnemyDepthSort::RemoveFly(a);
  // Removal rewrites no depths, so b keeps the -5.1 of its old second place. The next addition
  // numbers the list again and gives b the first place's -5.0.
  EXPECT_NEAR(b->position().z, -5.1f, EPSILON);
  EnemyDepthSort::AddFly(Flier(3));
  EXPECT_NEAR(b->position().z, -5.0f, EPSILON);
}

TEST_F(EnemyDepthSortTest, ADestroyedPlateIsNeverReadThroughEitherList) {
  auto* plate = engine::GameObject::Create("Plate")->AddComponent<PlateEnemy>();
  RowItem* item = Item(2);
  EnemyDepthSort::AddItem(plate);
  EnemyDepthSort::AddItem(item);
  // The same plate is in both lists, as an enemy and as a transform, so its destruction has to
  // take it out of each of them.
  EnemyDepthSort::AddFly(plate->transform());
  engine::Destroy(plate->gameObject());
  app.StepFrames(1);
  EXPECT_EQ(EnemyDepthSort::enemyItems().items(), (std::vector<BaseEnemy*>{item}));
  EXPECT_TRUE(EnemyDepthSort::flyEnemies().empty());
}

}  // namespace
}  // namespace rootmire
