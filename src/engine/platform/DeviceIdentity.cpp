/*
 * Holds one shared identity service and makes the desktop's when a call to Get finds none. The
 * desktop's reads the wireless address from the system's file anew at each call.
 */
#include "engine/platform/DeviceIdentity.h"

#include <fstream>
#include <utility>

namespace engine::platform {

DeviceIdentity& DeviceIdentity::Get() {
  if (!_installed) _installed = std::make_unique<DesktopDeviceIdentity>();
  return *_installed;
}

void DeviceIdentity::Install(std::unique_ptr<DeviceIdentity> identity) {
  _installed = std::move(identity);
}

std::optional<std::string> DesktopDeviceIdentity::WirelessAddress() const {
  std::ifstream file(WIRELESS_ADDRESS_FILE);
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  return line;
}

}  // namespace engine::platform
