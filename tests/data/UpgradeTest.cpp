/*
 * Checks the player's wallet: coins, medals, power-up charges, upgrade levels, lives and unlocked
 * locations, kept as Prefs rows under an MD5 signature. The first Upgrade call of a run loads the
 * rows and checks the signature, then keeps the wallet, signs it anew or resets it, so tests plant
 * rows or open a store file before that call. A fresh TestApp stands for a new start of the game.
 * The reset tests write a real file, alter it with SQL while it is closed, and reopen it to see
 * what is emptied and which copies are kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "data/Upgrade.h"
#include "engine/Md5.h"
#include "engine/Prefs.h"
#include "support/FileStore.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;

constexpr const char* PREFIX = "mirel";  // this build's edition prefix word
// Each field ends in a star: three locked power-ups at -1, 0 coins and 2 medals joined by a
// hyphen, lives time 0, then eight upgrade levels at -1.
constexpr const char* FIRST_START_TEXT = "-1*-1*-1*0-2*0*-1*-1*-1*-1*-1*-1*-1*-1*False*0000000000*";

// The signature of a text on a device whose id is deviceId.
std::string Sign(const std::string& text, const std::string& deviceId = "") {
  // With an empty id this is the old form, which a load accepts even on a device that has an id,
  // and then replaces.
  return engine::Md5Hex(text + deviceId + PREFIX);
}

// A wallet as a store holds it: coins, 3 medals, one charge and level 1 everywhere, signed with hash.
void StoreWallet(int coins, const std::string& livesTime, const std::string& hash) {
  // No add_damage row is written here, so finding one after a load shows that the load saved the
  // wallet.
  for (int i = 0; i < 3; ++i) Prefs::SetInt("spec_" + std::to_string(i), 1);
  Prefs::SetInt("coins", coins);
  Prefs::SetInt("medals", 3);
  Prefs::SetString("maxLifesTime", livesTime);
  for (const char* entity :
       {"SUNFLOWER", "TOMATO", "CORN", "PEAS", "CUCUMBER", "PUMPKIN", "PEPPER", "FERTILIZER"}) {
    Prefs::SetInt(std::string("upgrade_") + entity, 1);
  }
  Prefs::SetString("hash", hash);
}

// The signature text of the wallet StoreWallet writes (lives all present at tick 0).
std::string StoredWalletText(int coins) {
  // The hyphen separates coins from medals and is no minus sign: 500 coins give "1*1*1*500-3*0*"
  // and then eight levels of 1.
  return "1*1*1*" + std::to_string(coins) + "-3*0*1*1*1*1*1*1*1*1*False*0000000000*";
}

class UpgradeTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so a test that stores nothing beforehand sees a first
  // start.
  test::TestApp app;

  // Gives each of the first `levels` levels of a location its three-star score.
  static void WinWithThreeStars(int location, int levels) {
    for (int level = 0; level < levels; ++level) {
      // Index 2 is the price of the third star. WinWithThreeStars(0, 2) writes points_0_0 and
      // points_0_1.
      Prefs::SetInt("points_" + std::to_string(location) + "_" + std::to_string(level),
                    CONST::STAR_PRICE[location][level][2]);
    }
  }
};

struct LoadCase {
  const char* name;
  // Runs once the TestApp exists and before the first Upgrade read, which is the one that loads.
  std::function<void()> store;
  int coins;
  int medals;
  int charges;  // of every power-up
  int level;    // of every upgrade entity
  // Whether the load itself had to save the wallet.
  bool written;
};

TEST(UpgradeLoadTest, LoadingChecksTheStoredSignature) {
  // A valid signature leaves the store as it is; the two other accepted forms are saved with a new
  // signature. A failed check gives zeros, which sets it apart from a first start with its 2
  // medals and levels of -1.
  const std::vector<LoadCase> cases = {
      {"first start", [] {}, 0, 2, -1, -1, true},
      {"valid signature", [] { StoreWallet(500, "0", Sign(StoredWalletText(500))); }, 500, 3, 1, 1, false},
      {"old-form signature",
       [] {
         // The id is set but left out of the signature below, which makes that signature the old
         // form.
         Upgrade::uid = "device-7";
         StoreWallet(500, "0", Sign(StoredWalletText(500)));
       },
       500, 3, 1, 1, true},
      {"first-start values signed with XXXXX",
       [] {
         Prefs::SetInt("medals", 2);
         Prefs::SetString("hash", "XXXXX");
       },
       0, 2, -1, -1, true},
      {"edited coins", [] { StoreWallet(900, "0", Sign(StoredWalletText(500))); }, 0, 0, 0, 0, true},
      {"unreadable lives time", [] { StoreWallet(500, "soon", Sign(StoredWalletText(500))); }, 0, 0, 0, 0,
       true},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const test::TestApp app;
    c.store();

    EXPECT_EQ(Upgrade::GetCoins(), c.coins);
    EXPECT_EQ(Upgrade::GetMedals(), c.medals);
    EXPECT_EQ(Upgrade::GetSpec(1), c.charges);
    EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEPPER), c.level);
    EXPECT_EQ(Prefs::HasKey("add_damage"), c.written);
    // Whichever way the load went, the stored hash now signs the values in memory.
    EXPECT_EQ(Prefs::GetString("hash"), Upgrade::GetMd5Hash(Upgrade::SignatureText(), false));
  }
}

// Without its medals and signature rows, a store that holds any other row of the wallet is a save
// whose check fails, never a first start that signs what it finds.
TEST(UpgradeLoadTest, AnyRowOfTheWalletMarksASave) {
  const std::vector<std::pair<const char*, std::function<void()>>> rows = {
      {"coins", [] { Prefs::SetInt("coins", 999999); }},
      {"spec_0", [] { Prefs::SetInt("spec_0", 5); }},
      {"upgrade_PEAS", [] { Prefs::SetInt("upgrade_PEAS", 2); }},
      {"maxLifesTime", [] { Prefs::SetString("maxLifesTime", "12345"); }},
      {"add_damage", [] { Prefs::SetInt("add_damage", 1); }},
      {"double_coins", [] { Prefs::SetInt("double_coins", 1); }},
      {"location_unlocked_2", [] { Prefs::SetInt("location_unlocked_2", 1); }},
  };
  for (const auto& [key, store] : rows) {
    SCOPED_TRACE(key);
    test::TestApp app;
    store();

    EXPECT_EQ(Upgrade::GetCoins(), 0);
    // A first start would give 2 medals and levels of -1, so the zeros show that a reset took
    // place.
    EXPECT_EQ(Upgrade::GetMedals(), 0);
    EXPECT_EQ(Upgrade::GetSpec(0), 0);
    EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEAS), 0);
    EXPECT_FALSE(Upgrade::doubleCoins());
    EXPECT_EQ(app.log().Count(engine::LogLevel::WARNING, "no readable row of"), 1);
  }
}

TEST_F(UpgradeTest, FirstStartSavesTheGoldenSignature) {
  EXPECT_EQ(Upgrade::GetMedals(), 2);
  EXPECT_EQ(Upgrade::SignatureText(), FIRST_START_TEXT);
  EXPECT_EQ(Upgrade::FirstStartSignatureText(), FIRST_START_TEXT);
  // Written out in full instead of being computed with Sign, so a change in the text, the prefix
  // word or the hashing shows up here.
  EXPECT_EQ(Prefs::GetString("hash"), "a70ecdd6aa4e2fed01f07c55795253c1");
  EXPECT_EQ(Prefs::GetString("maxLifesTime"), "0");
}

TEST_F(UpgradeTest, AnOldFormSaveIsSignedAnewWithTheDeviceId) {
  Upgrade::uid = "device-7";
  StoreWallet(500, "0", Sign(StoredWalletText(500)));

  EXPECT_EQ(Upgrade::GetCoins(), 500);
  EXPECT_EQ(Prefs::GetString("hash"), Sign(StoredWalletText(500), "device-7"));
}

TEST_F(UpgradeTest, AResetWalletHasAllLivesAndZeros) {
  // The rows say 900 coins but the signature was made for 500, so the check fails.
  StoreWallet(900, "0", Sign(StoredWalletText(500)));

  // A reset puts the lives time at the test clock's start and not at tick 0; both count as all
  // lives present.
  EXPECT_EQ(Upgrade::maxLifesTime(), test::TestApp::StartTime());
  EXPECT_EQ(Upgrade::GetLifes(), CONST::MAX_LIFE_COUNT);
  EXPECT_FALSE(Upgrade::doubleCoins());
  EXPECT_FALSE(Upgrade::WasLocationUnlocked(1));
}

TEST(UpgradeSpendTest, SpendingSucceedsUpToTheWholeTotal) {
  struct Case {
    int coins;
    int spend;
    bool spent;
    int left;
  };
  // One coin too many is refused, the exact total leaves 0, and spending 0 succeeds without a
  // change.
  for (const Case c : {Case{300, 301, false, 300}, Case{300, 300, true, 0}, Case{300, 0, true, 300}}) {
    SCOPED_TRACE(c.spend);
    const test::TestApp app;
    Upgrade::AddCoins(c.coins);
    std::vector<int> announced;
    // Subscribed after AddCoins, so the list holds what the spending announces and nothing from
    // the set-up.
    Upgrade::onChangeCoins.Subscribe([&](int total) { announced.push_back(total); });

    EXPECT_EQ(Upgrade::SpendCoins(c.spend), c.spent);
    EXPECT_EQ(Upgrade::GetCoins(), c.left);
    EXPECT_EQ(announced, c.left != c.coins ? std::vector<int>{c.left} : std::vector<int>{});
  }
}

TEST_F(UpgradeTest, MedalsSpendLikeCoins) {
  std::vector<int> announced;
  Upgrade::onChangeMedals.Subscribe([&](int total) { announced.push_back(total); });

  // A first start has 2 medals: 3 is one too many, and 2 empties the wallet. The refused attempt
  // must stay silent.
  EXPECT_FALSE(Upgrade::SpendMedals(3));
  EXPECT_TRUE(Upgrade::SpendMedals(2));
  EXPECT_EQ(Upgrade::GetMedals(), 0);
  EXPECT_EQ(announced, std::vector<int>{0});
}

TEST_F(UpgradeTest, AddingNoCoinsAnnouncesNothingButSaves) {
  // Loads the wallet first, so that deleting the row afterwards does not look like a damaged save.
  // AddCoins(0) has to bring the row back.
  Upgrade::GetCoins();
  Prefs::DeleteKey("coins");
  int announced = 0;
  Upgrade::onChangeCoins.Subscribe([&](int) { ++announced; });

  Upgrade::AddCoins(0);

  EXPECT_EQ(announced, 0);
  EXPECT_TRUE(Prefs::HasKey("coins"));
}

TEST_F(UpgradeTest, CoinTotalsSaturateInsteadOfOverflowing) {
  // From 0 coins this lands exactly on the largest int, and one more would overflow.
  Upgrade::AddCoins(std::numeric_limits<int>::max());
  Upgrade::AddCoins(1);
  EXPECT_EQ(Upgrade::GetCoins(), std::numeric_limits<int>::max());
}

TEST_F(UpgradeTest, PowerUpChargesUnlockByAddingAndSpendOneAtATime) {
  // -1 means locked and 0 means unlocked but empty. Adding 1 to a locked power-up therefore gives
  // no charge to use, while the next 2 make 0 + 2 = 2, of which one is spent.
  EXPECT_EQ(Upgrade::GetSpec(1), -1);
  EXPECT_FALSE(Upgrade::UseSpec(1));

  Upgrade::AddSpec(1, 1);
  EXPECT_EQ(Upgrade::GetSpec(1), 0);
  EXPECT_FALSE(Upgrade::UseSpec(1));

  Upgrade::AddSpec(1, 2);
  EXPECT_TRUE(Upgrade::UseSpec(1));
  EXPECT_EQ(Upgrade::GetSpec(1), 1);
}

TEST_F(UpgradeTest, PowerUpIdsOutsideTheThreeAreRefused) {
  // Valid ids are 0 to 2. An id outside them reads as locked, cannot be used, and is logged as an
  // error when charges are added.
  EXPECT_EQ(Upgrade::GetSpec(3), -1);
  EXPECT_FALSE(Upgrade::UseSpec(-1));
  Upgrade::AddSpec(3, 5);
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::ERROR, "no power-up 3"));
}

TEST_F(UpgradeTest, TheShopCountsPowerUpOffersOfUnlockedPowerUpsItCanPay) {
  EXPECT_EQ(Upgrade::GetShopEnabledSpecCount(1'000'000), 0);  // all locked

  Upgrade::AddSpec(2, 1);  // first aid: offers 0 and 1
  // One coin short of offer 1 still pays for offer 0.
  EXPECT_EQ(Upgrade::GetShopEnabledSpecCount(CONST::PRICE_SPEC[1] - 1), 1);
  EXPECT_EQ(Upgrade::GetShopEnabledSpecCount(CONST::PRICE_SPEC[1]), 2);

  Upgrade::AddSpec(0, 1);
  Upgrade::AddSpec(1, 1);
  // With all three unlocked there are six offers, and the pack at index 6 makes seven once it can
  // be paid.
  EXPECT_EQ(Upgrade::GetShopEnabledSpecCount(CONST::PRICE_SPEC[6] - 1), 6);
  EXPECT_EQ(Upgrade::GetShopEnabledSpecCount(CONST::PRICE_SPEC[6]), 7);  // and the pack
}

TEST_F(UpgradeTest, TheShopCountsPlantStepsExtraDamageAndTheUpgradeOfAll) {
  // Every plant is still locked, so the extra damage is the one thing that can be counted.
  EXPECT_EQ(Upgrade::GetShopEnabledPlantCount(CONST::PRICE_PLANT[CONST::PRICE_PLANT_ADD_DAMAGE] - 1), 0);
  EXPECT_EQ(Upgrade::GetShopEnabledPlantCount(CONST::PRICE_PLANT[CONST::PRICE_PLANT_ADD_DAMAGE]),
            1);  // the extra damage

  Upgrade::SetValue(UPGRADE_ENTITY::TOMATO, 0);
  Upgrade::SetValue(UPGRADE_ENTITY::PEAS, 1);
  // A step's price sits at level * 8 + entity: TOMATO (1) at level 0 uses index 1, and PEAS (3) at
  // level 1 uses index 8 + 3 = 11.
  EXPECT_EQ(Upgrade::GetShopEnabledPlantCount(CONST::PRICE_PLANT[1]), 1);
  EXPECT_EQ(Upgrade::GetShopEnabledPlantCount(CONST::PRICE_PLANT[8 + 3]), 2);

  // Buying the extra damage takes its offer out of the count, and the score on level 2 brings in
  // the upgrade of all plants.
  Upgrade::AddDamage();
  Prefs::SetInt("points_0_2", 1);
  EXPECT_EQ(Upgrade::GetShopEnabledPlantCount(CONST::PRICE_PLANT[CONST::PRICE_PLANT_ALL]),
            3);  // both steps and all plants
}

TEST_F(UpgradeTest, TheSalesTabCountsOffersDoubleCoinsThePackAndTheUpgradeOfAll) {
  EXPECT_EQ(Upgrade::GetSaleCount(), 1);  // double coins
  Upgrade::SetDoubleCoins(true);
  EXPECT_EQ(Upgrade::GetSaleCount(), 0);

  // These two scores alone do not bring the pack into the tab. It is counted once the current
  // level is the one set below.
  Prefs::SetInt("points_0_12", 1);
  Prefs::SetInt("points_0_16", 1);
  EXPECT_EQ(Upgrade::GetSaleCount(), 0);
  GameLogic::SetLevelLocationNumber(CONST::ANNIHILATION_LEVEL_NUMBER, 0);  // the third power-up in play
  EXPECT_EQ(Upgrade::GetSaleCount(), 1);

  Prefs::SetInt("points_0_2", 1);
  EXPECT_EQ(Upgrade::GetSaleCount(), 2);
}

TEST_F(UpgradeTest, LocationsOpenByStars) {
  // Each level won here gives 3 stars, so this is one level short: if the price were 30, 9 levels
  // would give 27.
  WinWithThreeStars(0, CONST::LOCATION_START_PRICE[1] / 3 - 1);
  Upgrade::CheckUnlock();
  EXPECT_FALSE(Upgrade::WasLocationUnlocked(1));

  WinWithThreeStars(0, CONST::LOCATION_START_PRICE[1] / 3);
  Upgrade::CheckUnlock();
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(1));
  EXPECT_FALSE(Upgrade::WasLocationUnlocked(2));

  // The third location counts the stars of both earlier ones: all levels of location 0, and the
  // rest of the price from location 1.
  WinWithThreeStars(0, CONST::LEVEL_COUNT);
  WinWithThreeStars(1, CONST::LOCATION_START_PRICE[2] / 3 - CONST::LEVEL_COUNT);
  Upgrade::CheckUnlock();
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(2));
}

TEST_F(UpgradeTest, UnlockingTheNextLocationOpensOneThenTwoThenStaysAtTwo) {
  EXPECT_TRUE(Upgrade::WasLocationUnlocked(0));
  // The result is the number of the last location open: 1, then 2, then 2 again because there is
  // nothing further to open.
  EXPECT_EQ(Upgrade::UnlockNextLocation(true), 1);
  EXPECT_EQ(Upgrade::UnlockNextLocation(true), 2);
  EXPECT_EQ(Upgrade::UnlockNextLocation(false), 2);
  EXPECT_FALSE(Upgrade::WasLocationUnlocked(3));  // the fourth location has no flag
}

TEST_F(UpgradeTest, TheIntroductoryLevelAndTheTrialPlayAtTheTopLevel) {
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEAS), -1);
  // The trial lifts the one entity it names from locked to level 2 and leaves CORN locked. The
  // introductory level, set below as -1, -1, lifts CORN as well.
  Upgrade::tempUpgrade = UPGRADE_ENTITY::PEAS;
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::PEAS), 2);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::CORN), -1);

  GameLogic::SetLevelLocationNumber(-1, -1);
  EXPECT_EQ(Upgrade::GetValue(UPGRADE_ENTITY::CORN), 2);
  EXPECT_FALSE(Upgrade::IsAddDamage());  // only while its battle runs
}

// A saved wallet that fails its signature check, in a store file as a run of the game leaves it.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr int SAVED_COINS = 12345;
constexpr int SAVED_MEDALS = 77;
constexpr int SAVED_POINTS = 5000;  // a level's score, beside the wallet

void SaveWallet(const std::string& path) {
  const test::TestApp app;
  // The file has to be open before the first Upgrade call, or the wallet would be loaded from
  // another store.
  ASSERT_TRUE(Prefs::Open(path));
  Upgrade::AddCoins(SAVED_COINS);
  // A first start already has 2 medals, so 75 are added to reach 77.
  Upgrade::AddMedals(SAVED_MEDALS - Upgrade::GetMedals());
  // Three charges added to a locked power-up leave 2, since -1 + 3 = 2.
  Upgrade::AddSpec(1, 3);
  Upgrade::SetValue(UPGRADE_ENTITY::PEPPER, 1);
  Upgrade::SpendLife();
  Prefs::SetInt("points_0_0", SAVED_POINTS);
  ASSERT_TRUE(Prefs::Save());
  // Closing here lets Damage and ReadBytes work on a file that no run holds open.
  Prefs::Close();
}

void Damage(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // sqlite3_exec runs every statement in the text, so one case can change several rows, separated
  // by semicolons.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The copies kept beside the store.
std::vector<fs::path> KeptCopies(const fs::path& folder) {
  std::vector<fs::path> copies;
  // The order of directory entries is unspecified, so callers check the count or remove a known
  // path before using an index.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("prefs.db.reset-")) copies.push_back(entry.path());
  }
  return copies;
}

TEST(UpgradeResetTest, AWalletThatFailsItsCheckIsResetOnlyOnceTheStoreIsKeptBesideIt) {
  // A text where a number belongs, a type that does not match, or a number beyond int (4294967296
  // is 2 to the power of 32) makes a row unreadable, and the warning names it. The edited coin
  // total is still readable, so the signature is what gives it away.
  const struct {
    const char* name;
    const char* damage;
    const char* why;
  } cases[] = {
      {"a damaged coin row", "UPDATE prefs SET value = 'many' WHERE key = 'coins'",
       "no readable row of coins"},
      {"a damaged medal row", "UPDATE prefs SET type = 'long' WHERE key = 'medals'",
       "no readable row of medals"},
      {"a damaged charge row", "UPDATE prefs SET value = 4294967296 WHERE key = 'spec_1'",
       "no readable row of spec_1"},
      {"a damaged upgrade row", "UPDATE prefs SET value = 'x' WHERE key = 'upgrade_PEPPER'",
       "no readable row of upgrade_PEPPER"},
      {"a damaged lives time", "UPDATE prefs SET type = 'int' WHERE key = 'maxLifesTime'",
       "no readable row of maxLifesTime"},
      {"an edited coin total", "UPDATE prefs SET value = 99999 WHERE key = 'coins'",
       "a value or the signature was changed, or the save was signed with another prefix word"},
      {"medals and signature removed, coins raised",
       "DELETE FROM prefs WHERE key IN ('medals', 'hash'); UPDATE prefs SET value = 999999 WHERE key = "
       "'coins'",
       "no readable row of medals, hash"},
      {"damaged medal and signature rows", "UPDATE prefs SET type = 'long' WHERE key IN ('medals', 'hash')",
       "no readable row of medals, hash"},
      {"every row of the wallet damaged", "UPDATE prefs SET type = 'long' WHERE key <> 'points_0_0'",
       "no readable row of coins, medals, maxLifesTime, add_damage, double_coins, hash, spec_0, spec_1, "
       "spec_2, upgrade_SUNFLOWER, upgrade_TOMATO, upgrade_CORN, upgrade_PEAS, upgrade_CUCUMBER, "
       "upgrade_PUMPKIN, upgrade_PEPPER, upgrade_FERTILIZER, location_unlocked_0, location_unlocked_1, "
       "location_unlocked_2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::FileStore store("upgrade-reset");
    SaveWallet(store.path());
    Damage(store.path(), c.damage);
    // Read after the damage and before the run opens the file: the copy has to hold the damaged
    // store byte for byte, not the wallet as first saved.
    const std::string before = ReadBytes(store.path());

    test::TestApp app;
    ASSERT_TRUE(Prefs::Open(store.path()));
    EXPECT_EQ(Upgrade::GetCoins(), 0);
    EXPECT_EQ(Upgrade::GetMedals(), 0);
    // Level scores are not part of the wallet and survive its reset.
    EXPECT_EQ(Prefs::GetInt("points_0_0"), SAVED_POINTS);
    const std::vector<fs::path> copies = KeptCopies(fs::path(store.path()).parent_path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), before);
    EXPECT_EQ(app.log().Count(engine::LogLevel::WARNING,
                              std::string("Upgrade: the stored signature does not match (") + c.why +
                                  "); the saved game is kept as " + copies[0].string() +
                                  " and the wallet is reset"),
              1);
    Prefs::Close();
  }
}

// A run that ended before the reset was saved, or a store put back as it was: the start finds the
// saved game its latest copy holds, and that copy stands for it.
TEST(UpgradeResetTest, AStoreThatFailsAgainAsItWasHasItsEarlierCopyAndNoOther) {
  const test::FileStore store("upgrade-again");
  SaveWallet(store.path());
  Damage(store.path(), "UPDATE prefs SET value = 99999 WHERE key = 'coins'");
  const std::string before = ReadBytes(store.path());
  const fs::path folder = fs::path(store.path()).parent_path();
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    // Puts the bytes back as they were before the previous start's reset. The unnamed stream
    // closes at the end of this statement, so the file is complete before Prefs opens it.
    std::ofstream(store.path(), std::ios::binary | std::ios::trunc) << before;
    test::TestApp app;
    ASSERT_TRUE(Prefs::Open(store.path()));
    EXPECT_EQ(Upgrade::GetCoins(), 0);
    const std::vector<fs::path> copies = KeptCopies(folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), before);
    // The first start makes the copy; the next two find it and name it in the warning instead of
    // making another.
    const std::string kept =
        start == 0 ? "the saved game is kept as " + copies[0].string() + " and "
                   : "the copy " + copies[0].string() + " made earlier holds this wallet and stands; ";
    EXPECT_EQ(app.log().Count(engine::LogLevel::WARNING, kept + "the wallet is reset"), 1);
    Prefs::Close();
  }
}

// Two installs with other prefix words on one data folder: after the first switch, each one meets
// the wallet the other emptied.
TEST(UpgradeResetTest, AWalletThatHoldsOnlyWhatAResetLeavesIsResetWithoutACopy) {
  // A missing, damaged or foreign signature is no loss to the player, and neither are lives owed,
  // since a reset gives all of them back. An unreadable coin row may have held anything, and a
  // charge of 1 is worth keeping, so those cases expect a copy.
  const struct {
    const char* name;
    const char* damage;
    std::size_t copies;
  } cases[] = {
      {"signed with another word", "UPDATE prefs SET value = 'another' WHERE key = 'hash'", 0},
      {"lives owed, signed with another word",
       "UPDATE prefs SET value = '900000000000000000' WHERE key = 'maxLifesTime';"
       "UPDATE prefs SET value = 'another' WHERE key = 'hash'",
       0},
      {"its signature removed", "DELETE FROM prefs WHERE key = 'hash'", 0},
      {"its signature damaged", "UPDATE prefs SET type = 'long' WHERE key = 'hash'", 0},
      {"a coin row damaged, signed with another word",
       "UPDATE prefs SET value = 'many' WHERE key = 'coins';"
       "UPDATE prefs SET value = 'another' WHERE key = 'hash'",
       1},
      {"a charge raised", "UPDATE prefs SET value = 1 WHERE key = 'spec_2'", 1},
      {"a charge raised, its signature removed",
       "UPDATE prefs SET value = 1 WHERE key = 'spec_2'; DELETE FROM prefs WHERE key = 'hash'", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::FileStore store("upgrade-emptied");
    {
      const test::TestApp app;
      ASSERT_TRUE(Prefs::Open(store.path()));
      // Leaves a signed wallet of reset values in the file, which the damage below then alters.
      Upgrade::Reset();
      Prefs::Close();
    }
    Damage(store.path(), c.damage);

    test::TestApp app;
    ASSERT_TRUE(Prefs::Open(store.path()));
    EXPECT_EQ(Upgrade::GetSpec(2), 0);
    EXPECT_EQ(Upgrade::GetLifes(), CONST::MAX_LIFE_COUNT);
    EXPECT_EQ(KeptCopies(fs::path(store.path()).parent_path()).size(), c.copies);
    // Either a copy exists or this message was logged once, not both.
    EXPECT_EQ(app.log().Count("it holds nothing a reset takes, so no copy is kept, and the wallet is reset"),
              c.copies == 0 ? 1 : 0);
    Prefs::Close();
  }
}

// A store whose every save is changed (here by a trigger in the file) fails its check at every
// start, and each reset leaves it with a new lives' time and signature: one copy of each wallet it
// held stands for all those starts.
TEST(UpgradeResetTest, AStoreThatFailsAtEveryStartKeepsOneCopyOfEachWallet) {
  // The triggers are stored in the file itself, so they act on the saves of every later start.
  // They fire on inserts, while their own bodies delete or update, so they do not set themselves
  // off.
  const struct {
    const char* name;
    const char* trigger;
    std::size_t copies;
  } cases[] = {
      // After the first reset it holds reset values without a signature: nothing a reset takes.
      {"its signature dropped at every save",
       "DELETE FROM prefs WHERE key = 'hash';"
       "CREATE TRIGGER unsigned AFTER INSERT ON prefs WHEN new.key = 'hash' "
       "BEGIN DELETE FROM prefs WHERE key = 'hash'; END",
       1},
      // The saved wallet, then the reset one with its coins held.
      {"its coins held at every save",
       "UPDATE prefs SET value = 99999 WHERE key = 'coins';"
       "CREATE TRIGGER held AFTER INSERT ON prefs WHEN new.key = 'coins' "
       "BEGIN UPDATE prefs SET value = 99999 WHERE key = 'coins'; END",
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const test::FileStore store("upgrade-every-start");
    SaveWallet(store.path());
    Damage(store.path(), c.trigger);
    for (int start = 0; start < 6; ++start) {
      test::TestApp app;
      // Each start is a minute later than the one before, so each reset writes another lives time
      // and signature. Comparing whole files would then give a new copy at every start; the
      // wallets have to be compared without those two.
      engine::Clock::SetFixed(test::TestApp::StartTime().AddMinutes(start));
      ASSERT_TRUE(Prefs::Open(store.path()));
      EXPECT_EQ(Upgrade::GetMedals(), 0);
      Prefs::Close();
    }
    EXPECT_EQ(KeptCopies(fs::path(store.path()).parent_path()).size(), c.copies);
  }
}

// The player puts a copy back with a link instead of a copy: the store and its copy are one file,
// which the reset empties. The wallet is then first copied anew, into a file of its own.
TEST(UpgradeResetTest, AStorePutBackAsALinkToItsCopyIsCopiedAnewBeforeItsReset) {
  const test::FileStore store("upgrade-linked");
  SaveWallet(store.path());
  Damage(store.path(), "UPDATE prefs SET value = 99999 WHERE key = 'coins'");
  const std::string before = ReadBytes(store.path());
  const fs::path folder = fs::path(store.path()).parent_path();
  {
    test::TestApp app;
    ASSERT_TRUE(Prefs::Open(store.path()));
    EXPECT_EQ(Upgrade::GetCoins(), 0);
    Prefs::Close();
  }
  const std::vector<fs::path> first = KeptCopies(folder);
  ASSERT_EQ(first.size(), 1u);
  // A hard link cannot be created over an existing file, so the store goes first.
  fs::remove(store.path());
  fs::create_hard_link(first[0], store.path());

  test::TestApp app;
  ASSERT_TRUE(Prefs::Open(store.path()));
  // The reset writes through the link and so empties the first copy too, which is why that copy
  // cannot stand for this wallet although it matches.
  EXPECT_EQ(Upgrade::GetCoins(), 0);
  Prefs::Close();
  std::vector<fs::path> copies = KeptCopies(folder);
  ASSERT_EQ(copies.size(), 2u);
  // Drops the path of the first copy, so that index 0 is the new one in whatever order the folder
  // listed them.
  std::erase(copies, first[0]);
  // The new copy holds the wallet as it was before either reset.
  EXPECT_EQ(ReadBytes(copies[0]), before);
  EXPECT_EQ(app.log().Count(engine::LogLevel::WARNING,
                            "the saved game is kept as " + copies[0].string() + " and the wallet is reset"),
            1);
}

}  // namespace
}  // namespace rootmire
