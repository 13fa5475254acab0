#pragma once

#include "data/LANGUAGE.h"
#include "engine/Reset.h"

namespace rootmire {

// The language of the run, which picks the column of every text the game shows.
class Localization_Tovrek {
 public:
  // Chosen on the first read and kept for the run. This edition always shows simplified Chinese,
  // whatever the device's language; the device's language is only written to the log.
  static LANGUAGE language();

 private:
  static inline LANGUAGE _language = LANGUAGE::UNKNOWN;
  static inline const bool _reset = engine::OnReset([] { _language = LANGUAGE::UNKNOWN; });
};

}  // namespace rootmire
