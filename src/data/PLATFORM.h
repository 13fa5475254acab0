#pragma once

namespace rootmire {

// The store editions; readers compare the numbers.
enum class PLATFORM : int {
  UNKNOWN = -1,
  AndroidPlayMarket = 0,
  AndroidChina = 1,
  AndroidAlternative = 2,
  AndroidAmazone = 3,
  iOS = 4,
  Metro = 5,
  Mac = 6,
  Mac_NoShop = 7,
  Win = 8,
  WindowsPhone = 9,
};

}  // namespace rootmire
