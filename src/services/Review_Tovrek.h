#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rootmire {

// The rate-the-game prompt. A stored step remembers how far down the edition's list of review
// levels the player is: 0 never ask again, 1..9 the next list position + 1, 10 or more used up.
// The question is a native alert with the buttons later and rate; rate opens the store page.
class Review_Tovrek {
 public:
  static constexpr std::string_view _KEY_REVIEW = "Tovrek_Reviw";
  static constexpr int LATER_BUTTON = 0;
  static constexpr int RATE_BUTTON = 1;

  // Whether the prompt is due after the level `number` (a levelLocationNumber), with the
  // edition's link and list. A match moves the stored step past the matched position.
  static bool MustShow(int number);
  // The same rule for a given link and list of review levels (levelLocationNumber + 1 each).
  static bool MustShow(int number, std::string_view reviewLink, std::span<const int> reviewLevelNumbers);

  // Asks the question when it is due after the level `number`; the step moves past the matched
  // position before the answer, so a refused alert loses that position.
  static void Leave(int number);
  static void Leave(int number, std::string_view reviewLink, std::span<const int> reviewLevelNumbers);

  // The alert's answer: rate opens the edition's store page and never asks again.
  static void ReviewCallback(int index);
  static void ReviewCallback(int index, const std::string& reviewLink);

 private:
  static int _step();
  static void _step(int value);
};

}  // namespace rootmire
