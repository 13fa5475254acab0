/*
 * Makes, stores, prices and grants the timed shop offers. Add turns a won or lost level into a new
 * offer: Trigger decides whether one is due, FindCandidates lists what it may hold, and Build
 * draws one with a pending length instead of an end date. StartNext later turns that length into a
 * date, and Use grants the offer and drops it. The static members share one list, loaded by SetUp
 * on first access and written back to the preferences as one text record. Listeners of onChange
 * receive a copy of the list.
 */
#include "content/Discount.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "data/CONST.h"
#include "data/LocalizedTexts.h"
#include "data/TEXT_ID.h"
#include "data/Upgrade.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "services/Tovrek_Platform.h"

namespace rootmire {

namespace {

using engine::DateTime;
using SLOT_TYPE = Discount::SLOT_TYPE;
using TYPE = Discount::TYPE;

// A plant's PLANT_1 step starts from level 0, its PLANT_2 step from the level below the top.
constexpr int FIRST_STEP_LEVEL = 0;
constexpr int SECOND_STEP_LEVEL = Upgrade::TOP_LEVEL - 1;
// ALL follows the real descriptions, so its value is their number; arrays indexed by plant
// description take this size.
constexpr int PLANT_COUNT = static_cast<int>(Discount::SLOT_PLANT_DESCRIPTION::ALL);
static_assert(PLANT_COUNT == Upgrade::PLANT_ENTITY_COUNT, "every plant entity has its offer description");
constexpr int POWER_UP_COUNT = 3;
constexpr int COINS_SIZE_COUNT = 3;
constexpr int MAX_SLOTS = 2;
constexpr int PRICE_SPEC_ONE_CHARGE = 4;  // PRICE_SPEC[4 - 2p]: one charge of power-up p
constexpr double SECONDS_PER_HOUR = 3600.0;
constexpr float HALVES_PER_HOUR = 2.0f;
constexpr float PERCENT = 100.0f;

// What each kind holds and costs. The reference price is what the offer asks; COINS asks by size.
struct Kind {
  // How many entries of layout count. Parse also derives the expected number of record fields from
  // it.
  int slotCount;
  // Slot types in the order Build writes them and Parse demands them. A kind with one slot leaves
  // the second entry value-initialised, and it is not compared.
  std::array<SLOT_TYPE, MAX_SLOTS> layout;
  int referencePrice;
  // Bounds in hours between which Build draws the offer's length, before rounding to half hours.
  float minHours;
  float maxHours;
};

// clang-format off
constexpr std::array<Kind, 5> KINDS = {{
    {.slotCount = 1, .layout = {SLOT_TYPE::PLANT_2}, .referencePrice = 5000,
     .minHours = CONST::DISCOUNT_PARTIAL_TIME_MIN, .maxHours = CONST::DISCOUNT_PARTIAL_TIME_MAX},
    {.slotCount = 2, .layout = {SLOT_TYPE::PLANT_1, SLOT_TYPE::PLANT_2}, .referencePrice = 10000,
     .minHours = CONST::DISCOUNT_COMPLETE_TIME_MIN, .maxHours = CONST::DISCOUNT_COMPLETE_TIME_MAX},
    {.slotCount = 2, .layout = {SLOT_TYPE::PLANT_2, SLOT_TYPE::PLANT_2}, .referencePrice = 15000,
     .minHours = CONST::DISCOUNT_GROUP_TIME_MIN, .maxHours = CONST::DISCOUNT_GROUP_TIME_MAX},
    {.slotCount = 2, .layout = {SLOT_TYPE::PLANT_2, SLOT_TYPE::POWER_UP}, .referencePrice = 10000,
     .minHours = CONST::DISCOUNT_PACK_TIME_MIN, .maxHours = CONST::DISCOUNT_PACK_TIME_MAX},
    {.slotCount = 1, .layout = {SLOT_TYPE::COINS}, .referencePrice = 0,
     .minHours = CONST::DISCOUNT_COINS_TIME_MIN, .maxHours = CONST::DISCOUNT_COINS_TIME_MAX},
}};
// clang-format on
constexpr std::array<int, COINS_SIZE_COUNT> COINS_REFERENCE_PRICE = {5000, 20000, 40000};

// Plant descriptions [first, last) that each location reaches; PEPPER only from location 2 on.
struct Reach {
  int first;
  int last;
};
// Location 0 reaches descriptions 0, 1 and 2, location 1 reaches 3, 4 and 5, and the last two
// locations reach them all.
constexpr std::array<Reach, 4> PLANTS_IN_REACH = {{{0, 3}, {3, 6}, {0, PLANT_COUNT}, {0, PLANT_COUNT}}};

// Uses the enum value as the row number, so the rows of KINDS must stay in the order of TYPE. A
// negative value becomes a huge unsigned index and gives null like any other unknown kind.
const Kind* KindOf(TYPE type) {
  const auto index = static_cast<std::size_t>(type);
  return index < KINDS.size() ? &KINDS[index] : nullptr;
}

// A negative location wraps to a huge index and so gets the empty range, as does one past the
// table; the loop in FindCandidates then runs zero times.
Reach PlantsInReach(int locationNumber) {
  const auto index = static_cast<std::size_t>(locationNumber);
  return index < PLANTS_IN_REACH.size() ? PLANTS_IN_REACH[index] : Reach{0, 0};
}

// Coin sizes a location may offer: the pouch at location 0, up to the chest from location 2 on,
// and none for a negative (introductory) location.
int CoinSizesInReach(int locationNumber) {
  // Location 1 gives 2, so sizes 0 and 1 may be drawn; location 5 gives 6, cut to 3.
  return std::clamp(locationNumber + 1, 0, COINS_SIZE_COUNT);
}

bool IsPlant(SLOT_TYPE type) {
  return type == SLOT_TYPE::PLANT_1 || type == SLOT_TYPE::PLANT_2;
}

int DescriptionCount(SLOT_TYPE type) {
  switch (type) {
    case SLOT_TYPE::PLANT_1:
    case SLOT_TYPE::PLANT_2:
      return PLANT_COUNT;
    case SLOT_TYPE::POWER_UP:
      return POWER_UP_COUNT;
    case SLOT_TYPE::COINS:
      return COINS_SIZE_COUNT;
    // A count of 0 makes IsValid reject every description of such a slot.
    default:
      return 0;
  }
}

// The description names a real item of its slot type (never ALL, never out of range).
bool IsValid(const Discount::Slot& slot) {
  return slot.description >= 0 && slot.description < DescriptionCount(slot.type);
}

// Does no range check of its own: callers pass a description that IsValid accepted or one taken
// from PlantsInReach.
UPGRADE_ENTITY PlantEntity(int description) {
  return Discount::SLOT_PLANT_DESCRIPTION_to_UPGRADE_ENTITY[static_cast<std::size_t>(description)];
}

// What the slot's content costs outside the offer, or 0 for an invalid slot. value() sums these to
// work out the saving.
int RegularPrice(const Discount::Slot& slot) {
  if (!IsValid(slot)) return 0;
  const auto d = static_cast<std::size_t>(slot.description);
  switch (slot.type) {
    case SLOT_TYPE::PLANT_1:
      return CONST::PlantPrice(PlantEntity(slot.description), FIRST_STEP_LEVEL);
    case SLOT_TYPE::PLANT_2:
      return CONST::PlantPrice(PlantEntity(slot.description), SECOND_STEP_LEVEL);
    case SLOT_TYPE::POWER_UP:
      // Power-ups 0, 1 and 2 read entries 4, 2 and 0. The index is unsigned, so it relies on the
      // check above keeping d at 2 or less. The price of one charge is multiplied by the number of
      // charges a pack grants.
      return CONST::PRICE_SPEC[PRICE_SPEC_ONE_CHARGE - 2 * d] * CONST::DISCOUNT_PACK_POWERUP_COUNT[d];
    case SLOT_TYPE::COINS:
      // Sizes 0..2 use entries 1..3, the same shift by one that Grant applies when it pays the
      // coins out.
      return CONST::PRICE_COINS[d + 1];
    default:
      return 0;
  }
}

std::string DescriptionName(const Discount::Slot& slot) {
  switch (slot.type) {
    case SLOT_TYPE::PLANT_1:
    case SLOT_TYPE::PLANT_2:
      return EnumName(static_cast<Discount::SLOT_PLANT_DESCRIPTION>(slot.description));
    case SLOT_TYPE::POWER_UP:
      return EnumName(static_cast<Discount::SLOT_POWER_UP_DESCRIPTION>(slot.description));
    case SLOT_TYPE::COINS:
      return EnumName(static_cast<Discount::SLOT_COINS_DESCRIPTION>(slot.description));
    default:
      return "";
  }
}

template <class E>
std::optional<int> ParseDescription(std::string_view name) {
  const std::optional<E> value = EnumParse<E>(name);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// "SLOT_TYPE,DESCRIPTION", both names exact and the description a real item of that type.
std::optional<Discount::Slot> ParseSlot(std::string_view text) {
  const std::vector<std::string> pieces = engine::text::Split(text, ',');
  if (pieces.size() != 2) return std::nullopt;
  const std::optional<SLOT_TYPE> type = EnumParse<SLOT_TYPE>(pieces[0]);
  if (!type) return std::nullopt;
  std::optional<int> description;
  if (IsPlant(*type)) description = ParseDescription<Discount::SLOT_PLANT_DESCRIPTION>(pieces[1]);
  if (*type == SLOT_TYPE::POWER_UP)
    description = ParseDescription<Discount::SLOT_POWER_UP_DESCRIPTION>(pieces[1]);
  if (*type == SLOT_TYPE::COINS) description = ParseDescription<Discount::SLOT_COINS_DESCRIPTION>(pieces[1]);
  if (!description) return std::nullopt;
  const Discount::Slot slot{.type = *type, .description = *description};
  // A name can parse and still not be an item, as ALL would; such a slot must not reach the tables
  // indexed by description.
  if (!IsValid(slot)) return std::nullopt;
  return slot;
}

std::optional<DateTime> ParseTicks(std::string_view text) {
  const std::optional<std::int64_t> ticks = engine::text::ParseInt64(text);
  // Bounds every stored date, both offer ends and the loss time, to what DateTime can hold.
  if (!ticks || *ticks < 0 || *ticks > DateTime::MAX_TICKS) return std::nullopt;
  return DateTime{*ticks};
}

// "True" and "False" in any letter case.
std::optional<bool> ParseFlag(std::string_view text) {
  const auto equalsIgnoringCase = [text](std::string_view word) {
    return std::ranges::equal(text, word, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  if (equalsIgnoringCase("True")) return true;
  if (equalsIgnoringCase("False")) return false;
  return std::nullopt;
}

const char* FlagText(bool value) {
  return value ? "True" : "False";
}

// Lets Parse record a reason and return empty in one statement. The reason is optional: a null
// fault is skipped.
std::optional<Discount> Damaged(std::string* fault, std::string_view reason) {
  if (fault) *fault = reason;
  return std::nullopt;
}

int Count(std::span<const bool> flags) {
  return static_cast<int>(std::ranges::count(flags, true));
}

}  // namespace

// Plants and power-ups a new offer may hold, and the kinds it may be, in the order they are
// offered.
struct Discount::Candidates {
  // Indexed by plant description: partial marks plants one level below the top, complete marks
  // plants still at level 0.
  std::array<bool, PLANT_COUNT> partial{};
  std::array<bool, PLANT_COUNT> complete{};
  std::array<bool, POWER_UP_COUNT> powerUp{};
  std::vector<TYPE> kinds;
};

// Sets the started flag, so expired must be a real end date here, not a pending length counted
// from tick 0.
Discount::Discount(TYPE type, std::vector<Slot> slots, engine::DateTime expired)
    : _type(type), _slots(std::move(slots)), _expired(expired), _started(true) {}

const Discount::List& Discount::list() {
  SetUp();
  return _list;
}

// Setting up first means that offers dropped while loading are announced before the first caller
// can subscribe.
engine::Event<const Discount::List&>& Discount::onChange() {
  SetUp();
  return _onChange;
}

const std::array<std::string, Discount::PRICE_COUNT>& Discount::prices() {
  SetUp();
  return _prices;
}

bool Discount::isNew() {
  SetUp();
  return _isNew;
}

// Without SetUp first, a value set before the first access would be reset to false when the list
// is loaded.
void Discount::SetIsNew(bool value) {
  SetUp();
  _isNew = value;
}

void Discount::SetUp() {
  if (_setUp) return;
  // Set before the work below, because RemoveUnavailable and Save call SetUp themselves and would
  // otherwise recurse without end.
  _setUp = true;
  _prices.fill(LocalizedTexts::GetValue(TEXT_ID::BUY_BUTTON));
  _isNew = false;
  Load();
  RemoveUnavailable();
}

// Load appends to the list, so the list is emptied before it runs again. Listeners are told even
// when nothing was dropped.
void Discount::ReloadFromStore() {
  _list.clear();
  _setUp = false;
  SetUp();
  Announce();
}

void Discount::Announce() {
  // A copy, so that a listener that changes the list does not pull it from under the others.
  const List snapshot = _list;
  _onChange(snapshot);
}

// Returns whether the trigger fired, not whether an offer was added: with no candidate kind it
// returns true and leaves the list as it was.
bool Discount::Add(bool win, int locationNumber) {
  // Run first so that offers that have ended do not count towards the maximum.
  RemoveUnavailable();
  // Tested before Trigger, which changes stored state: while the list is full or the coin shop is
  // off, wins are not counted and the loss wait is not restarted.
  if (_list.size() >= static_cast<std::size_t>(CONST::DISCOUNT_MAX_COUNT) ||
      !Tovrek_Platform::isShopCoins()) {
    return false;
  }
  if (!Trigger(win)) return false;

  const Candidates candidates = FindCandidates(locationNumber);
  if (candidates.kinds.empty()) return true;
  const int count = static_cast<int>(candidates.kinds.size());
  // Scales the draw to an index: with 4 kinds, 0.6 gives 2.4 and so index 2. The cap covers a draw
  // of 1, which would otherwise give index 4.
  const int pick =
      std::min(static_cast<int>(std::floor(static_cast<float>(count) * engine::Random::value())), count - 1);
  auto offer = std::make_shared<Discount>(
      Build(candidates.kinds[static_cast<std::size_t>(pick)], candidates, locationNumber));
  offer->_fromWin = win;

  List next = _list;
  next.push_back(std::move(offer));
  _list = std::move(next);
  // Saved before announcing, so listeners run when the new offer is already in the record.
  Save();
  Announce();
  return true;
}

// Wins fire by count, losses by time. With a threshold of 3, a stored count of 2 becomes 3, which
// fires and stores 0 again.
bool Discount::Trigger(bool win) {
  if (win) {
    const int count = _winCount() + 1;
    SetWinCount(count < CONST::DISCOUNT_TRIGGER_UNIQUE_WIN ? count : 0);
    return count >= CONST::DISCOUNT_TRIGGER_UNIQUE_WIN;
  }
  const DateTime now = engine::Clock::UtcNow();
  // The stored time is the earliest moment at which a loss may fire, not the moment of the last
  // loss. When none is stored it reads as now, so that loss fires at once and starts the wait.
  if (_loseTime(now) > now) return false;
  SetLoseTime(now.AddSeconds(static_cast<double>(CONST::DISCOUNT_TRIGGER_TIME) * SECONDS_PER_HOUR));
  return true;
}

// Lists a kind only when its draw can be filled, for example GROUP only with two partial plants.
// Build relies on this when it takes the drawn indexes unchecked.
Discount::Candidates Discount::FindCandidates(int locationNumber) {
  Candidates c;
  const Reach reach = PlantsInReach(locationNumber);
  for (int d = reach.first; d < reach.last; ++d) {
    const int level = Upgrade::GetOwnedValue(PlantEntity(d));
    c.partial[static_cast<std::size_t>(d)] = level == SECOND_STEP_LEVEL;
    c.complete[static_cast<std::size_t>(d)] = level == FIRST_STEP_LEVEL;
  }
  // A plant is never in two offers.
  for (const auto& offer : _list) {
    for (const Slot& slot : offer->_slots) {
      if (!IsPlant(slot.type) || !IsValid(slot)) continue;
      c.partial[static_cast<std::size_t>(slot.description)] = false;
      c.complete[static_cast<std::size_t>(slot.description)] = false;
    }
  }
  for (int p = 0; p < POWER_UP_COUNT; ++p) c.powerUp[static_cast<std::size_t>(p)] = Upgrade::GetSpec(p) >= 0;

  const int partialCount = Count(c.partial);
  if (CoinSizesInReach(locationNumber) > 0) c.kinds.push_back(TYPE::COINS);
  if (partialCount > 0) {
    c.kinds.push_back(TYPE::PARTIAL);
    if (Count(c.powerUp) > 0) c.kinds.push_back(TYPE::PACK);
  }
  if (Count(c.complete) > 0) c.kinds.push_back(TYPE::COMPLETE);
  if (partialCount >= 2) c.kinds.push_back(TYPE::GROUP);

  // At most one COINS offer is added at a time: the kind is struck out if the list already holds
  // one, started or not.
  for (const auto& offer : _list) {
    if (offer->_type == TYPE::COINS && std::erase(c.kinds, TYPE::COINS) > 0) {
      // Spelling kept on purpose: this is the line the log has always shown.
      engine::Log("Remove " + EnumName(TYPE::COINS) + " bacause exists.");
    }
  }
  return c;
}

Discount Discount::Build(TYPE type, const Candidates& c, int locationNumber) {
  Discount offer;
  offer._type = type;
  const auto plant2 = [](int d) { return Slot{.type = SLOT_TYPE::PLANT_2, .description = d}; };
  switch (type) {
    case TYPE::PARTIAL:
      offer._slots = {plant2(GetRandomIndexes(c.partial, 1)[0])};
      break;
    case TYPE::COMPLETE: {
      const int d = GetRandomIndexes(c.complete, 1)[0];
      // Both slots name the same plant, one for each of its two steps, so value() counts the price
      // of both.
      offer._slots = {{.type = SLOT_TYPE::PLANT_1, .description = d}, plant2(d)};
      break;
    }
    case TYPE::GROUP: {
      // The picks fill the result from its end, so slot 0 holds the second plant drawn.
      const std::vector<int> d = GetRandomIndexes(c.partial, 2);
      offer._slots = {plant2(d[0]), plant2(d[1])};
      break;
    }
    case TYPE::PACK: {
      const int d = GetRandomIndexes(c.partial, 1)[0];
      const int p = GetRandomIndexes(c.powerUp, 1)[0];
      offer._slots = {plant2(d), {.type = SLOT_TYPE::POWER_UP, .description = p}};
      break;
    }
    default: {  // COINS
      // Taking element 0 needs at least one size in reach, which holds because COINS is a
      // candidate only then.
      const int size = ShuffleIndexes(CoinSizesInReach(locationNumber))[0];
      offer._slots = {{.type = SLOT_TYPE::COINS, .description = size}};
      break;
    }
  }
  const Kind& kind = *KindOf(type);
  const float hours = RoundDuration(engine::Random::Range(kind.minHours, kind.maxHours));
  // A length, not a date: 2.5 hours is stored as the ticks of 9000 seconds after tick 0. StartNext
  // adds the current time to it.
  offer._expired = DateTime{}.AddSeconds(static_cast<double>(hours) * SECONDS_PER_HOUR);
  offer._started = false;
  return offer;
}

// Rounds to half hours: 2.3 becomes 4.6, then 5, then 2.5. On a tie, 2.25 becomes 4.5, then 4,
// then 2.0.
float Discount::RoundDuration(float hours) {
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  return std::nearbyint(hours * HALVES_PER_HOUR) / HALVES_PER_HOUR;
}

// Starts every pending offer, not just one, and raises the new mark only if there was one to
// start.
void Discount::StartNext() {
  SetUp();
  const DateTime now = engine::Clock::UtcNow();
  for (const auto& offer : _list) {
    if (offer->_started) continue;
    // The pending length counts from tick 0; adding it stops at the largest date.
    offer->_expired = now.AddTicks(offer->_expired.ticks);
    offer->_started = true;
    _isNew = true;
  }
  Save();
}

void Discount::RemoveUnavailable() {
  SetUp();
  List kept;
  for (const auto& offer : _list) {
    // Pending offers are kept without asking IsAvailable, which would compare their short length
    // with today's date and find them long over.
    if (!offer->_started || offer->IsAvailable()) kept.push_back(offer);
  }
  const bool dropped = kept.size() < _list.size();
  _list = std::move(kept);
  if (_list.empty()) _isNew = false;
  Save();
  if (dropped) Announce();
}

void Discount::Use(int index) {
  SetUp();
  if (index < 0 || static_cast<std::size_t>(index) >= _list.size()) return;
  // Held while it is taken: taking it drops it from the list, which may be its only owner.
  const std::shared_ptr<Discount> offer = _list[static_cast<std::size_t>(index)];
  offer->Use();
}

bool Discount::Use() {
  SetUp();
  // Held while granting: a listener of the wallet may change the list, which may own this offer
  // alone.
  const auto listed = std::ranges::find_if(
      _list, [this](const std::shared_ptr<Discount>& offer) { return offer.get() == this; });
  const std::shared_ptr<Discount> self = listed != _list.end() ? *listed : nullptr;
  // An offer that is not in the list, or whose end was already cleared, grants nothing.
  const bool granted = self && _expired > DateTime{};
  if (granted) Grant();
  // Puts the end in the past so that RemoveUnavailable drops a started offer. COINS depends on
  // this, since its availability rests on the date alone.
  _expired = DateTime{};
  RemoveUnavailable();
  return granted;
}

void Discount::Grant() const {
  const auto raise = [this](std::size_t index) {
    // An empty level means the slot is absent, not a plant or invalid, and reading its description
    // below would be wrong.
    if (!PlantLevel(index)) return;
    Upgrade::SetValue(PlantEntity(_slots[index].description), Upgrade::TOP_LEVEL);
  };
  switch (_type) {
    case TYPE::PARTIAL:
    case TYPE::COMPLETE:
      // One call is enough for COMPLETE too: its two slots share a plant, which goes straight to
      // the top level.
      raise(0);
      break;
    case TYPE::GROUP:
      raise(0);
      raise(1);
      break;
    case TYPE::PACK:
      raise(0);
      if (_slots.size() > 1 && _slots[1].type == SLOT_TYPE::POWER_UP && IsValid(_slots[1])) {
        const int p = _slots[1].description;
        Upgrade::AddSpec(p, CONST::DISCOUNT_PACK_POWERUP_COUNT[static_cast<std::size_t>(p)]);
      }
      break;
    case TYPE::COINS:
      if (!_slots.empty() && _slots[0].type == SLOT_TYPE::COINS && IsValid(_slots[0])) {
        Upgrade::AddCoins(CONST::PRICE_COINS[static_cast<std::size_t>(_slots[0].description) + 1]);
      }
      break;
    default:
      engine::LogError("Discount: an offer of kind " + EnumName(_type) + " grants nothing");
      break;
  }
}

std::optional<int> Discount::PlantLevel(std::size_t index) const {
  if (index >= _slots.size() || !IsPlant(_slots[index].type) || !IsValid(_slots[index])) return std::nullopt;
  return Upgrade::GetOwnedValue(PlantEntity(_slots[index].description));
}

// A plant offer holds only while its plants are at the level it was made for, so buying the
// upgrade elsewhere ends it. An empty PlantLevel equals no number, so a bad slot also makes the
// offer unavailable. An end equal to the current time still counts as available.
bool Discount::IsAvailable() const {
  if (_expired < engine::Clock::UtcNow()) return false;
  switch (_type) {
    case TYPE::PARTIAL:
    case TYPE::PACK:
      return PlantLevel(0) == SECOND_STEP_LEVEL;
    case TYPE::COMPLETE:
      return PlantLevel(0) == FIRST_STEP_LEVEL;
    case TYPE::GROUP:
      return PlantLevel(0) == SECOND_STEP_LEVEL && PlantLevel(1) == SECOND_STEP_LEVEL;
    case TYPE::COINS:
      return true;
    default:
      return false;
  }
}

std::optional<int> Discount::ReferencePrice() const {
  const Kind* kind = KindOf(_type);
  if (!kind) return std::nullopt;
  if (_type != TYPE::COINS) return kind->referencePrice;
  if (_slots.empty() || _slots[0].type != SLOT_TYPE::COINS || !IsValid(_slots[0])) return std::nullopt;
  return COINS_REFERENCE_PRICE[static_cast<std::size_t>(_slots[0].description)];
}

// The saving as a whole percentage, rounded up: a reference of 5000 against a regular sum of 8000
// saves 0.375, shown as 38. It is negative if the reference is above the sum.
int Discount::value() const {
  const std::optional<int> reference = ReferencePrice();
  if (!reference) return 0;
  // Single precision on purpose: the shown percentages are those of float arithmetic.
  float sum = 0.0f;
  for (const Slot& slot : _slots) sum += static_cast<float>(RegularPrice(slot));
  if (sum <= 0.0f) return 0;  // nothing priced to compare with
  const float saving = 1.0f - static_cast<float>(*reference) / sum;
  return static_cast<int>(std::ceil(saving * PERCENT));
}

std::vector<int> Discount::ShuffleIndexes(int count) {
  if (count <= 0) return {};
  std::vector<int> indexes(static_cast<std::size_t>(count));
  std::iota(indexes.begin(), indexes.end(), 0);
  // Swaps a random entry of the first k into place k - 1, then shrinks k. The draw must stay below
  // k, or the first swap would reach past the end.
  for (int k = count; k >= 2; --k) {
    const int j = engine::Random::Range(0, k);
    std::swap(indexes[static_cast<std::size_t>(j)], indexes[static_cast<std::size_t>(k - 1)]);
  }
  return indexes;
}

// Picks count different set flags at random. With flags 1 and 2 set, a count of 2 and the shuffled
// order 2, 0, 1, 3, it returns {1, 2}. If too few flags are set, the front entries stay -1.
std::vector<int> Discount::GetRandomIndexes(std::span<const bool> flags, int count) {
  std::vector<int> result(static_cast<std::size_t>(std::max(count, 0)), -1);
  int unfilled = static_cast<int>(result.size());
  for (const int index : ShuffleIndexes(static_cast<int>(flags.size()))) {
    if (unfilled == 0) break;
    if (flags[static_cast<std::size_t>(index)]) result[static_cast<std::size_t>(--unfilled)] = index;
  }
  return result;
}

// Writes the form Parse reads: kind, slots, ticks, started, creator, split by semicolons. A
// COMPLETE offer has 1 + 2 + 3 = 6 fields. A pending offer's ticks are its length, so the started
// flag is needed to read them.
std::string Discount::ToString() const {
  std::string text = EnumName(_type) + ';';
  for (const Slot& slot : _slots) text += EnumName(slot.type) + ',' + DescriptionName(slot) + ';';
  text += std::to_string(_expired.ticks) + ';' + FlagText(_started) + ';' + FlagText(_fromWin);
  return text;
}

std::optional<Discount> Discount::Parse(std::string_view data, std::string* fault) {
  const std::vector<std::string> parts = engine::text::Split(data, ';');
  const std::optional<TYPE> type = EnumParse<TYPE>(parts[0]);
  const Kind* kind = type ? KindOf(*type) : nullptr;
  if (!kind) return Damaged(fault, "unknown kind");
  // Type, slots, end and started; the creator flag may be missing.
  const auto n = static_cast<std::size_t>(kind->slotCount);
  if (parts.size() != n + 3 && parts.size() != n + 4) return Damaged(fault, "wrong number of fields");

  Discount offer;
  offer._type = *type;
  for (std::size_t i = 0; i < n; ++i) {
    const std::optional<Slot> slot = ParseSlot(parts[i + 1]);
    // The slot types must match the kind's layout exactly, because Grant and IsAvailable go by
    // position.
    if (!slot || slot->type != kind->layout[i]) return Damaged(fault, "bad slot");
    offer._slots.push_back(*slot);
  }
  const std::optional<DateTime> expired = ParseTicks(parts[n + 1]);
  if (!expired) return Damaged(fault, "bad tick count");
  offer._expired = *expired;
  const std::optional<bool> started = ParseFlag(parts[n + 2]);
  // A missing creator flag reads as false, while one that is present but unreadable makes the
  // whole offer damaged.
  const std::optional<bool> fromWin = parts.size() > n + 3 ? ParseFlag(parts[n + 3]) : false;
  if (!started || !fromWin) return Damaged(fault, "bad flag");
  offer._started = *started;
  offer._fromWin = *fromWin;
  return offer;
}

void Discount::Save() {
  SetUp();
  if (_list.empty()) {
    // No key stands for no offers; Load treats an empty string the same way.
    engine::Prefs::DeleteKey(KEY);
  } else {
    std::string record;
    for (const auto& offer : _list) {
      if (!record.empty()) record += '|';
      record += offer->ToString();
    }
    engine::Prefs::SetString(KEY, record);
  }
  engine::Prefs::Save();
}

void Discount::Load() {
  const std::string record = engine::Prefs::GetString(KEY);
  if (record.empty()) return;
  // One line however much of the record is damaged: a record of a million pieces must not make
  // a million log lines.
  int damaged = 0;
  std::string firstFault;
  for (const std::string& piece : engine::text::Split(record, '|')) {
    std::string fault;
    if (std::optional<Discount> offer = Parse(piece, &fault)) {
      // Intact offers are kept in their stored order even when a neighbouring piece is damaged.
      _list.push_back(std::make_shared<Discount>(std::move(*offer)));
    } else if (++damaged == 1) {
      firstFault = "(" + fault + "): " + engine::QuoteForLog(piece);
    }
  }
  if (damaged > 0) {
    engine::LogWarning("Discount: " + std::to_string(damaged) + " damaged offer(s) dropped; the first " +
                       firstFault);
  }
}

// Accepts only 0 up to one below the threshold, so the sum in Trigger can reach the threshold but
// not pass it. A bad value is read as 0 and left in the store.
int Discount::_winCount() {
  const int count = engine::Prefs::GetInt(WIN_COUNT_KEY, 0);
  if (count >= 0 && count < CONST::DISCOUNT_TRIGGER_UNIQUE_WIN) return count;
  engine::LogWarning("Discount: the stored win count " + std::to_string(count) + " reads as none");
  return 0;
}

void Discount::SetWinCount(int value) {
  engine::Prefs::SetInt(WIN_COUNT_KEY, value);
}

engine::DateTime Discount::_loseTime(DateTime now) {
  if (engine::Prefs::HasKey(LOSE_TIME_KEY)) {
    if (const std::optional<DateTime> stored = ParseTicks(engine::Prefs::GetString(LOSE_TIME_KEY)))
      return *stored;
    engine::LogWarning("Discount: the stored loss time cannot be read and counts as absent");
  }
  // Replaces an absent or unreadable time, so the warning above does not repeat at the next loss.
  SetLoseTime(now);
  return now;
}

void Discount::SetLoseTime(engine::DateTime value) {
  engine::Prefs::SetString(LOSE_TIME_KEY, std::to_string(value.ticks));
}

}  // namespace rootmire
