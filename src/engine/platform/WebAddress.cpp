#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace engine::platform {

namespace {

constexpr std::string_view SEPARATOR = "://";

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Blanks and control characters never belong in an address; they would let one text read as
// several to whatever program receives it.
bool Printable(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0x7F;
  });
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text) {
  if (text.size() > MAX_LENGTH || !Printable(text)) return std::nullopt;
  const std::size_t separator = text.find(SEPARATOR);
  if (separator == std::string_view::npos) return std::nullopt;
  WebAddress address{Lower(text.substr(0, separator)), {}};
  if (address.scheme != "http" && address.scheme != "https") return std::nullopt;
  const std::string_view rest = text.substr(separator + SEPARATOR.size());
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // A login before the host ("user@host") is not part of where the address leads.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority = authority.substr(at + 1);
  }
  if (authority.empty() || authority.front() == ':') return std::nullopt;
  address.host = Lower(authority);
  return address;
}

}  // namespace engine::platform
