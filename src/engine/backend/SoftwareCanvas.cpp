#include "engine/backend/SoftwareCanvas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Render.h"
#include "engine/backend/CanvasSpans.h"
#include "engine/backend/WorkerPool.h"

namespace engine {

namespace {

constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000u;
// Corners moved alike when their moves differ by no more than this many pixels: what rounding
// leaves of one move of the camera is far less.
constexpr float MOVE_TOLERANCE = 1.0f / 64;
// Copying a row of the kept picture costs about as much as filling this share of its pixels.
constexpr int PIXELS_PER_COPIED_COST = 8;
// The kept picture is moved while it leaves no more than this share of the picture to draw; past
// that, a frame drawn afresh and kept is cheaper for the frames after it (a map dragged at 7
// pixels a frame is drawn afresh every 20 frames or so).
constexpr int MOST_UNCOVERED_SHARE = 8;

// The shares of a frame's work that each round of strips holds: a strip of the first round for
// each band, then a smaller one for each band that ends one, and so on.
constexpr std::array<std::uint64_t, 3> ROUND_SHARES = {12, 5, 3};

// Covers smaller than this share of the picture are not looked for: they would save little.
constexpr int LEAST_COVER_SHARE = 16;

// The filler asked for, or the widest narrower one the processor runs.
canvas::Filler FillerOf(SoftwareCanvas::FILLER filler) {
  switch (filler) {
    case SoftwareCanvas::FILLER::WIDEST:
      if (canvas::Avx512Runs()) return canvas::Avx512Filler();
      [[fallthrough]];
    case SoftwareCanvas::FILLER::AVX2:
      if (canvas::Avx2Runs()) return canvas::Avx2Filler();
      [[fallthrough]];
    case SoftwareCanvas::FILLER::BASELINE:
      break;
  }
  return canvas::BaselineFiller();
}

// Whether a corner moved by the translation that the corners before it moved by (the first sets
// it) and kept its colour and texture coordinates.
bool MovedAlike(const DrawVertex& now, const DrawVertex& was, float& moveX, float& moveY, bool& found) {
  if (now.r != was.r || now.g != was.g || now.b != was.b || now.a != was.a || now.u != was.u ||
      now.v != was.v)
    return false;
  const float x = now.x - was.x, y = now.y - was.y;
  if (!found) {
    moveX = x;
    moveY = y;
    found = true;
    return std::isfinite(x) && std::isfinite(y);
  }
  return std::fabs(x - moveX) <= MOVE_TOLERANCE && std::fabs(y - moveY) <= MOVE_TOLERANCE;
}

// Whether every texel that filtering reads between texture coordinates (u0, v0) and (u1, v1) is
// opaque.
bool OpaqueTexels(const Texture& texture, float u0, float v0, float u1, float v1) {
  // The texels around the texel centres that the coordinates fall between, and one more.
  const auto range = [](float a, float b, int side) {
    const float scale = static_cast<float>(side), last = scale - 1;
    return std::pair{static_cast<int>(std::clamp(std::floor(std::min(a, b) * scale - 0.5f) - 1, 0.0f, last)),
                     static_cast<int>(std::clamp(std::floor(std::max(a, b) * scale - 0.5f) + 2, 0.0f, last))};
  };
  const auto [left, right] = range(u0, u1, texture.width());
  const auto [top, bottom] = range(v0, v1, texture.height());
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if ((texture.GetPixel(x, y) & OPAQUE_ALPHA) != OPAQUE_ALPHA) return false;
    }
  }
  return true;
}

