// What a run of the game leaves behind and answers: its exit code, its store, its files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameRunner.h"
#include "data/Upgrade.h"
#include "engine/Prefs.h"
#include "services/Tovrek_Platform.h"
#include "support/Environment.h"
#include "support/FileStore.h"
#include "support/GameProcess.h"
#include "support/ResourceFolder.h"
#include "support/TestApp.h"

namespace rootmire {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string and raises nothing, so a test that
// compares bytes from before and after a run also fails if the store has vanished in between.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A headless run of a few frames on a data folder, with further arguments.
int RunIn(const fs::path& dataFolder, std::vector<std::string> arguments = {}) {
  // The fixed arguments go in front, so a test's own come after them. The test that passes
  // --frames 400 counts on this: its value follows the 3 given here and is the one that must hold.
  arguments.insert(arguments.begin(), {"--headless", "--frames", "3", "--seed", "7"});
  CommandLineOptions options = ParseCommandLine(arguments).options;
  // Set after parsing, so this folder holds whatever the arguments say.
  options.dataDir = dataFolder.string();
  // The game runs inside the test process. That is why its messages can be caught from standard
  // error and why a working folder or environment set by a test reaches it, but also why static
  // state such as the open store is shared with the test.
  return RunGame(options);
}

// The same on the folder of store.
int RunOn(const test::FileStore& store, std::vector<std::string> arguments = {}) {
  return RunIn(fs::path(store.path()).parent_path(), std::move(arguments));
}

// A database with a table of its own and no prefs table stands where the store should be. The run
// must answer 1, name the file in its message and leave every byte alone.
TEST(GameRunner, AStoreTheGameMayNotUseStopsTheStartAndStaysAsItIs) {
  const test::FileStore store("runner-foreign");
  // SQLite creates a missing file but not a missing folder, so the folder comes first.
  fs::create_directories(fs::path(store.path()).parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (level INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
  // Closed before the bytes are read and the game starts, so that no connection of the test's own
  // has a part in the refusal.
  sqlite3_close(db);
  const std::string before = ReadBytes(store.path());

  // GoogleTest allows one capture of standard error at a time, so each capture is ended before
  // another begins. The text is fetched before the checks, so that a failure's own output is not
  // swallowed.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunOn(store), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadBytes(store.path()), before);
  EXPECT_NE(said.find("Not starting: cannot open " + store.path()), std::string::npos) << said;
}

TEST(GameRunner, ASecondCopyOnTheSameDataFolderDoesNotStart) {
  const test::FileStore store("runner-lock");
  const std::string folder = fs::path(store.path()).parent_path().string();
  fs::create_directories(folder);
  {
    // Both locks are taken in one process, and so is the one RunOn asks for below. The lock
    // therefore has to exclude a second holder within the same process, not just another process.
    const DataFolderLock first(folder);
    ASSERT_TRUE(first.held()) << first.failure();
    const DataFolderLock second(folder);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.failure(),
              "the data folder " + folder + " is in use by another running copy of the game");

    testing::internal::CaptureStderr();
    EXPECT_EQ(RunOn(store), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("in use by another running copy"),
              std::string::npos);
    // The refused run must not get as far as creating a store in a folder it does not hold.
    EXPECT_FALSE(fs::exists(store.path()));
  }
  // The first lock ended with the block above, so the folder can be taken again. This lock is a
  // temporary and is given up at the end of the statement.
  EXPECT_TRUE(DataFolderLock(folder).held());
}

// A home folder or XDG_DATA_HOME reached through a link.
TEST(GameRunner, ADataFolderUnderALinkedFolderIsUsed) {
  const test::FileStore store("runner-linked");
  const fs::path top = fs::path(store.path()).parent_path();
  fs::create_directories(top / "real");
  // The rootmire folder below the link does not exist yet, so the run has to create it through the
  // link.
  fs::create_symlink(top / "real", top / "home");
  EXPECT_EQ(RunIn(top / "home" / "rootmire"), 0);
  // Looked up by the real path, which shows that the store went to the link's target and that the
  // link was not replaced by a new folder.
  EXPECT_TRUE(fs::is_regular_file(top / "real" / "rootmire" / "prefs.db"));
}

TEST(GameRunner, FilesLeftUnfinishedByAnEndedRunAreRemovedAtTheStart) {
  const test::FileStore store("runner-parts");
  const fs::path folder = fs::path(store.path()).parent_path();
  fs::create_directories(folder / "art");
  // The mark carries the number of a process that has ended, so no running copy can still be
  // writing the file. With process 4321 the first file is notifications.txt.part-4321-0.
  const std::string mark = ".part-" + std::to_string(test::EndedProcessId()) + "-0";
  const fs::path parts[] = {folder / ("notifications.txt" + mark),
                            folder / "art" / ("0123456789abcdef.art" + mark)};
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the run starts.
  for (const fs::path& part : parts) std::ofstream(part) << "cut short";
  EXPECT_EQ(RunOn(store), 0);
  for (const fs::path& part : parts) EXPECT_FALSE(fs::exists(part)) << part;
}

TEST(GameRunner, AFileOfThePlayersThatOnlyLooksLikeAPartFileStaysInTheDataFolder) {
  const test::FileStore store("runner-player-parts");
  const fs::path folder = fs::path(store.path()).parent_path();
  fs::create_directories(folder);
  const std::string ended = std::to_string(test::EndedProcessId());
  // Each name misses the game's pattern in one way or more: a foreign name with an ending after
  // the number, a foreign name with the exact mark, and a name of the game's with an ending after
  // the mark.
  const fs::path kept[] = {folder / ("holiday.part-" + ended + "-2.mkv"),
                           folder / ("holiday.mkv.part-" + ended + "-2"),
                           folder / ("notifications.txt.part-" + ended + "-2.old")};
  // A part file of a kept store copy, whose name does fit. Its removal proves that the cleanup
  // ran, so the others stayed because of their names.
  const fs::path removed = folder / ("prefs.db.reset-20260102-030405.part-" + ended + "-0");
  for (const fs::path& file : kept) std::ofstream(file) << "the player's";
  std::ofstream(removed) << "cut short";
  EXPECT_EQ(RunOn(store), 0);
  for (const fs::path& file : kept) EXPECT_EQ(ReadBytes(file), "the player's") << file;
  EXPECT_FALSE(fs::exists(removed));
}

TEST(GameRunner, AScreenshotIsNotWrittenOverALinkAndTheRunFails) {
  const test::FileStore store("runner-shot");
  const fs::path folder = fs::path(store.path()).parent_path();
  fs::create_directories(folder);
  std::ofstream(folder / "target") << "kept";
  fs::create_symlink(folder / "target", folder / "shot.png");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunOn(store, {"--screenshot", (folder / "shot.png").string()}), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Cannot write " + (folder / "shot.png").string() + ": it is a symbolic link"),
            std::string::npos)
      << said;
  // The link must be neither replaced by a picture nor followed to its target, so both ends are
  // checked.
  EXPECT_TRUE(fs::is_symlink(folder / "shot.png"));
  EXPECT_EQ(ReadBytes(folder / "target"), "kept");
}

// The keys the store file holds.
std::vector<std::string> StoredKeys(const std::string& file) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  // Opened read-only, so that looking cannot create or change the store. The checks here are
  // EXPECT because ASSERT works only in functions that return void.
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* rows = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &rows, nullptr), SQLITE_OK);
  // SQLite's text pointer holds only until the next step, so each key is copied into a string at
  // once.
  while (sqlite3_step(rows) == SQLITE_ROW)
    keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return keys;
}

