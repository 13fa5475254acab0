/*
 * Puts a row of the interface text table on an object as its component wakes. SetText is static
 * and checks its argument itself, so code that changes textId later can call it again to refresh
 * the element.
 */
#include "data/LocalizedUIText.h"

#include <string>
#include <utility>

#include "data/LocalizedTexts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TextMesh.h"
#include "engine/uikit/Text.h"

namespace rootmire {

namespace {

// Whether the object has a text element: an interface text or a world text.
bool HasTextElement(const engine::GameObject& object) {
  return object.GetComponent<engine::ui::Text>() || object.GetComponent<engine::TextMesh>();
}

void SetTextElement(const engine::GameObject& object, std::string value) {
  // The interface text is looked up first, so on an object that carries both kinds the world text
  // stays as it was.
  if (auto* text = object.GetComponent<engine::ui::Text>()) {
    text->SetText(std::move(value));
  } else if (auto* mesh = object.GetComponent<engine::TextMesh>()) {
    mesh->text = std::move(value);
  }
}

}  // namespace

void LocalizedUIText::SetText(LocalizedUIText* component) {
  if (component == nullptr || component->gameObject() == nullptr || component->textId == TEXT_ID::NO) return;
  const engine::GameObject& object = *component->gameObject();
  if (!HasTextElement(object)) return;
  // This check follows the silent ones, so the warning appears only where a text element would
  // have been filled.
  if (!IsTextRow(component->textId)) {
    engine::LogWarning("LocalizedUIText: no text row " + std::to_string(static_cast<int>(component->textId)) +
                       " for " + component->gameObject()->name);
    return;
  }
  SetTextElement(object, LocalizedTexts::GetValue(component->textId));
}

void LocalizedUIText::Awake() {
  SetText(this);
}

}  // namespace rootmire