// The pixels a pair of triangles paints over whatever lies under them, when the six corners make
// an upright rectangle of one opaque colour over opaque texels (or replace what is under); their
// rows and columns are empty otherwise. The rectangle's pixels on its edges are left out, whatever
// rounding does there.
bool PaintsOver(const DrawCommand& command, const DrawVertex* corners, const int* indices, int width,
                int height, canvas::Rows& rows, canvas::Columns& columns) {
  constexpr int CORNERS = 6;
  const DrawVertex& first = corners[indices[0]];
  float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
  for (int k = 1; k < CORNERS; ++k) {
    const DrawVertex& corner = corners[indices[k]];
    x0 = std::min(x0, corner.x), x1 = std::max(x1, corner.x);
    y0 = std::min(y0, corner.y), y1 = std::max(y1, corner.y);
  }
  if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return false;
  rows = {static_cast<int>(std::clamp(std::ceil(y0 - 0.5f) + 1, 0.0f, static_cast<float>(height))),
          static_cast<int>(std::clamp(std::ceil(y1 - 0.5f) - 1, 0.0f, static_cast<float>(height)))};
  columns = {static_cast<int>(std::clamp(std::ceil(x0 - 0.5f) + 1, 0.0f, static_cast<float>(width))),
             static_cast<int>(std::clamp(std::ceil(x1 - 0.5f) - 1, 0.0f, static_cast<float>(width)))};
  const std::int64_t pixels =
      std::int64_t{std::max(rows.end - rows.first, 0)} * std::max(columns.end - columns.first, 0);
  if (pixels * LEAST_COVER_SHARE < std::int64_t{width} * height) return false;
  // Upright, one colour, each texture coordinate following its own axis.
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  for (int k = 0; k < CORNERS; ++k) {
    const DrawVertex& corner = corners[indices[k]];
    if ((corner.x != x0 && corner.x != x1) || (corner.y != y0 && corner.y != y1) || corner.r != first.r ||
        corner.g != first.g || corner.b != first.b || corner.a != first.a)
      return false;
    (corner.x == x0 ? u0 : u1) = corner.u;
    (corner.y == y0 ? v0 : v1) = corner.v;
  }
  for (int k = 0; k < CORNERS; ++k) {
    const DrawVertex& corner = corners[indices[k]];
    if (corner.u != (corner.x == x0 ? u0 : u1) || corner.v != (corner.y == y0 ? v0 : v1)) return false;
  }
  // Each triangle holds three corners of the rectangle and leaves out the one facing the other's.
  const auto leftOut = [&](const int* triangle, float& x, float& y) {
    const DrawVertex &a = corners[triangle[0]], &b = corners[triangle[1]], &c = corners[triangle[2]];
    const auto once = [](float p, float q, float r) { return p == q ? r : (p == r ? q : p); };
    x = once(a.x, b.x, c.x);
    y = once(a.y, b.y, c.y);
    return !(a.x == b.x && b.x == c.x) && !(a.y == b.y && b.y == c.y);
  };
  float ax = 0, ay = 0, bx = 0, by = 0;
  if (!leftOut(indices, ax, ay) || !leftOut(indices + 3, bx, by) || ax == bx || ay == by) return false;
  if (command.blend == BLEND_MODE::OPAQUE) return true;
  if (command.blend != BLEND_MODE::ALPHA || first.a != 255) return false;
  return !command.texture || command.texture->width() == 0 || command.texture->height() == 0 ||
         OpaqueTexels(*command.texture, u0, v0, u1, v1);
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height) : _filler(FillerOf(FILLER::WIDEST)) {
  Resize(width, height);
}

SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::Resize(int width, int height) {
  _picture = std::make_shared<Texture>("canvas", width, height);
  _last.Reset();
  _lastVersions.clear();
  _keptCommands = 0;
  _keptList.Reset();
  _rowCost.assign(static_cast<std::size_t>(std::max(height, 0)), 0);
  SetBands(_bands);
}

void SoftwareCanvas::SetBands(int bands) {
  const int height = _picture->height();
  _bands = std::clamp(bands, 1, std::clamp(height, 1, MAX_BANDS));
  _mixedRows.resize(static_cast<std::size_t>(_bands));
  if (_bands == 1) {
    _workers.reset();
  } else if (!_workers || _workers->workers() != _bands - 1) {
    _workers = std::make_unique<WorkerPool>(_bands - 1);
  }
  CutStrips();
}

