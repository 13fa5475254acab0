/*
 * Hashes bytes with OpenSSL's one-shot digest call and spells the result as hex text.
 */
#include "engine/Md5.h"

#include <openssl/evp.h>

#include "engine/Log.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    LogError("Md5: the digest could not be computed");
    return {};
  }
  constexpr char HEX[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // The high four bits come first: byte 0xd4 is written as "d4".
    hex += HEX[digest[i] >> 4];
    hex += HEX[digest[i] & 0x0F];
  }
  return hex;
}

}  // namespace engine
