#pragma once

#include <memory>
#include <string>

#include "data/PLATFORM.h"
#include "engine/Given.h"

namespace rootmire {

// What the player's wallet and progress take from the layers above them: the store edition and
// its prefix word (Tovrek_Platform), the device identity's last fallback (VEX_ADV), the reports of
// the statistics recorder (ApplicationStatistics) and the count of current offers (Discount). The
// program gives them at start-up (Give); until then the edition is the main store's without a
// prefix, there is no device id and no offer, and the reports go nowhere.
class PlayerServices : public engine::Given<PlayerServices> {
 public:
  virtual ~PlayerServices() = default;

  virtual PLATFORM edition() const { return PLATFORM::AndroidPlayMarket; }
  virtual std::string prefix() const { return {}; }
  virtual std::string deviceId() const { return {}; }
  virtual int offerCount() const { return 0; }
  virtual void UseSpec(int /*id*/, int /*level*/) {}
  virtual void OpenLocation(const std::string& /*reason*/, int /*number*/) {}
  virtual void RestoreLifes(const std::string& /*reason*/) {}
};

}  // namespace rootmire
