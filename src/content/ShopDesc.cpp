/*
 * Turns a compact table of constant rows into the shop's display data and answers lookups in it.
 * Rows() holds the source rows, MakeDesc() expands one of them into an icon, a price label, ten
 * language columns and a title, and BuildList() does this for the whole catalogue. list() runs
 * that build on its first call and keeps the result, which Get() then reads by the item's number.
 * Lines() and Line() cut one language column of a row into its text lines and return views into
 * the row instead of copies. Since a row is found by its position alone, the order of the source
 * rows must follow SHOP_ITEM.
 */
#include "content/ShopDesc.h"

#include <cstddef>
#include <string>
#include <utility>

#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/UPGRADE_ENTITY.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

// The value lies outside the range of real prices so that a price of 0 would still be printed as
// "0" and not turn into the buy text.
constexpr int BUY_LABEL = -1;  // no coin price: the row's label is the "Buy" text

// One row as we write it: English and simplified Chinese, the other columns repeat English. A
// pack row's "#" becomes its amount in every column; rows without a title get the placeholder.
struct ShopRow {
  // Serves only the order check in BuildList(); the lookup goes by the row's position, so changing
  // this value does not move a row.
  SHOP_ITEM item;
  // Has no default, so each row names it. Numbers repeat between groups of rows: SUNFLOWER_1,
  // FIRS_AID and COINS_10 all use 0, so an icon number alone does not identify an item.
  int icon;
  // Rows that leave this out, such as the coin and medal packs, get the buy text as their label.
  int coins = BUY_LABEL;
  // 0 means there is nothing to insert; a "#" in the texts would then be shown as it stands.
  int amount = 0;
  std::string_view english = "";
  // Fills the last of the ten columns only. The separate chinese column is one of those that
  // repeat the English text.
  std::string_view chinese2 = "";
  // An empty title decides for both title fields: title2 is then ignored, even if it is set.
  std::string_view title = "";
  std::string_view title2 = "";
};

