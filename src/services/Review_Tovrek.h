#pragma once

#include <span>
#include <string_view>

namespace rootmire {

// The rate-the-game prompt. A stored step remembers how far down the edition's list of review
// levels the player is: 0 never ask again, 1..9 the next list position + 1, 10 or more used up.
class Review_Tovrek {
 public:
  static constexpr std::string_view _KEY_REVIEW = "Tovrek_Reviw";

  // Whether the prompt is due after the level `number` (a levelLocationNumber), with the
  // edition's link and list. A match moves the stored step past the matched position.
  static bool MustShow(int number);
  // The same rule for a given link and list of review levels (levelLocationNumber + 1 each).
  static bool MustShow(int number, std::string_view reviewLink, std::span<const int> reviewLevelNumbers);

 private:
  static int _step();
  static void _step(int value);
};

}  // namespace rootmire
