#include <gtest/gtest.h>

#include <string>

#include "engine/Md5.h"

namespace {

TEST(Md5Hex, MatchesTheReferenceDigests) {
  struct Case {
    std::string input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Md5Hex(c.input), c.digest) << c.input;
}

TEST(Md5Hex, HashesEveryByteIncludingZerosAndMultiByteCharacters) {
  EXPECT_EQ(engine::Md5Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
  EXPECT_EQ(engine::Md5Hex("Привет, 世界"), "162383a842e772898fb3c1efdb5e830e");
}

}  // namespace
