#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/UPGRADE_ENTITY.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Prefs.h"
#include "engine/Reset.h"

namespace rootmire {

// The player's wallet and inventory: coins and medals, upgrade levels, power-up charges, unlocked
// locations, the two bought extras and the moment at which all lives are back. It loads itself
// from the player's store on first use, checks the stored signature, and writes everything back
// with a fresh signature after every change.
class Upgrade {
 public:
  // The level of a plant not yet available, and of a power-up not yet introduced.
  static constexpr int LOCKED = -1;
  // The highest upgrade level.
  static constexpr int TOP_LEVEL = 2;
  // The plant entities SUNFLOWER .. PEPPER; FERTILIZER is no plant.
  static constexpr int PLANT_ENTITY_COUNT = static_cast<int>(UPGRADE_ENTITY::FERTILIZER);

  static int GetCoins();
  static int GetMedals();
  // total += value (any sign); the change event fires when the total changed.
  static void AddCoins(int value);
  static void AddMedals(int value);
  // False, with nothing changed, when the total is less than value.
  static bool SpendCoins(int value);
  static bool SpendMedals(int value);

  // TOP_LEVEL for the trial entity and on the introductory level; otherwise the stored level
  // (LOCKED, 0, 1, TOP_LEVEL).
  static int GetValue(UPGRADE_ENTITY e);
  // The stored level the player owns, whatever trial is running (-1 for an unknown entity).
  static int GetOwnedValue(UPGRADE_ENTITY e);
  static void SetValue(UPGRADE_ENTITY e, int level);

  // Charges of power-up 0 (airstrike), 1 (untouchable), 2 (first aid); -1 while locked.
  static int GetSpec(int id);
  static void AddSpec(int id, int value);
  static bool UseSpec(int id);

  static void AddDamage();
  static bool IsAddDamage();
  static bool doubleCoins();
  static void SetDoubleCoins(bool value);

  static bool WasLocationUnlocked(int location);
  static void UnlockLocation(int location);
  // Opens location 2 when location 1 is open, else location 1; answers the location.
  static int UnlockNextLocation(bool forStars);
  // Opens the locations whose star price is reached.
  static void CheckUnlock();

  // Whether level of the first location has a score or is the level in play: the levels that
  // introduce the power-ups open them in the shop.
  static bool WasLevelReached(int level);
  // The three power-ups have been introduced, so their pack is for sale.
  static bool IsPowerupPackForSale();
  // The first location's third level is won and some plant can still go up.
  static bool IsUpgradeAllForSale();
  static bool SomePlantBelowTop();
  // How many offers the shop can show as affordable, and the sales tab's number.
  static int GetShopEnabledPlantCount(int coins);
  static int GetShopEnabledSpecCount(int coins);
  static int GetSaleCount();

  // Lives: all five are back at maxLifesTime (UTC); one returns every forty minutes before it.
  static int GetLifes();
  static int GetNextSeconds();
  static void SpendLife();
  static void UnSpendLife(int count, bool fromVideo);
  static void SetMaxLifes();
  static engine::DateTime maxLifesTime();

  // Empties the wallet: zeros, not the first-start values.
  static void Reset();
  // After the store was emptied: the wallet is read again (a new player's first-start values)
  // and its totals announced, so that nothing deleted is shown or written back.
  static void ReloadFromStore();
  static void SaveValues();

  // The save signature of a signature text. It detects casual edits of the stored values and
  // damage; it is not a security boundary (the recipe is in this program).
  static std::string GetMd5Hash(const std::string& input, bool old);
  // The text the signature is made of, from the current values and from the first-start values.
  static std::string SignatureText();
  static std::string FirstStartSignatureText();

  // The entity that plays at the top level as a one-level trial; ALL for none. Not stored.
  static inline UPGRADE_ENTITY tempUpgrade = UPGRADE_ENTITY::ALL;
  // Fired with the new total whenever it changes, before the save.
  static inline engine::Event<int> onChangeCoins;
  static inline engine::Event<int> onChangeMedals;
  // The device id: the first non-empty answer is kept; empty on devices that offer none.
  static inline std::string uid;

 private:
  static constexpr int SPEC_COUNT = 3;
  static constexpr int ENTITY_COUNT = 8;
  static constexpr int LOCATION_FLAGS = 3;

  // Value-initialised (State{}) to zeros and false everywhere.
  struct State {
    int coins;
    int medals;
    std::array<int, SPEC_COUNT> specCount;
    std::array<int, ENTITY_COUNT> values;
    engine::DateTime maxLifesTime;
    bool addDamage;
    bool doubleCoins;
    std::array<bool, LOCATION_FLAGS> unlockedLocation;
  };

  static State& Values();
  static void Load();
  // A save that fails its check is emptied, but the store as it was is first kept beside it, so
  // that nothing the player had is destroyed; the log says why in one line.
  static void ResetFailedWallet();
  // Whether the wallet holds what a reset leaves (every count 0, nothing bought or opened), its
  // lives' time aside: a reset then takes nothing, it gives the lives back.
  static bool HoldsOnlyAReset();
  // Keeps the store as it is before a reset, unless nothing is lost by it; answers what the log
  // line says of it.
  static std::string KeepSavedGame(bool nothingToLose);
  // Every key a save writes.
  static std::vector<std::string> StoredKeys();
  // The rows a reset takes from the player: the wallet's values, but for the lives' time, which the
  // reset writes anew, and the signature, which it makes of them.
  static engine::Prefs::Keys ResetTakes();
  // The wallet's keys the store lacks, joined by commas: a save writes them all, so one that is
  // missing was damaged (the store drops such a row) or removed.
  static std::string MissingKeys();
  static std::string SignatureText(const State& s);
  static void SetCoins(int value);
  static void SetMedals(int value);
  static bool ValidEntity(UPGRADE_ENTITY e);
  static bool ValidSpec(int id);
  static double MinutesToFullLives();
  static const std::string& DeviceId();

  static inline State _state{};
  static inline bool _loaded = false;
  static inline const bool _reset = engine::OnReset([] {
    tempUpgrade = UPGRADE_ENTITY::ALL;
    onChangeCoins.Clear();
    onChangeMedals.Clear();
    uid.clear();
    _state = State{};
    _loaded = false;
  });
};

}  // namespace rootmire
