#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/BaseMenu.h"
#include "framework/OnlyLeft.h"
#include "services/RequestsServer.h"

namespace engine::platform {
struct WebRequest;
}  // namespace engine::platform
namespace engine::ui {
class RawImage;
class Text;
class Toggle;
}  // namespace engine::ui

namespace rootmire {

class AchievementsMenu;
class ExitMenu;
class LevelSelectMenu;
class ShopMenu;
class WaitMenu;

// The main menu, position 0 of the menu registry, where the player's road into the battles
// starts: play (a new player into the introductory level, others to the map), the sound switch,
// the information, achievements, shop and exit screens, the social button and the promotion
// code. Its back key always opens the exit screen.
class MainMenu : public BaseMenu {
 public:
  MainMenu();

  engine::Ref<BaseMenu> loadingMenu;
  engine::Ref<LevelSelectMenu> levelSelectMenu;
  engine::Ref<engine::ui::Toggle> toggleSoundButton;
  engine::Ref<BaseMenu> infoMenu;
  engine::Ref<AchievementsMenu> achievementsMenu;
  engine::Ref<ShopMenu> shopMenu;
  engine::Ref<ExitMenu> exitMenu;
  engine::Ref<engine::GameObject> exitButton;
  engine::Ref<engine::ui::Text> shopCount;
  engine::Ref<WaitMenu> waitMenu;
  engine::Ref<engine::ui::RawImage> avatar;
  engine::Ref<ButtonOnlyLeft> fbButton;
  std::array<engine::Ref<engine::GameObject>, 3> socialIcons;

  void Play();
  void ToggleSound(bool value);
  void OpenInfo();
  void OpenSocial();
  void OpenShop();
  void ExitPrompt();
  void FacebookLoginLogout();
  void EnterPromoCode();
  // The back key and the back button: the exit screen, whatever else is open.
  void ClickBackButton() override;

  void OnChangeCoins(int value);
  void OnFBChangeState(RequestsServer::STATE state);
  void PromptFinishedWithTextEvent(const std::string& code);
  void PromptCancelledEvent();
  // The error alert; whatever its answer, the promotion code's wait box closes, and at once when
  // the alert is refused.
  void ReedemError(const std::string& error);
  // Waits until the request has finished, then hands it to callback. Nothing uses it: the
  // promotion code sends no request.
  engine::Routine WaitForRequest(std::shared_ptr<const engine::platform::WebRequest> request,
                                 std::function<void(const engine::platform::WebRequest&)> callback);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool AnswersBackKeyUnderPopup() const override { return true; }

 private:
  void OpenOver(BaseMenu* menu);
  void HideWaitBox();

  engine::Event<int>::Token _coinsToken = 0;
  engine::Event<RequestsServer::STATE>::Token _stateToken = 0;
  engine::Event<const std::string&>::Token _promptTextToken = 0;
  engine::Event<>::Token _promptCancelToken = 0;
};

}  // namespace rootmire
