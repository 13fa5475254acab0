/*
 * Turns pointer events and the interactable flag into one of four states and shows that state as a
 * tint on the target graphic. The event handlers change _pointerInside and _pointerDown, then call
 * UpdateTransition, which asks currentSelectionState which state wins and looks up its colour.
 * Without a target graphic the state is still kept, but nothing is tinted.
 */
#include "engine/uikit/Selectable.h"

#include "engine/uikit/Graphic.h"
#include "engine/uikit/PointerEventData.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
  if (value == _interactable) return;
  _interactable = value;
  // Forgets a press under way, so that enabling the control again while the button is held does
  // not show it pressed. The hover flag stays, as the pointer may still be over it.
  if (!value) _pointerDown = false;
  UpdateTransition();
}

bool Selectable::IsInteractable() const {
  return _interactable && isActiveAndEnabled();
}

SELECTION_STATE Selectable::currentSelectionState() const {
  // The order is the priority: a held control with the pointer over it reports PRESSED, not
  // HIGHLIGHTED.
  if (!IsInteractable()) return SELECTION_STATE::DISABLED;
  if (_pointerDown) return SELECTION_STATE::PRESSED;
  if (_pointerInside) return SELECTION_STATE::HIGHLIGHTED;
  return SELECTION_STATE::NORMAL;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  _pointerInside = true;
  UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  _pointerInside = false;
  UpdateTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != INPUT_BUTTON::LEFT) return;
  _pointerDown = IsInteractable();
  UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != INPUT_BUTTON::LEFT) return;
  _pointerDown = false;
  UpdateTransition();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // Both flags are cleared so that OnEnable, which tints from them, does not bring back an old
  // hover or press.
  _pointerInside = false;
  _pointerDown = false;
  if (Graphic* graphic = targetGraphic.get(); graphic && transition == TRANSITION::COLOR_TINT)
    graphic->SetTint(Color::white());
}

void Selectable::UpdateTransition() {
  Graphic* graphic = targetGraphic.get();
  if (!graphic || transition != TRANSITION::COLOR_TINT) return;
  Color tint = colors.normalColor;
  switch (currentSelectionState()) {
    case SELECTION_STATE::NORMAL:
      break;
    case SELECTION_STATE::HIGHLIGHTED:
      tint = colors.highlightedColor;
      break;
    case SELECTION_STATE::PRESSED:
      tint = colors.pressedColor;
      break;
    case SELECTION_STATE::DISABLED:
      tint = colors.disabledColor;
      break;
  }
  const float m = colors.colorMultiplier;
  graphic->SetTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

}  // namespace engine::ui
