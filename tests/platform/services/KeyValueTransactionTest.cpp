// Transactions of the key-value store, and writes that meet another program's lock.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/services/KeyValueStore.h"
#include "platform/services/KeyValueStoreTestKit.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Entry = KeyValueStore::Entry;

class KeyValueTransactionTest : public ::testing::Test {
protected:
    // What another program reading the file sees.
    std::vector<std::string> InFile() { return QueryRows(file, "SELECT key, value FROM prefs ORDER BY key"); }

    zintra_test::TempDir dir;
    fs::path file = dir.path() / KeyValueStore::kFileName;
};

TEST_F(KeyValueTransactionTest, WritesReachTheFileWhenTheOutermostScopeEnds) {
    KeyValueStore store(file);
    store.SetInt("before", 1);
    {
        KeyValueStore::Transaction outer(store);
        store.SetInt("level", 20);
        {
            KeyValueStore::Transaction inner(store);  // joins the outer one
            store.SetString("record", "won");
            store.DeleteKey("before");
        }
        EXPECT_EQ(InFile(), std::vector<std::string>{"before|1"}) << "the inner end wrote early";
        EXPECT_EQ(store.GetInt("level"), 20);
        EXPECT_EQ(store.GetString("record"), "won");
        EXPECT_FALSE(store.HasKey("before"));
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"level", "record"}));
    }
    EXPECT_EQ(InFile(), (std::vector<std::string>{"level|20", "record|won"}));
    EXPECT_EQ(store.PendingCount(), 0u);
}

TEST_F(KeyValueTransactionTest, SaveInsideIsMadeDurableAtTheEnd) {
    KeyValueStore store(file);
    {
        KeyValueStore::Transaction event(store);
        store.SetString("PDATA", "{}");
        store.Save();
        store.SetInt("coins", 5);
    }
    // The save moved everything into the main file: a copy of it alone, without the log, has both keys.
    fs::path copy = dir.path() / "copy.sqlite3";
    fs::copy_file(file, copy);
    EXPECT_EQ(KeyValueStore(copy).All(), (std::vector<Entry>{{"PDATA", std::string("{}")}, {"coins", 5}}));
}

TEST_F(KeyValueTransactionTest, ARefusedWriteRollsBackTheWholeTransaction) {
    KeyValueStore(file).SetInt("kept", 1);
    RunSql(file,
           "CREATE TRIGGER no_reward BEFORE INSERT ON prefs WHEN NEW.key = 'coins' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    KeyValueStore store(file);
    KvsLogCapture log;
    {
        KeyValueStore::Transaction event(store);
        store.SetInt("level", 20);
        store.SetInt("coins", 80);
        store.DeleteKey("kept");
    }
    EXPECT_TRUE(
        log.Has(Log::Level::Error, {"KeyValueStore : could not write 'coins'", "refused", "rolled back"}));
    EXPECT_EQ(InFile(), std::vector<std::string>{"kept|1"});
    EXPECT_EQ(store.All(), (std::vector<Entry>{{"kept", 1}}));
    EXPECT_EQ(store.PendingCount(), 0u) << "a refused change would only be refused again";
}

TEST_F(KeyValueTransactionTest, LeavingByAnExceptionDropsTheChanges) {
    KeyValueStore store(file);
    store.SetInt("kept", 1);
    KvsLogCapture log;
    try {
        KeyValueStore::Transaction event(store);
        store.SetInt("level", 20);
        store.DeleteKey("kept");
        throw std::runtime_error("the level end failed halfway");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(log.Has(Log::Level::Error, {"KeyValueStore : a transaction was left by an error"}));
    EXPECT_EQ(store.All(), (std::vector<Entry>{{"kept", 1}}));
    EXPECT_EQ(InFile(), std::vector<std::string>{"kept|1"});
}

// Another program (a person with the sqlite3 shell, say) holds the file's write lock.
class LockHolder {
public:
    explicit LockHolder(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockHolder() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(KeyValueTransactionTest, AWriteThatMeetsALockWaitsInMemoryAndIsWrittenLater) {
    KeyValueStore store(file);
    store.SetInt("level", 1);
    LockHolder other(file);
    KvsLogCapture log;

    store.SetInt("level", 2);
    store.SetString("PDATA", "{\"coin\":210}");
    store.Save();
    // The writes did not wait for the lock: they are read back, but the file does not have them yet.
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_EQ(store.GetString("PDATA"), "{\"coin\":210}");
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_EQ(InFile(), std::vector<std::string>{"level|1"});
    EXPECT_TRUE(log.Has(Log::Level::Warn, {"KeyValueStore : another program holds the write lock"}));
    EXPECT_EQ(store.SaveProblem(), "") << "a lock passes; it is not a reason to alarm the player";

    store.Flush();  // still locked: nothing lost, nothing written
    EXPECT_EQ(store.PendingCount(), 2u);

    other.Release();
    store.Flush();
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(InFile(), (std::vector<std::string>{"PDATA|{\"coin\":210}", "level|2"}));
    // The save that waited was done by that flush: the main file alone has it.
    fs::path copy = dir.path() / "copy.sqlite3";
    fs::copy_file(file, copy);
    EXPECT_EQ(KeyValueStore(copy).GetInt("level"), 2);
}

TEST_F(KeyValueTransactionTest, ClosingGivesALockASecondChance) {
    KeyValueStore(file).SetInt("level", 1);
    {
        LockHolder other(file);
        std::jthread releaser([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            other.Release();
        });
        KeyValueStore store(file);
        store.SetInt("level", 7);
        EXPECT_EQ(store.PendingCount(), 1u);
    }  // the store closes first, while the lock is still held for a moment
    EXPECT_EQ(KeyValueStore(file).GetInt("level"), 7);
}

}  // namespace
}  // namespace platform
