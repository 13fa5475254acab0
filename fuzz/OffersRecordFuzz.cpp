// The stored offers record, damaged in any way: every sound offer text writes back to itself, and
// the offers' set-up on a store that holds the record goes on with what it can read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "content/Discount.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "support/TestApp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using rootmire::Discount;
  rootmire::fuzz::QuietLog();
  const std::string_view record(reinterpret_cast<const char*>(data), size);
  for (const std::string& piece : engine::text::Split(record, '|')) {
    const std::optional<Discount> offer = Discount::Parse(piece);
    if (!offer) continue;
    const std::string text = offer->ToString();
    const std::optional<Discount> again = Discount::Parse(text);
    rootmire::fuzz::Check(again.has_value(), "an offer's own text reads", text);
    rootmire::fuzz::Check(again->ToString() == text, "an offer's text writes back to itself", text);
  }

  rootmire::test::TestApp app;
  engine::Prefs::SetString(Discount::KEY, record);
  Discount::ReloadFromStore();
  rootmire::fuzz::Check(Discount::list().size() <= record.size(), "no offer comes from nothing", record);
  Discount::StartNext();
  Discount::RemoveUnavailable();
  for (int index = 0; index < 3; ++index) Discount::Use(index);
  return 0;
}
