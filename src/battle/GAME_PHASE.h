#pragma once

#include <span>

#include "data/StringExt.h"

namespace rootmire {

// The level controller's phase. The per-frame updates of the battle read it through
// GameLogic::isPause and GameLogic::isEnd.
enum class GAME_PHASE : int {
  MENU = 0,         // before the level start and after the end delay
  START_LEVEL = 1,  // the plants drop into their slots
  PLAY = 2,
  PAUSE = 3,
  END_LEVEL = 4,  // the end delay runs
};

// clang-format off
inline constexpr EnumEntry<GAME_PHASE> GAME_PHASE_NAMES[] = {
    {GAME_PHASE::MENU, "MENU"},
    {GAME_PHASE::START_LEVEL, "START_LEVEL"},
    {GAME_PHASE::PLAY, "PLAY"},
    {GAME_PHASE::PAUSE, "PAUSE"},
    {GAME_PHASE::END_LEVEL, "END_LEVEL"},
};
// clang-format on

constexpr std::span<const EnumEntry<GAME_PHASE>> EnumTable(GAME_PHASE) {
  return GAME_PHASE_NAMES;
}

}  // namespace rootmire
