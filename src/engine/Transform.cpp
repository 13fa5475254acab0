/*
 * Keeps an object's pose relative to its parent and derives its world pose from the chain of
 * parents. The setters for world values convert to local ones and end in the local setters, which
 * mark the cached matrices stale through PoseChanged; the matrices are built again when next
 * needed. Changes to the hierarchy go through the current World, which holds the list of roots,
 * while a parent holds its own children.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

// Keeps a world scale through a parent change; a zero parent scale leaves the local one alone.
float Unscale(float world, float parent, float local) {
  // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
  return parent != 0 ? world / parent : local;
}

}  // namespace

// Only the local pose is taken from other; its parent, children and cached matrices are not.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localEuler(other._localEuler),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 value) {
  _localPosition = value;
  PoseChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  // The angles are stored as given beside the rotation made from them, since deriving them back
  // from the quaternion could give different numbers for the same turn.
  _localEuler = degrees;
  _localRotation = Quaternion::Euler(degrees);
  PoseChanged();
}

Quaternion Transform::localRotation() const {
  return _localRotation;
}

void Transform::SetLocalRotation(Quaternion rotation) {
  _localRotation = rotation;
  _localEuler = rotation.EulerAngles();
  PoseChanged();
}

void Transform::SetLocalScale(Vector3 value) {
  _localScale = value;
  PoseChanged();
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(_parent ? _parent->worldToLocalMatrix().MultiplyPoint(world) : world);
}

Quaternion Transform::rotation() const {
  return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
  // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
  SetLocalRotation(_parent ? _parent->rotation().Inverse() * world : world);
}

Vector3 Transform::eulerAngles() const {
  return rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vector3 worldDegrees) {
  // A root keeps the angles as given, so that they read back unchanged.
  if (_parent) {
    SetRotation(Quaternion::Euler(worldDegrees));
  } else {
    SetLocalEulerAngles(worldDegrees);
  }
}

Vector3 Transform::lossyScale() const {
  return _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::MakeWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  // The parent's matrix stands on the left, so a point passes through the local pose first and the
  // parent's after it.
  _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
  _worldValid = true;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // The inverse has its own flag, so it is computed only when asked for and then kept until the
  // pose changes.
  if (!_inverseValid) {
    _worldToLocal = localToWorldMatrix().InverseAffine();
    _inverseValid = true;
  }
  return _worldToLocal;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return localToWorldMatrix().MultiplyPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return worldToLocalMatrix().MultiplyPoint(world);
}

Vector3 Transform::right() const {
  // Uses the rotation alone, so scale does not alter the length of the direction.
  return rotation() * Vector3(1, 0, 0);
}

Vector3 Transform::up() const {
  return rotation() * Vector3(0, 1, 0);
}

void Transform::Translate(Vector3 delta) {
  SetPosition(position() + delta);
}

void Transform::Rotate(Vector3 degrees) {
  // Multiplying on the right turns the object about its own axes, not its parent's.
  SetLocalRotation(_localRotation * Quaternion::Euler(degrees));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  World* world = World::Current();
  // Nothing happens when the parent is already this one, when there is no world, or when the world
  // refuses the pairing.
  if (parent == _parent || !world || !world->CanParent(this, parent)) return;
  // The active state and world pose must be read before Reparent, because afterwards they would
  // follow from the new parent. ActiveChanged is given the old state at the end, once the pose is
  // settled.
  const bool wasActive = gameObject()->activeInHierarchy();
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  world->Reparent(this, parent);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3::one();
    SetLocalScale({Unscale(worldScale.x, parentScale.x, _localScale.x),
                   Unscale(worldScale.y, parentScale.y, _localScale.y),
                   Unscale(worldScale.z, parentScale.z, _localScale.z)});
  }
  world->ActiveChanged(gameObject(), wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  World* world = World::Current();
  if (!_parent && !world) return 0;
  const std::vector<Transform*>& siblings = _parent ? _parent->_children : world->roots();
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  // Answers 0 as well when the transform is not in the list.
  return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

std::vector<int> Transform::HierarchyPath() const {
  std::vector<int> path;
  // Indices are gathered from this transform upward, then reversed so the root's comes first: the
  // third child of the second root gives {1, 2}.
  for (const Transform* at = this; at; at = at->_parent) path.push_back(at->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

void Transform::SetSiblingIndex(int index) {
  World* world = World::Current();
  if (!world) return;
  std::vector<Transform*>& siblings = world->SiblingsOf(this);
  const auto found = std::find(siblings.begin(), siblings.end(), this);
  if (found == siblings.end()) return;
  siblings.erase(found);
  // Clamped after the erase, so the index counts places among the remaining siblings and size()
  // means last. Moving A to 1 in A, B, C gives B, A, C.
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Transform::PoseChanged() {
  // Stopping here relies on a stale transform having only stale descendants, so anything that
  // marks a matrix valid must have made its parent's valid first. It spares repeated walks down
  // the tree when a pose is set several times between reads.
  if (!_worldValid) return;
  _worldValid = false;
  _inverseValid = false;
  for (Transform* child : _children) child->PoseChanged();
}

Transform* Transform::FindChild(std::string_view name) const {
  for (Transform* child : _children) {
    if (child->gameObject()->name == name) return child;
  }
  return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  for (;;) {
    const std::size_t slash = path.find('/');
    // Each step takes the first child with a matching name and does not go back to try a later
    // namesake. For "a/b" it finds "a", then looks for "b" among that child's children.
    Transform* found = current->FindChild(path.substr(0, slash));
    if (!found || slash == std::string_view::npos) return found;
    current = found;
    path.remove_prefix(slash + 1);
  }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // The walk begins at this transform, so it counts as its own child; a null ancestor answers
  // false.
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::root() {
  // A transform without a parent is its own root.
  Transform* top = this;
  while (top->_parent) top = top->_parent;
  return top;
}

}  // namespace engine
