/*
 * Resolves a lecture's caption and text to the current language and turns desk object values into
 * icon paths. A lecture keeps its localized texts whole and asks for the language on each call, so
 * a page built once can serve any language.
 */
#include "content/Briefing.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

#include "data/Localization_Tovrek.h"
#include "engine/Log.h"

namespace rootmire {

Lecture::Lecture(DESK_OBJECT object, LocalizedText caption, LocalizedText text)
    : deskObject(object), _caption(std::move(caption)), _text(std::move(text)) {}

Lecture::Lecture(DESK_OBJECT object, const std::string& caption, const std::string& text)
    : Lecture(object, LocalizedText(caption), LocalizedText(text)) {}

const std::string& Lecture::caption() const {
  return _caption.Get(Localization_Tovrek::language());
}

const std::string& Lecture::text() const {
  return _text.Get(Localization_Tovrek::language());
}

Briefing::Briefing(int environment, LECTURER figure, LISTENER_1 first, LISTENER_2 second,
                   std::vector<Lecture> pages)
    : environmentID(environment),
      lecturer(figure),
      listener_1(first),
      listener_2(second),
      lectures(std::move(pages)) {}

const std::array<std::string, DESK_OBJECT_COUNT>& Briefing::TEXTURE_NAMES() {
  // Built on the first call and shared afterwards, so the returned reference stays valid. Names
  // follow enum values from 0, which is what lets IconPath index by number.
  static const std::array<std::string, DESK_OBJECT_COUNT> names = [] {
    std::array<std::string, DESK_OBJECT_COUNT> built;
    for (std::size_t i = 0; i < built.size(); ++i) {
      std::string name = EnumName(static_cast<DESK_OBJECT>(i));
      // The unsigned char parameter matters: std::tolower is undefined for a negative char value.
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      built[i] = std::move(name);
    }
    return built;
  }();
  return names;
}

std::string Briefing::IconPath(int index) {
  if (index < 0 || index >= DESK_OBJECT_COUNT) {
    engine::LogWarning("Briefing: no desk object " + std::to_string(index));
    return {};
  }
  return ICON_FOLDER + TEXTURE_NAMES()[static_cast<std::size_t>(index)];
}

}  // namespace rootmire
