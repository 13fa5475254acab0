#pragma once

#include "engine/uikit/ControlEvent.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

// Hands an object's pointer events to listeners: a surface that wants the press, the drag and
// the release of a pointer as they come, whatever lies under it. Being a drag handler, it is the
// drag target of every press it takes.
class EventTrigger : public UIBehaviour,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler {
 public:
  ControlEvent<PointerEventData&> onPointerDown;
  ControlEvent<PointerEventData&> onDrag;
  ControlEvent<PointerEventData&> onPointerUp;

  void OnPointerDown(PointerEventData& eventData) override { onPointerDown(eventData); }
  void OnDrag(PointerEventData& eventData) override { onDrag(eventData); }
  void OnPointerUp(PointerEventData& eventData) override { onPointerUp(eventData); }
};

}  // namespace engine::ui
