#include "services/Review_Tovrek.h"

#include "engine/Prefs.h"
#include "services/Tovrek_Platform.h"

namespace rootmire {

namespace {
constexpr int FIRST_STEP = 1;  // a new installation starts at the first list position
}

bool Review_Tovrek::MustShow(int number) {
  return MustShow(number, Tovrek_Platform::review_link(), Tovrek_Platform::review_level_numbers());
}

bool Review_Tovrek::MustShow(int number, std::string_view reviewLink,
                             std::span<const int> reviewLevelNumbers) {
  if (reviewLink.empty()) return false;
  const int s = _step();
  const int count = static_cast<int>(reviewLevelNumbers.size());
  if (s - 1 < 0 || s - 1 >= count) return false;
  // A later match skips the earlier positions for good.
  for (int k = s - 1; k < count; ++k) {
    if (reviewLevelNumbers[static_cast<std::size_t>(k)] == number + 1) {
      _step(k + 1);
      return true;
    }
  }
  return false;
}

int Review_Tovrek::_step() {
  return engine::Prefs::GetInt(_KEY_REVIEW, FIRST_STEP);
}

void Review_Tovrek::_step(int value) {
  engine::Prefs::SetInt(_KEY_REVIEW, value);
  engine::Prefs::Save();
}

}  // namespace rootmire
