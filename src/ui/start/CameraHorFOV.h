#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "engine/Routine.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace rootmire {

// The camera of a cut-scene: its skip button slides in after 8 seconds; ending the cut-scene
// (the skip button, or the scene's own sequence) fades to black and returns to the menu scene,
// to the map with its reveal after the introductory cut-scene, to menu position 1 after the
// final one.
class CameraHorFOV : public engine::Behaviour {
 public:
  static constexpr float FIELD_OF_VIEW = 80;
  static constexpr float FADE_DELAY = 8;
  static constexpr engine::Vector2 SKIP_HIDDEN{220, 20};

  CameraHorFOV();

  bool noFOV = false;  // kept for the scenes; the field of view is always 80 degrees
  engine::Ref<engine::GameObject> loadingText;
  engine::Ref<engine::ui::RectTransform> skipButton;
  engine::Ref<engine::ui::Image> fade;
  // The map plays its reveal when it next opens on the first level.
  static inline bool needAnim = false;

  // Shows the skip button, sliding it in over half a second.
  void Fade();
  // Ends the cut-scene; runs once.
  void Load();
  // For the cut-scenes to bind; does nothing.
  void SkipActive() {}
  bool intro() const { return _intro; }

 protected:
  void Awake() override;
  // The cut-scenes' first frame and end need nothing of the camera.
  void Start() override {}
  void OnDestroy() override {}

 private:
  engine::Routine SlideIn();
  engine::Routine FadeOut();

  bool _intro = false;
  bool _loading = false;
  static inline const bool _reset = engine::OnReset([] { needAnim = false; });
};

}  // namespace rootmire
