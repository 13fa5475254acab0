#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "framework/BaseMenu.h"

namespace engine {
class AudioSource;
}

namespace rootmire {

// The registry of the menu scene's menus, the direct children of its object: each time the menu
// scene loads it collects and hides them, shows the start menu, sets the frame rate and provides
// the click sound. It also holds the once-a-day gate of the shop's coin packs.
class MenuController : public engine::Behaviour {
 public:
  static constexpr std::string_view Save_GetOnLineTime_Key = "KQ_GetOnLineTimes";
  // Positions in the registry of the menus that other screens open by number: the menu scene
  // builds the main menu, the information screen and the map first, in this order.
  static constexpr int MAIN_MENU = 0;
  static constexpr int AFTER_FINAL_MENU = 1;
  static constexpr int MAP_MENU = 2;
  // Position of the menu to show when the menu scene next loads; -1 the first. The next load
  // consumes it.
  static inline int startMenuIndex = -1;

  // Plays the click sound while a controller lives; nothing otherwise.
  static void Click();
  static const std::vector<engine::Ref<BaseMenu>>& list() { return _list; }
  // The first registered menu of type T; null when there is none.
  template <class T>
  static T* GetMenu();
  // The registered menu at index, which must be a T; null, with an error in the log, otherwise.
  template <class T>
  static T* GetMenu(int index);
  // True at most once per local calendar day: the first call of a day records the moment and
  // opens the gate; a stored day in the future keeps it shut until that day has passed.
  static bool OnLineTomorrow();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void LogMissingMenu(int index, std::string_view type);

  static inline std::vector<engine::Ref<BaseMenu>> _list;
  static inline engine::Ref<engine::AudioSource> _audioSource;
  static inline const bool _reset = engine::OnReset([] {
    startMenuIndex = -1;
    _list.clear();
    _audioSource = nullptr;
  });
};

template <class T>
T* MenuController::GetMenu() {
  for (const engine::Ref<BaseMenu>& menu : _list) {
    if (auto* found = dynamic_cast<T*>(menu.get())) return found;
  }
  return nullptr;
}

template <class T>
T* MenuController::GetMenu(int index) {
  T* found = index >= 0 && index < static_cast<int>(_list.size())
                 ? dynamic_cast<T*>(_list[static_cast<std::size_t>(index)].get())
                 : nullptr;
  if (!found) LogMissingMenu(index, typeid(T).name());
  return found;
}

}  // namespace rootmire
