/*
 * Each late update compares the texture and the material's threshold with those of the last cut.
 * On a difference it rewrites the pixels of a copy, which is then drawn instead of the source; the
 * source's own pixels stay untouched.
 */
#include "ui/map/CutoffImage.h"

#include <cstddef>
#include <cstdint>

#include "engine/Render.h"

namespace rootmire {

namespace {

constexpr std::uint32_t ALPHA_SHIFT = 24;
constexpr std::uint32_t OPAQUE = 0xFFu << ALPHA_SHIFT;
constexpr std::uint32_t COLOUR = 0x00FFFFFFu;

}  // namespace

std::shared_ptr<engine::Texture> CutoffImage::mainTexture() const {
  return _cut ? _cut : RawImage::mainTexture();
}

void CutoffImage::LateUpdate() {
  const std::shared_ptr<engine::Texture>& source = texture();
  const float cutoff = material ? material->GetFloat(CUTOFF) : 0.0f;
  if (!source || (source.get() == _cutFrom && cutoff == _cutAt)) return;
  if (source.get() != _cutFrom || !_cut)
    _cut = std::make_shared<engine::Texture>(source->name() + "#cut", source->width(), source->height());
  _cutFrom = source.get();
  _cutAt = cutoff;
  const auto threshold = static_cast<float>(cutoff) * 255.0f;
  const std::vector<std::uint32_t>& from = source->pixels();
  std::vector<std::uint32_t>& to = _cut->pixels();
  for (std::size_t i = 0; i < from.size(); ++i) {
    const auto alpha = static_cast<float>(from[i] >> ALPHA_SHIFT);
    // The test for alpha above 0 keeps fully transparent pixels out at cutoff 0. At cutoff 0.5 the
    // threshold is 127.5, so alpha 128 stays and 127 goes.
    to[i] = alpha > 0 && alpha >= threshold ? (from[i] & COLOUR) | OPAQUE : 0;
  }
  _cut->MarkChanged();
}

}  // namespace rootmire
