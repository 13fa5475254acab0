// A battle played on any level text that reads: the level starts and runs for a few hundred
// frames with every enemy, bonus and boss the text calls for, and nothing breaks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "battle/BattleTestScene.h"
#include "data/GameLevel.h"

namespace {

constexpr int FIRST_LEVEL = 0;
constexpr int FRAMES = 300;  // five seconds of play

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rootmire::fuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!rootmire::GameLevel().FromString(text)) return 0;
  rootmire::test::TestApp app;
  rootmire::GameLogic* logic = rootmire::test::OpenBattle(app, FIRST_LEVEL, text);
  rootmire::fuzz::Check(logic != nullptr, "the battle scene loads", text);
  app.StepFrames(FRAMES);
  return 0;
}
