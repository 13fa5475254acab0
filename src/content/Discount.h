#pragma once

#include <memory>
#include <vector>

#include "engine/Reset.h"

namespace rootmire {

// One time-limited offer. The offers live in one static list, in the order they were added, at
// most two at a time; a caller may keep an offer after it has left the list.
class Discount {
 public:
  // The current offers: none, one or two.
  static const std::vector<std::shared_ptr<Discount>>& list() { return _list; }

 private:
  static inline std::vector<std::shared_ptr<Discount>> _list;
  static inline const bool _reset = engine::OnReset([] { _list.clear(); });
};

}  // namespace rootmire
