/*
 * Runs the key-value store against real SQLite files: values are written, the store is closed,
 * killed or refused, and the file is opened again to see what is left. Results are checked both
 * through the store and with plain SQL on the file, which shows what was really written. Scopes
 * matter here, because a store in an inner block or a temporary is closed by its destructor before
 * the next step touches the file. The last tests drive the static PlayerPrefs facade, whose open
 * store is shared by the whole process, so they must open and close it in order.
 */
#include "platform/services/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/KeyValueStoreTestKit.h"
#include "platform/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Entry = KeyValueStore::Entry;

// Lists the damaged stores moved aside in `folder`. Their -wal and -shm companions are left out,
// so a store moved together with its log still counts as one.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(folder)) {
        std::string name = item.path().filename().string();
        // rfind from position 0 can match only at the start of the name, which makes it a prefix
        // test.
        if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(item.path());
    }
    return found;
}

// Keys and values chosen to break naive SQL building, quoting and encodings.
std::vector<Entry> SampleEntries() {
    // The keys are all different and not in key order, so a test can write each once and compare
    // the result with Sorted. The empty key and the empty string must be kept as real entries, not
    // taken for missing ones.
    return {
        {"BasicTutorial", 1},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"zero", 0},
        {"empty", std::string()},
        {"it's \"quoted\"", std::string("'); DROP TABLE prefs; --")},
        {"ключ🙂", std::string("значение ✓ 日本語")},
        {"", std::string("empty key")},
        {"lines", std::string("one\ntwo\tthree")},
        {"big", std::string(2048, 'x')},
    };
}

// Picks the setter from the type the entry holds: get_if gives null for anything but an int, and
// the value is then read as a string.
void Put(KeyValueStore& store, const Entry& entry) {
    if (const int* number = std::get_if<int>(&entry.value))
        store.SetInt(entry.key, *number);
    else
        store.SetString(entry.key, std::get<std::string>(entry.value));
}

// Gives the order expected of All(). Strings compare byte by byte, so "BasicTutorial" comes before
// "big", and the key in Cyrillic letters comes last.
std::vector<Entry> Sorted(std::vector<Entry> entries) {
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    zintra_test::TempDir dir;
    // Built from `dir`, so it must stay declared after it: members are initialized in declaration
    // order.
    fs::path file = dir.path() / KeyValueStore::kFileName;
};

TEST_F(KeyValueStoreTest, ValuesSurviveCloseAndReopen) {
    {
        KeyValueStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        for (const Entry& entry : SampleEntries()) Put(store, entry);
    }
    KeyValueStore store(file);
    for (const Entry& entry : SampleEntries()) {
        SCOPED_TRACE(entry.key);
        EXPECT_TRUE(store.HasKey(entry.key));
        // No sample holds 77 or "default", so a value that was lost can't pass for one that was
        // read.
        if (const int* number = std::get_if<int>(&entry.value))
            EXPECT_EQ(store.GetInt(entry.key, 77), *number);
        else
            EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value));
    }
    // Comparing the whole list also catches entries that nobody wrote, which the lookups by key
    // would miss.
    EXPECT_EQ(store.All(), Sorted(SampleEntries()));
}

TEST_F(KeyValueStoreTest, MissingKeysGiveTheDefault) {
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -5), -5);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_TRUE(store.All().empty());
}

// A key holds one value of one type. Reading it as the other type gives the caller's default with
// no conversion, and setting it replaces both value and type.
TEST_F(KeyValueStoreTest, OtherTypeReadsAsDefaultAndSetReplacesType) {
    struct Row {
        const char* name;
        Entry first, second;  // written in this order to the same key
    } rows[] = {
        {"int then string", {"k", 5}, {"k", std::string("five")}},
        {"string then int", {"k", std::string("five")}, {"k", 5}},
        {"int then int", {"k", 5}, {"k", 6}},
        {"string then string", {"k", std::string("a")}, {"k", std::string("b")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KeyValueStore store(file);
        // The rows share one file, so the key left by the previous row has to go first.
        store.DeleteAll();
        Put(store, row.first);
        Put(store, row.second);
        EXPECT_EQ(store.All(), std::vector<Entry>{row.second});
        if (row.second.type() == KeyValueStore::Type::Int)
            EXPECT_EQ(store.GetString("k", "d"), "d");
        else
            EXPECT_EQ(store.GetInt("k", 42), 42);
    }
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllAreKeptAfterReopen) {
    {
        KeyValueStore store(file);
        store.SetInt("a", 1);
        store.SetString("b", "two");
        store.SetInt("c", 3);
        store.DeleteKey("b");
        // Deleting a key that doesn't exist must leave the others alone.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
    }
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));
        store.DeleteAll();
        EXPECT_TRUE(store.Keys().empty());
    }
    // Opened a third time, so the empty list comes from the file and not from the store that did
    // the deleting.
    EXPECT_TRUE(KeyValueStore(file).Keys().empty());
}

