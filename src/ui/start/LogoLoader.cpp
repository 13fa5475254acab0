/*
 * Plays the logos from a single countdown, _time, which Update lowers each frame and turns into
 * the quad's alpha. With the default times it runs from 4 to 3 while fading in, to 1 while shown
 * and to 0 while fading out. ApplyTap skips ahead by rewriting that countdown, and NextLogo
 * restarts it for the next texture. Load ends the sequence by disabling the behaviour, so Update
 * has no state for a finished sequence.
 */
#include "ui/start/LogoLoader.h"

#include <algorithm>

#include "battle/GameScenes.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr float GREY = 0.5f;
// The logos were laid out for a 1024 x 768 screen: the view keeps their width.
constexpr float REFERENCE_LONG = 1024;
constexpr float REFERENCE_SHORT = 768;
constexpr float FULL_VIEW = 3.84f;  // the view's half-height at the reference size
constexpr float WIDE_VIEW = 3.2f;   // the same on wide screens
constexpr float WIDE_RATIO = 1.35f;
constexpr float INDICATOR_DEPTH = -2.3f;  // the indicator's height, in views of size r
constexpr engine::Vector2 LAST_LOGO_TEXTURE_SCALE{1, 0.75f};

// The screen orientation the device asks for: its landscape side, or left when it is held
// any other way.
bool DeviceLandscape(engine::Screen::ORIENTATION& orientation) {
  switch (engine::Input::deviceOrientation()) {
    case engine::DeviceOrientation::LANDSCAPE_LEFT:
      orientation = engine::Screen::ORIENTATION::LANDSCAPE_LEFT;
      return true;
    case engine::DeviceOrientation::LANDSCAPE_RIGHT:
      orientation = engine::Screen::ORIENTATION::LANDSCAPE_RIGHT;
      return true;
    // The argument stays untouched here, so Awake keeps its landscape-left default and
    // FollowDevice keeps the current screen orientation.
    default:
      return false;
  }
}

}  // namespace

LogoLoader::LogoLoader() {
  Bind("Load", &LogoLoader::Load);
}

engine::MeshRenderer* LogoLoader::quad() const {
  return gameObject()->GetComponent<engine::MeshRenderer>();
}

void LogoLoader::Awake() {
  engine::Screen::ORIENTATION orientation = engine::Screen::ORIENTATION::LANDSCAPE_LEFT;
  DeviceLandscape(orientation);
  engine::Screen::orientation = orientation;
  _curTexture = 0;
  // An empty list leaves the material's texture alone and counts as being at the last logo, so
  // Update goes to Load and never to NextLogo.
  if (engine::MeshRenderer* renderer = quad(); renderer && !logos.empty())
    renderer->material()->mainTexture = logos[0];
  // Without the first fade-in the countdown starts at 3 instead of 4 by default, at the point
  // where the logo is fully opaque.
  _time = fadeInFirst ? LogoTime() : fadeTime + displayTime;
  SetAlpha(fadeInFirst ? 0 : 1);
  if (chamoline) chamoline->SetActive(false);
  if (!ortoCamera) return;
  if (!colors.empty()) ortoCamera->backgroundColor = colors[0];
  const float longSide = static_cast<float>(std::max(engine::Screen::width, engine::Screen::height));
  const float shortSide = static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
  // Multiplies the scene's own size, so this must run only once. On 1920 x 1080 the factor is 1080
  // * (1024 / 1920) / 768 = 0.75: a size of 3.84 becomes 2.88, and the visible width stays 10.24.
  ortoCamera->orthographicSize *= shortSide * (REFERENCE_LONG / longSide) / REFERENCE_SHORT;
  const float size = ortoCamera->orthographicSize;
  // At 1920 x 1080 the ratio 1.78 selects 3.2, so a size of 2.88 scales the indicator by 0.9 and
  // puts it at y = -2.07. A 4:3 screen, at 1.33, stays with 3.84.
  const float r = longSide / shortSide > WIDE_RATIO ? WIDE_VIEW : FULL_VIEW;
  if (chamoline) {
    engine::Transform* indicator = chamoline->transform();
    indicator->SetLocalPosition({0, INDICATOR_DEPTH * size / r, 0});
    indicator->SetLocalScale(indicator->localScale() * (size / r));
  }
}

