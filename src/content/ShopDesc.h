#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/SHOP_ITEM.h"
#include "data/LANGUAGE.h"
#include "data/LocalizedText.h"

namespace rootmire {

// One shop item as the shop, its popups and the end-of-level offers show it. A text's lines are
// separated by "\n": the item name, a first description line, then any feature lines.
class ShopDesc {
 public:
  static constexpr int NAME_LINE = 0;
  static constexpr int FIRST_LINE = 1;
  static constexpr int FEATURE_LINE = 2;  // the first of the feature lines

  // Every column, English to simplified Chinese; the catalogue's rows use this form.
  ShopDesc(int icon, std::string priceLabel, std::string english, std::string german, std::string french,
           std::string spanish, std::string italian, std::string russian, std::string chinese,
           std::string korean, std::string japanese, std::string chinese_2, LocalizedText title);
  // English to Japanese; simplified Chinese repeats traditional Chinese.
  ShopDesc(int icon, std::string priceLabel, std::string english, std::string german, std::string french,
           std::string spanish, std::string italian, std::string russian, const std::string& chinese,
           std::string korean, std::string japanese, LocalizedText title);

  // The catalogue, one row per SHOP_ITEM value 0 to 35; built on first use, never changed.
  // Price labels are the coin price in plain digits, or the "Buy" text of the language in force
  // when the table was built.
  static const std::array<ShopDesc, SHOP_ITEM_COUNT>& list();
  // Row of item; for UNKNOWN, ALL or any value outside the catalogue a warning and an empty row.
  static const ShopDesc& Get(SHOP_ITEM item);

  // The text of language split at "\n"; none, with a warning, for a value that is not a column.
  std::vector<std::string_view> Lines(LANGUAGE language) const;
  // Line line of the text of language; empty when the text has fewer lines.
  std::string_view Line(LANGUAGE language, int line) const;

  int iconIndex = 0;
  std::string price;
  std::array<std::string, LANGUAGE_COUNT> description;
  LocalizedText offerName;  // the hero title that end-of-level offers put in place of "#"
};

}  // namespace rootmire
