#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// One live particle, in world space. The renderer draws position, size and colour.
struct Particle {
  Vector3 position;
  float size = 0;  // world units across
  Color color;
  Vector3 velocity;  // world units per second
  float age = 0;     // seconds
  float lifetime = 0;
};

// A simple emitter: a burst when it starts playing, a steady rate while it plays, and particles
// that fly, fall under gravity and fade from startColor to endColor over their life. Particles
// stay in the world where they were emitted (a moving emitter leaves a trail). Draws come from
// engine::Random, so a fixed seed gives the same particles. Simulates in Update on scaled time
// (frozen at timeScale 0) unless useUnscaledTime; disabling the behaviour freezes it too.
class ParticleEmitter final : public Behaviour {
 public:
  int burstCount = 0;  // emitted at once when Play starts a stopped emitter
  float rate = 0;      // particles per second while playing
  float minLifetime = 1;
  float maxLifetime = 1;
  float minSpeed = 0;  // world units per second, in a direction within spreadAngle of the object's up
  float maxSpeed = 1;
  float spreadAngle = 360;  // degrees about the object's z; 360 sends particles all around
  Vector3 randomVelocity;   // an extra velocity, uniform in [-v, v] on each axis
  float minSize = 0.1f;
  float maxSize = 0.1f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  Vector3 gravity;  // world units per second squared
  int maxParticles = 1000;
  bool playOnAwake = true;
  bool useUnscaledTime = false;

  // Starts emitting (with the burst) when stopped; resumes when paused.
  void Play();
  // Freezes the particles and the emission until Play.
  void Pause();
  // Stops emitting; the particles alive live out their lives.
  void Stop();
  // Removes every particle.
  void Clear();
  // Emits count particles now (whether playing or not), up to maxParticles.
  void Emit(int count);

  bool isPlaying() const { return _playing && !_paused; }
  bool isPaused() const { return _paused; }
  bool IsAlive() const { return isPlaying() || !_particles.empty(); }
  const std::vector<Particle>& particles() const { return _particles; }

  // Moves every particle on by deltaTime and emits what the rate owes (Update does this).
  void Simulate(float deltaTime);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Particle Spawn() const;

  std::vector<Particle> _particles;
  float _owed = 0;  // fraction of a particle the rate has accumulated
  bool _playing = false;
  bool _paused = false;
};

}  // namespace engine
