/*
 * Keeps a running depth _y: Add places a row there and moves it on, Finish sizes the content from
 * it.
 */
#include "ui/shop/SlotStack.h"

#include "engine/GameObject.h"
#include "engine/uikit/RectTransform.h"

namespace rootmire {

void SlotStack::Add(const engine::Component* row, std::optional<float> height) {
  if (!row || !row->gameObject()->activeInHierarchy()) return;
  engine::ui::RectTransform* rect = row->gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  if (height) rect->SetSizeDelta({0, *height});
  rect->SetAnchoredPosition({0, -_y});
  _y += rect->size().y + GAP;
}

void SlotStack::Finish() const {
  // Two rows of 188 leave _y at 392 and give 400 here.
  if (_content) _content->SetSizeDelta({0, _y + GAP});
}

}  // namespace rootmire