TEST(GameRunner, ALevelWithoutATextFailsTheRunAndIsNotMarkedAsPlayed) {
  const test::FileStore store("runner-level");
  // A damaged copy of the game: its edition settings, but no level texts.
  const test::ResourceFolder resources("runner-level");
  // Without this file the run would already stop at the edition settings and never come to the
  // missing level.
  resources.CopyFromGame("edition.json");
  constexpr int MISSING_LEVEL = 5;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunOn(store, {"--level", std::to_string(MISSING_LEVEL)}), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("level " + std::to_string(MISSING_LEVEL) + " cannot be played"), std::string::npos)
      << said;
  const std::vector<std::string> keys = StoredKeys(store.path());
  // A level marked as played would have left the key points_0_5 in the store.
  EXPECT_EQ(std::find(keys.begin(), keys.end(), "points_0_" + std::to_string(MISSING_LEVEL)), keys.end());
}

// The disk is full for the game: it may write no file beyond a few kilobytes, and its store is larger.
TEST(GameRunner, AStoreThatCannotBeSavedFailsTheRunAndStaysAsItWas) {
  const test::FileStore store("runner-full");
  fs::create_directories(fs::path(store.path()).parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
  // In SQLite's printf the precision of %c repeats the character, so this one value takes 20000
  // bytes, well over the 4096 the game is allowed below.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                         "INSERT INTO prefs VALUES ('note', 'string', printf('%.20000c', 'n'));",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string before = ReadBytes(store.path());

  // Started as a program of its own, since a limit on file size set for the test process would
  // also bind the tests that follow.
  const test::GameRun run = test::RunGameProgram(
      {"--headless", "--frames", "3", "--data-dir", fs::path(store.path()).parent_path().string()}, 4096);
  EXPECT_EQ(run.code, 1) << run.errors;
  EXPECT_NE(run.errors.find("The game's progress could not be saved"), std::string::npos) << run.errors;
  EXPECT_EQ(ReadBytes(store.path()), before);
}

// A wallet of 700 coins and 3 medals saved in store, signed as the game signs it.
constexpr int SAVED_COINS = 700;
constexpr int SAVED_MEDALS = 3;

void SaveWallet(const test::FileStore& store) {
  fs::create_directories(fs::path(store.path()).parent_path());
  const test::TestApp app;
  ASSERT_TRUE(engine::Prefs::Open(store.path()));
  // Adds the difference, not the amount, so the result does not depend on what a new wallet holds:
  // from 200 coins it would add 500 to reach 700.
  Upgrade::AddCoins(SAVED_COINS - Upgrade::GetCoins());
  Upgrade::AddMedals(SAVED_MEDALS - Upgrade::GetMedals());
  ASSERT_TRUE(engine::Prefs::Save());
  // The store is one for the whole process, so it is closed here for the run under test to open it
  // itself.
  engine::Prefs::Close();
}

void ExpectWallet(const test::FileStore& store) {
  const test::TestApp app;
  // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
  ASSERT_TRUE(engine::Prefs::Open(store.path()));
  EXPECT_EQ(Upgrade::GetCoins(), SAVED_COINS);
  EXPECT_EQ(Upgrade::GetMedals(), SAVED_MEDALS);
  engine::Prefs::Close();
}

TEST(GameRunner, WithoutReadableEditionSettingsTheStartStopsAndTheSavedWalletStays) {
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing and work only on the
    // folder they are handed.
    void (*prepare)(const test::ResourceFolder&);
    const char* fault;  // what the message says is wrong
  } cases[] = {
      {"missing", [](const test::ResourceFolder&) {}, "missing or unreadable"},
      {"not a JSON object",
       [](const test::ResourceFolder& folder) { folder.Write("edition.json", "[\"mirel\"]"); },
       "not a JSON object"},
      {"a folder",
       [](const test::ResourceFolder& folder) { fs::create_directories(folder.path() / "edition.json"); },
       "missing or unreadable"},
      {"no prefix", [](const test::ResourceFolder& folder) { folder.Write("edition.json", "{}"); },
       "(\"prefix\" is missing)"},
      {"a number for the prefix",
       [](const test::ResourceFolder& folder) { folder.Write("edition.json", R"({"prefix": 5})"); },
       "(\"prefix\" is not a text)"},
      {"an empty prefix",
       [](const test::ResourceFolder& folder) { folder.Write("edition.json", R"({"prefix": ""})"); },
       "(\"prefix\" is not a word of five lower-case letters)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The store and its wallet are made anew for each case, so that no case passes or fails by
    // what an earlier one left.
    const test::FileStore store("runner-edition");
    SaveWallet(store);
    const std::string before = ReadBytes(store.path());
    {
      // The replaced resources last only to the end of this block, because the wallet is read
      // afterwards under the game's own settings.
      const test::ResourceFolder resources("runner-edition");
      c.prepare(resources);
      testing::internal::CaptureStderr();
      EXPECT_EQ(RunOn(store), 1);
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find("Not starting without the edition settings resources/edition.json"),
                std::string::npos)
          << said;
      EXPECT_NE(said.find(c.fault), std::string::npos) << said;
      EXPECT_EQ(said.find(resources.path().string()), std::string::npos) << "named by its resource name";
    }
    // Equal bytes rule out a wallet reset and even a harmless save; the wallet check after it
    // shows that the signature is still accepted.
    EXPECT_EQ(ReadBytes(store.path()), before);
    ExpectWallet(store);
  }
}