void SoftwareCanvas::UseFiller(FILLER filler) {
  _filler = FillerOf(filler);
}

void SoftwareCanvas::ExpectFrame() {
  if (_workers) _workers->Wake();
}

void SoftwareCanvas::Draw(const DrawList& list) {
  _shown.clear();
  for (const DrawCommand& command : list.commands()) {
    // Clear texels leave the picture alone unless they replace it.
    const bool blended = command.texture && command.texture->width() > 0 && command.texture->height() > 0 &&
                         command.blend != BLEND_MODE::OPAQUE;
    _shown.push_back(blended ? ShownColumnsOf(command.texture).data() : nullptr);
  }
  const Plan plan = PlanFrame(list);
  if (plan.keepAfter > 0) _kept.resize(_picture->pixels().size());
  if (_workers) {
    std::atomic<std::size_t> next{0};
    _workers->Run(_bands, [&](int band) {
      for (std::size_t strip = next++; strip < _stripEnds.size(); strip = next++)
        DrawStrip(list, plan, strip, band);
    });
  } else {
    DrawStrip(list, plan, 0, 0);
  }
  std::vector<std::uint64_t> versions = VersionsOf(list);
  if (plan.keepAfter > 0) {
    _keptCommands = plan.keepAfter;
    _keptList = list;
    _keptVersions = versions;
  }
  _last = list;
  _lastVersions = std::move(versions);
  CutStrips();
  std::erase_if(_margins, [](const auto& entry) { return entry.second.texture.expired(); });
}

SoftwareCanvas::Plan SoftwareCanvas::PlanFrame(const DrawList& list) {
  Plan plan;
  bool exact = true;
  const std::size_t unchanged = UnchangedCommands(list, false);
  // Once the kept commands stand still again in another place (the map let go), the frame is
  // drawn afresh, so that the still picture is kept as its commands draw it.
  if (_keptCommands > 0 && KeptShift(list, plan.shift, exact) && (exact || unchanged < _keptCommands)) {
    plan.keptCommands = _keptCommands;
  } else {
    _keptCommands = 0;
    exact = true;
  }
  // A picture that began from a moved one is not quite what its commands draw: it is not kept.
  // One drawn afresh keeps what moved alike since the last frame too, for the frames after it.
  if (exact) {
    const std::size_t keep = plan.keptCommands > 0 ? unchanged : UnchangedCommands(list, true);
    if (keep > _keptCommands) plan.keepAfter = keep;
  }
  plan.cover = FindCover(list, std::max(plan.keptCommands, plan.keepAfter));
  return plan;
}

SoftwareCanvas::Cover SoftwareCanvas::FindCover(const DrawList& list, std::size_t from) const {
  Cover best;
  std::int64_t most = 0;
  for (std::size_t by = from + 1; by < list.commands().size(); ++by) {
    const DrawCommand& command = list.commands()[by];
    if (command.kind != DrawCommand::KIND::TRIANGLES) continue;
    const int* indices = list.indices().data() + command.firstIndex;
    for (std::size_t i = 0; i + 6 <= command.indexCount; i += 3) {
      Cover cover{.by = by};
      if (!PaintsOver(command, list.vertices().data() + command.firstVertex, indices + i, _picture->width(),
                      _picture->height(), cover.rows, cover.columns))
        continue;
      const std::int64_t pixels =
          std::int64_t{cover.rows.end - cover.rows.first} * (cover.columns.end - cover.columns.first);
      if (pixels > most) {
        most = pixels;
        best = cover;
      }
    }
  }
  return best;
}

