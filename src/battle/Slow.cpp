/*
 * Animates a quad by moving its material's texture window over a sheet of frames. Start sets the
 * window's size once, and Update then picks the frame from the global game time, so all copies
 * show the same frame at any moment, whenever they were made.
 */
#include "battle/Slow.h"

#include <algorithm>
#include <cmath>

#include "battle/TemplateRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

Slow* Slow::Show(engine::Vector3 position) {
  const engine::Ref<engine::GameObject> original = TemplateRegistry::slow();
  if (!original) {
    engine::LogWarning("Slow: no template");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(original.get());
  copy->transform()->SetPosition(position);
  copy->SetActive(true);
  return copy->GetComponent<Slow>();
}

int Slow::FrameAt(float time) {
  // The engine keeps one game clock, stepped with the frames; it stands for a fixed-step clock.
  const float intoPeriod = std::fmod(time, PERIOD);
  // Four frames in 0.5 seconds make 8 per second: time 1.3 leaves 0.3 in the period, 2.4 after
  // scaling, so frame 2. The clamp below keeps a negative time at frame 0.
  const auto frame = static_cast<int>(FRAME_COUNT / PERIOD * intoPeriod);
  return std::clamp(frame, 0, FRAME_COUNT - 1);
}

engine::Vector2 Slow::FrameOffset(int frame) {
  // Even frames take the right column and odd ones the left; the integer division moves up a row
  // after two frames.
  return {static_cast<float>(1 - frame % 2) * FRAME_SCALE.x, static_cast<float>(frame / 2) * FRAME_SCALE.y};
}

engine::MeshRenderer* Slow::renderer() const {
  return GetComponent<engine::MeshRenderer>();
}

void Slow::Start() {
  if (engine::MeshRenderer* shown = renderer()) shown->material()->mainTextureScale = FRAME_SCALE;
  ShowFrame(0);
}

void Slow::Update() {
  ShowFrame(FrameAt(engine::Time::time));
}

void Slow::ShowFrame(int frame) {
  if (engine::MeshRenderer* shown = renderer()) shown->material()->mainTextureOffset = FrameOffset(frame);
}

}  // namespace rootmire
