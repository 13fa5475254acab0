// The cost of one engine frame with 500 animated, depth-sorted objects: headless (nothing drawn)
// and drawn offscreen by the software canvas; and the floor the busiest battle's frame is measured
// against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SoftwareCanvas.h"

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

// ---- the floor ----

// The busiest battle's frame (BattleBench) at 1280 x 720 copies about 0.75 M opaque pixels and
// blends 0.96 M, 0.71 M of them the fog's: these shares of the screen.
constexpr double COPIED_SHARE = 0.75 / 0.9216;
constexpr double BLENDED_SHARE = 0.96 / 0.9216;

void AddRows(DrawList& list, float width, float from, float to, std::uint8_t alpha, std::uint8_t shade,
             BLEND_MODE blend) {
  list.BeginTriangles(nullptr, blend);
  const DrawVertex corner{.r = shade, .g = 96, .b = 160, .a = alpha};
  const auto at = [&](float x, float y) {
    DrawVertex vertex = corner;
    vertex.x = x;
    vertex.y = y;
    return list.AddVertex(vertex);
  };
  const int a = at(0, from), b = at(width, from), c = at(width, to), d = at(0, to);
  list.AddTriangle(a, b, c);
  list.AddTriangle(c, d, a);
}

// As many pixels copied and blended as that frame's, with flat colours: what the frame costs
// without sampling a texel, which no canvas drawing the same picture goes below. The colours
// change every frame, so that nothing is kept.
void BM_FloorOfTheBusiestFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  SoftwareCanvas canvas(width, height);
  canvas.SetBands(static_cast<int>(state.range(2)));
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  const float copied = h * static_cast<float>(COPIED_SHARE);
  const float blended = h * static_cast<float>(BLENDED_SHARE - 1);
  constexpr std::uint8_t HALF = 128;
  std::uint8_t shade = 0;
  for (auto _ : state) {
    DrawList list;
    list.Clear(Color::black());
    AddRows(list, w, 0, copied, 255, ++shade, BLEND_MODE::OPAQUE);
    AddRows(list, w, 0, h, HALF, shade, BLEND_MODE::ALPHA);
    AddRows(list, w, 0, blended, HALF, shade, BLEND_MODE::ALPHA);
    canvas.Draw(list);
    benchmark::DoNotOptimize(canvas.picture().pixels().data());
  }
}

// Width, height and bands of rows drawn at once, as BM_BattleFrameSoftware.
BENCHMARK(BM_FloorOfTheBusiestFrame)
    ->ArgsProduct({{1280}, {720}, {1, 4}})
    ->ArgsProduct({{1920}, {1080}, {1, 4}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
