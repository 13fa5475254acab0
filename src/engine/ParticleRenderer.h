#pragma once

#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {

class ParticleEmitter;

// Draws the particles of the ParticleEmitter on its object: each a square of the particle's
// size in the world's x-y plane, in the particle's colour, showing the material's whole texture
// (a soft disc, a spark). Sorted by its object's z like every renderer.
class ParticleRenderer : public Renderer {
 public:
  ParticleRenderer() = default;
  // The copy finds the emitter on its own object.
  ParticleRenderer(const ParticleRenderer& other) : Renderer(other) {}

  void Render(RenderContext& context) override;

 private:
  // The emitter as last found: every frame asks, and an object keeps its emitter.
  Ref<ParticleEmitter> _emitter;
};

}  // namespace engine
