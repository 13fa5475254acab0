#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceIdentity.h"
#include "engine/platform/NativeAlerts.h"
#include "engine/platform/Network.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/VideoAds.h"

namespace rootmire::test {

// The alert service as the tests drive it: it records what was asked for; tests answer through
// NativeAlerts' events.
class FakeAlerts final : public engine::platform::NativeAlerts {
 public:
  struct Alert {
    std::string title, message, positive, negative;
  };
  std::vector<Alert> shown;

  void ShowAlert(const std::string& title, const std::string& message, const std::string& positive,
                 const std::string& negative) override {
    shown.push_back({title, message, positive, negative});
  }
  void ShowPrompt(const engine::platform::PromptRequest&) override {}
  bool isShowing() const override { return false; }
  // Installs a new fake and returns it.
  static FakeAlerts& Install();
};

// The device's network as a test drives it: the reachability it is given, every request kept,
// each answered at once with the reply set for it (by default refused, as on the desktop).
class FakeNetwork final : public engine::platform::Network {
 public:
  engine::platform::NetworkReachability reachability = engine::platform::NetworkReachability::NotReachable;
  // The next requests' answer: an error (empty: success), a body and the address it came from
  // (empty: the request's own).
  std::string replyError = "refused";
  std::string replyText;
  std::string replyUrl;
  std::vector<engine::platform::WebRequest> sent;

  engine::platform::NetworkReachability internetReachability() const override { return reachability; }
  std::shared_ptr<const engine::platform::WebRequest> Send(engine::platform::WebRequest request) override;
};

// An address opener that only records what it was asked to open.
class FakeUrlOpener final : public engine::platform::UrlOpener {
 public:
  std::vector<std::string> opened;
  bool OpenURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// A video service that is ready when told and ends each video when told.
class FakeVideoAds final : public engine::platform::VideoAds {
 public:
  bool ready = false;
  std::vector<std::string> shownPlacements;

  bool isSupported() const override { return true; }
  bool isInitialized() const override { return true; }
  bool IsReady(const std::string& /*placement*/ = "") const override { return ready && !_callback; }
  void Show(const std::string& placement, ShowOptions options) override;
  bool isShowing() const override { return static_cast<bool>(_callback); }
  // Closes the video on screen with that result; false when none shows.
  bool End(engine::platform::SHOW_RESULT result);

 private:
  std::function<void(engine::platform::SHOW_RESULT)> _callback;
};

// A device that tells what it is given.
class FakeDeviceIdentity final : public engine::platform::DeviceIdentity {
 public:
  std::optional<std::string> telephonyDeviceId;  // none: asking for it fails
  std::string secureId;
  std::optional<std::string> wirelessAddress;  // none: the address cannot be read

  std::optional<std::string> TelephonyDeviceId() const override { return telephonyDeviceId; }
  std::string SecureId() const override { return secureId; }
  std::optional<std::string> WirelessAddress() const override { return wirelessAddress; }
  // Installs a new fake and returns it.
  static FakeDeviceIdentity& Install();
};

// The platform of a test: installs the fakes above and keeps them reachable.
struct FakePlatform {
  FakePlatform();

  FakeNetwork* network;
  FakeUrlOpener* urlOpener;
};

}  // namespace rootmire::test
