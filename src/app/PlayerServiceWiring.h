#pragma once

#include <string>

#include "data/PlayerServices.h"

namespace rootmire {

// The player's services as this program gives them (PlayerServices::Give): the edition's
// configuration and the device identity of the platform services, the statistics recorder, and
// the offers of the catalogues. Given at the start of every run, by the program and the tests.
class PlayerServiceWiring final : public PlayerServices {
 public:
  PLATFORM edition() const override;
  std::string prefix() const override;
  std::string deviceId() const override;
  int offerCount() const override;
  void UseSpec(int id, int level) override;
  void OpenLocation(const std::string& reason, int number) override;
  void RestoreLifes(const std::string& reason) override;
};

}  // namespace rootmire
