#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/StringExt.h"
#include "data/UPGRADE_ENTITY.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Reset.h"

namespace rootmire {

// One time-limited offer: plant upgrades, power-up charges or coins at a reduced price. The
// offers live in one static list, in the order they were added, at most two at a time; a caller
// may keep an offer after it has left the list. The list sets itself up from the player's store
// on first use of any static member, and is stored again after every change.
//
// An offer is pending from its creation until the map starts it, then runs until its end moment,
// and is dropped once its time is up, its plant levels no longer fit, or it was taken.
class Discount {
 public:
  // The enumerations' names are stored in the record.
  enum class TYPE : int { NONE = -1, PARTIAL = 0, COMPLETE = 1, GROUP = 2, PACK = 3, COINS = 4, ALL = 5 };
  // PLANT_1 is a plant's step from level 0 to 1, PLANT_2 its step from 1 to the top level 2.
  enum class SLOT_TYPE : int { NONE = -1, PLANT_1 = 0, PLANT_2 = 1, POWER_UP = 2, COINS = 3, ALL = 4 };
  enum class SLOT_PLANT_DESCRIPTION : int {
    SUNFLOWER = 0,
    TOMATO = 1,
    PUMPKIN = 2,
    PEAS = 3,
    CUCUMBER = 4,
    CORN = 5,
    PEPPER = 6,
    ALL = 7,
  };
  // The same numbers as the wallet's power-up charge ids.
  enum class SLOT_POWER_UP_DESCRIPTION : int { ANNIHILATION = 0, UNTOUCHABLE = 1, FIRS_AID = 2, ALL = 3 };
  enum class SLOT_COINS_DESCRIPTION : int { POUCH = 0, POT = 1, CHEST = 2, ALL = 3 };

  // One item of an offer; description is a value of the description enumeration of its type.
  struct Slot {
    SLOT_TYPE type = SLOT_TYPE::NONE;
    int description = 0;
  };

  using List = std::vector<std::shared_ptr<Discount>>;

  static constexpr std::string_view KEY = "Discount";
  static constexpr std::string_view WIN_COUNT_KEY = "DiscountWinCount";
  static constexpr std::string_view LOSE_TIME_KEY = "DiscountLoseTime";
  static constexpr int PRICE_COUNT = 7;
  static constexpr std::array<UPGRADE_ENTITY, static_cast<std::size_t>(SLOT_PLANT_DESCRIPTION::ALL)>
      SLOT_PLANT_DESCRIPTION_to_UPGRADE_ENTITY = {
          UPGRADE_ENTITY::SUNFLOWER, UPGRADE_ENTITY::TOMATO, UPGRADE_ENTITY::PUMPKIN, UPGRADE_ENTITY::PEAS,
          UPGRADE_ENTITY::CUCUMBER,  UPGRADE_ENTITY::CORN,   UPGRADE_ENTITY::PEPPER,
  };

  // The current offers: none, one or two.
  static const List& list();
  // Called with the whole list after an offer was added and after offers were dropped.
  static engine::Event<const List&>& onChange();
  // The buy buttons' labels: PARTIAL, COMPLETE, GROUP, PACK, then COINS by size.
  static const std::array<std::string, PRICE_COUNT>& prices();
  // An offer was started and the map has not yet taken note of it.
  static bool isNew();
  static void SetIsNew(bool value);

  // After a level's first win (win true) or a loss that left no lives: counts toward the next
  // offer and may add one. True once the trigger has passed, whether or not an offer was made.
  static bool Add(bool win, int locationNumber);
  // Starts the clock of every pending offer.
  static void StartNext();
  // Drops the started offers that are no longer available; stores the list every time.
  static void RemoveUnavailable();
  // Takes list()[index]; an index outside the list does nothing.
  static void Use(int index);
  // After the store was emptied: the list is set up again from it (empty) and announced.
  static void ReloadFromStore();
  // Stores the list under KEY (deleting the key when it is empty) and flushes the store.
  static void Save();

  // count indexes of true flags in random order; -1 where the true flags run out.
  static std::vector<int> GetRandomIndexes(std::span<const bool> flags, int count);
  // 0 .. count - 1 in random order.
  static std::vector<int> ShuffleIndexes(int count);
  // An offer's length in whole and half hours: hours rounded to the nearest half, a quarter
  // rounded to the even number of halves.
  static float RoundDuration(float hours);

  // An empty offer.
  Discount() = default;
  // A started offer ending at expired (UTC).
  Discount(TYPE type, std::vector<Slot> slots, engine::DateTime expired);
  // One offer from its record text; empty, with what is wrong in *fault, when the text is damaged.
  static std::optional<Discount> Parse(std::string_view data, std::string* fault = nullptr);

  TYPE type() const { return _type; }
  const std::vector<Slot>& slots() const { return _slots; }
  // A pending offer's length from tick 0, a started offer's end moment (UTC), tick 0 once taken.
  engine::DateTime expired() const { return _expired; }
  // The saving shown on the buy button, in percent of the regular prices.
  int value() const;
  // Time is left and the plant levels still fit.
  bool IsAvailable() const;
  // Grants the offer once, if it is still listed, and retires it. True when it granted.
  bool Use();
  // The offer's record text.
  std::string ToString() const;

 private:
  struct Candidates;

