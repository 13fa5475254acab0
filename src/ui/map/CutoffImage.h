#pragma once

#include <memory>

#include "engine/uikit/RawImage.h"

namespace rootmire {

// A raw image cut out by a threshold, as a cut-out picture's shader does: only the texture's
// pixels whose alpha reaches the material's CUTOFF are drawn, and those fully opaque. Raising the
// threshold from 0 to 1 wears the picture away in the order of its alpha, lowest first.
class CutoffImage : public engine::ui::RawImage {
 public:
  static constexpr const char* CUTOFF = "_Cutoff";

  std::shared_ptr<engine::Texture> mainTexture() const override;

 protected:
  // Cuts the picture again when the threshold or the texture changed.
  void LateUpdate() override;

 private:
  std::shared_ptr<engine::Texture> _cut;
  const engine::Texture* _cutFrom = nullptr;
  float _cutAt = -1;
};

}  // namespace rootmire
