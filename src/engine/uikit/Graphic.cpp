/*
 * Builds a graphic's vertices when they are needed, keeps them until something marks them dirty,
 * and turns them into screen triangles each time it is drawn. Setters and mesh effects only raise
 * the dirty flag; Draw() goes through mesh(), which rebuilds first if the flag is up. Each
 * triangle is then moved to the screen, tinted, cut to the clipping rectangle and, near a fading
 * edge, split into bands before it reaches the render context. Cutting works on the moved corners,
 * so the kept geometry never depends on the clip.
 */
#include "engine/uikit/Graphic.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/RenderContext.h"
#include "engine/Transform.h"
#include "engine/uikit/Canvas.h"
#include "engine/uikit/LayoutRebuilder.h"
#include "engine/uikit/RectMask2D.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

namespace {

// A corner on the screen while a triangle is cut to a rectangle.
struct Corner {
  Vector3 position;
  Vector2 uv;
  Color color;
};

// Position, texture coordinate and colour move by the same t, so a cut edge keeps the texture and
// gradient it had before the cut.
Corner Between(const Corner& a, const Corner& b, float t) {
  return {Vector3::Lerp(a.position, b.position, t), Vector2::Lerp(a.uv, b.uv, t),
          Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of a polygon on the inner side of one edge of the rectangle: distance() is
// positive inside.
template <class Distance>
std::vector<Corner> CutBy(const std::vector<Corner>& polygon, Distance distance) {
  std::vector<Corner> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float a = distance(from);
    const float b = distance(to);
    // A corner lying exactly on the edge counts as inside and is kept.
    if (a >= 0) kept.push_back(from);
    // When the signs differ, one distance is at least 0 and the other below it, so a - b is never
    // zero. With a = 3 and b = -1 the new corner lies 0.75 of the way along.
    if ((a >= 0) != (b >= 0)) kept.push_back(Between(from, to, a / (a - b)));
  }
  return kept;
}

// One cut per side, each working on what the last one left. A triangle wholly outside comes out
// empty, and each cut can add a corner, so the result may have more than three.
std::vector<Corner> Clip(std::vector<Corner> polygon, const Rect& r) {
  polygon = CutBy(polygon, [&r](const Corner& c) { return c.position.x - r.xMin(); });
  polygon = CutBy(polygon, [&r](const Corner& c) { return r.xMax() - c.position.x; });
  polygon = CutBy(polygon, [&r](const Corner& c) { return c.position.y - r.yMin(); });
  return CutBy(polygon, [&r](const Corner& c) { return r.yMax() - c.position.y; });
}

// A clipped polygon in the pieces that lie below, inside and above the clipping's fading bands,
// each corner's alpha faded by its height in its band: the fade then runs straight across the
// corners of every piece, as the bands' own ramps do.
std::vector<std::vector<Corner>> Faded(const std::vector<Corner>& polygon, const RectMask2D::Clipping& clip) {
  // For a rectangle from 0 to 100 with a fade of 20, low is 20 and high is 80; a corner at height
  // 10 keeps half its alpha. If the bands overlap, low exceeds high: the middle piece comes out
  // empty and max(low, high) keeps the upper piece from covering the lower one again. The fade
  // must be above zero, since it divides below; AddTriangle sees to that.
  const float low = clip.rect.yMin() + clip.fade, high = clip.rect.yMax() - clip.fade;
  std::vector<std::vector<Corner>> pieces{
      CutBy(polygon, [low](const Corner& c) { return low - c.position.y; }),
      CutBy(CutBy(polygon, [low](const Corner& c) { return c.position.y - low; }),
            [high](const Corner& c) { return high - c.position.y; }),
      CutBy(polygon, [low, high](const Corner& c) { return c.position.y - std::max(low, high); })};
  for (std::vector<Corner>& piece : pieces) {
    for (Corner& c : piece) {
      const float inside = std::min(c.position.y - clip.rect.yMin(), clip.rect.yMax() - c.position.y);
      c.color.a *= std::clamp(inside / clip.fade, 0.0f, 1.0f);
    }
  }
  return pieces;
}

// Whether a clipped polygon lies wholly between the fading bands, where nothing fades.
bool Unfaded(const std::vector<Corner>& polygon, const RectMask2D::Clipping& clip) {
  // An empty polygon also answers true, which is harmless because AddPolygon drops it.
  return std::all_of(polygon.begin(), polygon.end(), [&clip](const Corner& c) {
    return c.position.y >= clip.rect.yMin() + clip.fade && c.position.y <= clip.rect.yMax() - clip.fade;
  });
}

// Draws the polygon as a fan around its first corner, which relies on it being convex; a triangle
// cut by straight edges stays so. Five corners give 0-1-2, 0-2-3 and 0-3-4.
void AddPolygon(RenderContext& context, const std::vector<Corner>& polygon) {
  if (polygon.size() < 3) return;
  std::vector<int> added;
  for (const Corner& corner : polygon)
    added.push_back(context.AddVertex(corner.position, corner.uv, corner.color));
  for (std::size_t k = 1; k + 1 < added.size(); ++k) context.AddTriangle(added[0], added[k], added[k + 1]);
}

}  // namespace

void Graphic::SetColor(Color value) {
  // Setting the same colour again costs no rebuild.
  if (value == _color) return;
  _color = value;
  SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::canvas() const {
  for (Transform* at = transform(); at; at = at->parent()) {
    if (auto* found = at->gameObject()->GetComponent<Canvas>()) return found;
  }
  return nullptr;
}

void Graphic::SetLayoutDirty() {
  // Without a rectangle there is no layout to mark, so the call does nothing.
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetLayoutDirty();
}

bool Graphic::Raycast(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
  return true;
}

void Graphic::Awake() {
  RectTransform::Of(gameObject());
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  const Rect r = rect->rect();
  vh.AddUIVertexQuad(
      {UIVertex{{r.xMin(), r.yMin(), 0}, _color, {0, 0}}, UIVertex{{r.xMin(), r.yMax(), 0}, _color, {0, 1}},
       UIVertex{{r.xMax(), r.yMax(), 0}, _color, {1, 1}}, UIVertex{{r.xMax(), r.yMin(), 0}, _color, {1, 0}}});
}

// The old vertices must go first, because OnPopulateMesh and the effects work on the same mesh.
// Each effect sees the output of the one before it. The flag is lowered last, so a request to
// rebuild made during this call is dropped.
void Graphic::Rebuild() {
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>()) {
    if (effect->isActiveAndEnabled()) effect->ModifyMesh(_mesh);
  }
  _verticesDirty = false;
}

const VertexHelper& Graphic::mesh() {
  if (_verticesDirty) Rebuild();
  return _mesh;
}

void Graphic::Draw(RenderContext& context) {
  const VertexHelper& built = mesh();
  if (built.currentIndexCount() == 0) return;
  const std::optional<RectMask2D::Clipping> clip = RectMask2D::ClippingFor(*this);
  // Leaving before Begin() means a fully clipped graphic starts no run in the context.
  if (clip && (clip->rect.width <= 0 || clip->rect.height <= 0)) return;
  context.Begin(material.get(), mainTexture());
  const Matrix4x4 toScreen = transform()->localToWorldMatrix();
  const std::vector<UIVertex>& vertices = built.vertices();
  const std::vector<int>& indices = built.indices();
  // Three indices make a triangle; leftover indices at the end are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddTriangle(
        context, toScreen,
        {&vertices[static_cast<std::size_t>(indices[i])], &vertices[static_cast<std::size_t>(indices[i + 1])],
         &vertices[static_cast<std::size_t>(indices[i + 2])]},
        clip);
  }
}

