/*
 * Start computes the device digest once for each value of oldBehavior, then MakeLabels writes the
 * three strings to a canvas of its own. The labels are filled once, so the strings have to be set
 * before MakeLabels runs.
 */
#include "services/VEX_Test2.h"

#include <algorithm>
#include <optional>

#include "engine/GameObject.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/uikit/DeveloperGui.h"
#include "engine/uikit/RectTransform.h"
#include "engine/uikit/Text.h"
#include "services/VEX_ADV.h"

namespace rootmire {

namespace {

// Over the game's canvases and the video buttons, which its labels overlap without taking their
// touches; under the frames-per-second readout.
constexpr int SORTING_ORDER = 19999;
// Screen pixels from the top-left corner.
constexpr std::array<engine::Vector2, 3> LABELS_AT{{{100, 100}, {100, 200}, {100, 300}}};
constexpr engine::Vector2 LABEL_SIZE{600, 200};
constexpr int FONT_SIZE = 18;
constexpr const char* LABEL_END = "-END";

}  // namespace

std::string VEX_Test2::generateDeviceUniqueIdentifier(bool oldBehavior) {
  const engine::platform::DeviceIdentity& device = engine::platform::DeviceIdentity::Get();
  const std::optional<std::string> telephony = device.TelephonyDeviceId();
  const bool threw = !telephony;
  std::string id = telephony.value_or("");
  // No value means that asking failed, which is kept apart from an empty id. After a failure,
  // false takes the secure id and true goes on to the wireless address; after an empty answer it
  // is the other way round.
  if ((!oldBehavior && threw) || (oldBehavior && !threw && id.empty())) id = device.SecureId();
  // Also reached when the secure id itself came back empty.
  if (id.empty()) {
    id = device.WirelessAddress().value_or(NO_WIRELESS_ADDRESS);
    // An address such as "0a:1b" is hashed as "0a1b".
    std::erase(id, ':');
  }
  return VEX_ADV::getMd5Hash(id);
}

void VEX_Test2::Start() {
  strid = "";
  stridnew = generateDeviceUniqueIdentifier(true);
  stridold = generateDeviceUniqueIdentifier(false);
  MakeLabels();
}

void VEX_Test2::OnDestroy() {
  // The canvas is not a child of this object, so it has to be destroyed by hand.
  if (_canvas) engine::Destroy(_canvas.get());
}

void VEX_Test2::MakeLabels() {
  engine::ui::RectTransform* canvas = engine::ui::DeveloperGui::Canvas("VEX_Test2 canvas", SORTING_ORDER);
  _canvas = canvas->gameObject();
  const std::array<const std::string*, 3> ids{&strid, &stridold, &stridnew};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    engine::ui::DeveloperGui::Label(canvas, "Id " + std::to_string(i), LABELS_AT[i], LABEL_SIZE, FONT_SIZE)
        ->SetText(*ids[i] + LABEL_END);
  }
}

}  // namespace rootmire