void LogoLoader::Update() {
  // Handled before new input is read, so a tap acts on the next frame at the earliest.
  if (_clickFlag) ApplyTap();
  if (engine::Input::GetMouseButtonDown(0)) _clickFlag = true;
  _time -= engine::Time::deltaTime;
  const float f = fadeTime, d = displayTime;
  float alpha = 1;
  if (_time > f + d) {
    // By default 3.25 s left gives (4 - 3.25) / 1 = 0.75. With fadeTime 0 neither branch that
    // divides by it is reached.
    alpha = (2 * f + d - _time) / f;
  } else if (_time > f) {
    if (IsLastLogo() && lastStop) Load();
  } else if (_time > 0) {
    alpha = _time / f;
  } else if (IsLastLogo()) {
    alpha = 0;
    Load();
  } else {
    NextLogo();
    alpha = 0;
  }
  // Also runs in the frame that calls Load: the last logo stays opaque behind the indicator with
  // lastStop, or stays invisible after its fade-out.
  SetAlpha(alpha);
  FollowDevice();
}

// A tap that cannot act yet stays waiting and acts as soon as it can.
void LogoLoader::ApplyTap() {
  const float f = fadeTime, d = displayTime;
  if (IsLastLogo() && lastStop) return;
  // A tap waits until minFadeTime of the fade-in has passed. One made during the fade-out is kept
  // and shortens the following logo.
  if (_time > LogoTime() - minFadeTime || _time <= f) return;
  // During the fade-in the countdown is mirrored so that alpha does not jump: 3.25 becomes 0.75,
  // and both give alpha 0.75. A fully shown logo goes straight to the start of its fade-out.
  _time = _time > f + d ? LogoTime() - _time : f;
  _clickFlag = false;
}

void LogoLoader::NextLogo() {
  // Update calls this only when another logo follows, so the new index stays inside logos.
  ++_curTexture;
  if (engine::MeshRenderer* renderer = quad())
    renderer->material()->mainTexture = logos[static_cast<std::size_t>(_curTexture)];
  _time = LogoTime();
  // colors may be shorter than logos; a logo without an entry keeps the previous background.
  if (ortoCamera && _curTexture < static_cast<int>(colors.size()))
    ortoCamera->backgroundColor = colors[static_cast<std::size_t>(_curTexture)];
  if (!IsLastLogo() || !ortoCamera) return;
  if (engine::MeshRenderer* renderer = quad())
    renderer->material()->mainTextureScale = LAST_LOGO_TEXTURE_SCALE;
  // Raises the quad by what the view lost in half-height, for example 3.84 - 2.88 = 0.96, so that
  // its bottom edge meets the view's.
  transform()->SetLocalPosition(transform()->localPosition() +
                                engine::Vector3{0, FULL_VIEW - ortoCamera->orthographicSize, 0});
}

float LogoLoader::LastLogoShownShare() const {
  // The sheet's bottom edge lies on the view's, and the sheet is as high as the reference view.
  const float sheet = ortoCamera ? std::min(1.0f, ortoCamera->orthographicSize / FULL_VIEW) : 1;
  // A half-height of 2.88 gives 0.75 * 0.75 = 0.5625 of the texture's height.
  return sheet * LAST_LOGO_TEXTURE_SCALE.y;
}

void LogoLoader::SetAlpha(float alpha) {
  if (engine::MeshRenderer* renderer = quad()) renderer->material()->color = {GREY, GREY, GREY, alpha};
}

void LogoLoader::FollowDevice() const {
  engine::Screen::ORIENTATION orientation{};
  if (DeviceLandscape(orientation) && orientation != engine::Screen::orientation)
    engine::Screen::orientation = orientation;
}

void LogoLoader::Load() {
  // Load is bound by name as well as called from Update, so a second call must not start another
  // scene load.
  if (_loading) return;
  _loading = true;
  if (chamoline) chamoline->SetActive(true);
  SetEnabled(false);
  engine::SceneManager::LoadSceneAsync(GameScenes::INTERFACE_INDEX);
}

}  // namespace rootmire
