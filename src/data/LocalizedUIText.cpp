#include "data/LocalizedUIText.h"

#include <string>

#include "data/LocalizedTexts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TextMesh.h"

namespace rootmire {

namespace {

// The text of the object's text element, or null without one. World texts are the only
// element so far; the interface kit's text becomes one more case here.
std::string* TextElementOf(const engine::GameObject& object) {
  if (auto* mesh = object.GetComponent<engine::TextMesh>()) return &mesh->text;
  return nullptr;
}

}  // namespace

void LocalizedUIText::SetText(LocalizedUIText* component) {
  if (component == nullptr || component->gameObject() == nullptr || component->textId == TEXT_ID::NO) return;
  std::string* element = TextElementOf(*component->gameObject());
  if (element == nullptr) return;
  if (!IsTextRow(component->textId)) {
    engine::LogWarning("LocalizedUIText: no text row " + std::to_string(static_cast<int>(component->textId)) +
                       " for " + component->gameObject()->name);
    return;
  }
  *element = LocalizedTexts::GetValue(component->textId);
}

void LocalizedUIText::Awake() {
  SetText(this);
}

}  // namespace rootmire
