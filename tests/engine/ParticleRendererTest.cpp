#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/ParticleRenderer.h"
#include "engine/Particles.h"

namespace engine::rendertest {
namespace {

using ParticleRendererTest = RenderTest;

TEST_F(ParticleRendererTest, DrawsEachParticleAsASquareOfItsSizeAndColour) {
  MakeCamera();
  GameObject* object = GameObject::Create("sparks");
  auto* emitter = object->AddComponent<ParticleEmitter>();
  emitter->playOnAwake = false;
  emitter->minSpeed = emitter->maxSpeed = 0;
  emitter->minSize = emitter->maxSize = 0.5f;
  emitter->startColor = {1, 0, 0, 1};
  object->AddComponent<ParticleRenderer>();
  EXPECT_EQ(Draw().triangleCount(), 0u);

  emitter->Emit(3);
  const DrawList list = Draw();
  EXPECT_EQ(list.triangleCount(), 6u);
  EXPECT_EQ(PixelBounds(list, Runs(list)[0]), (Rect{640 - 18, 360 - 18, 36, 36}));
  EXPECT_EQ(Pack(list.vertices()[0]), Texture::PackColor({1, 0, 0, 1}));
}

TEST_F(ParticleRendererTest, DrawsNothingWithoutAnEmitter) {
  MakeCamera();
  GameObject::Create("lonely")->AddComponent<ParticleRenderer>();
  EXPECT_EQ(Draw().triangleCount(), 0u);
}

}  // namespace
}  // namespace engine::rendertest
