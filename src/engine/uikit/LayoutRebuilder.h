#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine::ui {

class RectTransform;

// Computes layouts: a rectangle marked for rebuilding is laid out, from the topmost layout
// group above it, when its canvas next updates (late in the frame and before drawing).
class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Lays out the tree under rect now: the element inputs and the horizontal passes, then the
  // element inputs and the vertical passes.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Lays out every marked tree still alive.
  static void RebuildPending();
  static std::size_t pendingCount() { return _pending.size(); }

 private:
  static RectTransform* LayoutRoot(RectTransform* rect);

  static inline std::vector<Ref<RectTransform>> _pending;
  static inline const bool _reset = OnReset([] { _pending.clear(); });
};

}  // namespace engine::ui
