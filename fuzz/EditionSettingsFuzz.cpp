// The edition settings and secrets texts, as an edited or damaged file may hold them: every
// edition sets itself up from whatever they give. The input is the settings text, then a zero
// byte and the secrets text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "services/Tovrek_Platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using rootmire::PLATFORM;
  using rootmire::Tovrek_Platform;
  rootmire::fuzz::QuietLog();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view settings = input.substr(0, split);
  const std::string_view secrets =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  const Tovrek_Platform::Settings parsed = Tovrek_Platform::Settings::Parse(settings, secrets);
  for (int edition = static_cast<int>(PLATFORM::UNKNOWN); edition <= static_cast<int>(PLATFORM::WindowsPhone);
       ++edition) {
    const Tovrek_Platform::Values values = Tovrek_Platform::SetUp(static_cast<PLATFORM>(edition), parsed);
    rootmire::fuzz::Check(values.review_level_numbers.size() == 9, "every edition has its nine review levels",
                          input);
  }
  return 0;
}
