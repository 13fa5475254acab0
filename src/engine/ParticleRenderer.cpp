/*
 * Rebuilds one quad per live particle on every Render call, reading the emitter's list without
 * changing it. The emitter is looked up until one is found, then kept.
 */
#include "engine/ParticleRenderer.h"

#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/RenderContext.h"

namespace engine {

void ParticleRenderer::Render(RenderContext& context) {
  if (!_emitter) _emitter = GetComponent<ParticleEmitter>();
  const ParticleEmitter* emitter = _emitter.get();
  if (!emitter || emitter->particles().empty()) return;
  context.Begin(sharedMaterial.get());
  for (const Particle& particle : emitter->particles()) {
    const float half = particle.size * 0.5f;
    const Vector3 p = particle.position;
    // Corners run bottom left, top left, top right, bottom right; both triangles share the
    // diagonal a-c and the same winding.
    const int a = context.AddVertex({p.x - half, p.y - half, p.z}, {0, 0}, particle.color);
    const int b = context.AddVertex({p.x - half, p.y + half, p.z}, {0, 1}, particle.color);
    const int c = context.AddVertex({p.x + half, p.y + half, p.z}, {1, 1}, particle.color);
    const int d = context.AddVertex({p.x + half, p.y - half, p.z}, {1, 0}, particle.color);
    context.AddTriangle(a, b, c);
    context.AddTriangle(c, d, a);
  }
}

}  // namespace engine
