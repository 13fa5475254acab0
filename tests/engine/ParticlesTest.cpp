#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using rootmire::test::TestApp;

class ParticlesTest : public ::testing::Test {
 protected:
  // A stopped emitter at (3, 4): particles live 1 s and fly at 2 units per second.
  ParticleEmitter* MakeEmitter() {
    GameObject* object = GameObject::Create("Sparks");
    object->transform()->SetPosition({3, 4, 0});
    auto* emitter = object->AddComponent<ParticleEmitter>();
    emitter->Stop();
    emitter->burstCount = 10;
    emitter->minSpeed = emitter->maxSpeed = 2;
    emitter->minSize = 0.1f;
    emitter->maxSize = 0.3f;
    return emitter;
  }

  TestApp app;
};

TEST_F(ParticlesTest, PlayBurstsAtTheEmitterAndTheBurstFliesOutwards) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->Play();

  ASSERT_EQ(emitter->particles().size(), 10u);
  for (const Particle& particle : emitter->particles()) {
    EXPECT_EQ(particle.position, (Vector3{3, 4, 0}));
    EXPECT_GE(particle.size, 0.1f);
    EXPECT_LE(particle.size, 0.3f);
  }
  app.StepSeconds(0.5f);
  for (const Particle& particle : emitter->particles()) {
    EXPECT_NEAR(Vector3::Distance(particle.position, {3, 4, 0}), 1.0f, 1e-3f);
  }
}

TEST_F(ParticlesTest, ParticlesFadeOverTheirLifeAndThenDie) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->startColor = Color{1, 1, 0, 1};
  emitter->endColor = Color{1, 0, 0, 0};
  emitter->Play();

  app.StepSeconds(0.5f);
  ASSERT_FALSE(emitter->particles().empty());
  EXPECT_NEAR(emitter->particles()[0].color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(emitter->particles()[0].color.a, 0.5f, 1e-3f);
  app.StepSeconds(0.55f);
  EXPECT_TRUE(emitter->particles().empty());
}

TEST_F(ParticlesTest, GravityPullsParticlesDown) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->minSpeed = emitter->maxSpeed = 0;
  emitter->gravity = {0, -10, 0};
  emitter->Emit(1);

  app.StepSeconds(0.5f);

  ASSERT_EQ(emitter->particles().size(), 1u);
  EXPECT_LT(emitter->particles()[0].position.y, 4 - 1.0f);
}

TEST_F(ParticlesTest, TheRateEmitsSteadilyWhilePlayingAndStopLetsTheRestLiveOut) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->burstCount = 0;
  emitter->rate = 30;
  emitter->minLifetime = emitter->maxLifetime = 5;
  emitter->Play();

  app.StepSeconds(1);
  EXPECT_NEAR(static_cast<int>(emitter->particles().size()), 30, 1);
  emitter->Stop();
  EXPECT_FALSE(emitter->isPlaying());
  app.StepSeconds(1);
  EXPECT_NEAR(static_cast<int>(emitter->particles().size()), 30, 1);
  EXPECT_TRUE(emitter->IsAlive());
}

TEST_F(ParticlesTest, PauseFreezesTheParticlesUntilPlayResumesWithoutANewBurst) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->Play();
  app.StepFrames(1);
  emitter->Pause();
  const std::vector<Particle> frozen = emitter->particles();

  app.StepSeconds(2);
  EXPECT_FALSE(emitter->isPlaying());
  EXPECT_TRUE(emitter->isPaused());
  ASSERT_EQ(emitter->particles().size(), frozen.size());
  EXPECT_EQ(emitter->particles()[0].position, frozen[0].position);

  emitter->Play();
  EXPECT_TRUE(emitter->isPlaying());
  EXPECT_EQ(emitter->particles().size(), frozen.size());
}

TEST_F(ParticlesTest, ClearRemovesEveryParticleAndEmitStopsAtTheCap) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->maxParticles = 25;
  emitter->Emit(40);
  EXPECT_EQ(emitter->particles().size(), 25u);

  emitter->Clear();
  EXPECT_TRUE(emitter->particles().empty());
  EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(ParticlesTest, TheScaledClockFreezesParticlesAtTimeScaleZero) {
  ParticleEmitter* emitter = MakeEmitter();
  emitter->Play();
  Time::timeScale = 0;

  app.StepSeconds(2);

  EXPECT_EQ(emitter->particles().size(), 10u);
  EXPECT_EQ(emitter->particles()[0].position, (Vector3{3, 4, 0}));
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
  const auto burst = [this] {
    Random::InitState(TestApp::SEED);
    ParticleEmitter* emitter = MakeEmitter();
    emitter->Play();
    app.StepFrames(10);
    std::vector<Vector3> positions;
    for (const Particle& particle : emitter->particles()) positions.push_back(particle.position);
    return positions;
  };

  const std::vector<Vector3> first = burst();
  EXPECT_EQ(burst(), first);
  EXPECT_NE(first[0], first[1]);
}

}  // namespace
}  // namespace engine
