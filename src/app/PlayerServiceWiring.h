#pragma once

#include <string>

#include "data/PlayerServices.h"

namespace rootmire {

// The player's services as this program gives them (PlayerServices::Give): the edition's
// configuration and the device identity of the platform services, the statistics recorder, and
// the offers of the catalogues.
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

// Gives the lower layers what the upper ones implement for them: the player's services and the
// battle's screens. Called at the start of every run, by the program, the benchmarks and the tests.
void GiveServices();

}  // namespace rootmire
