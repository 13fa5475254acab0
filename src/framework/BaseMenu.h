#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class Transform;
}

namespace rootmire {

// Base of every screen and popup. One full-screen menu and one popup are active at a time (two
// shared slots); the device's back key closes the front one and shows its back target; a popup
// scales in when it opens. The first menu created in a run measures the screen for the board.
class BaseMenu : public engine::Behaviour {
 public:
  BaseMenu();

  // Set in the scene: a popup uses the popup slot and scales in.
  bool popup = false;
  // The fixed back target, used when no run-time target was given.
  engine::Ref<BaseMenu> backMenu;
  // The parts that scale in when the popup opens.
  std::vector<engine::Ref<engine::Transform>> popupScale;

  // Shows this menu as a new screen (closing what is open) or popup.
  void Open();
  // Shows this menu over what is shown and remembers back as the target of the next back action.
  virtual void OpenWithBack(BaseMenu* back);
  // The back rule: only the active popup, or with no popup the active screen, hides itself and
  // shows its back target. Bound to the back and close buttons; the back key calls it too.
  virtual void ClickBackButton();
  // Shows or hides the menu's object and keeps the two slots.
  virtual void SetActive(bool value);
  // Hides the active screen, then the active popup.
  static void CloseOpened();
  // The click sound.
  void ClickButton();

  static BaseMenu* activeMenu() { return _activeMenu.get(); }
  static BaseMenu* activePopupMenu() { return _activePopupMenu.get(); }

  // Measures the screen once per run: the pixel size and the board values of CONST; then the
  // player's progress is initialised. A screen without area leaves it for a later call.
  static void Init();
  static bool inited() { return _inited; }
  // Long side and short side in pixels.
  static engine::Vector2 dimentions() { return _dimentions; }
  static float ratio() { return _ratio; }
  // World units per screen pixel: the short side spans 6.4 units.
  static float pixelSize() { return _pixelSize; }

  float popupTime() const { return _popupTime; }

 protected:
  // The per-frame step while the menu is shown: the back key, then the popup's scale-in.
  // Overrides call it first.
  virtual void Tick();
  // Whether the back key reaches this screen while a popup is open over it (the popup answers
  // it too). Off by default; the main menu answers every back key.
  virtual bool AnswersBackKeyUnderPopup() const { return false; }
  // True when the back rule lets this menu act: the active popup, or the active screen while no
  // popup is open.
  bool IsFrontMenu() const;
  // The back target given by the last OpenWithBack, until a back action uses it.
  BaseMenu* runtimeBackMenu() const { return _backMenu.get(); }
  // The same, handed on to another menu: this one no longer has it.
  BaseMenu* TakeRuntimeBackMenu();

  // The on-creation step; overrides call it first.
  void Awake() override;
  void Update() override { Tick(); }
  // A screen that answers the back key under a popup does so after the popup has answered it,
  // so that the popup's return to its back target cannot undo the screen's action.
  void LateUpdate() override;

 private:
  void ShowOver();
  void SetPopupScale(float scale);
  // Whether the back key of this frame is meant for this menu. The slots are read at the first
  // look in the frame, so that a press acts on the menus that were in front when it came,
  // whatever order the menus tick in.
  bool IsBackKeyTarget() const;

  engine::Ref<BaseMenu> _backMenu;
  float _popupTime = 0;
  bool _backKeyLate = false;

  static inline engine::Ref<BaseMenu> _activeMenu;
  static inline engine::Ref<BaseMenu> _activePopupMenu;
  static inline engine::Vector2 _dimentions;
  static inline float _ratio = 0;
  static inline float _pixelSize = 0;
  static inline bool _inited = false;
  static inline int _backKeyFrame = -1;
  static inline engine::Ref<BaseMenu> _backKeyScreen;
  static inline engine::Ref<BaseMenu> _backKeyPopup;
  static inline const bool _reset = engine::OnReset([] {
    _activeMenu = nullptr;
    _activePopupMenu = nullptr;
    _dimentions = {};
    _ratio = 0;
    _pixelSize = 0;
    _inited = false;
    _backKeyFrame = -1;
    _backKeyScreen = nullptr;
    _backKeyPopup = nullptr;
  });
};

}  // namespace rootmire
