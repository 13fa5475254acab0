/*
 * Starts rewarded videos and pays for those that earn coins. ShowAdv records in NeeD_Reward
 * whether the occasion pays and may call ShowVideoAd. The result comes back to HandleShowResult
 * through the callback set up in Start, and a finished, paying video goes on to GetRewardCoins.
 */
#include "services/VEX_ADV.h"

#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "engine/Md5.h"

namespace rootmire {

namespace {

using engine::platform::SHOW_RESULT;
using engine::platform::VideoAds;

}  // namespace

void VEX_ADV::Start() {
  Options = ShowOptions{HandleShowResult};
}

void VEX_ADV::ShowAdv(Adv_Type advevent) {
  engine::Log("Show adv " + EnumName(advevent));
  // Cleared before the switch, so a video after a failed level does not inherit the reward of an
  // earlier free-coins request.
  NeeD_Reward = false;
  switch (advevent) {
    case Adv_Type::Start:
    case Adv_Type::Restartlevel:
    case Adv_Type::First_Start:
      ShowCB();
      break;
    case Adv_Type::FreeCoins_shop:
    case Adv_Type::FreeCoins_Game:
      // Kept on purpose: every second request shows nothing and pays nothing.
      ++TypeOfAdv;
      NeeD_Reward = true;
      // The counter is raised first, so request 1 shows a video, 2 does not and 3 does again.
      if (TypeOfAdv % 2 == 1) ShowVideoAd();
      break;
    case Adv_Type::Faillevel:
    case Adv_Type::Fail_buy:
      ShowVideoAd();
      break;
    case Adv_Type::None:
    case Adv_Type::Restore:
      break;
  }
}

void VEX_ADV::ShowVideoAd() {
  VideoAds& ads = VideoAds::Get();
  // Readiness is asked of the default placement, not of zoneId.
  if (!ads.isInitialized() || !ads.IsReady()) return;
  NoCBOnResume = true;
  // Before Start has run there are no options, and the defaults do not carry HandleShowResult, so
  // such a video pays nothing.
  ads.Show(std::string(zoneId), Options.value_or(ShowOptions{}));
}

void VEX_ADV::HandleShowResult(SHOW_RESULT result) {
  engine::LogError("VEX_ADV HandleShowResult " + std::string(engine::platform::ShowResultName(result)));
  // Kept as the game writes it: the amount is missing from the line.
  LogVideoResult(result, "");
  if (result == SHOW_RESULT::FINISHED && NeeD_Reward) GetRewardCoins();
}

void VEX_ADV::LogVideoResult(SHOW_RESULT result, const std::string& credits) {
  switch (result) {
    case SHOW_RESULT::FINISHED:
      engine::Log("Video completed. User rewarded " + credits + " credits.");
      break;
    case SHOW_RESULT::SKIPPED:
      engine::LogWarning("Video was skipped.");
      break;
    case SHOW_RESULT::FAILED:
      engine::LogError("Video failed to show.");
      break;
  }
}

void VEX_ADV::GetRewardCoins() {
  // The coins are added before the box is looked up, so a missing box costs only the message.
  Upgrade::AddCoins(REWARD_COINS);
  engine::Log("End Video");
  NoticeBox* box = _waitmenu.get();
  if (!box) {
    engine::Log("No wait menu");
    return;
  }
  box->ShowNotice(LocalizedTexts::GetValue(TEXT_ID::SUCCESS_HEADER),
                  LocalizedTexts::GetValue(TEXT_ID::GOT_COINS));
}

void VEX_ADV::VungleEnd() {
  if (NeeD_Reward) GetRewardCoins();
}

std::string VEX_ADV::getDeviceID() {
  return generateDeviceUniqueIdentifier(false);
}

std::string VEX_ADV::generateDeviceUniqueIdentifier(bool /*oldBehavior*/) {
  return getMd5Hash("");
}

std::string VEX_ADV::getMd5Hash(std::string_view input) {
  // MD5 gives 32 hex digits even for empty input; returning early keeps the result empty instead.
  if (input.empty()) return "";
  return engine::Md5Hex(input);
}

}  // namespace rootmire
