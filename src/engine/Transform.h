#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Position, rotation (Euler degrees, applied z, x, y) and scale relative to the parent, and
// the ordered list of children. Every GameObject has exactly one.
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);  // copies the local pose, not the parent or children
  ~Transform() override;

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 value);
  Vector3 localEulerAngles() const { return _localEuler; }
  void SetLocalEulerAngles(Vector3 degrees);
  Quaternion localRotation() const;
  void SetLocalRotation(Quaternion rotation);
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 value);

  // World pose, derived through the parents.
  Vector3 position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint(_localPosition) : _localPosition;
  }
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 worldDegrees);
  // The scales multiplied down the parents; exact unless a rotated parent scales unevenly.
  Vector3 lossyScale() const;
  const Matrix4x4& localToWorldMatrix() const {
    if (!_worldValid) MakeWorldMatrix();
    return _localToWorld;
  }
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 right() const;
  Vector3 up() const;

  void Translate(Vector3 delta);  // in world space
  void Rotate(Vector3 degrees);   // about local axes

  Transform* parent() const { return _parent; }
  // worldPositionStays keeps the world pose; otherwise the local pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  // nullptr when index is out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  // The sibling indices from its root (among the scene's roots) down to itself. Paths compare
  // as the Find functions meet their objects, depth first from the roots in order.
  std::vector<int> HierarchyPath() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A direct child by name, or a path of names joined by '/'; nullptr when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  Transform* root();

 private:
  friend class GameObject;
  friend class World;

  Transform* FindChild(std::string_view name) const;
  void MakeWorldMatrix() const;
  // Its local pose or its parent changed: its world matrix and those below it are made anew on
  // their next use. A stale transform's children are all stale already, so the walk stops there.
  void PoseChanged();

  Vector3 _localPosition;
  Vector3 _localEuler;
  Quaternion _localRotation;  // kept in step with _localEuler
  Vector3 _localScale = Vector3::one();
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;  // owned by the world; kept in sibling order
  // localToWorldMatrix as last made, while _worldValid: the renderers and their bones ask for it
  // many times a frame, and most poses do not change between two asks.
  mutable Matrix4x4 _localToWorld;
  mutable Matrix4x4 _worldToLocal;  // its inverse, while _inverseValid (which needs _worldValid)
  mutable bool _worldValid = false;
  mutable bool _inverseValid = false;
};

}  // namespace engine
