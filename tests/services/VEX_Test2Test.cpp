/*
 * Checks how a device identifier is chosen from the telephony id, the secure id and the wireless
 * address, and how the component shows the results. The chosen id is digested with
 * VEX_ADV::getMd5Hash, and the flag of generateDeviceUniqueIdentifier selects the order in which
 * the sources are tried. A fake device supplies the sources and is installed after the app is set
 * up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/uikit/Text.h"
#include "services/VEX_ADV.h"
#include "services/VEX_Test2.h"
#include "support/FakePlatform.h"
#include "support/TestApp.h"

namespace rootmire::test {
namespace {

std::string Md5(const std::string& id) {
  return VEX_ADV::getMd5Hash(id);
}

TEST(VEX_Test2, TheIdentifierIsTheDigestOfTheFirstIdTheDeviceGivesInTheOrderOfEachBehaviour) {
  struct Case {
    const char* what;
    std::optional<std::string> telephony;
    std::string secure;
    std::optional<std::string> wireless;
    std::string oldBehaviour, newBehaviour;  // the digests' inputs
  };
  // A telephony id that is missing and one that is empty lead to different sources. When missing,
  // true goes on to the address and false to the secure id; when empty, it is the other way round.
  // The address loses its colons before it is digested, and an empty address gives an empty
  // identifier.
  const Case cases[] = {
      {"a telephony id", "356938035643809", "a1b2", "00:11:22:33:44:55", "356938035643809",
       "356938035643809"},
      {"no telephony", std::nullopt, "a1b2", "00:11:22:33:44:55", "001122334455", "a1b2"},
      {"an empty telephony id", "", "a1b2", "00:11:22:33:44:55", "a1b2", "001122334455"},
      {"no secure id", std::nullopt, "", "00:11:22:33:44:55", "001122334455", "001122334455"},
      {"nothing at all", std::nullopt, "", std::nullopt, VEX_Test2::NO_WIRELESS_ADDRESS,
       VEX_Test2::NO_WIRELESS_ADDRESS},
      {"an empty address line", std::nullopt, "", "", "", ""},
  };
  for (const Case& c : cases) {
    TestApp test;
    FakeDeviceIdentity& device = FakeDeviceIdentity::Install();
    device.telephonyDeviceId = c.telephony;
    device.secureId = c.secure;
    device.wirelessAddress = c.wireless;
    EXPECT_EQ(VEX_Test2::generateDeviceUniqueIdentifier(true), Md5(c.oldBehaviour)) << c.what;
    EXPECT_EQ(VEX_Test2::generateDeviceUniqueIdentifier(false), Md5(c.newBehaviour)) << c.what;
  }
}

TEST(VEX_Test2, ThreeLabelsShowTheEmptyIdAndTheOldAndNewIdentifiersEachClosedByEnd) {
  TestApp test;
  FakeDeviceIdentity& device = FakeDeviceIdentity::Install();
  device.secureId = "a1b2";
  device.wirelessAddress = "00:11:22:33:44:55";
  auto* developer = engine::GameObject::Create("Developer")->AddComponent<VEX_Test2>();
  test.StepFrames(1);
  EXPECT_EQ(developer->strid, "");
  // The telephony id is missing here, so stridold is the secure id's digest and stridnew the
  // address's. In the table above these are the answers for false and for true.
  EXPECT_EQ(developer->stridold, Md5("a1b2"));
  EXPECT_EQ(developer->stridnew, Md5("001122334455"));
  auto label = [](int i) {
    return engine::FindObject("VEX_Test2 canvas/Id " + std::to_string(i))
        ->GetComponent<engine::ui::Text>()
        ->text();
  };
  // The suffix is added even to an empty id, so the first label is never blank.
  EXPECT_EQ(label(0), "-END");
  EXPECT_EQ(label(1), developer->stridold + "-END");
  EXPECT_EQ(label(2), developer->stridnew + "-END");

  engine::Destroy(developer->gameObject());
  test.StepFrames(1);
  EXPECT_EQ(engine::FindObject("VEX_Test2 canvas"), nullptr) << "the labels leave with it";
}

}  // namespace
}  // namespace rootmire::test
