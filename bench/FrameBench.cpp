// The cost of one engine frame with 500 animated, depth-sorted objects: headless (nothing drawn)
// and drawn offscreen by the software canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/backend/HeadlessBackend.h"

namespace {

using namespace engine;

constexpr int OBJECTS = 500;
constexpr float STEP = 1.0f / 60.0f;

std::shared_ptr<Texture> Checker() {
  auto texture = std::make_shared<Texture>("bench_checker", 32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) texture->SetPixel(x, y, (x / 8 + y / 8) % 2 ? 0xFF2060E0u : 0xFFE0E0E0u);
  }
  return texture;
}

std::shared_ptr<Mesh> Quad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-0.3f, -0.3f, 0}, {-0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, {0.3f, -0.3f, 0}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

// A walk across the board that also moves in depth, so the drawing order changes as it plays.
std::shared_ptr<AnimationClip> Walk() {
  auto clip = std::make_shared<AnimationClip>("walk", 2, WrapMode::PING_PONG);
  clip->AddCurve("", CurveProperty::LOCAL_POSITION).Key(0, Vector3{-7, -4, 1}).Key(2, Vector3{7, 4, -1});
  clip->AddCurve("", CurveProperty::LOCAL_EULER_ANGLES).Key(0, Vector3{0, 0, 0}).Key(2, Vector3{0, 0, 360});
  return clip;
}

// A world of OBJECTS walkers seen by one camera, stepped a second before the measured frames.
class Battle {
 public:
  explicit Battle(bool drawn) {
    SetLogToStderr(false);
    Random::InitState(1);
    backend.Attach(app);
    InstallAnimationStage(app);
    backend.SetDrawEveryFrame(drawn);
    GameObject* camera = GameObject::Create("camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    auto material = std::make_shared<Material>();
    material->mainTexture = Checker();
    const auto mesh = Quad();
    const auto clip = Walk();
    for (int i = 0; i < OBJECTS; ++i) {
      GameObject* walker = GameObject::Create("walker" + std::to_string(i));
      auto* renderer = walker->AddComponent<MeshRenderer>();
      renderer->sharedMesh = mesh;
      renderer->sharedMaterial = material;
      auto* animation = walker->AddComponent<Animation>();
      animation->AddClip(clip);
      animation->Play("walk");
      (*animation)["walk"].speed = Random::Range(0.5f, 1.5f);
      (*animation)["walk"].time = Random::Range(0.0f, 2.0f);
    }
    for (int i = 0; i < 60; ++i) app.Step(STEP);
  }

  Application app;
  HeadlessBackend backend;
};

void FrameCost(benchmark::State& state, bool drawn) {
  Battle battle(drawn);
  for (auto _ : state) battle.app.Step(STEP);
  state.SetItemsProcessed(state.iterations() * OBJECTS);
}

void BM_FrameHeadless(benchmark::State& state) {
  FrameCost(state, false);
}
void BM_FrameSoftwareRendered(benchmark::State& state) {
  FrameCost(state, true);
}

BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSoftwareRendered)->Unit(benchmark::kMicrosecond);

}  // namespace
