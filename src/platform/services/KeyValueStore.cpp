#include "platform/services/KeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type IN ('int','string')), value)";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Resets a cached statement when a call is done with it, however the call ends.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);  // drop pointers into the caller's strings
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* operator->() const { return statement_; }
    operator sqlite3_stmt*() const { return statement_; }

  private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

// Why an attempt to open failed: damage is repaired by moving the file aside; anything else (no
// permission, locked, I/O error) leaves the file alone, since it may well hold a good save.
enum class Failure { None, Damaged, Unusable };

struct Attempt {
    Failure failure = Failure::None;
    std::string reason;
};

Failure Classify(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Failure::Damaged : Failure::Unusable;
}

Attempt FailedWith(sqlite3* db, int code) {
    return {Classify(code), sqlite3_errmsg(db)};
}

// Runs a statement that returns at most one interesting text cell (PRAGMA results).
int QueryText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StatementPtr statement(raw);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(raw);
    if (code == SQLITE_ROW) result = std::string(ColumnText(raw, 0));
    while (code == SQLITE_ROW) code = sqlite3_step(raw);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

struct Column {
    std::string_view name, type;
    bool notNull, primaryKey;
    std::string_view described;
};
constexpr Column kColumns[] = {{"key", "TEXT", false, true, "key TEXT PRIMARY KEY"},
                               {"type", "TEXT", true, false, "type TEXT NOT NULL"},
                               {"value", "", false, false, "value"}};

bool SameColumn(sqlite3_stmt* row, const Column& want) {
    return ColumnText(row, 1) == want.name &&
           sqlite3_stricmp(std::string(ColumnText(row, 2)).c_str(), std::string(want.type).c_str()) == 0 &&
           (sqlite3_column_int(row, 3) != 0) == want.notNull &&
           (sqlite3_column_int(row, 5) != 0) == want.primaryKey;
}

// A table of another shape was written by something else; reading it as ours would be guesswork.
// No table at all is fine: it is created next.
std::optional<std::string> ShapeProblem(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr);
    StatementPtr statement(raw);
    if (code != SQLITE_OK) return std::string(sqlite3_errmsg(db));
    std::size_t count = 0;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (count >= std::size(kColumns)) return "table prefs has more than three columns";
        const Column& want = kColumns[count++];
        if (!SameColumn(raw, want))
            return "column " + std::to_string(count) + " of table prefs is not '" +
                   std::string(want.described) + "'";
    }
    if (code != SQLITE_DONE) return std::string(sqlite3_errmsg(db));
    if (count != 0 && count != std::size(kColumns)) return "table prefs has fewer than three columns";
    return std::nullopt;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// Moves the file and its journal companions aside; returns the new name of the main file.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    fs::path aside = WithSuffix(file, ".damaged-" + Timestamp());
    for (int n = 2; fs::exists(aside); ++n)
        aside = WithSuffix(file, ".damaged-" + Timestamp() + "-" + std::to_string(n));
    std::error_code code;
    fs::rename(file, aside, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(WithSuffix(file, companion)))
            fs::rename(WithSuffix(file, companion), WithSuffix(aside, companion), code);
    }
    return aside;
}

}  // namespace

struct KeyValueStore::Impl {
    fs::path path;
    bool persistent = false;
    mutable std::mutex mutex;
    DbPtr db;  // declared before the statements so that they are finalized first
    StatementPtr getInt, getString, has, setInt, setString, deleteKey, deleteAll, all, checkpoint;

    Attempt Open(const std::string& location, bool inMemory);
    Attempt Prepare();
    void OpenWithRepair();
    void OpenInMemory(std::string_view why);
    void CloseAll();
    bool RunWrite(sqlite3_stmt* statement, std::string_view key);
    std::string Message() const { return db ? sqlite3_errmsg(db.get()) : "no database"; }
};

