#include "framework/MenuController.h"

#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

// The gate's trace lines, as the log has always shown them.
const char* BoolText(bool value) {
  return value ? "True" : "False";
}

// The calendar day of a moment, compared field by field: year, then month, then day.
int DayOrder(const engine::DateTime& moment) {
  constexpr int DAYS_PER_MONTH_SLOT = 32;
  constexpr int MONTHS_PER_YEAR_SLOT = 13;
  return (moment.Year() * MONTHS_PER_YEAR_SLOT + moment.Month()) * DAYS_PER_MONTH_SLOT + moment.Day();
}

}  // namespace

void MenuController::Awake() {
  _list.clear();
  for (engine::Transform* child : transform()->children()) {
    if (auto* menu = child->gameObject()->GetComponent<BaseMenu>()) {
      menu->SetActive(false);
      _list.emplace_back(menu);
    }
  }
  if (!_list.empty()) {
    const bool chosen = startMenuIndex >= 0 && startMenuIndex < static_cast<int>(_list.size());
    if (startMenuIndex >= 0 && !chosen) LogMissingMenu(startMenuIndex, "start menu");
    _list[chosen ? static_cast<std::size_t>(startMenuIndex) : 0]->SetActive(true);
  }
  startMenuIndex = -1;
  engine::Application::targetFrameRate = engine::Application::DEFAULT_FRAME_RATE;
  _audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void MenuController::OnDestroy() {
  if (_audioSource && _audioSource->gameObject() == gameObject()) _audioSource = nullptr;
}

void MenuController::Click() {
  if (_audioSource) _audioSource->Play();
}

void MenuController::LogMissingMenu(int index, std::string_view type) {
  engine::LogError("MenuController: no menu " + std::string(type) + " at " + std::to_string(index) + " of " +
                   std::to_string(_list.size()));
}

bool MenuController::OnLineTomorrow() {
  const engine::DateTime now = engine::Clock::LocalNow();
  const std::string saveStr = engine::Prefs::GetString(Save_GetOnLineTime_Key, "");
  // The gate's trace lines, kept on purpose: the log shows what it read and what it decided.
  engine::Log("saveStr)========" + saveStr);
  engine::Log(std::string("string.IsNullOrEmpty(saveStr)========") + BoolText(saveStr.empty()));
  // A text that does not read back as a moment (written by another build) counts as absent.
  const std::optional<engine::DateTime> stored = engine::DateTime::Parse(saveStr);
  if (!stored) {
    engine::Log("-----------------IsNullOrEmpty");
    engine::Prefs::SetString(Save_GetOnLineTime_Key, now.ToString());
    engine::Log("IsNullOrEmpty-----------------" + now.ToString());
    return true;
  }
  engine::Log("IsNullOrEmpty-111111----------------" + saveStr);
  if (DayOrder(*stored) >= DayOrder(now)) return false;
  engine::Prefs::SetString(Save_GetOnLineTime_Key, now.ToString());
  return true;
}

}  // namespace rootmire