// A save signed with another prefix word cannot be told from an edited one: its wallet is reset,
// and the saved game kept beside the store gives it back once the settings are put right.
TEST(GameRunner, AWalletResetUnderAnotherPrefixWordComesBackFromItsKeptCopy) {
  const test::FileStore store("runner-reset");
  SaveWallet(store);
  const std::string before = ReadBytes(store.path());
  {
    const test::ResourceFolder resources("runner-reset");
    // Five lower-case letters, so this word passes the check on the prefix and the run goes on to
    // meet a signature it cannot match.
    resources.Write("edition.json", R"({"prefix": "other"})");
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunOn(store, {"--frames", "400"}), 0);  // until the main menu shows the wallet
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("the wallet is reset"), std::string::npos) << said;
  }
  // The run took the other prefix word in this same process, so the platform is set up again now
  // that the game's own resources are back. The signature check in ExpectWallet depends on it.
  ASSERT_TRUE(Tovrek_Platform::Init());
  const fs::path folder = fs::path(store.path()).parent_path();
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Found by the start of the name, since the rest is a time stamp the test cannot foresee.
    if (entry.path().filename().string().starts_with("prefs.db.reset-")) copies.push_back(entry.path());
  }
  // Exactly one copy must be kept. This is an ASSERT because copies[0] is used right after it.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadBytes(copies[0]), before);

  // The rename replaces the reset store, as a player would who puts the kept copy back.
  fs::rename(copies[0], store.path());
  ExpectWallet(store);
}

