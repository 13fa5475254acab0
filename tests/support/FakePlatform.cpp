/*
 * Holds the working parts of the platform fakes. Each one is handed to its service, which owns it,
 * while tests steer it through a plain pointer or reference that is good only as long as the fake
 * stays installed.
 */
#include "support/FakePlatform.h"

#include <utility>

namespace rootmire::test {

FakeAlerts& FakeAlerts::Install() {
  auto fake = std::make_unique<FakeAlerts>();
  FakeAlerts& installed = *fake;
  engine::platform::NativeAlerts::Install(std::move(fake));
  return installed;
}

FakeDeviceIdentity& FakeDeviceIdentity::Install() {
  auto fake = std::make_unique<FakeDeviceIdentity>();
  FakeDeviceIdentity& installed = *fake;
  engine::platform::DeviceIdentity::Install(std::move(fake));
  return installed;
}

std::shared_ptr<const engine::platform::WebRequest> FakeNetwork::Send(engine::platform::WebRequest request) {
  // Recorded before the reply is filled in, so sent shows the request as it was asked.
  sent.push_back(request);
  request.isDone = true;
  request.error = replyError;
  request.text = replyText;
  request.responseUrl = replyUrl.empty() ? request.url : replyUrl;
  return std::make_shared<const engine::platform::WebRequest>(std::move(request));
}

void FakeVideoAds::Show(const std::string& placement, ShowOptions options) {
  shownPlacements.push_back(placement);
  // A set _callback also means that a video is showing, so a missing one is replaced by one that
  // does nothing.
  _callback =
      options.resultCallback ? std::move(options.resultCallback) : [](engine::platform::SHOW_RESULT) {};
}

bool FakeVideoAds::End(engine::platform::SHOW_RESULT result) {
  if (!_callback) return false;
  // Cleared before the call, so the callback may show another video without losing it.
  std::exchange(_callback, nullptr)(result);
  return true;
}

FakePlatform::FakePlatform() {
  auto fakeNetwork = std::make_unique<FakeNetwork>();
  network = fakeNetwork.get();
  engine::platform::Network::Install(std::move(fakeNetwork));
  auto fakeOpener = std::make_unique<FakeUrlOpener>();
  urlOpener = fakeOpener.get();
  engine::platform::UrlOpener::Install(std::move(fakeOpener));
}

}  // namespace rootmire::test
