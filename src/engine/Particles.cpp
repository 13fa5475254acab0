/*
 * Carries particles from spawn to expiry. Update hands a time step to Simulate, which removes,
 * moves, then emits through Emit and Spawn. Expired particles thus make room first, and new ones
 * stay unmoved until the next step.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

float Between(float min, float max) {
  return min + (max - min) * Random::value();
}

}  // namespace

void ParticleEmitter::Play() {
  // Resuming emits no second burst and keeps the fraction in _owed.
  if (_paused) {
    _paused = false;
    return;
  }
  if (_playing) return;
  _playing = true;
  _owed = 0;
  Emit(burstCount);
}

void ParticleEmitter::Pause() {
  if (_playing || !_particles.empty()) _paused = true;
}

void ParticleEmitter::Stop() {
  _playing = false;
  _paused = false;
}

void ParticleEmitter::Clear() {
  _particles.clear();
}

void ParticleEmitter::Emit(int count) {
  // Zero when maxParticles was lowered below the live count; what exceeds the room is dropped, not
  // owed.
  const int room = std::max(0, maxParticles - static_cast<int>(_particles.size()));
  for (int i = 0; i < std::min(count, room); ++i) _particles.push_back(Spawn());
}

void ParticleEmitter::Simulate(float deltaTime) {
  if (_paused) return;
  // Expiry goes first, so a zero lifetime is gone before the division by it below.
  std::erase_if(_particles, [deltaTime](Particle& particle) {
    particle.age += deltaTime;
    return particle.age >= particle.lifetime;
  });
  for (Particle& particle : _particles) {
    particle.velocity += gravity * deltaTime;
    particle.position += particle.velocity * deltaTime;
    particle.color = Color::Lerp(startColor, endColor, particle.age / particle.lifetime);
  }
  if (!_playing || rate <= 0) return;
  // At rate 10 and steps of 0.25 s, 2.5 emits 2 and keeps 0.5; the next step reaches 3 and emits
  // 3.
  _owed += rate * deltaTime;
  const float whole = std::floor(_owed);
  _owed -= whole;
  Emit(static_cast<int>(whole));
}

void ParticleEmitter::Awake() {
  if (playOnAwake) Play();
}

void ParticleEmitter::Update() {
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

Particle ParticleEmitter::Spawn() const {
  Particle particle;
  const Transform* origin = transform();
  particle.position = origin->position();
  // Reordering these draws changes what a fixed seed gives.
  particle.lifetime = Between(minLifetime, maxLifetime);
  const float speed = Between(minSpeed, maxSpeed);
  // A spreadAngle of 90 turns up by -45 to 45 degrees.
  const float angle = Between(-spreadAngle / 2, spreadAngle / 2) * Mathf::Deg2Rad;
  const Vector3 up = origin->up();
  const Vector3 direction{up.x * std::cos(angle) - up.y * std::sin(angle),
                          up.x * std::sin(angle) + up.y * std::cos(angle), 0};
  const Vector3 jitter{randomVelocity.x * Between(-1, 1), randomVelocity.y * Between(-1, 1),
                       randomVelocity.z * Between(-1, 1)};
  particle.velocity = direction * speed + jitter;
  particle.size = Between(minSize, maxSize);
  particle.color = startColor;
  return particle;
}

}  // namespace engine