bool SoftwareCanvas::SameCommand(const DrawList& list, const DrawList& then,
                                 const std::vector<std::uint64_t>& versions, std::size_t i, Move* move) {
  const DrawCommand& now = list.commands()[i];
  const DrawCommand& was = then.commands()[i];
  if (now.kind != was.kind) return false;
  if (now.kind == DrawCommand::KIND::CLEAR) return now.clearColor == was.clearColor;
  const std::uint64_t version = now.texture ? now.texture->version() : 0;
  if (now.texture != was.texture || version != versions[i] || now.blend != was.blend ||
      now.vertexCount != was.vertexCount || now.indexCount != was.indexCount ||
      !std::equal(list.indices().begin() + static_cast<std::ptrdiff_t>(now.firstIndex),
                  list.indices().begin() + static_cast<std::ptrdiff_t>(now.firstIndex + now.indexCount),
                  then.indices().begin() + static_cast<std::ptrdiff_t>(was.firstIndex)))
    return false;
  const DrawVertex* corners = list.vertices().data() + now.firstVertex;
  const DrawVertex* before = then.vertices().data() + was.firstVertex;
  if (!move) return std::memcmp(corners, before, now.vertexCount * sizeof(DrawVertex)) == 0;
  // What shows nothing, blended with every corner clear (a screen's touch area), may stand anywhere.
  const auto clear = [](const DrawVertex& corner) { return corner.a == 0; };
  if (now.blend != BLEND_MODE::OPAQUE && std::all_of(corners, corners + now.vertexCount, clear) &&
      std::all_of(before, before + now.vertexCount, clear))
    return true;
  for (std::size_t k = 0; k < now.vertexCount; ++k) {
    if (!MovedAlike(corners[k], before[k], move->x, move->y, move->found)) return false;
    move->exact = move->exact && corners[k].x == before[k].x && corners[k].y == before[k].y;
  }
  return true;
}

std::size_t SoftwareCanvas::UnchangedCommands(const DrawList& list, bool moved) const {
  const std::size_t common = std::min(list.commands().size(), _last.commands().size());
  Move move;
  std::size_t count = 0;
  while (count < common && SameCommand(list, _last, _lastVersions, count, moved ? &move : nullptr)) ++count;
  return count;
}

bool SoftwareCanvas::KeptShift(const DrawList& list, Shift& shift, bool& exact) const {
  if (list.commands().size() < _keptCommands) return false;
  Move move;
  for (std::size_t i = 0; i < _keptCommands; ++i) {
    if (!SameCommand(list, _keptList, _keptVersions, i, &move)) return false;
  }
  const float width = static_cast<float>(_picture->width()), height = static_cast<float>(_picture->height());
  if (!(std::fabs(move.x) < width && std::fabs(move.y) < height)) return false;
  shift = {.rows = static_cast<int>(std::lround(move.y)), .columns = static_cast<int>(std::lround(move.x))};
  const auto across = static_cast<std::int64_t>(std::abs(shift.columns)),
             down = static_cast<std::int64_t>(std::abs(shift.rows));
  const auto columns = static_cast<std::int64_t>(_picture->width()),
             rows = static_cast<std::int64_t>(_picture->height());
  const std::int64_t uncovered = down * columns + across * (rows - down);
  if (uncovered * MOST_UNCOVERED_SHARE > columns * rows) return false;
  exact = move.exact;
  return true;
}

canvas::Rows SoftwareCanvas::StripRows(std::size_t strip) const {
  return {strip == 0 ? 0 : _stripEnds[strip - 1], _stripEnds[strip]};
}

void SoftwareCanvas::DrawStrip(const DrawList& list, const Plan& plan, std::size_t strip, int band) {
  const canvas::Rows rows = StripRows(strip);
  const auto width = static_cast<std::size_t>(_picture->width());
  const auto offset = [width](int row) { return static_cast<std::size_t>(row) * width; };
  std::uint32_t* pixels = _picture->pixels().data();
  std::fill(_rowCost.begin() + rows.first, _rowCost.begin() + rows.end, 0);
  std::size_t first = 0;
  if (plan.keptCommands > 0) {
    DrawKept(list, plan, rows, band);
    first = plan.keptCommands;
  }
  for (std::size_t i = first; i < list.commands().size(); ++i) {
    if (i < plan.cover.by && i >= plan.keepAfter) {
      DrawAround(list, i, rows, band, plan.cover);
    } else {
      DrawCommandAt(list, i, rows, band);
    }
    if (i + 1 == plan.keepAfter)
      std::copy_n(pixels + offset(rows.first), offset(rows.end - rows.first),
                  _kept.data() + offset(rows.first));
  }
}

