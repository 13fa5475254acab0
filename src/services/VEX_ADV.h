#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace rootmire {

// The advertising hook and the device identity. In this build the device identifier is always
// empty: the desktop has no device serial to offer.
class VEX_ADV : public engine::Behaviour {
 public:
  // The identifier the wallet mixes into its save signature; always "".
  static std::string getDeviceID();
  // The digest of an empty input, so "" as well; the argument is not used.
  static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
  // "" for an empty input, else the lower-case hex MD5 of the input's UTF-8 bytes.
  static std::string getMd5Hash(std::string_view input);
};

}  // namespace rootmire
