#include "services/VEX_ADV.h"

#include "engine/Log.h"
#include "engine/Md5.h"

namespace rootmire {

void VEX_ADV::ShowAdv(Adv_Type advevent) {
  engine::Log("Show adv " + EnumName(advevent));
}

std::string VEX_ADV::getDeviceID() {
  return generateDeviceUniqueIdentifier(false);
}

std::string VEX_ADV::generateDeviceUniqueIdentifier(bool /*oldBehavior*/) {
  return getMd5Hash("");
}

std::string VEX_ADV::getMd5Hash(std::string_view input) {
  if (input.empty()) return "";
  return engine::Md5Hex(input);
}

}  // namespace rootmire