void SoftwareCanvas::DrawKept(const DrawList& list, const Plan& plan, canvas::Rows rows, int band) {
  const int width = _picture->width(), height = _picture->height();
  const auto at = [width](std::uint32_t* picture, int row, int column) {
    return picture + static_cast<std::ptrdiff_t>(row) * width + column;
  };
  const Shift shift = plan.shift;
  // The rows of the band and the columns that the moved picture covers.
  const int firstRow = std::clamp(shift.rows, rows.first, rows.end);
  const canvas::Rows covered{firstRow, std::clamp(height + shift.rows, firstRow, rows.end)};
  const canvas::Columns columns{std::max(shift.columns, 0), width + std::min(shift.columns, 0)};
  for (int row = covered.first; row < covered.end; ++row) {
    std::copy_n(at(_kept.data(), row - shift.rows, columns.first - shift.columns),
                columns.end - columns.first, at(_picture->pixels().data(), row, columns.first));
  }
  // What it leaves uncovered: whole rows at the top or the bottom, columns at the left or the right.
  const canvas::Rows uncoveredRows[] = {{rows.first, covered.first}, {covered.end, rows.end}};
  const canvas::Columns uncoveredColumns[] = {{0, columns.first}, {columns.end, width}};
  for (const canvas::Rows& uncovered : uncoveredRows) {
    if (uncovered.first >= uncovered.end) continue;
    for (std::size_t i = 0; i < plan.keptCommands; ++i) DrawCommandAt(list, i, uncovered, band);
  }
  for (const canvas::Columns& uncovered : uncoveredColumns) {
    if (uncovered.first >= uncovered.end || covered.first >= covered.end) continue;
    for (std::size_t i = 0; i < plan.keptCommands; ++i) DrawCommandAt(list, i, covered, band, uncovered);
  }
}

void SoftwareCanvas::DrawAround(const DrawList& list, std::size_t index, canvas::Rows rows, int band,
                                const Cover& cover) {
  const canvas::Rows above{rows.first, std::clamp(cover.rows.first, rows.first, rows.end)};
  const canvas::Rows beside{above.end, std::clamp(cover.rows.end, above.end, rows.end)};
  const canvas::Rows below{beside.end, rows.end};
  if (above.first < above.end) DrawCommandAt(list, index, above, band);
  if (beside.first < beside.end) {
    DrawCommandAt(list, index, beside, band, {0, cover.columns.first});
    DrawCommandAt(list, index, beside, band, {.first = cover.columns.end});
  }
  if (below.first < below.end) DrawCommandAt(list, index, below, band);
}

void SoftwareCanvas::DrawCommandAt(const DrawList& list, std::size_t index, canvas::Rows rows, int band,
                                   canvas::Columns columns) {
  const DrawCommand& command = list.commands()[index];
  if (command.kind == DrawCommand::KIND::CLEAR) {
    const auto width = static_cast<std::size_t>(_picture->width());
    const auto first = static_cast<std::size_t>(std::clamp(columns.first, 0, _picture->width()));
    const auto end = std::max(first, static_cast<std::size_t>(std::clamp(columns.end, 0, _picture->width())));
    for (auto row = static_cast<std::size_t>(rows.first); row < static_cast<std::size_t>(rows.end); ++row) {
      std::uint32_t* pixels = _picture->pixels().data() + row * width;
      std::fill(pixels + first, pixels + end, Texture::PackColor(command.clearColor));
    }
    return;
  }
  const Texture* texture = command.texture.get();
  // An empty texture draws the vertex colours alone.
  if (texture && (texture->width() == 0 || texture->height() == 0)) texture = nullptr;
  const canvas::FillJob job{
      .vertices = list.vertices().data() + command.firstVertex,
      .indices = list.indices().data() + command.firstIndex,
      .indexCount = command.indexCount,
      .texture = {.texels = texture ? texture->pixels().data() : nullptr,
                  .width = texture ? texture->width() : 0,
                  .height = texture ? texture->height() : 0,
                  .shown = _shown[index]},
      .blend = command.blend,
      .picture = _picture->pixels().data(),
      .width = _picture->width(),
      .height = _picture->height(),
      .rows = rows,
      .columns = columns,
      .mixedRow = &_mixedRows[static_cast<std::size_t>(band)],
      .rowCost = _rowCost.data(),
  };
  _filler(job);
}