// In SHOP_ITEM order (checked when built). Every column of a row has the same number of lines,
// so a reader that shows line k finds it in every language.
const std::array<ShopRow, SHOP_ITEM_COUNT>& Rows() {
  // clang-format off
  static const std::array<ShopRow, SHOP_ITEM_COUNT> rows = {{
      {.item = SHOP_ITEM::SUNFLOWER_1, .icon = 0, .coins = CONST::PlantPrice(UPGRADE_ENTITY::SUNFLOWER, 0),
       .english = "Sunflower\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       .chinese2 = "向日葵\n升级到2级\n- 伤害提升\n- 新装备",
       .title = "Colonel Sunflower", .title2 = "向日葵上校"},
      {.item = SHOP_ITEM::SUNFLOWER_2, .icon = 0, .coins = CONST::PlantPrice(UPGRADE_ENTITY::SUNFLOWER, 1),
       .english = "Sunflower\nUpgrade Level 3\n- New ability \"Ricochet\"\n- New equipment item",
       .chinese2 = "向日葵\n升级到3级\n- 新技能“跳弹”\n- 新装备",
       .title = "Patron Sunflower", .title2 = "向日葵元帅"},
      {.item = SHOP_ITEM::TOMATO_1, .icon = 1, .coins = CONST::PlantPrice(UPGRADE_ENTITY::TOMATO, 0),
       .english = "Tomato\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       .chinese2 = "番茄\n升级到2级\n- 伤害提升\n- 新装备",
       .title = "Senior Private Tomato", .title2 = "上等兵番茄"},
      {.item = SHOP_ITEM::TOMATO_2, .icon = 1, .coins = CONST::PlantPrice(UPGRADE_ENTITY::TOMATO, 1),
       .english = "Tomato\nUpgrade Level 3\n- New ability \"Stunning\"\n- New equipment item",
       .chinese2 = "番茄\n升级到3级\n- 新技能“眩晕”\n- 新装备",
       .title = "Legionnaire Tomato", .title2 = "军团兵番茄"},
      {.item = SHOP_ITEM::PUMPKIN_1, .icon = 2, .coins = CONST::PlantPrice(UPGRADE_ENTITY::PUMPKIN, 0),
       .english = "Pumpkin\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       .chinese2 = "南瓜\n升级到2级\n- 伤害提升\n- 新装备",
       .title = "Senior Engineer Pumpkin", .title2 = "高级工兵南瓜"},
      {.item = SHOP_ITEM::PUMPKIN_2, .icon = 2, .coins = CONST::PlantPrice(UPGRADE_ENTITY::PUMPKIN, 1),
       .english = "Pumpkin\nUpgrade Level 3\n- New ability \"Lusty Pumpkin\"\n- New equipment item",
       .chinese2 = "南瓜\n升级到3级\n- 新技能“壮南瓜”\n- 新装备",
       .title = "Legionnaire Pumpkin", .title2 = "军团兵南瓜"},
      {.item = SHOP_ITEM::PEAS_1, .icon = 3, .coins = CONST::PlantPrice(UPGRADE_ENTITY::PEAS, 0),
       .english = "Peas\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       .chinese2 = "豌豆\n升级到2级\n- 伤害提升\n- 新装备",
       .title = "Major Peas", .title2 = "豌豆少校"},
      {.item = SHOP_ITEM::PEAS_2, .icon = 3, .coins = CONST::PlantPrice(UPGRADE_ENTITY::PEAS, 1),
       .english = "Peas\nUpgrade Level 3\n- New ability \"Ricochet\"\n- New equipment item",
       .chinese2 = "豌豆\n升级到3级\n- 新技能“跳弹”\n- 新装备",
       .title = "Patron Peas", .title2 = "豌豆元帅"},
      {.item = SHOP_ITEM::CUCUMBER_1, .icon = 4, .coins = CONST::PlantPrice(UPGRADE_ENTITY::CUCUMBER, 0),
       .english = "Cucumber\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       .chinese2 = "黄瓜\n升级到2级\n- 伤害提升\n- 新装备",
       .title = "Senior Bombardier Cucumber", .title2 = "高级炮手黄瓜"},
      {.item = SHOP_ITEM::CUCUMBER_2, .icon = 4, .coins = CONST::PlantPrice(UPGRADE_ENTITY::CUCUMBER, 1),
       .english = "Cucumber\nUpgrade Level 3\n- New ability \"Stunning\"\n- New equipment item",
       .chinese2 = "黄瓜\n升级到3级\n- 新技能“眩晕”\n- 新装备",
       .title = "Legionnaire Cucumber", .title2 = "军团兵黄瓜"},
      {.item = SHOP_ITEM::CORN_1, .icon = 5, .coins = CONST::PlantPrice(UPGRADE_ENTITY::CORN, 0),
       .english = "Corn\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       .chinese2 = "玉米\n升级到2级\n- 伤害提升\n- 新装备",
       .title = "Senior Cannoneer Corn", .title2 = "高级炮兵玉米"},
      {.item = SHOP_ITEM::CORN_2, .icon = 5, .coins = CONST::PlantPrice(UPGRADE_ENTITY::CORN, 1),
       .english = "Corn\nUpgrade Level 3\n- New ability \"Lusty Corn\"\n- New equipment item",
       .chinese2 = "玉米\n升级到3级\n- 新技能“壮玉米”\n- 新装备",
       .title = "Legionnaire Corn", .title2 = "军团兵玉米"},
      {.item = SHOP_ITEM::PEPPER_1, .icon = 6, .coins = CONST::PlantPrice(UPGRADE_ENTITY::PEPPER, 0),
       .english = "Pepper\nUpgrade Level 2\n- Damage increase\n- New equipment item",
       .chinese2 = "辣椒\n升级到2级\n- 伤害提升\n- 新装备",
       .title = "Senior Pyrotechnist Pepper", .title2 = "高级烟火兵辣椒"},
      {.item = SHOP_ITEM::PEPPER_2, .icon = 6, .coins = CONST::PlantPrice(UPGRADE_ENTITY::PEPPER, 1),
       .english = "Pepper\nUpgrade Level 3\n- New ability \"Napalm\"\n- New equipment item",
       .chinese2 = "辣椒\n升级到3级\n- 新技能“凝固汽油”\n- 新装备",
       .title = "Legionnaire Pepper", .title2 = "军团兵辣椒"},
      {.item = SHOP_ITEM::FIRS_AID, .icon = 0, .coins = CONST::PRICE_SPEC[0],
       .english = "First-Aid\nBuy 1 charge\n- Replenishment of seed sacks",
       .chinese2 = "急救\n购买1次\n- 补充种子袋",
       .title = "First-Aid", .title2 = "急救"},
      {.item = SHOP_ITEM::FIRS_AIDx3, .icon = 1, .coins = CONST::PRICE_SPEC[1],
       .english = "First-Aid\nBuy 3 charges\n- Replenishment of seed sacks",
       .chinese2 = "急救\n购买3次\n- 补充种子袋",
       .title = "First-Aid", .title2 = "急救"},
      {.item = SHOP_ITEM::UNTOUCHABLE, .icon = 3, .coins = CONST::PRICE_SPEC[2],
       .english = "Untouchable\nBuy 1 charge\n- Slowdown or stoppage of all zombies",
       .chinese2 = "无敌\n购买1次\n- 减慢或定住所有僵尸",
       .title = "Untouchable", .title2 = "无敌"},
      {.item = SHOP_ITEM::UNTOUCHABLEx3, .icon = 4, .coins = CONST::PRICE_SPEC[3],
       .english = "Untouchable\nBuy 3 charges\n- Slowdown or stoppage of all zombies",
       .chinese2 = "无敌\n购买3次\n- 减慢或定住所有僵尸",
       .title = "Untouchable", .title2 = "无敌"},
      {.item = SHOP_ITEM::TOTAL_ANNIHILATION, .icon = 6, .coins = CONST::PRICE_SPEC[4],
       .english = "Airstrike\nBuy 1 charge\n- Elimination of all zombies",
       .chinese2 = "空袭\n购买1次\n- 消灭所有僵尸",
       .title = "Airstrike", .title2 = "空袭"},
      {.item = SHOP_ITEM::TOTAL_ANNIHILATIONx3, .icon = 7, .coins = CONST::PRICE_SPEC[5],
       .english = "Airstrike\nBuy 3 charges\n- Elimination of all zombies",
       .chinese2 = "空袭\n购买3次\n- 消灭所有僵尸",
       .title = "Airstrike", .title2 = "空袭"},
      {.item = SHOP_ITEM::PACK, .icon = 7, .coins = CONST::PRICE_SPEC[6],
       .english = "Sale\n40% discount\n- 5 charges of \"First-Aid\"\n- 5 charges of \"Untouchable\"\n"
                  "- 5 charges of \"Airstrike\"",
       .chinese2 = "特卖\n六折优惠\n- 5次“急救”\n- 5次“无敌”\n- 5次“空袭”",
       .title = "Sale", .title2 = "特卖"},
      {.item = SHOP_ITEM::COINS_10, .icon = 0, .amount = CONST::PRICE_COINS[0],
       .english = "Handful of coins\nBuy # coins", .chinese2 = "一把金币\n购买#金币"},
      {.item = SHOP_ITEM::COINS_22, .icon = 1, .amount = CONST::PRICE_COINS[1],
       .english = "Pouch of coins\nBuy # coins", .chinese2 = "一袋金币\n购买#金币"},
      {.item = SHOP_ITEM::COINS_52, .icon = 2, .amount = CONST::PRICE_COINS[2],
       .english = "Pot of coins\nBuy # coins", .chinese2 = "一罐金币\n购买#金币"},
      {.item = SHOP_ITEM::COINS_70, .icon = 3, .amount = CONST::PRICE_COINS[3],
       .english = "Chest of coins\nBuy # coins", .chinese2 = "一箱金币\n购买#金币"},
      {.item = SHOP_ITEM::COINS_200, .icon = 4, .amount = CONST::PRICE_COINS[4],
       .english = "Heap of coins\nBuy # coins", .chinese2 = "一堆金币\n购买#金币"},
      {.item = SHOP_ITEM::UPGRADE_ALL, .icon = 0, .coins = CONST::PRICE_PLANT[CONST::PRICE_PLANT_ALL],
       .english = "Fertilizers\n40% discount\n- Upgrade all plants to the\n maximum level",
       .chinese2 = "肥料\n六折优惠\n- 所有植物\n 升到最高级",
       .title = "Fertilizers", .title2 = "肥料"},
      {.item = SHOP_ITEM::ADD_DAMAGE, .icon = 1, .coins = CONST::PRICE_PLANT[CONST::PRICE_PLANT_ADD_DAMAGE],
       .english = "Artifact\nEndows with super strength\n- Increases the damage of all plants\n"
                  "- Decreases the reloading time of all\n   plants",
       .chinese2 = "神器\n赋予超凡力量\n- 提升所有植物的伤害\n- 缩短所有植物的\n   装填时间",
       .title = "Artifact", .title2 = "神器"},
      {.item = SHOP_ITEM::COINS_FREE, .icon = 0,
       .english = "Cache\nGet coins", .chinese2 = "宝藏\n获取金币"},
      {.item = SHOP_ITEM::COINS_FACEBOOK, .icon = 0,
       .english = "Facebook\nLike us and get 400 coins!", .chinese2 = "Facebook\n点赞即得400金币！"},
      {.item = SHOP_ITEM::COINS_TWITTER, .icon = 0,
       .english = "Twitter\nFollow us and get 400 coins!", .chinese2 = "Twitter\n关注即得400金币！"},
      {.item = SHOP_ITEM::MEDAL_5, .icon = 0, .amount = CONST::MEDAL_PRICE[0],
       .english = "Handful of medals\nBuy # medals", .chinese2 = "一把勋章\n购买#枚勋章"},
      {.item = SHOP_ITEM::MEDAL_15, .icon = 0, .amount = CONST::MEDAL_PRICE[1],
       .english = "Loads of medals\nBuy # medals", .chinese2 = "一堆勋章\n购买#枚勋章"},
      {.item = SHOP_ITEM::MEDAL_50, .icon = 0, .amount = CONST::MEDAL_PRICE[2],
       .english = "Box with medals\nBuy # medals", .chinese2 = "一箱勋章\n购买#枚勋章"},
      {.item = SHOP_ITEM::RESERVED, .icon = 0},
      {.item = SHOP_ITEM::DOUBLE, .icon = 0,
       .english = "Double Coins\nDouble all coin pickups", .chinese2 = "双倍金币\n拾取的金币全部翻倍"},
  }};
  // clang-format on
  return rows;
}

