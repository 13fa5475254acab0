#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// The parts of a web address that decide where it leads. Only http and https addresses are
// read; the scheme and the host are lower-cased.
struct WebAddress {
  std::string scheme;
  std::string host;  // with its port, when one is given

  // An http or https address with a host, no white space or control characters, and at most
  // MAX_LENGTH bytes; anything else answers empty.
  static std::optional<WebAddress> Parse(std::string_view text);

  bool secure() const { return scheme == "https"; }

  static constexpr std::size_t MAX_LENGTH = 2048;
};

}  // namespace engine::platform
