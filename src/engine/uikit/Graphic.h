#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/uikit/RectMask2D.h"
#include "engine/uikit/UIBehaviour.h"
#include "engine/uikit/VertexHelper.h"

namespace engine {
class Camera;
class Material;
class RenderContext;
class Texture;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

// Anything drawn on a canvas. A graphic builds its vertices in its rectangle's space when it is
// marked dirty (a setting or its size changed), lets the mesh effects on its object rewrite them,
// and keeps the result until the next change. Canvases draw graphics in hierarchy order.
class Graphic : public UIBehaviour {
 public:
  // Whether the raycaster may report this graphic; a graphic that is not a target lets touches
  // through to what lies behind it.
  bool raycastTarget = true;
  // Tint and blend mode (null: plain alpha blending). Its texture is used when the graphic has none.
  std::shared_ptr<Material> material;

  Color color() const { return _color; }
  void SetColor(Color value);
  // A further multiplier applied when drawing, without a rebuild: the controls' tint transitions.
  Color tint() const { return _tint; }
  void SetTint(Color value) { _tint = value; }

  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) the object; null outside any canvas.
  Canvas* canvas() const;
  // Drawing order within the root canvas, given by the canvas's last update; -1 before.
  int depth() const { return _depth; }

  void SetVerticesDirty() { _verticesDirty = true; }
  // Asks the layout above this graphic to be computed again (its preferred size may have changed).
  void SetLayoutDirty();
  void SetAllDirty();
  bool verticesDirty() const { return _verticesDirty; }

  // The hit test the raycaster asks after it found the point inside the rectangle. True by
  // default; a graphic that never catches touches answers false.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
  // The texture drawn; null draws the vertex colours alone (or the material's texture).
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

  // The geometry as last built (rebuilt first when dirty).
  const VertexHelper& mesh();
  // Adds the graphic to the frame, its rectangle mapped to the screen by its Transform.
  virtual void Draw(RenderContext& context);

  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

 protected:
  // Fills the vertices; the default is one quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Adds one built triangle in the run begun last, mapped to the screen, tinted and cut to clip
  // (screen pixels) when one is given.
  void AddTriangle(RenderContext& context, const Matrix4x4& toScreen,
                   const std::array<const UIVertex*, 3>& corners,
                   const std::optional<RectMask2D::Clipping>& clip) const;

  void Awake() override;
  void OnEnable() override { SetAllDirty(); }
  void OnDisable() override { SetLayoutDirty(); }

 private:
  friend class Canvas;

  void Rebuild();

  Color _color = Color::white();
  Color _tint = Color::white();
  VertexHelper _mesh;
  bool _verticesDirty = true;
  int _depth = -1;
};

// A component that rewrites the vertices of the graphic on its object each time that graphic
// rebuilds; switching it on or off rebuilds the graphic.
class BaseMeshEffect : public UIBehaviour {
 public:
  // Called while the graphic rebuilds, after the graphic built its vertices.
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  Graphic* graphic() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Settings changed: rebuild the graphic.
  void MarkGraphicDirty();
};

}  // namespace engine::ui
