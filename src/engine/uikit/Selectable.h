#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/uikit/EventHandlers.h"
#include "engine/uikit/UIBehaviour.h"

namespace engine::ui {

class Graphic;

enum class TRANSITION { NONE = 0, COLOR_TINT = 1 };
enum class SELECTION_STATE { NORMAL = 0, HIGHLIGHTED = 1, PRESSED = 2, DISABLED = 3 };

// The tints of a control's states, multiplied by colorMultiplier.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.95f, 0.95f, 0.95f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

// Base of the controls: an interactable flag and the state a pointer gives it (highlighted while
// over it, pressed while the left button holds it), shown by tinting the target graphic. Only
// the left button presses a control.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  TRANSITION transition = TRANSITION::COLOR_TINT;
  ColorBlock colors;
  // Tinted by the transition; the Graphic on the object when none is given.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return _interactable; }
  void SetInteractable(bool value);
  // Interactable, and on an active, enabled component.
  bool IsInteractable() const;
  SELECTION_STATE currentSelectionState() const;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override { UpdateTransition(); }
  void OnDisable() override;
  void UpdateTransition();

 private:
  bool _interactable = true;
  bool _pointerInside = false;
  bool _pointerDown = false;
};

}  // namespace engine::ui
