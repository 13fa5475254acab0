#pragma once

#include <memory>
#include <span>

#include "data/Singleton.h"
#include "data/StringExt.h"
#include "engine/Event.h"

namespace engine {
class Texture;
}

namespace rootmire {

// The social and score-server client. No social service is connected in this build, so the
// login state moves from offline to connecting on the first frame and stays there.
class RequestsServer : public Singleton<RequestsServer> {
 public:
  // The main menu compares the numbers.
  enum class STATE { ONLINE = 0, CONNECTING = 1, OFFLINE = 2 };

  STATE state() const { return _state; }
  // A different state is stored and the listeners are told; the same state does nothing.
  void SetState(STATE value);
  // Offline, or online when checkState is false, becomes connecting; force is not used.
  void Login(bool force, bool checkState);
  // The social button: offline logs in, online logs out, connecting waits.
  void Toggle();
  // The player's picture; the default (none here) while no user is known.
  std::shared_ptr<engine::Texture> GetPlayerAvatar() const { return defaultAvatar; }

  std::shared_ptr<engine::Texture> defaultAvatar;

  // Told of every state change.
  engine::Event<STATE> onChangeState;

 protected:
  void Start() override;

 private:
  void Notify() { onChangeState(_state); }

  STATE _state = STATE::OFFLINE;
};

inline constexpr EnumEntry<RequestsServer::STATE> REQUESTS_SERVER_STATE_NAMES[] = {
    {RequestsServer::STATE::ONLINE, "ONLINE"},
    {RequestsServer::STATE::CONNECTING, "CONNECTING"},
    {RequestsServer::STATE::OFFLINE, "OFFLINE"},
};

constexpr std::span<const EnumEntry<RequestsServer::STATE>> EnumTable(RequestsServer::STATE) {
  return REQUESTS_SERVER_STATE_NAMES;
}

}  // namespace rootmire
