#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Reset.h"

namespace engine::platform {

// What kind of network the device reports; the names are the platform's own.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

std::string_view NetworkReachabilityName(NetworkReachability reachability);

// One web request and, once it is done, its answer. A stepwise routine waits until isDone.
struct WebRequest {
  enum class METHOD { GET = 0, POST = 1 };
  using Fields = std::vector<std::pair<std::string, std::string>>;

  METHOD method = METHOD::GET;
  std::string url;
  Fields fields;  // the form of a POST

  bool isDone = false;
  std::string error;        // empty when the transfer succeeded
  std::string text;         // the body of the answer
  std::string responseUrl;  // where the answer came from, after any redirection
};

// The device's network: its reachability and web requests. The desktop's service (DesktopNetwork)
// tells whether a network connection is up and refuses every request at once, since this build
// has no web client; tests install fakes.
class Network {
 public:
  virtual ~Network() = default;

  virtual NetworkReachability internetReachability() const = 0;
  // Starts a request; the answer arrives in the request (on the main thread) when it is done.
  virtual std::shared_ptr<const WebRequest> Send(WebRequest request) = 0;

  // The installed service; the desktop's, made on first use, when none was installed.
  static Network& Get();
  static void Install(std::unique_ptr<Network> network);
  // Whether any connection is up, whatever its kind.
  static bool IsReachable() { return Get().internetReachability() != NetworkReachability::NotReachable; }

 private:
  static inline std::unique_ptr<Network> _installed;
  static inline const bool _reset = OnReset([] { _installed.reset(); });
};

class DesktopNetwork final : public Network {
 public:
  // A local-area network while an interface other than the loopback is up with an address.
  NetworkReachability internetReachability() const override;
  // Done at once, with an error: there is no web client.
  std::shared_ptr<const WebRequest> Send(WebRequest request) override;

  static constexpr std::string_view NO_CLIENT = "No web client in this build";
};

}  // namespace engine::platform
