#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/RenderContext.h"

namespace engine {

enum class CAMERA_CLEAR { SOLID_COLOR = 0, NOTHING = 1 };

// Sees the world from its object, looking along the object's +z: a camera at z -10 looks toward
// +z, so smaller z is nearer. The view is centred on the object's position (the battle camera
// shakes by moving it) and fills the screen. Every camera draws every renderer.
class Camera : public Component {
 public:
  bool enabled = true;
  bool orthographic = true;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // perspective only: the vertical angle in degrees
  float nearClipPlane = 0.3f;  // objects nearer than this, or beyond the far plane, are not drawn
  float farClipPlane = 1000;
  Color backgroundColor = Color::black();
  CAMERA_CLEAR clearFlags = CAMERA_CLEAR::SOLID_COLOR;
  float depth = 0;  // cameras draw in increasing depth, equal depths in creation order

  Camera();
  Camera(const Camera& other);
  Camera& operator=(const Camera&) = delete;

  bool isActiveAndEnabled() const;
  // Screen width over height.
  static float aspect();
  // This camera's view of the current screen.
  View GetView() const;
  // Screen pixels (origin bottom-left, y up, as touches are given); z is the distance ahead.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The world point at screen pixel (x, y) and distance z ahead of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // Enabled cameras of active objects, in drawing order.
  static std::vector<Camera*> allCameras();
  // The camera drawn last (the one on top); null when there is none.
  static Camera* main();

 private:
  // Every camera that exists: the main camera is asked for many times a frame, and walking the
  // whole scene for it each time cost more than the battle's logic. Members leave as they end,
  // so the list is never stale and needs no reset.
  LiveList<Camera>::Entry _liveEntry;
  static inline LiveList<Camera> _live;
};

}  // namespace engine
