#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace rootmire {

// The logo sequence of the logo scene, on a textured quad: each logo fades in, shows and fades
// out over its camera colour; a tap shortens the current logo; then the menu scene loads behind
// the loading indicator.
class LogoLoader : public engine::Behaviour {
 public:
  LogoLoader();

  std::vector<std::shared_ptr<engine::Texture>> logos;
  std::vector<engine::Color> colors;
  engine::Ref<engine::Camera> ortoCamera;
  bool fadeInFirst = false;
  // Loading starts as soon as the last logo is fully shown, and the last logo cannot be skipped.
  bool lastStop = true;
  float displayTime = 2;
  float fadeTime = 1;
  float minFadeTime = 0.5f;
  engine::Ref<engine::GameObject> chamoline;

  // Shows the loading indicator, stops the sequence and starts loading the menu scene.
  void Load();

  float time() const { return _time; }
  // The share of the last logo's texture height, from its bottom edge, that the view shows on
  // this screen (once awake): the rest is never seen.
  float LastLogoShownShare() const;
  int curTexture() const { return _curTexture; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float LogoTime() const { return 2 * fadeTime + displayTime; }
  bool IsLastLogo() const { return _curTexture + 1 >= static_cast<int>(logos.size()); }
  void ApplyTap();
  void NextLogo();
  void SetAlpha(float alpha);
  void FollowDevice() const;
  engine::MeshRenderer* quad() const;

  float _time = 0;
  int _curTexture = 0;
  bool _clickFlag = false;
  bool _loading = false;
};

}  // namespace rootmire
