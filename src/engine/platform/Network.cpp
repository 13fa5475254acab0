/*
 * Judges the connection from the system's list of network interfaces and answers every web request
 * at once with an error. No traffic is sent for either, so a reachable result means that an
 * interface is ready, not that a server answers.
 */
#include "engine/platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/Log.h"

namespace engine::platform {

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
    // This leaves the switch for the common return below, which also names values outside the
    // enum.
    case NetworkReachability::NotReachable:
      break;
  }
  return "NotReachable";
}

Network& Network::Get() {
  if (!_installed) _installed = std::make_unique<DesktopNetwork>();
  return *_installed;
}

void Network::Install(std::unique_ptr<Network> network) {
  _installed = std::move(network);
}

NetworkReachability DesktopNetwork::internetReachability() const {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry && !connected; entry = entry->ifa_next) {
    // Up means switched on, running means that the link works; an interface with its cable pulled
    // can be up without running.
    const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
    // An entry may have no address, so the pointer is tested before the family is read. Entries of
    // other families, such as link-level ones, do not count.
    const bool addressed =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    connected = up && !loopback && addressed;
  }
  // The list belongs to the caller, so the loop ends by its condition and not by a return that
  // would skip this.
  freeifaddrs(interfaces);
  return connected ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::shared_ptr<const WebRequest> DesktopNetwork::Send(WebRequest request) {
  // Only the address's start is logged: a query may carry what is not the log's business.
  Log("Web request refused: " + request.url.substr(0, request.url.find('?')));
  // The request is finished before it is handed back, so a routine waiting for isDone goes on at
  // its first check.
  request.isDone = true;
  request.error = NO_CLIENT;
  return std::make_shared<const WebRequest>(std::move(request));
}

}  // namespace engine::platform
