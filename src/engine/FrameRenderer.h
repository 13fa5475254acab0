#pragma once

#include "engine/Event.h"
#include "engine/Reset.h"

namespace engine {

class DrawList;
class RenderContext;

// Builds the picture of a frame: every camera in depth order clears as it asks and draws the
// enabled renderers of active objects in drawing order; then whatever draws over the whole
// screen (the interface) adds itself through onDrawScreen.
class FrameRenderer {
 public:
  // Starts the list afresh; its overlay position is left after the cameras.
  static void DrawFrame(DrawList& list);

  // Called after the cameras with a context in screen pixels (origin bottom-left, y up).
  static inline Event<RenderContext&> onDrawScreen;

 private:
  static inline const bool _reset = OnReset([] { onDrawScreen.Clear(); });
};

}  // namespace engine
