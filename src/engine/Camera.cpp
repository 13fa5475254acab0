/*
 * Turns a camera's settings and its object's transform into a View, built anew for each
 * conversion, and carries points between world and screen through it. Both constructors enter the
 * camera in a shared live list; allCameras filters and sorts that list, and main takes the last of
 * the result.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace engine {

Camera::Camera() {
  _liveEntry.Join(_live, this);
}

// The list entry is not copied: the new camera joins the list under its own address.
Camera::Camera(const Camera& other)
    : Component(other),
      enabled(other.enabled),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      depth(other.depth) {
  _liveEntry.Join(_live, this);
}

bool Camera::isActiveAndEnabled() const {
  return enabled && gameObject() && gameObject()->activeInHierarchy();
}

float Camera::aspect() {
  return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

View Camera::GetView() const {
  View view;
  const Transform* own = transform();
  // The scale is fixed at one, so scaling the camera's object does not zoom the view.
  view.worldToView = Matrix4x4::TRS(own->position(), own->rotation(), Vector3::one()).InverseAffine();
  view.orthographic = orthographic;
  const float halfHeight = static_cast<float>(Screen::height) * 0.5f;
  view.pixelsPerUnit = orthographicSize > 0 ? halfHeight / orthographicSize : 0.0f;
  // The clamp holds the half angle between 0.5 and 89.5 degrees, where the tangent is positive and
  // finite. A field of view of 90 gives a tangent of 1, so focalPixels equals half the screen
  // height.
  const float halfAngle = Mathf::Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
  view.focalPixels = halfHeight / std::tan(halfAngle);
  view.centerX = static_cast<float>(Screen::width) * 0.5f;
  view.centerY = halfHeight;
  view.nearClip = nearClipPlane;
  view.farClip = farClipPlane;
  return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const View view = GetView();
  Vector2 pixel;
  const float depthAhead = view.Depth(world);
  if (!view.Project(world, pixel)) return {0, 0, depthAhead};
  return {pixel.x, static_cast<float>(Screen::height) - pixel.y, depthAhead};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const View view = GetView();
  const float x = screen.x - view.centerX;
  // The view's centre is measured from the top and screen.y from the bottom, so the centre is
  // flipped before subtracting.
  const float y = screen.y - (static_cast<float>(Screen::height) - view.centerY);
  Vector3 local{0, 0, screen.z};
  if (orthographic) {
    if (view.pixelsPerUnit > 0) local = {x / view.pixelsPerUnit, y / view.pixelsPerUnit, screen.z};
  } else {
    // Undoes the perspective division: the same pixel offset spans twice the width at twice the
    // distance.
    local = {x / view.focalPixels * screen.z, y / view.focalPixels * screen.z, screen.z};
  }
  return view.worldToView.InverseAffine().MultiplyPoint(local);
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : _live) {
    if (camera->isActiveAndEnabled()) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return cameras;
}

Camera* Camera::main() {
  const std::vector<Camera*> cameras = allCameras();
  return cameras.empty() ? nullptr : cameras.back();
}

}  // namespace engine
