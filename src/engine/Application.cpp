/*
 * Takes a World through one frame per call to Step, with the clocks moved first and EndFrame last.
 * Creation resets the run state before the world is built, since the new world must not start on
 * leftovers. Pause and Quit tell the behaviours before saving Prefs, so values they set in reply
 * are saved too.
 */
#include "engine/Application.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace engine {

Application::Application() {
  if (_current) LogError("A second application was created while one is running");
  ResetRunState();
  _world = std::make_unique<World>();
  _current = this;
}

Application::~Application() {
  // _current still points here while the world is torn down, so code run by that can reach
  // Current().
  _world.reset();
  if (_current == this) _current = nullptr;
}

Application* Application::Current() {
  return _current;
}

void Application::Step(float unscaledDeltaTime) {
  // A clock that jumps back or reads garbage must not run time backwards.
  if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime < 0) unscaledDeltaTime = 0;
  World& world = *_world;
  world.AdvanceClocks(unscaledDeltaTime);
  if (pollInput) pollInput();
  world.StartBehaviours();
  world.FixedUpdateBehaviours();
  world.UpdateBehaviours();
  world.RunInvokesAndRoutines();
  if (animate) animate();
  world.LateUpdateBehaviours();
  if (render) render();
  world.PostRenderBehaviours();
  if (present) present();
  world.EndFrame();
}

void Application::Pause(bool paused) {
  _world->BroadcastPause(paused);
  if (paused) Prefs::Save();
}

void Application::Quit() {
  _world->BroadcastQuit();
  Prefs::Save();
  _quitRequested = true;
}

}  // namespace engine
