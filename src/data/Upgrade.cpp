/*
 * Holds the player's wallet (coins, medals, power-up charges, upgrade levels, location flags and
 * the lives timer) as one in-memory State and mirrors it to Prefs. Accessors reach it through
 * Values(), which loads it on first use. A change edits the State and then calls SaveValues, which
 * rewrites every row together with a hash over all the values. Loading recomputes that hash, and a
 * wallet that does not match is copied aside if it holds something to lose, then reset. Lives are
 * stored not as a count but as the moment when all of them will be back.
 */
#include "data/Upgrade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/CONST.h"
#include "data/LevelInPlay.h"
#include "data/PlayerServices.h"
#include "data/Tovrek_Progress.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Md5.h"
#include "engine/Prefs.h"
#include "engine/Text.h"

namespace rootmire {

namespace {

// These strings are the storage format. Renaming one makes the old row read as missing, so the
// loaded value falls to its default and the signature of an existing save no longer matches.
constexpr std::string_view KEY_SPEC = "spec_";
constexpr std::string_view KEY_COINS = "coins";
constexpr std::string_view KEY_MEDALS = "medals";  // its presence marks that a save exists
constexpr std::string_view KEY_MAX_LIFES_TIME = "maxLifesTime";
constexpr std::string_view KEY_UPGRADE = "upgrade_";
constexpr std::string_view KEY_ADD_DAMAGE = "add_damage";
constexpr std::string_view KEY_DOUBLE_COINS = "double_coins";
constexpr std::string_view KEY_LOCATION_UNLOCKED = "location_unlocked_";
constexpr std::string_view KEY_HASH = "hash";
// Stands in for a missing signature row. An MD5 hex digest has 32 hexadecimal digits, so this text
// can never match one.
constexpr std::string_view NO_HASH = "XXXXX";

constexpr int POLKAN_PLANTS = 6;  // plants at the top level that complete the achievement
constexpr int SPEC_OFFERS = 6;    // PRICE_SPEC 0..5: one and three charges of each power-up
constexpr int PRICE_SPEC_PACK = 6;
// The shop offers the upgrade of all plants once level 2 of the first location is won.
constexpr int UPGRADE_ALL_LEVEL = 2;
// Six zero digits stand between the three location flags and the double-coins flag.
constexpr std::string_view SIGNATURE_FILLER = "000000";

constexpr int LIFE_MINUTES = CONST::ADD_LIFE_MINUTES_COUNT;
constexpr int ALL_LIVES_MINUTES = CONST::MAX_LIFE_COUNT * LIFE_MINUTES;
// With all lives owed, the first one returns when the time left has fallen to one life less than
// the full set.
constexpr int FIRST_LIFE_MINUTES = (CONST::MAX_LIFE_COUNT - 1) * LIFE_MINUTES;

using engine::Mathf::SaturatingAdd;

std::string IndexedKey(std::string_view key, int index) {
  return std::string(key) + std::to_string(index);
}

// The enumerator's name is part of the key, so entity 1 is stored under "upgrade_TOMATO".
std::string UpgradeKey(int entity) {
  return std::string(KEY_UPGRADE) + EnumName(static_cast<UPGRADE_ENTITY>(entity));
}

// A stored moment that cannot be read means all lives are present.
engine::DateTime ParseLivesTime(const std::string& text) {
  // The default "0" passes these checks and gives the earliest moment, which also reads as full
  // lives.
  const std::optional<std::int64_t> ticks = engine::text::ParseInt64(text);
  if (!ticks || *ticks < 0 || *ticks > engine::DateTime::MAX_TICKS) return engine::Clock::UtcNow();
  return engine::DateTime::FromTicks(*ticks);
}

}  // namespace

Upgrade::State& Upgrade::Values() {
  if (!_loaded) Load();
  return _state;
}

void Upgrade::Load() {
  // Set before anything else: SaveValues, Reset and HoldsOnlyAReset, which can run during the
  // load, come back through Values() and would otherwise start Load again without end.
  _loaded = true;
  engine::Log("constructor Upgrade");
  State& s = _state;
  s = State{};
  // A missing row reads as LOCKED rather than 0, which keeps a power-up not yet opened apart from
  // one whose charges are used up.
  for (int i = 0; i < SPEC_COUNT; ++i)
    s.specCount[i] = engine::Prefs::GetInt(IndexedKey(KEY_SPEC, i), LOCKED);
  s.coins = engine::Prefs::GetInt(KEY_COINS, 0);
  // "medals" marks a save, but so does any row of the wallet, readable or not: a save whose
  // medals and signature rows were damaged or removed is still a save, and its values are checked,
  // never signed as a first start's.
  const std::vector<std::string> keys = StoredKeys();
  const bool unreadable = std::any_of(keys.begin(), keys.end(), engine::Prefs::HeldUnreadable);
  const bool saveExists = unreadable || std::any_of(keys.begin(), keys.end(), engine::Prefs::HasKey);
  s.medals = engine::Prefs::GetInt(KEY_MEDALS, CONST::MEDAL_INIT_COUNT);
  s.maxLifesTime = ParseLivesTime(engine::Prefs::GetString(KEY_MAX_LIFES_TIME, "0"));
  for (int e = 0; e < ENTITY_COUNT; ++e) s.values[e] = engine::Prefs::GetInt(UpgradeKey(e), LOCKED);
  s.addDamage = engine::Prefs::GetInt(KEY_ADD_DAMAGE, 0) > 0;
  s.doubleCoins = engine::Prefs::GetInt(KEY_DOUBLE_COINS, 0) > 0;
  for (int i = 0; i < LOCATION_FLAGS; ++i) {
    s.unlockedLocation[i] = engine::Prefs::GetInt(IndexedKey(KEY_LOCATION_UNLOCKED, i), 0) > 0;
  }

  // Built from the values as just read, defaults for missing rows included, so a lost row whose
  // value differed from its default changes the hash.
  const std::string text = SignatureText();
  // With no row at all this is a first start: the defaults are written and signed, so the next
  // load finds a complete save.
  if (!saveExists) {
    SaveValues();
    return;
  }
  const std::string stored = engine::Prefs::GetString(KEY_HASH, NO_HASH);
  if (GetMd5Hash(text, false) == stored) return;
  // Untouched first-start values, and saves signed before the device id was mixed in, are
  // kept and signed anew; defaults that stand in for unreadable rows are not untouched values.
  const bool oldFormAccepted = PlayerServices::Get().edition() == PLATFORM::AndroidPlayMarket;
  const bool untouched = text == FirstStartSignatureText() && !unreadable;
  if (untouched || (oldFormAccepted && GetMd5Hash(text, true) == stored)) {
    SaveValues();
    return;
  }
  ResetFailedWallet();
}

// The full list of wallet rows, used to detect a save, to name missing rows and to choose what a
// kept copy covers. A new stored value has to be added here and also in Load, SaveValues and
// SignatureText.
std::vector<std::string> Upgrade::StoredKeys() {
  std::vector<std::string> keys = {std::string(KEY_COINS),          std::string(KEY_MEDALS),
                                   std::string(KEY_MAX_LIFES_TIME), std::string(KEY_ADD_DAMAGE),
                                   std::string(KEY_DOUBLE_COINS),   std::string(KEY_HASH)};
  for (int i = 0; i < SPEC_COUNT; ++i) keys.push_back(IndexedKey(KEY_SPEC, i));
  for (int e = 0; e < ENTITY_COUNT; ++e) keys.push_back(UpgradeKey(e));
  for (int i = 0; i < LOCATION_FLAGS; ++i) keys.push_back(IndexedKey(KEY_LOCATION_UNLOCKED, i));
  return keys;
}

engine::Prefs::Keys Upgrade::ResetTakes() {
  engine::Prefs::Keys keys;
  for (std::string& key : StoredKeys()) {
    // Left out because a reset takes nothing there: it gives all lives back and writes a new
    // signature.
    if (key != KEY_MAX_LIFES_TIME && key != KEY_HASH) keys.insert(std::move(key));
  }
  return keys;
}

std::string Upgrade::MissingKeys() {
  std::string missing;
  for (const std::string& key : StoredKeys()) {
    if (!engine::Prefs::HasKey(key)) missing += (missing.empty() ? "" : ", ") + key;
  }
  return missing;
}

void Upgrade::ResetFailedWallet() {
  const std::string missing = MissingKeys();
  const std::string why =
      missing.empty()
          ? "a value or the signature was changed, or the save was signed with another prefix word"
          : "no readable row of " + missing;
  // The signature holds nothing of the player's: without it, a wallet of reset values still holds
  // nothing a reset takes.
  const bool valuesRead = missing.empty() || missing == KEY_HASH;
  // KeepSavedGame runs while this message is put together, so the copy is taken before Reset
  // overwrites the rows. Keep that order.
  engine::LogWarning("Upgrade: the stored signature does not match (" + why + "); " +
                     KeepSavedGame(valuesRead && HoldsOnlyAReset()) + "the wallet is reset");
  Reset();
}

bool Upgrade::HoldsOnlyAReset() {
  State reset{};
  // The lives time is made equal so that a running timer does not count as something to lose.
  // Comparing the signature texts then covers all the other signed values.
  reset.maxLifesTime = Values().maxLifesTime;
  return SignatureText(reset) == SignatureText();
}

// Returns the middle part of the caller's log sentence, hence the trailing "and " or "; ". An
// empty result means no copy was made, and the reset goes ahead all the same.
std::string Upgrade::KeepSavedGame(bool nothingToLose) {
  // A wallet emptied before and signed with another prefix word, as two installs on one data
  // folder meet it at each switch, has nothing a copy could give back: one at every switch would
  // fill the disk.
  if (nothingToLose) return "it holds nothing a reset takes, so no copy is kept, and ";
  const engine::Prefs::KeptCopy kept = engine::Prefs::KeepCopy("reset", ResetTakes());
  if (kept.name.empty()) return "";
  if (kept.earlier) return "the copy " + kept.name + " made earlier holds this wallet and stands; ";
  return "the saved game is kept as " + kept.name + " and ";
}

void Upgrade::ReloadFromStore() {
  // Clearing the flag makes GetCoins below read the store again. Both events are then raised even
  // if the amounts are unchanged, unlike in SetCoins.
  _loaded = false;
  onChangeCoins(GetCoins());
  onChangeMedals(GetMedals());
}

std::string Upgrade::SignatureText() {
  return SignatureText(Values());
}

// Differs from a reset State: a first start has the initial medals, and its power-ups and upgrades
// are set to LOCKED.
std::string Upgrade::FirstStartSignatureText() {
  State first{};
  first.medals = CONST::MEDAL_INIT_COUNT;
  first.specCount.fill(LOCKED);
  first.values.fill(LOCKED);
  return SignatureText(first);
}

// The order, separators and words are fixed by the hashes already stored; changing any of them
// makes existing saves fail the check. Charges 2, 0, 1 with 150 coins and 3 medals begin
// "2*0*1*150-3*". Location 1 unlocked and double coins on end it with "0100000001*".
std::string Upgrade::SignatureText(const State& s) {
  std::string text;
  for (int charges : s.specCount) text += std::to_string(charges) + "*";
  text += std::to_string(s.coins) + "-" + std::to_string(s.medals) + "*";
  text += std::to_string(s.maxLifesTime.ticks) + "*";
  for (int level : s.values) text += std::to_string(level) + "*";
  text += s.addDamage ? "True*" : "False*";
  for (bool unlocked : s.unlockedLocation) text += unlocked ? "1" : "0";
  text += std::string(SIGNATURE_FILLER) + (s.doubleCoins ? "1" : "0") + "*";
  return text;
}

std::string Upgrade::GetMd5Hash(const std::string& input, bool old) {
  const PlayerServices& services = PlayerServices::Get();
  // The old form asks the services directly, while the current one uses the id kept in uid. The
  // two hashes differ only when those ids differ.
  const std::string deviceId = old ? services.deviceId() : DeviceId();
  return engine::Md5Hex(input + deviceId + services.prefix());
}

const std::string& Upgrade::DeviceId() {
  // The desktop offers no device serial or platform id, so the last fallback answers.
  if (uid.empty()) uid = PlayerServices::Get().deviceId();
  return uid;
}

// Writes all rows even for a single change, because the signature covers them all. A row written
// elsewhere without a new signature would fail the check at the next load.
void Upgrade::SaveValues() {
  const State& s = Values();
  for (int i = 0; i < SPEC_COUNT; ++i) engine::Prefs::SetInt(IndexedKey(KEY_SPEC, i), s.specCount[i]);
  engine::Prefs::SetInt(KEY_COINS, s.coins);
  engine::Prefs::SetInt(KEY_MEDALS, s.medals);
  // Ticks are 64-bit and do not fit an int row, so they are stored as text.
  engine::Prefs::SetString(KEY_MAX_LIFES_TIME, std::to_string(s.maxLifesTime.ticks));
  for (int e = 0; e < ENTITY_COUNT; ++e) engine::Prefs::SetInt(UpgradeKey(e), s.values[e]);
  engine::Prefs::SetInt(KEY_ADD_DAMAGE, s.addDamage ? 1 : 0);
  engine::Prefs::SetInt(KEY_DOUBLE_COINS, s.doubleCoins ? 1 : 0);
  for (int i = 0; i < LOCATION_FLAGS; ++i) {
    engine::Prefs::SetInt(IndexedKey(KEY_LOCATION_UNLOCKED, i), s.unlockedLocation[i] ? 1 : 0);
  }
  engine::Prefs::SetString(KEY_HASH, GetMd5Hash(SignatureText(s), false));
  engine::Prefs::Save();
}

// Replaces the State directly, so the coin and medal events are not raised here.
void Upgrade::Reset() {
  State& s = Values();
  s = State{};
  s.maxLifesTime = engine::Clock::UtcNow();
  SaveValues();
}

int Upgrade::GetCoins() {
  return Values().coins;
}

int Upgrade::GetMedals() {
  return Values().medals;
}

// Changes memory and notifies listeners, but does not save; AddCoins and SpendCoins do that
// afterwards. An unchanged amount raises no event.
void Upgrade::SetCoins(int value) {
  State& s = Values();
  if (s.coins == value) return;
  s.coins = value;
  onChangeCoins(value);
}

void Upgrade::SetMedals(int value) {
  State& s = Values();
  if (s.medals == value) return;
  s.medals = value;
  onChangeMedals(value);
}

void Upgrade::AddCoins(int value) {
  // The sum stops at the int limit instead of wrapping to a negative balance.
  SetCoins(SaturatingAdd(GetCoins(), value));
  SaveValues();
}

void Upgrade::AddMedals(int value) {
  SetMedals(SaturatingAdd(GetMedals(), value));
  SaveValues();
}

// All or nothing: 100 coins against a price of 120 return false and change nothing, while a price
// of 100 leaves 0.
bool Upgrade::SpendCoins(int value) {
  if (GetCoins() < value) return false;
  SetCoins(SaturatingAdd(GetCoins(), -value));
  SaveValues();
  return true;
}

bool Upgrade::SpendMedals(int value) {
  if (GetMedals() < value) return false;
  SetMedals(SaturatingAdd(GetMedals(), -value));
  SaveValues();
  return true;
}

int Upgrade::GetValue(UPGRADE_ENTITY e) {
  if (!ValidEntity(e)) return LOCKED;
  // A plant on trial, and every entity while the location number is negative, reads as top level
  // whatever is stored. GetOwnedValue gives the stored level.
  if (e == tempUpgrade || LevelInPlay::locationNumber() < 0) return TOP_LEVEL;
  return Values().values[static_cast<int>(e)];
}

int Upgrade::GetOwnedValue(UPGRADE_ENTITY e) {
  return ValidEntity(e) ? Values().values[static_cast<int>(e)] : LOCKED;
}

void Upgrade::SetValue(UPGRADE_ENTITY e, int level) {
  if (!ValidEntity(e)) return;
  const int index = static_cast<int>(e);
  State& s = Values();
  s.values[index] = level;
  // Counted on the stored levels, so that a plant on trial does not count, and capped: seven
  // plants can reach the top level while six complete the achievement.
  const auto topPlants = static_cast<int>(std::count_if(
      s.values.begin(), s.values.begin() + PLANT_ENTITY_COUNT, [](int v) { return v >= TOP_LEVEL; }));
  // Multiplying first keeps the integer division useful: 4 plants give 400 / 6 = 66, and 7 give
  // 116, capped to 100.
  const int progress = std::min(topPlants * 100 / POLKAN_PLANTS, 100);
  Tovrek_Progress::UnlockAchievement(ACHIEVEMENT::POLKAN, static_cast<float>(progress));
  SaveValues();
}

bool Upgrade::ValidEntity(UPGRADE_ENTITY e) {
  const int index = static_cast<int>(e);
  if (index >= 0 && index < ENTITY_COUNT) return true;
  engine::LogError("Upgrade: no upgrade entity " + std::to_string(index));
  return false;
}

bool Upgrade::ValidSpec(int id) {
  if (id >= 0 && id < SPEC_COUNT) return true;
  engine::LogError("Upgrade: no power-up " + std::to_string(id));
  return false;
}

int Upgrade::GetSpec(int id) {
  return ValidSpec(id) ? Values().specCount[id] : LOCKED;
}

void Upgrade::AddSpec(int id, int value) {
  if (!ValidSpec(id)) return;
  int& charges = Values().specCount[id];
  // The sum starts from the stored number, LOCKED included.
  charges = SaturatingAdd(charges, value);
  SaveValues();
}

bool Upgrade::UseSpec(int id) {
  // Zero or less covers both a used-up and a locked power-up. The charge is saved before its use
  // is reported.
  if (!ValidSpec(id) || Values().specCount[id] <= 0) return false;
  Values().specCount[id] -= 1;
  SaveValues();
  PlayerServices::Get().UseSpec(id, LevelInPlay::levelLocationNumber());
  return true;
}

void Upgrade::AddDamage() {
  Values().addDamage = true;
  SaveValues();
}

bool Upgrade::IsAddDamage() {
  // A negative location grants the bonus only during a game, without storing it.
  return Values().addDamage || (LevelInPlay::locationNumber() < 0 && LevelInPlay::inGame());
}

bool Upgrade::doubleCoins() {
  return Values().doubleCoins;
}

void Upgrade::SetDoubleCoins(bool value) {
  Values().doubleCoins = value;
  SaveValues();
}

bool Upgrade::WasLocationUnlocked(int location) {
  if (location <= 0) return true;
  // The fourth location has no flag of its own.
  if (location >= LOCATION_FLAGS) return false;
  return Values().unlockedLocation[location];
}

void Upgrade::UnlockLocation(int location) {
  if (location < 0 || location >= LOCATION_FLAGS) {
    engine::LogError("Upgrade: no location flag " + std::to_string(location));
    return;
  }
  Values().unlockedLocation[location] = true;
  SaveValues();
}

// Opens location 1 first, then 2. No payment is taken here; forStars only selects the word that is
// reported.
int Upgrade::UnlockNextLocation(bool forStars) {
  const int location = WasLocationUnlocked(1) ? 2 : 1;
  UnlockLocation(location);
  PlayerServices::Get().OpenLocation(forStars ? "Stars" : "Coins", location);
  return location;
}

void Upgrade::CheckUnlock() {
  // Each location is tested against its own star price, so one call can open both.
  for (int location : {2, 1}) {
    if (WasLocationUnlocked(location)) continue;
    if (Tovrek_Progress::GetStarCount() < CONST::LOCATION_START_PRICE[location]) continue;
    UnlockLocation(location);
    PlayerServices::Get().OpenLocation("Stars", location);
  }
}

// Goes by GetValue, so a plant on trial counts as topped, and at a negative location the answer is
// false.
bool Upgrade::SomePlantBelowTop() {
  for (int e = 0; e < PLANT_ENTITY_COUNT; ++e) {
    if (GetValue(static_cast<UPGRADE_ENTITY>(e)) < TOP_LEVEL) return true;
  }
  return false;
}

bool Upgrade::WasLevelReached(int level) {
  // The level in play counts as reached even before it has any points.
  return Tovrek_Progress::GetLevelPoints(0, level) > 0 || LevelInPlay::levelLocationNumber() == level;
}

bool Upgrade::IsPowerupPackForSale() {
  return WasLevelReached(CONST::FIRS_AID_LEVEL_NUMBER) && WasLevelReached(CONST::UNTOUCHABLE_LEVEL_NUMBER) &&
         WasLevelReached(CONST::ANNIHILATION_LEVEL_NUMBER);
}

bool Upgrade::IsUpgradeAllForSale() {
  return Tovrek_Progress::GetLevelPoints(0, UPGRADE_ALL_LEVEL) > 0 && SomePlantBelowTop();
}

// Counts the offers affordable one at a time, each against the full amount: 100 coins and two
// offers at 80 count as 2.
int Upgrade::GetShopEnabledPlantCount(int coins) {
  int count = 0;
  for (int e = 0; e < PLANT_ENTITY_COUNT; ++e) {
    const int level = GetValue(static_cast<UPGRADE_ENTITY>(e));
    // Only levels 0 and 1 have a next step to buy, and the level selects its price.
    if (level != 0 && level != 1) continue;
    if (coins >= CONST::PlantPrice(e, level)) ++count;
  }
  if (!IsAddDamage() && coins >= CONST::PRICE_PLANT[CONST::PRICE_PLANT_ADD_DAMAGE]) ++count;
  if (IsUpgradeAllForSale() && coins >= CONST::PRICE_PLANT[CONST::PRICE_PLANT_ALL]) ++count;
  return count;
}

int Upgrade::GetShopEnabledSpecCount(int coins) {
  int count = 0;
  // Offers 2p and 2p + 1 sell power-up 2 - p: first aid, untouchable, airstrike.
  for (int i = 0; i < SPEC_OFFERS; ++i) {
    // For i = 4 the index is 3 - 1 - 2 = 0, the airstrike.
    if (coins >= CONST::PRICE_SPEC[i] && GetSpec(SPEC_COUNT - 1 - i / 2) >= 0) ++count;
  }
  const bool noneLocked = GetSpec(0) >= 0 && GetSpec(1) >= 0 && GetSpec(2) >= 0;
  if (coins >= CONST::PRICE_SPEC[PRICE_SPEC_PACK] && noneLocked) ++count;
  return count;
}

// Counts what is on offer, whether or not the player can afford it.
int Upgrade::GetSaleCount() {
  int count = PlayerServices::Get().offerCount();
  if (!doubleCoins()) ++count;
  if (IsPowerupPackForSale()) ++count;
  if (IsUpgradeAllForSale()) ++count;
  return count;
}

// Negative once the stored moment has passed, which means all lives are present.
double Upgrade::MinutesToFullLives() {
  return Values().maxLifesTime.MinutesSince(engine::Clock::UtcNow());
}

int Upgrade::GetLifes() {
  // The division is done in single precision.
  const float owed = std::ceil(static_cast<float>(MinutesToFullLives()) / static_cast<float>(LIFE_MINUTES));
  return CONST::MAX_LIFE_COUNT -
         static_cast<int>(std::clamp(owed, 0.0f, static_cast<float>(CONST::MAX_LIFE_COUNT)));
}

int Upgrade::GetNextSeconds() {
  const double m = MinutesToFullLives();
  // Beyond five lives owed, the countdown runs to the first returned life.
  const double minutes = m > ALL_LIVES_MINUTES ? m - FIRST_LIFE_MINUTES : std::fmod(m, LIFE_MINUTES);
  const double seconds = std::floor(minutes * 60);
  return static_cast<int>(std::clamp(seconds, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void Upgrade::SpendLife() {
  State& s = Values();
  const engine::DateTime now = engine::Clock::UtcNow();
  // Time is added to a timer still running, or to now if it has run out, so an old moment cannot
  // pay for the new life. Repeated calls can owe more than the full set, the case GetNextSeconds
  // treats separately.
  s.maxLifesTime = (now <= s.maxLifesTime ? s.maxLifesTime : now).AddMinutes(LIFE_MINUTES);
  SaveValues();
}

void Upgrade::UnSpendLife(int count, bool fromVideo) {
  State& s = Values();
  const engine::DateTime now = engine::Clock::UtcNow();
  const bool missing = now <= s.maxLifesTime;
  if (missing) s.maxLifesTime = s.maxLifesTime.AddMinutes(-static_cast<double>(count) * LIFE_MINUTES);
  // The moment is never left in the past, so returning more lives than are owed simply fills them.
  if (!missing || s.maxLifesTime < now) s.maxLifesTime = now;
  SaveValues();
  if (fromVideo) PlayerServices::Get().RestoreLifes("Video");
}

// Only refills and reports the lives; the coins named in the report are not taken here.
void Upgrade::SetMaxLifes() {
  Values().maxLifesTime = engine::Clock::UtcNow();
  SaveValues();
  PlayerServices::Get().RestoreLifes("Coins");
}

engine::DateTime Upgrade::maxLifesTime() {
  return Values().maxLifesTime;
}

}  // namespace rootmire
