#pragma once

#include "engine/Render.h"

namespace engine {

// Draws the particles of the ParticleEmitter on its object: each a square of the particle's
// size in the world's x-y plane, in the particle's colour, showing the material's whole texture
// (a soft disc, a spark). Sorted by its object's z like every renderer.
class ParticleRenderer : public Renderer {
 public:
  void Render(RenderContext& context) override;
};

}  // namespace engine
