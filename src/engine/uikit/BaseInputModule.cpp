/*
 * Finds the first usable hit and moves the pointer's hover state from one object to another.
 * HandlePointerExitAndEnter compares the object last entered with the new target, sends exit up
 * the old branch and enter up the new one, and stops both walks below their common root. The event
 * data carries the state between calls: pointerEnter is the object entered last, hovered the chain
 * above it.
 */
#include "engine/uikit/BaseInputModule.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/EventSystem.h"
#include "engine/uikit/ExecuteEvents.h"

namespace engine::ui {

namespace {

// The walk starts at a itself, so when b lies below a, a is the root: it gets no exit and stays
// hovered. Objects in separate trees give null, and both walks then run to the top.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* at = a->transform(); at; at = at->parent()) {
    if (b->transform()->IsChildOf(at)) return at->gameObject();
  }
  return nullptr;
}

}  // namespace

EventSystem* BaseInputModule::eventSystem() const {
  return gameObject() ? gameObject()->GetComponent<EventSystem>() : nullptr;
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& candidate : candidates) {
    if (candidate.isValid()) return candidate;
  }
  return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget) {
  if (!newEnterTarget || !eventData.pointerEnter) {
    // The list is taken out before the calls, so a handler that changes hovered cannot disturb
    // this loop.
    const std::vector<Ref<GameObject>> left = std::move(eventData.hovered);
    eventData.hovered.clear();
    for (const Ref<GameObject>& object : left)
      ExecuteEvents::Execute<IPointerExitHandler>(object.get(), eventData,
                                                  &IPointerExitHandler::OnPointerExit);
    if (!newEnterTarget) {
      eventData.pointerEnter = nullptr;
      return;
    }
  }
  if (eventData.pointerEnter.get() == newEnterTarget) return;
  GameObject* commonRoot = CommonRoot(eventData.pointerEnter.get(), newEnterTarget);
  if (GameObject* old = eventData.pointerEnter.get()) {
    // From A/B/C to A/D the root is A: C and B get exit, D gets enter, and A hears nothing.
    for (Transform* at = old->transform(); at && at->gameObject() != commonRoot; at = at->parent()) {
      GameObject* object = at->gameObject();
      ExecuteEvents::Execute<IPointerExitHandler>(object, eventData, &IPointerExitHandler::OnPointerExit);
      std::erase_if(eventData.hovered, [object](const Ref<GameObject>& h) { return h.get() == object; });
    }
  }
  // Set after the exits and before the enters, so exit handlers still see the old object here.
  eventData.pointerEnter = newEnterTarget;
  for (Transform* at = newEnterTarget->transform(); at && at->gameObject() != commonRoot; at = at->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(at->gameObject(), eventData,
                                                 &IPointerEnterHandler::OnPointerEnter);
    eventData.hovered.emplace_back(at->gameObject());
  }
}

}  // namespace engine::ui
