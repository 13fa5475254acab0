#pragma once

#include "engine/uikit/Button.h"
#include "engine/uikit/PointerEventData.h"
#include "engine/uikit/Toggle.h"

namespace rootmire {

// A control whose highlighting follows only the left button (the first finger): further fingers
// passing over it change nothing, as they cannot press it either.
template <class Control>
class OnlyLeft : public Control {
 public:
  void OnPointerEnter(engine::ui::PointerEventData& eventData) override {
    if (eventData.button == engine::ui::INPUT_BUTTON::LEFT) Control::OnPointerEnter(eventData);
  }
  void OnPointerExit(engine::ui::PointerEventData& eventData) override {
    if (eventData.button == engine::ui::INPUT_BUTTON::LEFT) Control::OnPointerExit(eventData);
  }
};

using ButtonOnlyLeft = OnlyLeft<engine::ui::Button>;
using ToggleOnlyLeft = OnlyLeft<engine::ui::Toggle>;

}  // namespace rootmire
