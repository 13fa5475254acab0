#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/CONST.h"
#include "data/StringExt.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "engine/platform/VideoAds.h"
#include "services/NoticeBox.h"

namespace rootmire {

// The advertising hook and the device identity. The screens name the occasion; the hook decides
// whether a rewarded video of the platform's video service is shown, and a free-coins video
// watched to the end pays 100 coins with a success message. Interstitial occasions show nothing.
// The device identifier is always empty: the desktop has no device serial to offer.
//
// All state is static. The component only creates the video's show options on its first frame,
// so a scene must carry it before any video can pay.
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
  using ShowOptions = engine::platform::VideoAds::ShowOptions;

  static constexpr int REWARD_COINS = CONST::PRICE_VIDEO;
  // The interstitial occasions' timing, in seconds since start-up: the interstitial hook's
  // reference time and the threshold it is compared with, and the Restore occasion's reference
  // time (compared with 30 s). No interstitial network answers here, so nothing changes them.
  static constexpr float TimerCB = -1000;
  static constexpr float TimerCB_res = -1000;
  static constexpr float TimerThrsold = 180;
  static constexpr std::string_view zoneId = "rxVideo";

  // Set before a video is shown and by the achievements screen; nothing reads it.
  static inline bool NoCBOnResume = false;
  // Free-coins requests of this run; every odd one shows a video.
  static inline int TypeOfAdv = 0;
  // The box in which the reward is announced; the screen that asks for free coins sets it first.
  static inline engine::Ref<NoticeBox> _waitmenu;
  // The video being shown pays the reward when it finishes; only the next ShowAdv clears it.
  static inline bool NeeD_Reward = false;
  // Made on the first frame of the component, with HandleShowResult as the result callback.
  static inline std::optional<ShowOptions> Options;

  static void ShowAdv(Adv_Type advevent);
  // Shows the rewarded video when the service is set up and its default placement is ready.
  static void ShowVideoAd();
  static void HandleShowResult(engine::platform::SHOW_RESULT result);
  // The log line of a video's end; a finished one names the credits.
  static void LogVideoResult(engine::platform::SHOW_RESULT result, const std::string& credits);
  // Pays the reward and announces it in _waitmenu when that box still exists.
  static void GetRewardCoins();
  // The end callback of another video network: what a finished video does. Nothing calls it.
  static void VungleEnd();
  // The other network's and the interstitial's show hooks: no such networks here.
  static void ShowVungle() {}
  static void ShowCB() {}

  // The identifier the wallet mixes into its save signature; always "".
  static std::string getDeviceID();
  // The digest of an empty input, so "" as well; the argument is not used.
  static std::string generateDeviceUniqueIdentifier(bool oldBehavior);
  // "" for an empty input, else the lower-case hex MD5 of the input's UTF-8 bytes.
  static std::string getMd5Hash(std::string_view input);

 protected:
  void Start() override;

 private:
  static inline const bool _reset = engine::OnReset([] {
    NoCBOnResume = false;
    TypeOfAdv = 0;
    _waitmenu = nullptr;
    NeeD_Reward = false;
    Options.reset();
  });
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
