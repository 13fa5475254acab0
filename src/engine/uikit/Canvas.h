#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/LiveList.h"
#include "engine/Object.h"
#include "engine/Reset.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine {
class Camera;
class RenderContext;
}  // namespace engine

namespace engine::ui {

class Graphic;
class RectTransform;

// SCREEN_SPACE_CAMERA canvases are drawn like overlays (over every camera's picture); world-space
// canvases are neither drawn nor hit by the raycaster.
enum class RENDER_MODE { SCREEN_SPACE_OVERLAY = 0, SCREEN_SPACE_CAMERA = 1, WORLD_SPACE = 2 };

// The surface interface objects are drawn on. A root canvas covers the screen: its rectangle is
// the screen size divided by the scale factor, so its children are laid out in interface units
// and drawn in pixels. Root canvases draw after the cameras' picture, in increasing sorting
// order (equal orders in creation order); a canvas inside another only groups its graphics.
class Canvas final : public UIBehaviour {
 public:
  RENDER_MODE renderMode = RENDER_MODE::SCREEN_SPACE_OVERLAY;
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
  // Interface pixels that make one unit of sprite size (sprites of 100 pixels per unit are
  // drawn at their own size).
  float referencePixelsPerUnit = 100;

  Canvas();
  // A copy finds its own graphics at its first update.
  Canvas(const Canvas& other);

  float scaleFactor() const { return _scaleFactor; }
  // Screen pixels per interface unit; values that are not positive are refused with a warning.
  void SetScaleFactor(float value);

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  RectTransform* rectTransform() const;

  // Sizes the root rectangle to the screen, lays out what was marked, places every rectangle
  // and numbers the graphics in drawing order.
  void UpdateCanvas();
  // The graphics of the last update, in drawing order (the root canvas's whole tree).
  const std::vector<Ref<Graphic>>& graphics() const { return _graphics; }

  // Root canvases that are drawn and hit, in drawing order.
  static std::vector<Canvas*> RootCanvases();
  static void ForceUpdateCanvases();
  // Draws every root canvas, in order; installed as the frame's screen drawing.
  static void DrawAll(RenderContext& context);

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void CollectGraphics(GameObject* object);
  void CollectShownGraphics(GameObject* object);
  void PlaceRoot();

  float _scaleFactor = 1;
  std::vector<Ref<Graphic>> _graphics;  // empty where one was destroyed since the last update
  // The graphics of the object the walk is at, kept from walk to walk: the walk passes every
  // interface object twice a frame and makes no list for each.
  std::vector<Graphic*> _found;
  // Every canvas that exists, so that finding the root canvases, twice a frame, need not walk
  // the whole scene. Members leave as they end, so the list is never stale and needs no reset.
  LiveList<Canvas>::Entry _liveEntry;
  static inline LiveList<Canvas> _live;

  static inline Event<RenderContext&>::Token _drawToken = 0;
  static inline const bool _reset = OnReset([] { _drawToken = 0; });
};

}  // namespace engine::ui
