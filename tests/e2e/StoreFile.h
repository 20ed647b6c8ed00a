#pragma once
// The game's store file as another program sees it: made with a record, read back after a run.
// Header-only so the end-to-end tests share it without a library of their own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/KeyValueStoreTestKit.h"  // RunSql

namespace zintra_test {

// A store as the game writes it, past the tutorial, holding `record` under "PDATA".
inline void MakeStore(const std::filesystem::path& file, const std::string& record) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','string')), "
        "value);"
        "INSERT INTO prefs VALUES ('BasicTutorial', 'int', 0);";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES ('PDATA', 'string', ?1)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, record.data(), static_cast<int>(record.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    sqlite3_close(db);  // the last connection folds the log into the file
}

// The text under `key`, read as SQLite converts the stored value; empty when the key is absent.
// `untouched` reads the main file alone and makes no log or index beside it, for a file whose
// last writer has closed it.
inline std::optional<std::string> StoredText(const std::filesystem::path& file, const std::string& key,
                                             bool untouched = false) {
    sqlite3* db = nullptr;
    std::optional<std::string> text;
    std::string location = file.string();
    if (untouched) location = std::string("file:").append(file.string()).append("?immutable=1");
    if (sqlite3_open_v2(location.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_text(select, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return text;
}

// What PRAGMA integrity_check says of the file ("ok" when whole).
inline std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        result = sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0)
                     ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                     : sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace zintra_test