TEST_F(KeyValueStoreTest, FileHoldsOneReadableTableInWalMode) {
    {
        KeyValueStore store(file);
        store.SetInt("level", 3);
        store.SetString("name", "Zintra");
        store.Save();
    }
    // typeof shows how SQLite really stored each value: an int has to be an integer in the file,
    // not its digits as text.
    EXPECT_EQ(QueryRows(file, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"level|int|integer|3", "name|string|text|Zintra"}));
    EXPECT_EQ(QueryRows(file, "SELECT name FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{"prefs"});
    // WAL mode is recorded in the database file itself, so this separate connection sees what the
    // store chose.
    EXPECT_EQ(QueryRows(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

// The child is killed outright after Save, so no destructor or exit handler runs.
TEST_F(KeyValueStoreTest, SavedValuesSurviveSigkill) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KeyValueStore store(file);
        for (const Entry& entry : SampleEntries()) Put(store, entry);
        store.Save();
        // This write is left out of the Save, so it must be missing from the copied main file
        // below but present when the log is read too.
        store.SetInt("written after save", 9);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Save moved everything into the main file: a copy of it alone, without the log, has the saved keys.
    fs::path copy = dir.path() / "copy.sqlite3";
    // The copy must be taken before a store opens the original: when the last SQLite connection
    // closes, it folds the log into the main file, and the copy would then prove nothing about
    // Save.
    fs::copy_file(file, copy);
    EXPECT_EQ(KeyValueStore(copy).All(), Sorted(SampleEntries()));

    // Each write is its own durable commit, so even the write after Save is there.
    std::vector<Entry> expected = SampleEntries();
    expected.push_back({"written after save", 9});
    EXPECT_EQ(KeyValueStore(file).All(), Sorted(expected));
}

// Each row damages a file in its own way. Opening it must give an empty, persistent store, with
// the old bytes kept unchanged under another name and a warning that gives both paths.
TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    // Static, so that the lambda below can use it without a capture; one with a capture wouldn't
    // convert to the function pointer in Row.
    static const std::string kStaleLog = "stale log";
    struct Row {
        const char* name;
        void (*damage)(const fs::path& file);
        bool withLog = false;  // a -wal file lies beside the damaged one
    } rows[] = {
        {"garbage bytes",
         [](const fs::path& f) { WriteBytes(f, std::string(4096, '\x5a') + "not a database"); }},
        {"table of another shape",
         [](const fs::path& f) {
             // This is a valid database, but its table has no type column, so the damage lies in
             // the shape and not in the bytes.
             RunSql(f, "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('a', 1);");
         }},
        {"truncated header", [](const fs::path& f) { WriteBytes(f, "SQLite format 3"); }},
        {"store with a damaged page",
         [](const fs::path& f) {
             {
                 // The inner block closes the store before its bytes are changed. 200 values of
                 // 100 characters make at least 20,000 bytes, so the file reaches well past the
                 // range overwritten below.
                 KeyValueStore store(f);
                 for (int i = 0; i < 200; ++i)
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             std::string bytes = ReadBytes(f);
             // Overwrites bytes 4096 to 8191 and leaves the SQLite header at the start intact, so
             // the file still looks like a database at first glance.
             std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xee');
             WriteBytes(f, bytes);
         }},
        {"garbage with a log beside it",
         [](const fs::path& f) {
             WriteBytes(f, std::string(1000, '\x01'));
             WriteBytes(f.string() + "-wal", kStaleLog);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        zintra_test::TempDir folder;
        fs::path damaged = folder.path() / KeyValueStore::kFileName;
        row.damage(damaged);
        // Read before the store opens, since opening moves this file away.
        std::string bytes = ReadBytes(damaged);
        // The warning is logged while the store is being constructed, so the capture has to exist
        // first.
        KvsLogCapture log;

        KeyValueStore store(damaged);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.All().empty());
        store.SetString("fresh", "yes");
        EXPECT_EQ(store.GetString("fresh"), "yes");

        std::vector<fs::path> aside = AsideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == bytes) << "the damaged file changed when moved aside";
        EXPECT_TRUE(log.Has(Log::Level::Warn, {"KeyValueStore : ", damaged.string(), aside[0].string()}));
        // A log left under the old name would lie beside the fresh database, just where SQLite
        // looks for that database's own log.
        if (row.withLog) {  // the log moves with its file
            EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), kStaleLog);
        }
        // A second store on the same path, opened while the first is still open, shows that the
        // value reached the new file.
        EXPECT_EQ(KeyValueStore(damaged).GetString("fresh"), "yes");
    }
}

TEST_F(KeyValueStoreTest, UnopenableFileFallsBackToMemory) {
    // SQLite can create a missing file but not a missing folder, so this open has to fail.
    fs::path nowhere = dir.path() / "no such folder" / KeyValueStore::kFileName;
    KvsLogCapture log;
    KeyValueStore store(nowhere);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Has(Log::Level::Error, {"KeyValueStore : could not open", nowhere.string()}));
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(KeyValueStoreTest, FailedWriteIsLoggedNotThrown) {
    // The temporary store closes at the end of this statement, before the triggers are added.
    KeyValueStore(file).SetInt("kept", 1);
    // A trigger stands in for a full or failing disk: every write to the table is refused.
    RunSql(file,
           "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END;"
           "CREATE TRIGGER no_delete BEFORE DELETE ON prefs BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");
    KeyValueStore store(file);
    KvsLogCapture log;
    EXPECT_NO_THROW(store.SetInt("score", 5));
    EXPECT_NO_THROW(store.SetString("name", "x"));
    EXPECT_NO_THROW(store.DeleteKey("kept"));
    EXPECT_TRUE(log.Has(Log::Level::Error, {"KeyValueStore : could not write 'score'", "disk is full"}));
    EXPECT_TRUE(log.Has(Log::Level::Error, {"'name'", "disk is full"}));
    EXPECT_TRUE(log.Has(Log::Level::Error, {"'kept'", "disk is full"}));
    // A refused change isn't kept in memory either: 'score' reads as the default -1, and 'kept' is
    // still there after its refused delete.
    EXPECT_EQ(store.GetInt("score", -1), -1);
    EXPECT_EQ(store.GetInt("kept"), 1);
}

TEST(PlayerPrefsTest, UseBeforeOpenIsALogicError) {
    // An earlier test in this process may have left a store open, and the facade must start closed
    // here.
    PlayerPrefs::Close();
    // Passing a default doesn't help: with no store open, the read throws instead of returning 1.
    EXPECT_THROW(PlayerPrefs::GetInt("BasicTutorial", 1), std::logic_error);
    EXPECT_THROW(PlayerPrefs::SetString("a", "b"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::Save(), std::logic_error);
}

TEST(PlayerPrefsTest, FacadeReadsAndWritesTheOpenStore) {
    zintra_test::TempDir dir;
    fs::path file = dir.path() / KeyValueStore::kFileName;
    PlayerPrefs::Open(file);
    // The file is new, so this 1 is the default. After the reopen the same call must give the
    // stored 0, which shows that a stored zero isn't taken for a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("BasicTutorial", 1), 1);
    PlayerPrefs::SetInt("BasicTutorial", 0);
    PlayerPrefs::SetString("Name", "Ada");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_THROW(PlayerPrefs::HasKey("Name"), std::logic_error);

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("BasicTutorial", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::All().empty());
    // The facade's store is static and would otherwise stay open after this test and its folder
    // are gone.
    PlayerPrefs::Close();
}

}  // namespace
}  // namespace platform
