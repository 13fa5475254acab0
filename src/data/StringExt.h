#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace rootmire {

// One row of an enumeration's name table: a value and its text form in level texts and stored records.
template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// An enumeration whose names reach texts declares its one name table beside itself as
//   constexpr std::span<const EnumEntry<E>> EnumTable(E);
// found by argument-dependent lookup. Everything below reads only that table.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  { EnumTable(value) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// The member name of value, or its decimal number when no member has that value (a level
// text writes such a value as "-1").
template <NamedEnum E>
std::string EnumName(E value) {
  for (const EnumEntry<E>& entry : EnumTable(E{})) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member whose name is exactly name (ordinal, case-sensitive), negative values included.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
  for (const EnumEntry<E>& entry : EnumTable(E{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

class StringExt {
 public:
  // The value of the member of E named exactly value, or -1. Only the values 0 to 99 are
  // searched, so members with negative values are never found; level texts rely on that.
  template <NamedEnum E>
  static int EnumParse(std::string_view value) {
    constexpr int MAX_SEARCHED_VALUE = 99;
    const std::optional<E> found = rootmire::EnumParse<E>(value);
    if (!found) return -1;
    const auto number = static_cast<int>(*found);
    return number >= 0 && number <= MAX_SEARCHED_VALUE ? number : -1;
  }
};

}  // namespace rootmire
