#pragma once

#include <typeinfo>

#include "data/EditorAttributes.h"
#include "data/TEXT_ID.h"
#include "engine/Behaviour.h"

namespace rootmire {

// Fills the text element of its object (an interface text, or a world text) with a row of the
// interface text table, in the current language, when it is created.
class LocalizedUIText : public engine::Behaviour {
 public:
  LocalizedUIText() = default;
  // Scenes built in code pass the row here, so that it is set before the component wakes.
  explicit LocalizedUIText(TEXT_ID id) : textId(id) {}

  TEXT_ID textId = TEXT_ID::NO;
  static constexpr EnumAlphabeticalSortedAttribute textIdSortMarker{.Type = &typeid(TEXT_ID)};
  static constexpr CallMethodInEditorAttribute textIdCallMarker{};

  // When the component's object has a text element and textId is not NO, the element shows
  // row textId in the current language; otherwise nothing changes. A textId outside the table
  // leaves the element as it is, with a warning.
  static void SetText(LocalizedUIText* component);

 protected:
  void Awake() override;
};

}  // namespace rootmire
