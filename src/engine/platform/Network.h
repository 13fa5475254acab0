#pragma once

namespace engine::platform {

// The device's connection to the internet. This build sends no requests (they are refused at
// once), so the internet never counts as reachable.
class Network {
 public:
  static bool IsReachable() { return false; }
};

}  // namespace engine::platform
