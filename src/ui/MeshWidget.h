#pragma once

#include <algorithm>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"

namespace rootmire {

// What the code-built shapes share (a fill bar, a pie fill, a sprite cut from a texture): every
// public setting has an applied copy, the mesh is built from the copies alone, and late in every
// frame the settings are compared with the copies and the mesh rebuilt only when one changed.
// The widget owns its mesh from enabling to disabling and hands it to its object's renderer
// (added when the object has none). Of two widgets of one kind on an object one removes itself:
// the first one created when a scene wakes them together, the later one when it joins.
template <class Self>
class MeshWidget : public engine::Behaviour {
 public:
  // Builds the mesh now from the applied copies, making it first when there is none.
  void UpdateMesh() {
    if (!_mesh) {
      _mesh = std::make_shared<engine::Mesh>();
      static_cast<Self*>(this)->CreateMesh(*_mesh);
      renderer()->sharedMesh = _mesh;
    }
    static_cast<Self*>(this)->BuildMesh(*_mesh);
  }

  const std::shared_ptr<engine::Mesh>& mesh() const { return _mesh; }

 protected:
  void Awake() override {
    int live = 0;
    for (const Self* widget : gameObject()->template GetComponents<Self>())
      live += widget->IsPendingDestroy() ? 0 : 1;
    if (live > 1) engine::Destroy(this);
  }
  void OnEnable() override {
    if (!EndsThisFrame()) UpdateMesh();
  }
  void Start() override { UpdateMesh(); }
  void LateUpdate() override {
    if (static_cast<Self*>(this)->ApplySettings()) UpdateMesh();
  }
  void OnDisable() override {
    if (!_mesh) return;
    if (renderer()->sharedMesh == _mesh) renderer()->sharedMesh = nullptr;
    _mesh.reset();
  }

 private:
  engine::MeshRenderer* renderer() {
    auto* found = GetComponent<engine::MeshRenderer>();
    return found ? found : gameObject()->template AddComponent<engine::MeshRenderer>();
  }

  std::shared_ptr<engine::Mesh> _mesh;
};

// Two colours count as equal when the squares of their four differences sum below this.
inline constexpr float MESH_WIDGET_COLOR_EPSILON = 1e-10f;

inline bool ColorChanged(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da >= MESH_WIDGET_COLOR_EPSILON;
}

// What the fill widgets (a bar, a pie) share: how full they are, the filled part in activeColor
// and the rest in inactiveColor.
template <class Self>
class FillMeshWidget : public MeshWidget<Self> {
 public:
  // Settings, applied late in the frame; fill is clamped into [0, 1] then.
  float fill = 0.75f;
  engine::Color activeColor = engine::Color::white();
  engine::Color inactiveColor = engine::Color::clear();

  float appliedFill() const { return _fill; }

 protected:
  // Takes the fill and the colours into their applied copies; true when one of them changed.
  bool ApplyFillSettings() {
    bool changed = false;
    if (fill != _fill) {
      fill = std::clamp(fill, 0.0f, 1.0f);
      _fill = fill;
      changed = true;
    }
    if (ColorChanged(activeColor, _activeColor)) {
      _activeColor = activeColor;
      changed = true;
    }
    if (ColorChanged(inactiveColor, _inactiveColor)) {
      _inactiveColor = inactiveColor;
      changed = true;
    }
    return changed;
  }

  float _fill = 0.75f;
  engine::Color _activeColor = engine::Color::white();
  engine::Color _inactiveColor = engine::Color::clear();
};

}  // namespace rootmire
