#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Reset.h"

namespace engine::platform {

// What a device tells of itself that an identifier can be made of: the telephony's device id, the
// system's secure id and the address of its wireless network interface. The desktop's service is
// DesktopDeviceIdentity; tests install fakes.
class DeviceIdentity {
 public:
  virtual ~DeviceIdentity() = default;

  // The telephony's device id; none when asking for it fails, empty when there is none.
  virtual std::optional<std::string> TelephonyDeviceId() const = 0;
  // The system's secure id; empty when there is none.
  virtual std::string SecureId() const = 0;
  // The first line of the wireless interface's address file; none when it cannot be read or has
  // no line.
  virtual std::optional<std::string> WirelessAddress() const = 0;

  // The installed service; the desktop's, made on first use, when none was installed.
  static DeviceIdentity& Get();
  static void Install(std::unique_ptr<DeviceIdentity> identity);

 private:
  static inline std::unique_ptr<DeviceIdentity> _installed;
  static inline const bool _reset = OnReset([] { _installed.reset(); });
};

// The desktop has no telephony (asking fails) and no secure id; the wireless address is read from
// the system's network folder.
class DesktopDeviceIdentity final : public DeviceIdentity {
 public:
  static constexpr const char* WIRELESS_ADDRESS_FILE = "/sys/class/net/wlan0/address";

  std::optional<std::string> TelephonyDeviceId() const override { return std::nullopt; }
  std::string SecureId() const override { return {}; }
  std::optional<std::string> WirelessAddress() const override;
};

}  // namespace engine::platform
