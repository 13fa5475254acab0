#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

namespace rootmire {

// A developer behaviour, placed only in scenes opened with --debug: it makes the device
// identifier the full way, as a phone would, with the old and the new order of asking, and shows
// both under an empty one, each closed by "-END". The game's own identifier (VEX_ADV) is empty.
class VEX_Test2 : public engine::Behaviour {
 public:
  static constexpr const char* NO_WIRELESS_ADDRESS = "00000000000000000000000000000000";

  std::string strid;
  std::string stridold;
  std::string stridnew;

  // The digest of the first id the device gives: the telephony's, else (when asking for it failed
  // and !oldBehavior, or when it was empty and oldBehavior) the secure id, else the wireless
  // address without its colons, else 32 zeros.
  static std::string generateDeviceUniqueIdentifier(bool oldBehavior);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void MakeLabels();

  engine::Ref<engine::GameObject> _canvas;  // a root of its own: its place is the screen's corner
};

}  // namespace rootmire