void Graphic::AddTriangle(RenderContext& context, const Matrix4x4& toScreen,
                          const std::array<const UIVertex*, 3>& corners,
                          const std::optional<RectMask2D::Clipping>& clip) const {
  std::vector<Corner> polygon;
  // Corners go to the screen before the cut because the clip is in screen pixels. The tint is
  // applied here and not in the stored mesh, so changing it needs no rebuild.
  for (const UIVertex* vertex : corners)
    polygon.push_back({toScreen.MultiplyPoint(vertex->position), vertex->uv0, vertex->color * _tint});
  if (clip) polygon = Clip(std::move(polygon), clip->rect);
  if (!clip || clip->fade <= 0 || Unfaded(polygon, *clip)) {
    AddPolygon(context, polygon);
    return;
  }
  for (const std::vector<Corner>& piece : Faded(polygon, *clip)) AddPolygon(context, piece);
}

Graphic* BaseMeshEffect::graphic() const {
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::OnEnable() {
  MarkGraphicDirty();
}

void BaseMeshEffect::OnDisable() {
  // The next rebuild skips a disabled effect, so marking the graphic is enough to take its changes
  // away.
  MarkGraphicDirty();
}

void BaseMeshEffect::MarkGraphicDirty() {
  if (Graphic* target = graphic()) target->SetVerticesDirty();
}

}  // namespace engine::ui