Attempt KeyValueStore::Impl::Open(const std::string& location, bool inMemory) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (code != SQLITE_OK) return raw ? FailedWith(raw, code) : Attempt{Failure::Unusable, "out of memory"};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // Checks first, while nothing has been written: a file moved aside keeps exactly its old bytes.
    std::string result;
    if ((code = QueryText(raw, "PRAGMA quick_check", result)) != SQLITE_OK) return FailedWith(raw, code);
    if (result != "ok") return {Failure::Damaged, "integrity check: " + result};
    if (auto problem = ShapeProblem(raw)) return {Failure::Damaged, *problem};
    // WAL with synchronous=FULL: each write is one durable commit, and a crash leaves it whole or absent.
    if ((code = QueryText(raw, "PRAGMA journal_mode=WAL", result)) != SQLITE_OK) return FailedWith(raw, code);
    if (!inMemory && result != "wal") return {Failure::Unusable, "journal mode is '" + result + "', not wal"};
    if ((code = QueryText(raw, "PRAGMA synchronous=FULL", result)) != SQLITE_OK) return FailedWith(raw, code);
    if ((code = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return FailedWith(raw, code);
    return Prepare();
}

Attempt KeyValueStore::Impl::Prepare() {
    struct Cached {
        StatementPtr& statement;
        const char* sql;
    } cached[] = {
        {getInt, "SELECT value FROM prefs WHERE key = ?1 AND type = 'int'"},
        {getString, "SELECT value FROM prefs WHERE key = ?1 AND type = 'string'"},
        {has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {setInt, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, 'int', ?2)"},
        {setString, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, 'string', ?2)"},
        {deleteKey, "DELETE FROM prefs WHERE key = ?1"},
        {deleteAll, "DELETE FROM prefs"},
        {all, "SELECT key, type, value FROM prefs ORDER BY key"},
        {checkpoint, "PRAGMA wal_checkpoint(FULL)"},
    };
    for (Cached& entry : cached) {
        sqlite3_stmt* raw = nullptr;
        // Persistent: these statements live as long as the store.
        int code = sqlite3_prepare_v3(db.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        entry.statement.reset(raw);
        if (code != SQLITE_OK) return FailedWith(db.get(), code);
    }
    return {};
}

void KeyValueStore::Impl::OpenWithRepair() {
    Attempt attempt = Open(path.string(), false);
    if (attempt.failure == Failure::Damaged) {
        // Closing normally would fold the log into the damaged file and delete it; keep both as they are.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CloseAll();  // nothing may hold the damaged file open while it is renamed
        std::string error;
        std::optional<fs::path> aside = MoveAside(path, error);
        if (!aside)
            return OpenInMemory("it is damaged (" + attempt.reason +
                                ") and could not be moved aside: " + error);
        Log::Warn("KeyValueStore : '", path.string(), "' is damaged (", attempt.reason, "); moved it to '",
                  aside->string(), "' and started a fresh store");
        attempt = Open(path.string(), false);
    }
    if (attempt.failure != Failure::None) return OpenInMemory(attempt.reason);
    persistent = true;
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        Log::Warn("KeyValueStore : '", path.string(), "' is read-only; changes will not be kept");
}

void KeyValueStore::Impl::OpenInMemory(std::string_view why) {
    Log::Error("KeyValueStore : could not open '", path.string(), "': ", why,
               "; keeping values in memory only");
    CloseAll();
    Attempt attempt = Open(":memory:", true);
    if (attempt.failure != Failure::None)
        Log::Error("KeyValueStore : could not open a memory store: ", attempt.reason);
    persistent = false;
}

void KeyValueStore::Impl::CloseAll() {
    for (StatementPtr* statement :
         {&getInt, &getString, &has, &setInt, &setString, &deleteKey, &deleteAll, &all, &checkpoint})
        statement->reset();
    db.reset();
}

bool KeyValueStore::Impl::RunWrite(sqlite3_stmt* statement, std::string_view key) {
    if (!statement) return false;
    int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return true;
    Log::Error("KeyValueStore : could not write '", key, "': ", Message());
    return false;
}

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->path = file;
    impl_->OpenWithRepair();
}

KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->getInt) return defaultValue;
    StatementUse statement(impl_->getInt.get());
    BindText(statement, 1, key);
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(statement, 0);
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    } else if (code != SQLITE_ROW && code != SQLITE_DONE) {
        Log::Error("KeyValueStore : could not read '", key, "': ", impl_->Message());
    }
    return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->getString) return std::string(defaultValue);
    StatementUse statement(impl_->getString.get());
    BindText(statement, 1, key);
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_TEXT)
        return std::string(ColumnText(statement, 0));
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error("KeyValueStore : could not read '", key, "': ", impl_->Message());
    return std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->setInt) return;
    StatementUse statement(impl_->setInt.get());
    BindText(statement, 1, key);
    sqlite3_bind_int64(statement, 2, value);
    impl_->RunWrite(statement, key);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->setString) return;
    StatementUse statement(impl_->setString.get());
    BindText(statement, 1, key);
    BindText(statement, 2, value);
    impl_->RunWrite(statement, key);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->has) return false;
    StatementUse statement(impl_->has.get());
    BindText(statement, 1, key);
    return sqlite3_step(statement) == SQLITE_ROW;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->deleteKey) return;
    StatementUse statement(impl_->deleteKey.get());
    BindText(statement, 1, key);
    impl_->RunWrite(statement, key);
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->deleteAll) return;
    StatementUse statement(impl_->deleteAll.get());
    impl_->RunWrite(statement, "*");
}

void KeyValueStore::Save() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->checkpoint) return;
    StatementUse statement(impl_->checkpoint.get());
    // Copies the log into the main file and syncs it; the first column reports a checkpoint cut short.
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW && sqlite3_column_int(statement, 0) != 0)
        Log::Warn("KeyValueStore : save of '", impl_->path.string(), "' was cut short by another reader");
    else if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error("KeyValueStore : could not save '", impl_->path.string(), "': ", impl_->Message());
}

std::vector<KeyValueStore::Entry> KeyValueStore::All() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<Entry> entries;
    if (!impl_->all) return entries;
    StatementUse statement(impl_->all.get());
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string key(ColumnText(statement, 0));
        std::string_view type = ColumnText(statement, 1);
        int storage = sqlite3_column_type(statement, 2);
        sqlite3_int64 number = sqlite3_column_int64(statement, 2);
        if (type == "int" && storage == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX)
            entries.push_back({std::move(key), static_cast<int>(number)});
        else if (type == "string" && storage == SQLITE_TEXT)
            entries.push_back({std::move(key), std::string(ColumnText(statement, 2))});
        else  // edited by hand into something the getters would not return either
            Log::WarnOnce("KeyValueStore.unreadable." + key,
                          "KeyValueStore : value of '" + key + "' does not match its type");
    }
    return entries;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    for (Entry& entry : All()) keys.push_back(std::move(entry.key));
    return keys;
}

const std::filesystem::path& KeyValueStore::Path() const {
    return impl_->path;
}
bool KeyValueStore::IsPersistent() const {
    return impl_->persistent;
}

}  // namespace platform
