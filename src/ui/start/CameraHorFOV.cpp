/*
 * Runs a cut-scene's timing from two entry points. Awake schedules Fade, which starts the SlideIn
 * routine. Load, called by the bound name or directly, stops the running routines, hides the
 * button again and starts FadeOut, which ends in loading the menu scene. The static needAnim and
 * the menu index carry the outcome over to that scene, so both are set before the load begins.
 */
#include "ui/start/CameraHorFOV.h"

#include "battle/GameLogic.h"
#include "battle/GameScenes.h"
#include "data/LevelInPlay.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/uikit/Image.h"
#include "engine/uikit/RectTransform.h"
#include "framework/MenuController.h"
#include "services/VEX_ADV.h"

namespace rootmire {

namespace {

// The delayed call of the fade, by the name it is bound under.
constexpr const char* FADE = "Fade";
// Below this level number the cut-scene is the introductory one.
constexpr int FINAL_LEVEL_NUMBER = LevelInPlay::LAST_REGULAR_LEVEL;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 1;
// The slide: an ease-out with a back swing, from x = 220 to about -20.
constexpr float SLIDE_REACH = 240;
constexpr float BACK_SWING = 1.70158f;
constexpr float SLIDE_END = -20;

}  // namespace

CameraHorFOV::CameraHorFOV() {
  Bind(FADE, &CameraHorFOV::Fade);
  Bind("Load", &CameraHorFOV::Load);
  Bind("SkipActive", &CameraHorFOV::SkipActive);
}

void CameraHorFOV::Awake() {
  // Decided once here, so a level number that changes during the cut-scene cannot alter where Load
  // returns to.
  _intro = GameLogic::levelLocationNumber() < FINAL_LEVEL_NUMBER;
  Invoke(FADE, FADE_DELAY);
  if (auto* camera = gameObject()->GetComponent<engine::Camera>()) camera->fieldOfView = FIELD_OF_VIEW;
}

void CameraHorFOV::Fade() {
  if (fade) {
    fade->gameObject()->SetActive(true);
    fade->SetColor(engine::Color::clear());
  }
  if (skipButton) {
    skipButton->gameObject()->SetActive(true);
    skipButton->SetAnchoredPosition(SKIP_HIDDEN);
  }
  StartRoutine(SlideIn());
}

engine::Routine CameraHorFOV::SlideIn() {
  for (float remaining = SLIDE_SECONDS; remaining > 0;) {
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime;
    const float u = remaining / SLIDE_SECONDS;
    if (skipButton)
      skipButton->SetAnchoredPosition(
          {SLIDE_REACH * u * u * ((BACK_SWING + 1) * u - BACK_SWING) + SLIDE_END, SKIP_HIDDEN.y});
  }
}

void CameraHorFOV::Load() {
  if (_loading) return;
  _loading = true;
  VEX_ADV::ShowAdv(VEX_ADV::Adv_Type::First_Start);
  if (skipButton) skipButton->SetAnchoredPosition(SKIP_HIDDEN);
  if (loadingText) loadingText->SetActive(false);
  needAnim = _intro;
  MenuController::startMenuIndex = _intro ? MenuController::MAP_MENU : MenuController::AFTER_FINAL_MENU;
  // Ends a slide still in progress, which would otherwise move the button back into view after it
  // was hidden above.
  StopAllRoutines();
  StartRoutine(FadeOut());
}

engine::Routine CameraHorFOV::FadeOut() {
  if (fade) fade->gameObject()->SetActive(true);
  for (float remaining = FADE_SECONDS; remaining > 0;) {
    co_await engine::NextFrame{};
    remaining -= engine::Time::deltaTime;
    // The clamp keeps alpha from passing 1 when the last frame overshoots: 0.25 s remaining gives
    // 0.75, and -0.01 gives 1.
    const float dark = 1 - std::max(remaining, 0.0f) / FADE_SECONDS;
    if (fade) fade->SetColor({0, 0, 0, dark});
  }
  if (loadingText) loadingText->SetActive(true);
  // Leaves one frame between showing the loading text and starting the load.
  co_await engine::NextFrame{};
  engine::SceneManager::LoadSceneAsync(GameScenes::INTERFACE_INDEX);
}

}  // namespace rootmire