void SoftwareCanvas::CutStrips() {
  const int height = _picture->height();
  // A picture of fewer rows than the strips would need is cut into one strip a band.
  const std::size_t rounds =
      _bands > 1 && height >= _bands * static_cast<int>(ROUND_SHARES.size()) ? ROUND_SHARES.size() : 1;
  const std::size_t strips = static_cast<std::size_t>(_bands) * rounds;
  _stripEnds.assign(strips, height);
  if (strips == 1) return;
  const auto share = [&](std::size_t strip) {
    return rounds == 1 ? 1 : ROUND_SHARES[strip / static_cast<std::size_t>(_bands)];
  };
  std::uint64_t shares = 0;
  for (std::size_t strip = 0; strip < strips; ++strip) shares += share(strip);
  const std::uint64_t copied = static_cast<std::uint64_t>(_picture->width() / PIXELS_PER_COPIED_COST) + 1;
  std::uint64_t total = 0;
  for (const std::uint32_t cost : _rowCost) total += cost + copied;
  // Strip s ends where the work so far reaches the shares of the strips up to it.
  std::uint64_t sum = 0, reached = share(0);
  std::size_t strip = 0;
  for (int row = 0; row < height && strip + 1 < strips; ++row) {
    sum += _rowCost[static_cast<std::size_t>(row)] + copied;
    while (strip + 1 < strips && sum * shares >= total * reached) {
      _stripEnds[strip++] = row + 1;
      reached += share(strip);
    }
  }
  // Every strip keeps a row at least.
  for (std::size_t cut = 0; cut + 1 < strips; ++cut) {
    const int previous = cut == 0 ? 0 : _stripEnds[cut - 1];
    _stripEnds[cut] = std::clamp(_stripEnds[cut], previous + 1, height - static_cast<int>(strips - 1 - cut));
  }
}

std::vector<std::uint64_t> SoftwareCanvas::VersionsOf(const DrawList& list) {
  std::vector<std::uint64_t> versions;
  versions.reserve(list.commands().size());
  for (const DrawCommand& command : list.commands())
    versions.push_back(command.texture ? command.texture->version() : 0);
  return versions;
}

const std::vector<canvas::ShownColumns>& SoftwareCanvas::ShownColumnsOf(
    const std::shared_ptr<Texture>& texture) {
  Margins& margins = _margins[texture.get()];
  if (margins.texture.lock() == texture && margins.version == texture->version()) return margins.rows;
  margins.texture = texture;
  margins.version = texture->version();
  margins.rows.clear();
  const auto width = static_cast<std::size_t>(texture->width());
  const auto shows = [](std::uint32_t texel) { return (texel & OPAQUE_ALPHA) != 0; };
  for (auto row = texture->pixels().begin(); row != texture->pixels().end();
       row += static_cast<std::ptrdiff_t>(width)) {
    const auto end = row + static_cast<std::ptrdiff_t>(width);
    const auto first = std::find_if(row, end, shows);
    const auto last =
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), shows).base();
    margins.rows.push_back({static_cast<int>(first - row), static_cast<int>(last - row)});
  }
  return margins.rows;
}

std::shared_ptr<Texture> SoftwareCanvas::CopyPicture() const {
  return std::make_shared<Texture>(*_picture);
}

}  // namespace engine
