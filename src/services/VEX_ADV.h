#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/StringExt.h"
#include "engine/Behaviour.h"

namespace rootmire {

// The advertising hook and the device identity. In this build the device identifier is always
// empty: the desktop has no device serial to offer.
class VEX_ADV : public engine::Behaviour {
 public:
  // The occasions the screens ask for an advertisement on.
  enum class Adv_Type : int {
    None = 0,
    Start = 1,
    Restartlevel = 2,
    First_Start = 3,
    Restore = 4,
    FreeCoins_shop = 5,
    FreeCoins_Game = 6,
    Faillevel = 7,
    Fail_buy = 8,
  };

  // Logs the occasion. The interstitial occasions (Start, Restartlevel, First_Start, Restore)
  // show nothing; the rewarded videos of the other occasions come with the video service.
  static void ShowAdv(Adv_Type advevent);
  // The identifier the wallet mixes into its save signature; always "".
  static std::string getDeviceID();
  // The digest of an empty input, so "" as well; the argument is not used.
  static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
  // "" for an empty input, else the lower-case hex MD5 of the input's UTF-8 bytes.
  static std::string getMd5Hash(std::string_view input);
};

// clang-format off
inline constexpr EnumEntry<VEX_ADV::Adv_Type> ADV_TYPE_NAMES[] = {
    {VEX_ADV::Adv_Type::None, "None"},                     {VEX_ADV::Adv_Type::Start, "Start"},
    {VEX_ADV::Adv_Type::Restartlevel, "Restartlevel"},     {VEX_ADV::Adv_Type::First_Start, "First_Start"},
    {VEX_ADV::Adv_Type::Restore, "Restore"},               {VEX_ADV::Adv_Type::FreeCoins_shop, "FreeCoins_shop"},
    {VEX_ADV::Adv_Type::FreeCoins_Game, "FreeCoins_Game"}, {VEX_ADV::Adv_Type::Faillevel, "Faillevel"},
    {VEX_ADV::Adv_Type::Fail_buy, "Fail_buy"},
};
// clang-format on

constexpr std::span<const EnumEntry<VEX_ADV::Adv_Type>> EnumTable(VEX_ADV::Adv_Type) {
  return ADV_TYPE_NAMES;
}

}  // namespace rootmire
