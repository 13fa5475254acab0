#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of the bytes of a text, as 32 lower-case hex digits ("" hashes too:
// "d41d8cd98f00b204e9800998ecf8427e"). Answers empty, and logs, if the digest cannot be computed.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