// The counterpart of the tests above: the same wallet and the same kind of run with the settings
// untouched, so the failures there come from the settings and not from the run.
TEST(GameRunner, WithItsEditionSettingsTheGameStartsOnTheSavedWallet) {
  const test::FileStore store("runner-wallet");
  SaveWallet(store);
  EXPECT_EQ(RunOn(store), 0);
  ExpectWallet(store);
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  // Comparing two such maps shows added, removed and changed files in one check. Folders are left
  // out, so a new empty folder does not count as a change.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) files[entry.path().string()] = ReadBytes(entry.path());
  }
  return files;
}

TEST(GameRunner, AScreenshotOverOneOfTheGamesOwnFilesIsRefusedAndChangesNothing) {
  const test::FileStore store("runner-own-shot");
  SaveWallet(store);
  const fs::path folder = fs::path(store.path()).parent_path();
  fs::create_directories(folder / "art");
  // A second name of the store in another folder, and the store's name typed in the data folder.
  const fs::path outside = folder.string() + "-outside";
  fs::create_directories(outside);
  // A hard link is the same file under another name and folder, so only comparing the files
  // themselves can tell that it is the store.
  fs::create_hard_link(store.path(), outside / "second.png");
  // The default data folder, another run's, whatever --data-dir says.
  const fs::path xdg = folder.string() + "-xdg";
  const test::Environment environment{{"XDG_DATA_HOME", xdg.c_str()}};
  const fs::path home = xdg / "rootmire";
  fs::create_directories(home / "art");
  fs::copy_file(store.path(), home / "prefs.db");
  const struct {
    std::string target;
    // The working folder matters for the bare target prefs.db, which means the store only when the
    // run starts inside the data folder.
    fs::path cwd;
  } cases[] = {
      {store.path(), outside},
      {(folder / "prefs.db.reset-20260102-030405").string(), outside},
      {(folder / "rootmire.lock").string(), outside},
      {(folder / "art" / "shot.png").string(), outside},
      {(outside / "second.png").string(), outside},
      {"prefs.db", folder},
      {(home / "prefs.db").string(), outside},
      {(home / "art" / "shot.png").string(), outside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const std::map<std::string, std::string> before = Files(folder);
    const std::map<std::string, std::string> beforeHome = Files(home);
    // The working folder belongs to the whole process. It is put back before the checks, and the
    // check in between is an EXPECT, so a failure does not skip the way back.
    const fs::path caller = fs::current_path();
    fs::current_path(c.cwd);
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunIn(folder, {"--screenshot", c.target}), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    fs::current_path(caller);
    EXPECT_NE(said.find("Cannot write " + c.target + ": it is one of the game's own files"),
              std::string::npos)
        << said;
    // A file that the refused run added, such as a lock or a log, would show here as well as a
    // changed store.
    EXPECT_EQ(Files(folder), before);
    EXPECT_EQ(Files(home), beforeHome);
  }
  ExpectWallet(store);
  // Both folders lie beside the data folder and not in it, so the test removes them itself.
  fs::remove_all(outside);
  fs::remove_all(xdg);
}

// What the process writes to standard error from here to its end.
std::string RestOfErrors(test::GameProcess& game) {
  // An empty optional marks the end of the output and ends the loop; an empty line is still a
  // value and does not. The loop waits for the game to finish writing, so the callers let a
  // stopped game continue first.
  std::string said;
  while (const std::optional<std::string> line = game.ReadLine()) said += *line + "\n";
  return said;
}

// The screenshot's folder becomes a link to the data folder, or to its art/, while the game runs:
// the picture is refused as it is written, in the folder it would have been written to.
TEST(GameRunner, AScreenshotWhoseFolderBecameTheDataFolderDuringTheRunIsRefused) {
  const test::FileStore store("runner-swapped");
  SaveWallet(store);
  const fs::path folder = fs::path(store.path()).parent_path();
  fs::create_directories(folder / "art");
  const fs::path shots = folder.string() + "-shots";
  const struct {
    const char* name;
    fs::path becomes;
  } cases[] = {
      {"prefs.db", folder},
      {"new.png", folder / "art"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // After the first case this path is a link to the data folder. remove_all deletes a link
    // itself and does not follow it, so the saved game is not touched.
    fs::remove_all(shots);
    fs::remove_all(shots.string() + "-before");
    fs::create_directories(shots);
    const std::string target = (shots / c.name).string();
    test::GameProcess game(
        {"--headless", "--frames", "60", "--data-dir", folder.string(), "--screenshot", target});
    // Its first line comes after the check made before play.
    ASSERT_TRUE(game.ReadLine());
    // The folders are swapped while the game stands still, so it cannot meet the moment when the
    // path leads nowhere.
    ASSERT_TRUE(game.Stop());
    fs::rename(shots, shots.string() + "-before");
    fs::create_directory_symlink(c.becomes, shots);
    game.Continue();
    const std::string said = RestOfErrors(game);
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(said.find("Cannot write " + target + ": it is one of the game's own files"), std::string::npos)
        << said;
    EXPECT_FALSE(fs::exists(folder / "art" / "new.png"));
    // The run may save its store in the ordinary way, so the bytes need not stay equal. What must
    // not happen is that the store begins with the signature of a PNG picture.
    EXPECT_FALSE(ReadBytes(store.path()).starts_with("\x89PNG"));
  }
  ExpectWallet(store);
  fs::remove_all(shots);
  fs::remove_all(shots.string() + "-before");
}

// The data folder is given as a link, and while the game runs the link is turned to another folder
// and the screenshot's folder becomes a link to the data folder: the picture is refused, the saved
// game stays, and the game's files still go to the folder the run began on.
TEST(GameRunner, ADataFolderLinkTurnedDuringTheRunSendsNothingElsewhere) {
  const test::FileStore store("runner-turned");
  SaveWallet(store);
  const fs::path data = fs::path(store.path()).parent_path();
  const fs::path top = data.string() + "-turned";
  fs::remove_all(top);
  fs::create_directories(top / "shots" / "sub");
  fs::create_directories(top / "other");
  fs::create_directory_symlink(data, top / "link");
  const std::string target = (top / "shots" / "sub" / "prefs.db").string();
  // As far as the main menu, whose quit plans the reminders in notifications.txt.
  test::GameProcess game(
      {"--headless", "--frames", "300", "--data-dir", (top / "link").string(), "--screenshot", target});
  ASSERT_TRUE(game.ReadLine());
  ASSERT_TRUE(game.Stop());
  // The path of the target keeps its spelling but now leads to the store: shots/sub/prefs.db
  // becomes prefs.db in the data folder.
  fs::rename(top / "shots" / "sub", top / "shots" / "sub.real");
  fs::create_directory_symlink(data, top / "shots" / "sub");
  fs::remove(top / "link");
  // From here on, a file the game opened anew through its --data-dir path would land in other.
  fs::create_directory_symlink(top / "other", top / "link");
  game.Continue();
  const std::string said = RestOfErrors(game);
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_NE(said.find("Cannot write " + target + ": it is one of the game's own files"), std::string::npos)
      << said;
  EXPECT_FALSE(ReadBytes(store.path()).starts_with("\x89PNG"));
  // This shows that the run got as far as planning the reminders and wrote them to the folder it
  // began on; without it, the empty folder checked next would prove little.
  EXPECT_TRUE(fs::exists(data / "notifications.txt"));
  EXPECT_TRUE(fs::is_empty(top / "other"));
  ExpectWallet(store);
  fs::remove_all(top);
}

TEST(GameRunner, ALinkAtTheStoresJournalStopsTheStartBeforeAnyPlay) {
  const test::FileStore store("runner-journal");
  SaveWallet(store);
  const std::string before = ReadBytes(store.path());
  // The link's target does not exist, so a test for existence that follows links would find
  // nothing here. The start has to notice the link itself.
  fs::create_symlink(fs::path(store.path()).parent_path() / "gone", store.path() + "-journal");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunOn(store, {"--level", "0"}), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Not starting: cannot open " + store.path() + "-journal (it is a symbolic link)"),
            std::string::npos)
      << said;
  // A level is asked for, so a battle would leave this word in the log if the refusal came too
  // late.
  EXPECT_EQ(said.find("GameLogic"), std::string::npos) << "no battle begins";
  EXPECT_EQ(ReadBytes(store.path()), before);
}

}  // namespace
}  // namespace rootmire
