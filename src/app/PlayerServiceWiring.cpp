/*
 * Connects the PlayerServices interface to the platform, statistics and offer classes by plain
 * forwarding. The object holds no data of its own, so each answer is fetched at the moment of the
 * call.
 */
#include "app/PlayerServiceWiring.h"

#include <memory>

#include "battle/BattleScreens.h"
#include "content/Discount.h"
#include "services/ApplicationStatistics.h"
#include "services/Tovrek_Platform.h"
#include "services/VEX_ADV.h"
#include "ui/battle/BattlePopups.h"

namespace rootmire {

PLATFORM PlayerServiceWiring::edition() const {
  return Tovrek_Platform::current;
}

std::string PlayerServiceWiring::prefix() const {
  return Tovrek_Platform::prefix();
}

std::string PlayerServiceWiring::deviceId() const {
  return VEX_ADV::getDeviceID();
}

int PlayerServiceWiring::offerCount() const {
  return static_cast<int>(Discount::list().size());
}

void PlayerServiceWiring::UseSpec(int id, int level) {
  ApplicationStatistics::UseSpec(id, level);
}

void PlayerServiceWiring::OpenLocation(const std::string& reason, int number) {
  ApplicationStatistics::OpenLocation(reason, number);
}

void PlayerServiceWiring::RestoreLifes(const std::string& reason) {
  ApplicationStatistics::RestoreLifes(reason);
}

// Passes ownership of both objects through unique_ptr. It has to run before anything relies on
// these services or on the battle's screens.
void GiveServices() {
  PlayerServices::Give(std::make_unique<PlayerServiceWiring>());
  BattleScreens::Give(std::make_unique<BattlePopups>());
}

}  // namespace rootmire
