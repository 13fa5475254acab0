#pragma once

#include <typeinfo>

namespace rootmire {

// Markers for a scene editor's inspector: each tells it how to show or edit the field it marks.
// This game has no editor, so nothing reads them; they stay beside the fields as a note.
//
// A marker on a field is a static constant of the marker's type, declared right after the field
// and named after it: it is known when the code is compiled, takes no room in the objects and is
// not copied with them, and it travels with the class as the field does.

// The editor calls a method of the component when the marked field is changed there.
struct CallMethodInEditorAttribute {};

// The editor lists the names of the marked enumeration field alphabetically, with a delimiter
// between them when ShowDelimitter is set; Type is the enumeration.
struct EnumAlphabeticalSortedAttribute {
  bool ShowDelimitter = true;
  const std::type_info* Type = nullptr;
};

// The editor picks the marked rectangle as a part of the component's texture.
struct TextureRectAttribute {};

// The editor picks the marked vector as a point on the component's texture.
struct TextureVector2Attribute {};

}  // namespace rootmire