// The text with its "#" replaced by amount; unchanged for a row without an amount.
std::string Compose(std::string_view text, int amount) {
  std::string composed(text);
  // Only the first "#" is looked for, so a text can carry its amount in one place; a second mark
  // would stay visible.
  const std::size_t mark = composed.find('#');
  // One character is swapped for all the digits and the text grows as needed: with an amount of
  // 22, "Buy # coins" becomes "Buy 22 coins". A text without a mark passes through unchanged even
  // when the row has an amount.
  if (amount > 0 && mark != std::string::npos) composed.replace(mark, 1, std::to_string(amount));
  return composed;
}

// The nine repeated arguments and the final Chinese one follow the same column order as the
// descriptions in MakeDesc(). A default LocalizedText stands for a row without a title, as in the
// coin and medal packs.
LocalizedText Title(const ShopRow& row) {
  if (row.title.empty()) return LocalizedText();
  const std::string english(row.title);
  return LocalizedText(english, english, english, english, english, english, english, english, english,
                       std::string(row.title2));
}

// Expands one source row. The "#" is replaced separately in the English and the Chinese text,
// because the mark stands at a different place in each.
ShopDesc MakeDesc(const ShopRow& row) {
  const std::string english = Compose(row.english, row.amount);
  // The buy text is fetched while the table is being built and stored in the row. The label
  // therefore keeps whatever GetValue() returned at the first use of list(), and later calls do
  // not ask again.
  std::string label =
      row.coins == BUY_LABEL ? LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON) : std::to_string(row.coins);
  // Passing all ten columns selects the longer constructor. With one column fewer the call would
  // match the shorter one, which uses a single Chinese text for both Chinese columns.
  return ShopDesc(row.icon, std::move(label), english, english, english, english, english, english, english,
                  english, english, Compose(row.chinese2, row.amount), Title(row));
}

