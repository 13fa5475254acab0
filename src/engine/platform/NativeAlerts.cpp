/*
 * Hands out one shared alert service by reference, first filling an empty slot with the in-game
 * dialog.
 */
#include "engine/platform/NativeAlerts.h"

#include "engine/platform/AlertDialog.h"

namespace engine::platform {

NativeAlerts& NativeAlerts::Get() {
  if (!_installed) _installed = std::make_unique<AlertDialog>();
  return *_installed;
}

void NativeAlerts::Install(std::unique_ptr<NativeAlerts> alerts) {
  _installed = std::move(alerts);
}

}  // namespace engine::platform
