#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Reset.h"

namespace rootmire {

class Shelf;

// One walkable cell of the board. For each of four lanes a node lists the nodes an enemy on it
// may move to next: lanes 0 to 2 lead leftward to the goals endNodes()[0..2], lane 3 rightward
// to endNodes()[3]. The graph is rebuilt per level by Analyze and only read during play.
//
// Nodes are shared: the level's list, the lanes and the walkers hold them, and walkers also make
// free-standing nodes as temporary targets. The lanes link nodes both ways, so Clear empties the
// old lanes to let the old graph go.
class Node {
 public:
  static constexpr int LANE_COUNT = 4;
  static constexpr int RIGHT_LANE = 3;
  static constexpr int START_COUNT = 3;  // leftward spawn nodes
  static constexpr int END_COUNT = 3;    // leftward goal nodes
  static constexpr int START_NODE_COUNT = 5;
  static constexpr int END_NODE_COUNT = 4;

  int x = 0;
  int y = 0;
  std::shared_ptr<Shelf> shelf;  // null for free-standing nodes of a walker's fall
  // Reserved by the frog, a grave plate or a planted rocket; the graph ignores it.
  bool isBusy = false;
  std::array<std::vector<std::shared_ptr<Node>>, LANE_COUNT> shelfNodes;

  // Not added to all() by itself.
  Node(int x_, int y_, std::shared_ptr<Shelf> shelf_);

  // Every node of the current level; empty before the first node of a level is added.
  static const std::vector<std::shared_ptr<Node>>& all() { return _all.nodes; }
  // [0..2] (12, 2), (12, 4), (12, 6) for leftward walkers; [3] (-1, 4), [4] (-1, 6) rightward.
  static const std::array<std::shared_ptr<Node>, START_NODE_COUNT>& startNodes() { return _startNodes; }
  // [0] (2, 4), [1] (2, 6), [2] (1, 2) for lanes 0 to 2; [3] (11, 4) for lane 3.
  static const std::array<std::shared_ptr<Node>, END_NODE_COUNT>& endNodes() { return _endNodes; }

  static std::shared_ptr<Node> Add(std::shared_ptr<Node> node);
  // Orders all() by x ascending; nodes of equal x keep their order of addition.
  static void Sort();
  // The ordering of Sort: x of a minus x of b.
  static int CompareNode(const Node& a, const Node& b) { return a.x - b.x; }
  // Whether an enemy on nextNode may move to currentNode leftward, respectively rightward.
  static bool CanMoveFromNextNode(const Node& currentNode, const Node& nextNode);
  static bool CanMoveFromNextNodeReverse(const Node& currentNode, const Node& nextNode);
  // Builds all four lanes over the level's nodes; also adds the two entry shelves of lane 3.
  static void Analyze();
  // Forgets every node of the level; startNodes() and endNodes() keep theirs until refilled.
  static void Clear();

  std::string ToString() const;

 private:
  friend class Shelf;  // fills the spawn and goal nodes with the fixed shelves

  static void AnalyzeLeftward();
  static void AnalyzeRightward();
  // Puts current into next's lane list in place of every node of current's shelf.
  static void Link(Node& next, int lane, const std::shared_ptr<Node>& current);

  // The level's nodes; dropping them empties their lanes, so no cycle outlives the list.
  struct Level {
    std::vector<std::shared_ptr<Node>> nodes;
    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { Unlink(); }
    void Unlink();
  };

  static inline Level _all;
  static inline std::array<std::shared_ptr<Node>, START_NODE_COUNT> _startNodes;
  static inline std::array<std::shared_ptr<Node>, END_NODE_COUNT> _endNodes;
  static void ResetAll();
  static inline const bool _reset = engine::OnReset(&Node::ResetAll);
};

}  // namespace rootmire
