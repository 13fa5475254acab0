#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/TEXT_ID.h"

namespace rootmire {

class Discount;

// One item of an offer as the offer popup and the shop's sales tab show it: a plant with the
// rank art of the level its step reaches, a power-up or coins; its label and its count. An index
// of -1 stands for no picture of that kind.
struct OfferItem {
  int coinIndex = -1;     // the coin picture: the coin description + 1
  int powerupIndex = -1;  // the power-up id
  int plantIndex = -1;    // the plant description
  int plantValue = 0;     // the level the step reaches, 1 or 2
  TEXT_ID text = TEXT_ID::NO;
  std::string count;  // "x1", "x11", "x28000"

  // The offer's items in order: one, or two for COMPLETE, GROUP and PACK. None, with a warning,
  // for a kind outside PARTIAL .. COINS or an item whose description is outside its table.
  static std::vector<OfferItem> Of(const Discount& offer);
  // The buy button's label: the kind's, the coin offers' by pack; none where Of has no items.
  static std::optional<std::string> PriceLabel(const Discount& offer);
};

}  // namespace rootmire
