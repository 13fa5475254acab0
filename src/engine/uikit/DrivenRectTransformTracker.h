#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/uikit/RectTransform.h"

namespace engine::ui {

// Which fields of a rectangle a layout component sets, so that tools can show them as driven.
enum class DRIVEN_PROPERTIES {
  NONE = 0,
  SIZE_DELTA_X = 1,
  SIZE_DELTA_Y = 2,
  ANCHORED_POSITION_X = 4,
  ANCHORED_POSITION_Y = 8,
  ANCHORS = 16
};

// The record a layout component keeps of the rectangle fields it drives. The game's running
// code never reads it; it stays for tools and for components that clear it in their passes.
class DrivenRectTransformTracker {
 public:
  struct Entry {
    Ref<Object> driver;
    Ref<RectTransform> rect;
    DRIVEN_PROPERTIES properties = DRIVEN_PROPERTIES::NONE;
  };

  void Add(Object* driver, RectTransform* rect, DRIVEN_PROPERTIES properties) {
    _entries.push_back({driver, rect, properties});
  }
  void Clear() { _entries.clear(); }
  const std::vector<Entry>& entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine::ui
