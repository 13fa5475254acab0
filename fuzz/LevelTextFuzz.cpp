// The level reader on any text, and the writer's round trip: a text that reads is written, the
// written text reads, and it writes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/GameLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using rootmire::GameLevel;
  rootmire::fuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameLevel level;
  if (!level.FromString(text)) return 0;
  const std::string written = level.ToString();
  GameLevel again;
  rootmire::fuzz::Check(again.FromString(written), "the writer's text reads", written);
  rootmire::fuzz::Check(again.ToString() == written, "the written level writes back to the same text",
                        written);
  return 0;
}
