/*
 * Turns an offer into the one or two items that the popup and the sales tab draw, and picks the
 * buy button's label. Of first gathers the slots' descriptions, refusing the whole offer when one
 * is outside its table or too few are there, then a switch on the kind hands the checked numbers
 * to Plant, PowerUp and Coins. PriceLabel calls Of again as its own guard, so an offer that cannot
 * be shown is warned about on that call as well.
 */
#include "ui/shop/OfferItem.h"

#include "content/Discount.h"
#include "data/CONST.h"
#include "data/Upgrade.h"
#include "engine/Log.h"

namespace rootmire {

namespace {

using TYPE = Discount::TYPE;

// ALL serves as a table size here, so it has to stay behind the real descriptions in each enum.
constexpr int PLANT_COUNT = static_cast<int>(Discount::SLOT_PLANT_DESCRIPTION::ALL);
constexpr int POWER_UP_COUNT = static_cast<int>(Discount::SLOT_POWER_UP_DESCRIPTION::ALL);
constexpr int COINS_COUNT = static_cast<int>(Discount::SLOT_COINS_DESCRIPTION::ALL);
// The texts of the power-up items run backwards from the airstrike's row, those of the coin
// items forwards from the pouch's.
constexpr int POWER_UP_TEXT_BASE = static_cast<int>(TEXT_ID::HOT_DEALS_AIRSTRIKE);
constexpr int COINS_TEXT_BASE = static_cast<int>(TEXT_ID::HOT_DEALS_MONEY_1);
// The labels of Discount::prices from the pouch's on.
constexpr std::size_t COINS_PRICE_BASE = 4;

std::string Count(int amount) {
  return std::string("x").append(std::to_string(amount));
}

bool InTable(int value, int count) {
  return value >= 0 && value < count;
}

OfferItem Plant(int plant, int level) {
  return {.plantIndex = plant,
          .plantValue = level,
          .text = level == Upgrade::TOP_LEVEL ? TEXT_ID::HOT_DEALS_UPGRADE_3 : TEXT_ID::HOT_DEALS_UPGRADE_2,
          .count = Count(1)};
}

OfferItem PowerUp(int id) {
  // The text index falls as the id rises: id 0 takes the airstrike's text, id 2 the one two rows
  // before it.
  return {.powerupIndex = id,
          .text = static_cast<TEXT_ID>(POWER_UP_TEXT_BASE - id),
          .count = Count(CONST::DISCOUNT_PACK_POWERUP_COUNT[static_cast<std::size_t>(id)])};
}

OfferItem Coins(int pack) {
  // Pictures and coin amounts both start one later than the packs: pack 0 uses picture 1 and
  // PRICE_COINS[1].
  return {.coinIndex = pack + 1,
          .text = static_cast<TEXT_ID>(COINS_TEXT_BASE + pack),
          .count = Count(CONST::PRICE_COINS[static_cast<std::size_t>(pack + 1)])};
}

// The descriptions of the offer's slots, when it has its kind's count and each lies in its table.
std::optional<std::vector<int>> Descriptions(const Discount& offer) {
  std::vector<int> descriptions;
  for (const Discount::Slot& slot : offer.slots()) {
    // A slot that is neither a power-up nor coins is checked against the plant table.
    const int count = slot.type == Discount::SLOT_TYPE::POWER_UP ? POWER_UP_COUNT
                      : slot.type == Discount::SLOT_TYPE::COINS  ? COINS_COUNT
                                                                 : PLANT_COUNT;
    if (!InTable(slot.description, count)) return std::nullopt;
    descriptions.push_back(slot.description);
  }
  const std::size_t needed = offer.type() == TYPE::PARTIAL || offer.type() == TYPE::COINS ? 1 : 2;
  if (descriptions.size() < needed) return std::nullopt;
  return descriptions;
}

}  // namespace

std::vector<OfferItem> OfferItem::Of(const Discount& offer) {
  const std::optional<std::vector<int>> d = Descriptions(offer);
  const bool known = offer.type() >= TYPE::PARTIAL && offer.type() <= TYPE::COINS;
  if (!known || !d) {
    engine::LogWarning("OfferItem: cannot show offer " + offer.ToString());
    return {};
  }
  const std::vector<int>& s = *d;
  switch (offer.type()) {
    case TYPE::PARTIAL:
      return {Plant(s[0], Upgrade::TOP_LEVEL)};
    case TYPE::COMPLETE:
      // One plant appears twice, first at the step below the top and then at the top.
      return {Plant(s[0], Upgrade::TOP_LEVEL - 1), Plant(s[0], Upgrade::TOP_LEVEL)};
    case TYPE::GROUP:
      return {Plant(s[0], Upgrade::TOP_LEVEL), Plant(s[1], Upgrade::TOP_LEVEL)};
    case TYPE::PACK:
      return {Plant(s[0], Upgrade::TOP_LEVEL), PowerUp(s[1])};
    case TYPE::COINS:
      return {Coins(s[0])};
    default:
      return {};
  }
}

std::optional<std::string> OfferItem::PriceLabel(const Discount& offer) {
  if (Of(offer).empty()) return std::nullopt;
  // Coin offers have a label per pack, so pack 2 reads label 6; the other kinds use their own
  // number. Reading slots()[0] relies on Of having returned an item.
  const std::size_t label = offer.type() == TYPE::COINS
                                ? COINS_PRICE_BASE + static_cast<std::size_t>(offer.slots()[0].description)
                                : static_cast<std::size_t>(offer.type());
  return Discount::prices()[label];
}

}  // namespace rootmire
