/*
 * Offer works out the shortfall from the wallet, PackFor picks the pack and Description words the
 * message. The answer arrives through the box's callback, so a true result means that the offer
 * was shown, not that anything was bought.
 */
#include "ui/CoinShortfall.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/WaitMenu.h"

namespace rootmire {

int CoinShortfall::PackFor(int need) {
  for (std::size_t i = 0; i < CONST::PRICE_COINS.size(); ++i) {
    // The first match is the smallest only while PRICE_COINS ascends: with packs of 100 and 500, a
    // need of 120 gives index 1.
    if (CONST::PRICE_COINS[i] >= need) return static_cast<int>(i);
  }
  return -1;
}

std::string CoinShortfall::Description(int need, int packCoins) {
  // The message's four pieces around the two numbers, cut at its line breaks.
  std::vector<std::string> p = engine::text::Split(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_TEXT), '\n');
  // A text with fewer line breaks gets empty pieces, which keeps p[3] in range; pieces past the
  // fourth are ignored.
  p.resize(std::max<std::size_t>(p.size(), 4));
  return p[0] + std::to_string(need) + p[1] + "\n" + p[2] + std::to_string(packCoins) + p[3];
}

bool CoinShortfall::Offer(WaitMenu* box, BaseMenu* back, int price, std::function<bool()> buy,
                          std::function<void()> refused) {
  const int need = price - Upgrade::GetCoins();
  const int pack = PackFor(need);
  if (pack < 0 || !box) {
    engine::Log("CoinShortfall: no pack covers " + std::to_string(need) + " coins");
    return false;
  }
  const int coins = CONST::PRICE_COINS[static_cast<std::size_t>(pack)];
  box->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_CAPTION), Description(need, coins), false, true,
            true, back, [coins, buy = std::move(buy), refused = std::move(refused)](bool take) {
              if (!take) {
                if (refused) refused();
                return;
              }
              // The coins come first so that buy finds them: with 180 owned, a price of 300 and a
              // pack of 200, it starts from 380.
              Upgrade::AddCoins(coins);
              if (buy) buy();
            });
  return true;
}

}  // namespace rootmire
