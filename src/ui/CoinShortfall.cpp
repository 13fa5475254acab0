#include "ui/CoinShortfall.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "ui/WaitMenu.h"

namespace rootmire {

namespace {

// The message's four pieces around the two numbers, cut at its line breaks; missing pieces are
// empty.
std::array<std::string_view, 4> Pieces(std::string_view text) {
  std::array<std::string_view, 4> pieces{};
  for (std::string_view& piece : pieces) {
    const std::size_t end = text.find('\n');
    piece = text.substr(0, end);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

}  // namespace

int CoinShortfall::PackFor(int need) {
  for (std::size_t i = 0; i < CONST::PRICE_COINS.size(); ++i) {
    if (CONST::PRICE_COINS[i] >= need) return static_cast<int>(i);
  }
  return -1;
}

std::string CoinShortfall::Description(int need, int packCoins) {
  const auto p = Pieces(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_TEXT));
  return std::string(p[0]) + std::to_string(need) + std::string(p[1]) + "\n" + std::string(p[2]) +
         std::to_string(packCoins) + std::string(p[3]);
}

bool CoinShortfall::Offer(WaitMenu* box, BaseMenu* back, int price, std::function<bool()> buy) {
  const int need = price - Upgrade::GetCoins();
  const int pack = PackFor(need);
  if (pack < 0 || !box) {
    engine::Log("CoinShortfall: no pack covers " + std::to_string(need) + " coins");
    return false;
  }
  const int coins = CONST::PRICE_COINS[static_cast<std::size_t>(pack)];
  box->Show(LocalizedTexts::GetValue(TEXT_ID::NOT_ENOUGH_CAPTION), Description(need, coins), false, true,
            true, back, [coins, buy = std::move(buy)](bool take) {
              if (!take) return;
              Upgrade::AddCoins(coins);
              if (buy) buy();
            });
  return true;
}

}  // namespace rootmire