// The index pack 0 to SHOP_ITEM_COUNT - 1 lets the array be initialised directly from MakeDesc()
// results, so no blank ShopDesc has to be created first and assigned later.
template <std::size_t... I>
std::array<ShopDesc, SHOP_ITEM_COUNT> BuildList(std::index_sequence<I...>) {
  const auto& rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A mismatch is logged but the build goes on, and lookups then return the wrong row. If
    // TOMATO_1 and TOMATO_2 were swapped, rows 2 and 3 would both be reported and Get(TOMATO_1)
    // would show the text for level 3. A row missing at the end is caught as well: it is
    // zero-filled, so its item reads as SUNFLOWER_1, which fits position 0 only.
    if (static_cast<std::size_t>(rows[i].item) != i) {
      engine::LogError("ShopDesc: row " + std::to_string(i) + " is out of order");
    }
  }
  return {MakeDesc(rows[I])...};
}

// No price and no text in any column.
ShopDesc MakeEmptyRow() {
  // One empty string is copied into the price label and the ten columns. The label is thus blank,
  // unlike that of a row without a coin price, and the icon stays at 0.
  const std::string none;
  return ShopDesc(0, none, none, none, none, none, none, none, none, none, none, LocalizedText());
}

// Both ends are checked because an enumeration can hold a cast number outside its named values,
// and Lines() uses the number directly as an array index.
bool IsColumn(LANGUAGE language) {
  const auto column = static_cast<int>(language);
  return column >= 0 && column < LANGUAGE_COUNT;
}

}  // namespace

