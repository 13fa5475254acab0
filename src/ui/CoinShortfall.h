#pragma once

#include <functional>
#include <string>

namespace rootmire {

class BaseMenu;
class WaitMenu;

// What every screen that sells for coins does when they are short: it offers the smallest coin
// pack that covers the shortfall, and taking the pack grants it and repeats the purchase. When
// even the largest pack does not cover it, nothing is offered.
namespace CoinShortfall {

// The first pack of CONST::PRICE_COINS with at least need coins; -1 when none has.
int PackFor(int need);
// The not-enough-coins message: the need on its first line, the offered pack's coins on its
// second, in the current language.
std::string Description(int need, int packCoins);
// Offers the pack for a purchase of price coins in box, over back; on taking it the pack's coins
// are added and buy runs again; on refusing it refused runs, when given. False, with nothing
// shown, when no pack covers the need.
bool Offer(WaitMenu* box, BaseMenu* back, int price, std::function<bool()> buy,
           std::function<void()> refused = {});

}  // namespace CoinShortfall

}  // namespace rootmire
