#include "services/RequestsServer.h"

namespace rootmire {

void RequestsServer::SetState(STATE value) {
  if (_state == value) return;
  _state = value;
  Notify();
}

void RequestsServer::Login(bool /*force*/, bool checkState) {
  if (_state == STATE::OFFLINE || (_state == STATE::ONLINE && !checkState)) SetState(STATE::CONNECTING);
}

void RequestsServer::Toggle() {
  if (_state == STATE::OFFLINE)
    SetState(STATE::CONNECTING);
  else if (_state == STATE::ONLINE)
    SetState(STATE::OFFLINE);
}

void RequestsServer::Start() {
  if (_state == STATE::OFFLINE) SetState(STATE::CONNECTING);
}

}  // namespace rootmire