  static void SetUp();
  static void Load();
  static void Announce();
  static bool Trigger(bool win);
  static Candidates FindCandidates(int locationNumber);
  static Discount Build(TYPE type, const Candidates& candidates, int locationNumber);
  static int _winCount();
  static void SetWinCount(int value);
  // The stored loss time; without one, now, which is then stored. The caller reads the clock
  // once and hands it down, so that the time stored and the time compared are one.
  static engine::DateTime _loseTime(engine::DateTime now);
  static void SetLoseTime(engine::DateTime value);

  // The owned level of the plant of slot index; empty when that slot holds no plant.
  std::optional<int> PlantLevel(std::size_t index) const;
  std::optional<int> ReferencePrice() const;
  void Grant() const;

  TYPE _type = TYPE::NONE;
  std::vector<Slot> _slots;
  engine::DateTime _expired;
  bool _started = false;
  bool _fromWin = false;

  static inline List _list;
  static inline bool _setUp = false;
  static inline bool _isNew = false;
  static inline std::array<std::string, PRICE_COUNT> _prices;
  static inline engine::Event<const List&> _onChange;
  static inline const bool _reset = engine::OnReset([] {
    _list.clear();
    _setUp = false;
    _isNew = false;
    _prices = {};
    _onChange.Clear();
  });
};

// clang-format off
inline constexpr EnumEntry<Discount::TYPE> DISCOUNT_TYPE_NAMES[] = {
    {Discount::TYPE::NONE, "NONE"},         {Discount::TYPE::PARTIAL, "PARTIAL"},
    {Discount::TYPE::COMPLETE, "COMPLETE"}, {Discount::TYPE::GROUP, "GROUP"},
    {Discount::TYPE::PACK, "PACK"},         {Discount::TYPE::COINS, "COINS"},
    {Discount::TYPE::ALL, "ALL"},
};
inline constexpr EnumEntry<Discount::SLOT_TYPE> DISCOUNT_SLOT_TYPE_NAMES[] = {
    {Discount::SLOT_TYPE::NONE, "NONE"},         {Discount::SLOT_TYPE::PLANT_1, "PLANT_1"},
    {Discount::SLOT_TYPE::PLANT_2, "PLANT_2"},   {Discount::SLOT_TYPE::POWER_UP, "POWER_UP"},
    {Discount::SLOT_TYPE::COINS, "COINS"},       {Discount::SLOT_TYPE::ALL, "ALL"},
};
inline constexpr EnumEntry<Discount::SLOT_PLANT_DESCRIPTION> DISCOUNT_PLANT_NAMES[] = {
    {Discount::SLOT_PLANT_DESCRIPTION::SUNFLOWER, "SUNFLOWER"},
    {Discount::SLOT_PLANT_DESCRIPTION::TOMATO, "TOMATO"},
    {Discount::SLOT_PLANT_DESCRIPTION::PUMPKIN, "PUMPKIN"},
    {Discount::SLOT_PLANT_DESCRIPTION::PEAS, "PEAS"},
    {Discount::SLOT_PLANT_DESCRIPTION::CUCUMBER, "CUCUMBER"},
    {Discount::SLOT_PLANT_DESCRIPTION::CORN, "CORN"},
    {Discount::SLOT_PLANT_DESCRIPTION::PEPPER, "PEPPER"},
    {Discount::SLOT_PLANT_DESCRIPTION::ALL, "ALL"},
};
inline constexpr EnumEntry<Discount::SLOT_POWER_UP_DESCRIPTION> DISCOUNT_POWER_UP_NAMES[] = {
    {Discount::SLOT_POWER_UP_DESCRIPTION::ANNIHILATION, "ANNIHILATION"},
    {Discount::SLOT_POWER_UP_DESCRIPTION::UNTOUCHABLE, "UNTOUCHABLE"},
    {Discount::SLOT_POWER_UP_DESCRIPTION::FIRS_AID, "FIRS_AID"},
    {Discount::SLOT_POWER_UP_DESCRIPTION::ALL, "ALL"},
};
inline constexpr EnumEntry<Discount::SLOT_COINS_DESCRIPTION> DISCOUNT_COINS_NAMES[] = {
    {Discount::SLOT_COINS_DESCRIPTION::POUCH, "POUCH"},
    {Discount::SLOT_COINS_DESCRIPTION::POT, "POT"},
    {Discount::SLOT_COINS_DESCRIPTION::CHEST, "CHEST"},
    {Discount::SLOT_COINS_DESCRIPTION::ALL, "ALL"},
};
// clang-format on

constexpr std::span<const EnumEntry<Discount::TYPE>> EnumTable(Discount::TYPE) {
  return DISCOUNT_TYPE_NAMES;
}
constexpr std::span<const EnumEntry<Discount::SLOT_TYPE>> EnumTable(Discount::SLOT_TYPE) {
  return DISCOUNT_SLOT_TYPE_NAMES;
}
constexpr std::span<const EnumEntry<Discount::SLOT_PLANT_DESCRIPTION>> EnumTable(
    Discount::SLOT_PLANT_DESCRIPTION) {
  return DISCOUNT_PLANT_NAMES;
}
constexpr std::span<const EnumEntry<Discount::SLOT_POWER_UP_DESCRIPTION>> EnumTable(
    Discount::SLOT_POWER_UP_DESCRIPTION) {
  return DISCOUNT_POWER_UP_NAMES;
}
constexpr std::span<const EnumEntry<Discount::SLOT_COINS_DESCRIPTION>> EnumTable(
    Discount::SLOT_COINS_DESCRIPTION) {
  return DISCOUNT_COINS_NAMES;
}

}  // namespace rootmire