// The order in which the texts are placed in description is the column order that Lines() indexes
// with the LANGUAGE number. Moving a text here would show it under another language. The strings
// are taken by value and moved on, so callers may pass temporaries without an extra copy.
ShopDesc::ShopDesc(int icon, std::string priceLabel, std::string english, std::string german,
                   std::string french, std::string spanish, std::string italian, std::string russian,
                   std::string chinese, std::string korean, std::string japanese, std::string chinese_2,
                   LocalizedText title)
    : iconIndex(icon),
      price(std::move(priceLabel)),
      description{std::move(english),  std::move(german),   std::move(french),  std::move(spanish),
                  std::move(italian),  std::move(russian),  std::move(chinese), std::move(korean),
                  std::move(japanese), std::move(chinese_2)},
      offerName(std::move(title)) {}

// For texts with one Chinese version: it fills both the chinese and the chinese_2 column. This
// parameter is a const reference and is not moved, because it is read twice and a moved-from
// string could leave one of the columns without its text.
ShopDesc::ShopDesc(int icon, std::string priceLabel, std::string english, std::string german,
                   std::string french, std::string spanish, std::string italian, std::string russian,
                   const std::string& chinese, std::string korean, std::string japanese, LocalizedText title)
    : ShopDesc(icon, std::move(priceLabel), std::move(english), std::move(german), std::move(french),
               std::move(spanish), std::move(italian), std::move(russian), chinese, std::move(korean),
               std::move(japanese), chinese, std::move(title)) {}

const std::array<ShopDesc, SHOP_ITEM_COUNT>& ShopDesc::list() {
  // A function-local static is built once, on the first call, even if several threads arrive
  // together. References to its rows stay valid until the program's static objects are destroyed,
  // so callers can hold on to what Get() returns.
  static const std::array<ShopDesc, SHOP_ITEM_COUNT> table =
      BuildList(std::make_index_sequence<SHOP_ITEM_COUNT>{});
  return table;
}

const ShopDesc& ShopDesc::Get(SHOP_ITEM item) {
  // Static because Get() returns a reference; a local row would be gone by the time the caller
  // reads it.
  static const ShopDesc EMPTY_ROW = MakeEmptyRow();
  const auto index = static_cast<int>(item);
  // Two named values end up here: UNKNOWN is -1 and ALL is 36, the row count, while the last real
  // row is DOUBLE at 35. They give a warning and the blank row, so callers need no null check.
  if (index < 0 || index >= SHOP_ITEM_COUNT) {
    engine::LogWarning("ShopDesc: no shop item " + std::to_string(index));
    return EMPTY_ROW;
  }
  return list()[static_cast<std::size_t>(index)];
}

// The returned views point into this object's description. They are usable only while the ShopDesc
// exists and its text is unchanged, which holds for rows from list() but not for a temporary.
std::vector<std::string_view> ShopDesc::Lines(LANGUAGE language) const {
  std::vector<std::string_view> lines;
  // An unknown column gives no lines at all, which differs from an empty text: that one gives a
  // single empty line.
  if (!IsColumn(language)) {
    engine::LogWarning("ShopDesc: no language column " + std::to_string(static_cast<int>(language)));
    return lines;
  }
  std::string_view rest = description[static_cast<std::size_t>(language)];
  // Each pass takes the text up to the next line break and then drops that part together with the
  // break. For "Tomato\nUpgrade Level 2\n..." the first break is at 6, so "Tomato" is stored and 7
  // characters are removed. The leading spaces of continuation lines are kept.
  for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
    lines.push_back(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  // The part after the last break has no break of its own and must be added here, or the final
  // line would be lost. It is added even when empty, so the RESERVED row yields one empty line.
  lines.push_back(rest);
  return lines;
}

// Splits the whole column again on each call, so a reader that needs several lines does better
// with one call of Lines(). The result outlives the local vector because the view refers to
// description, not to the vector.
std::string_view ShopDesc::Line(LANGUAGE language, int line) const {
  const std::vector<std::string_view> lines = Lines(language);
  return line >= 0 && static_cast<std::size_t>(line) < lines.size() ? lines[static_cast<std::size_t>(line)]
                                                                    : std::string_view();
}

}  // namespace rootmire
