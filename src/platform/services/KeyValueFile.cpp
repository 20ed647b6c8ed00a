#include "platform/services/KeyValueFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "platform/core/FileStamp.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Opening may wait for another program a while: the game has not started yet.
constexpr int kOpenWaitMs = 2000;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type IN ('int','string')), value)";
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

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

// A row's value as the store wrote it; none for a value edited by hand into another type.
std::optional<KeyValueFile::Value> RowValue(sqlite3_stmt* row, int typeColumn, int valueColumn) {
    std::string_view type = ColumnText(row, typeColumn);
    int storage = sqlite3_column_type(row, valueColumn);
    if (type == "int" && storage == SQLITE_INTEGER) {
        sqlite3_int64 number = sqlite3_column_int64(row, valueColumn);
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return std::string(ColumnText(row, valueColumn));
    }
    return std::nullopt;
}

bool IsRegularFile(const fs::path& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::uintmax_t FileSize(const fs::path& file) {
    std::error_code code;
    const std::uintmax_t size = fs::file_size(file, code);
    return code ? 0 : size;
}

// The first bytes of a file; fewer when it is shorter, none when it cannot be read.
std::string FileStart(const fs::path& file, std::size_t count) {
    std::string bytes(count, '\0');
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return {};
    bytes.resize(std::fread(bytes.data(), 1, count, in));
    std::fclose(in);
    return bytes;
}

// A main file that is empty or starts as SQLite's own (a damaged one is moved aside with its log).
bool IsSqliteFile(const fs::path& file) {
    const std::string start = FileStart(file, 16);
    return start.empty() || start == std::string_view("SQLite format 3\0", 16);
}

// A write-ahead log starts with SQLite's magic number (big-endian, either byte order of its
// checksums) and format version 3007000.
bool IsSqliteLog(const fs::path& file) {
    if (::access(file.c_str(), R_OK) != 0) return true;  // nothing to judge: left to SQLite
    const std::string start = FileStart(file, 8);
    if (start.size() < 8) return false;
    const auto header = reinterpret_cast<const unsigned char*>(start.data());
    const auto word = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return (word(0) == 0x377f0682 || word(0) == 0x377f0683) && word(4) == 3007000;
}

// Why an attempt to open failed: damage is repaired by moving the file aside; anything else (no
// permission, locked, I/O error) leaves the file alone, since it may well hold a good save.
enum class Failure { None, Damaged, Unusable };

struct Attempt {
    Failure failure = Failure::None;
    std::string reason;
    int code = SQLITE_OK;
    int systemError = 0;
};

Attempt FailedWith(sqlite3* db, int code) {
    int primary = code & 0xff;
    Failure failure =
        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Failure::Damaged : Failure::Unusable;
    return {failure, sqlite3_errmsg(db), code, sqlite3_system_errno(db)};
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
// `columns` tells how many the table has: 0 when there is none yet.
std::optional<std::string> ShapeProblem(sqlite3* db, std::size_t& columns) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr);
    StatementPtr statement(raw);
    if (code != SQLITE_OK) return std::string(sqlite3_errmsg(db));
    columns = 0;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (columns >= std::size(kColumns)) return "table prefs has more than three columns";
        const Column& want = kColumns[columns++];
        if (!SameColumn(raw, want))
            return "column " + std::to_string(columns) + " of table prefs is not '" +
                   std::string(want.described) + "'";
    }
    if (code != SQLITE_DONE) return std::string(sqlite3_errmsg(db));
    if (columns != 0 && columns != std::size(kColumns)) return "table prefs has fewer than three columns";
    return std::nullopt;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// Moves the file and its journal companions aside; returns the new name of the main file.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    fs::path aside = WithSuffix(file, ".damaged-" + FileStamp());
    for (int n = 2; fs::exists(aside); ++n)
        aside = WithSuffix(file, ".damaged-" + FileStamp() + "-" + std::to_string(n));
    std::error_code code;
    fs::rename(file, aside, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    for (const char* companion : kCompanions) {
        if (fs::exists(WithSuffix(file, companion)))
            fs::rename(WithSuffix(file, companion), WithSuffix(aside, companion), code);
    }
    return aside;
}

// An SQLite URI for a file name that may hold the URI's own signs.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

bool IsFolder(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CannotWrite(const fs::path& path, int& error) {
    if (access(path.c_str(), W_OK) == 0) return false;
    error = errno;
    return error != ENOENT;
}

// Why the file takes no changes, in words a player can act on.
std::string WhyUnwritable(const fs::path& file, int code, int systemError) {
    if (IsFolder(file)) {
        // Appended piece by piece: g++ 12 takes `"text" + std::string` here for an overflowing copy.
        std::string why = "'";
        why += file.filename().string();
        why += "' in the data folder is a folder, not a file";
        return why;
    }
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) return "the disk is full";
    if (systemError == EROFS) return "the disk is read-only";
    if (!IsFolder(file.parent_path())) return "the data folder is missing";
    int error = 0;
    if (CannotWrite(file.parent_path(), error))
        return error == EROFS ? "the disk is read-only" : "the data folder is read-only";
    if (CannotWrite(file, error))
        return error == EROFS ? "the disk is read-only" : "the save file is read-only";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "another program keeps the save file locked";
    if (primary == SQLITE_IOERR) return "the disk reported an error";
    return "the save file cannot be written";
}

}  // namespace

struct KeyValueFile::Impl {
    fs::path path;
    Access access = Access::None;
    std::string problem;
    int waitMs = -1;
    DbPtr db;  // declared before the statements so that they are finalized first
    StatementPtr get, has, all;
    StatementPtr setInt, setString, deleteKey, deleteAll, begin, commit, rollback, checkpoint;

    Attempt OpenReadWrite();
    Attempt OpenReadOnly(const std::string& location, int flags);
    // Opens and checks the file (integrity, the table's shape); `columns` is 0 when it has no table.
    Attempt OpenChecked(const std::string& location, int flags, std::size_t& columns);
    Attempt Prepare(bool writes);
    void OpenWithRepair();
    void CheckBeforeOpening();
    void FallBackToReading(const Attempt& failed);
    void CloseAll();
    void SetWait(int ms);
    int Step(sqlite3_stmt* statement);
    int Write(const std::string& key, const std::optional<Value>& value);
    Outcome Failed(int code, std::string_view key);
    std::string Message() const { return db ? sqlite3_errmsg(db.get()) : "no database"; }
};

Attempt KeyValueFile::Impl::OpenReadWrite() {
    // The file is made here, so that SQLite's log and index beside it take its mode: 0600.
    PrivateFiles::Create(path);
    PrivateFiles::Tighten(path);
    for (const char* companion : kCompanions) PrivateFiles::Tighten(WithSuffix(path, companion));

    // Checks first, while nothing has been written: a file moved aside keeps exactly its old bytes.
    std::size_t columns = 0;
    Attempt opened = OpenChecked(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, columns);
    if (opened.failure != Failure::None) return opened;
    sqlite3* raw = db.get();
    int code = SQLITE_OK;
    std::string result;
    if (sqlite3_db_readonly(raw, "main") == 1)
        return {Failure::Unusable, "the file is read-only", SQLITE_READONLY};
    // WAL with synchronous=FULL: each commit is durable, and a crash leaves it whole or absent.
    if ((code = QueryText(raw, "PRAGMA journal_mode=WAL", result)) != SQLITE_OK) return FailedWith(raw, code);
    if (result != "wal") return {Failure::Unusable, "journal mode is '" + result + "', not wal"};
    if ((code = QueryText(raw, "PRAGMA synchronous=FULL", result)) != SQLITE_OK) return FailedWith(raw, code);
    if ((code = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return FailedWith(raw, code);
    return Prepare(true);
}

Attempt KeyValueFile::Impl::OpenChecked(const std::string& location, int flags, std::size_t& columns) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(location.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    if (code != SQLITE_OK)
        return raw ? FailedWith(raw, code) : Attempt{Failure::Unusable, "out of memory", code};
    sqlite3_extended_result_codes(raw, 1);
    SetWait(kOpenWaitMs);
    std::string result;
    if ((code = QueryText(raw, "PRAGMA quick_check", result)) != SQLITE_OK) return FailedWith(raw, code);
    if (result != "ok") return {Failure::Damaged, "integrity check: " + result};
    if (auto problem = ShapeProblem(raw, columns)) return {Failure::Damaged, *problem};
    return {};
}

Attempt KeyValueFile::Impl::OpenReadOnly(const std::string& location, int flags) {
    std::size_t columns = 0;
    Attempt opened = OpenChecked(location, SQLITE_OPEN_READONLY | flags, columns);
    if (opened.failure != Failure::None) return opened;
    if (columns == 0) {  // an empty file: nothing to read, and no table to read it from
        CloseAll();
        return {};
    }
    return Prepare(false);
}

Attempt KeyValueFile::Impl::Prepare(bool writes) {
    struct Cached {
        StatementPtr& statement;
        const char* sql;
        bool write;
    } cached[] = {
        {get, "SELECT type, value FROM prefs WHERE key = ?1", false},
        {has, "SELECT 1 FROM prefs WHERE key = ?1", false},
        {all, "SELECT key, type, value FROM prefs ORDER BY key", false},
        {setInt, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, 'int', ?2)", true},
        {setString, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, 'string', ?2)", true},
        {deleteKey, "DELETE FROM prefs WHERE key = ?1", true},
        {deleteAll, "DELETE FROM prefs", true},
        {begin, "BEGIN IMMEDIATE", true},
        {commit, "COMMIT", true},
        {rollback, "ROLLBACK", true},
        {checkpoint, "PRAGMA wal_checkpoint(FULL)", true},
    };
    for (Cached& entry : cached) {
        if (entry.write && !writes) continue;
        sqlite3_stmt* raw = nullptr;
        // Persistent: these statements live as long as the file is open.
        int code = sqlite3_prepare_v3(db.get(), entry.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        entry.statement.reset(raw);
        if (code != SQLITE_OK) return FailedWith(db.get(), code);
    }
    return {};
}

// What SQLite would pass over in silence is said, and kept: an empty store (a save cut short can
// leave one), and a log that is no SQLite log at all, which SQLite would drop.
void KeyValueFile::Impl::CheckBeforeOpening() {
    const fs::path log = WithSuffix(path, "-wal");
    const bool hasLog = IsRegularFile(log) && FileSize(log) > 0;
    if (IsRegularFile(path) && FileSize(path) == 0 && !hasLog)
        Log::Warn("KeyValueStore : '", path.string(), "' is empty; starting a fresh store");
    if (!hasLog || !IsSqliteFile(path) || IsSqliteLog(log)) return;
    std::string error;
    if (std::optional<fs::path> aside = MoveAside(log, error))
        Log::Warn("KeyValueStore : '", log.string(), "' is no SQLite log; moved it to '", aside->string(),
                  "' and opened the store without it");
    else
        Log::Error("KeyValueStore : '", log.string(), "' is no SQLite log and could not be moved aside (",
                   error, "); SQLite passes over it");
}

void KeyValueFile::Impl::OpenWithRepair() {
    CheckBeforeOpening();
    Attempt attempt = OpenReadWrite();
    if (attempt.failure == Failure::Damaged) {
        // Closing normally would fold the log into the damaged file and delete it; keep both as they are.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CloseAll();  // nothing may hold the damaged file open while it is renamed
        std::string error;
        std::optional<fs::path> aside = MoveAside(path, error);
        if (!aside) {
            problem = WhyUnwritable(path, SQLITE_CANTOPEN, 0);
            Log::Error("KeyValueStore : '", path.string(), "' is damaged (", attempt.reason,
                       ") and could not be moved aside (", error, "); keeping values in memory only");
            return;
        }
        Log::Warn("KeyValueStore : '", path.string(), "' is damaged (", attempt.reason, "); moved it to '",
                  aside->string(), "' and started a fresh store");
        attempt = OpenReadWrite();
    }
    if (attempt.failure == Failure::None) {
        access = Access::ReadWrite;
        return;
    }
    FallBackToReading(attempt);
}

// The file may hold a good save that merely cannot be changed: read it, and keep changes in memory.
void KeyValueFile::Impl::FallBackToReading(const Attempt& failed) {
    problem = WhyUnwritable(path, failed.code, failed.systemError);
    CloseAll();
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        Attempt reading = OpenReadOnly(path.string(), 0);
        // Without a way to share the log's index (no -shm and no right to make one), read the main
        // file alone: what the last save put there.
        if (reading.failure != Failure::None) {
            CloseAll();
            reading = OpenReadOnly(FileUri(path) + "?immutable=1", SQLITE_OPEN_URI);
        }
        if (reading.failure == Failure::None) {
            access = Access::ReadOnly;
            Log::Error("KeyValueStore : cannot write '", path.string(), "' (", failed.reason, "): ", problem,
                       "; reading it as it is and keeping changes in memory only");
            return;
        }
        CloseAll();
        Log::Error("KeyValueStore : cannot read '", path.string(), "' either: ", reading.reason);
    }
    Log::Error("KeyValueStore : could not open '", path.string(), "' (", failed.reason, "): ", problem,
               "; keeping values in memory only");
}

void KeyValueFile::Impl::CloseAll() {
    for (StatementPtr* statement : {&get, &has, &all, &setInt, &setString, &deleteKey, &deleteAll, &begin,
                                    &commit, &rollback, &checkpoint})
        statement->reset();
    db.reset();
    waitMs = -1;
}

void KeyValueFile::Impl::SetWait(int ms) {
    if (ms == waitMs || !db) return;
    sqlite3_busy_timeout(db.get(), ms);
    waitMs = ms;
}

int KeyValueFile::Impl::Step(sqlite3_stmt* statement) {
    StatementUse use(statement);
    return sqlite3_step(statement);
}

int KeyValueFile::Impl::Write(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* statement = !value ? deleteKey.get() : value->index() == 0 ? setInt.get() : setString.get();
    StatementUse use(statement);
    BindText(statement, 1, key);
    if (const int* number = value ? std::get_if<int>(&*value) : nullptr)
        sqlite3_bind_int64(statement, 2, *number);
    else if (value)
        BindText(statement, 2, std::get<std::string>(*value));
    return sqlite3_step(statement);
}

KeyValueFile::Outcome KeyValueFile::Impl::Failed(int code, std::string_view key) {
    Outcome outcome;
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            outcome.kind = Outcome::Kind::Busy;
            break;
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            outcome.kind = Outcome::Kind::Unwritable;
            outcome.reason = WhyUnwritable(path, code, sqlite3_system_errno(db.get()));
            break;
        default:
            outcome.kind = Outcome::Kind::Refused;
            outcome.key = std::string(key);
    }
    outcome.message = Message();
    if (!sqlite3_get_autocommit(db.get())) Step(rollback.get());
    return outcome;
}

KeyValueFile::KeyValueFile(const std::filesystem::path& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->OpenWithRepair();
}

KeyValueFile::~KeyValueFile() = default;

KeyValueFile::Access KeyValueFile::access() const {
    return impl_->access;
}
const std::string& KeyValueFile::problem() const {
    return impl_->problem;
}

std::optional<KeyValueFile::Value> KeyValueFile::Get(std::string_view key) const {
    if (!impl_->get) return std::nullopt;
    impl_->SetWait(kOpenWaitMs);  // readers wait for nobody in WAL mode; this only covers recovery
    StatementUse statement(impl_->get.get());
    BindText(statement, 1, key);
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return RowValue(statement, 0, 1);
    if (code != SQLITE_DONE) Log::Error("KeyValueStore : could not read '", key, "': ", impl_->Message());
    return std::nullopt;
}

bool KeyValueFile::Has(std::string_view key) const {
    if (!impl_->has) return false;
    impl_->SetWait(kOpenWaitMs);
    StatementUse statement(impl_->has.get());
    BindText(statement, 1, key);
    return sqlite3_step(statement) == SQLITE_ROW;
}

std::optional<std::string> KeyValueFile::RawText(std::string_view key) const {
    sqlite3* db = impl_->db.get();
    if (!db) return std::nullopt;
    impl_->SetWait(kOpenWaitMs);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &raw, nullptr) !=
        SQLITE_OK)
        return std::nullopt;
    StatementPtr statement(raw);
    BindText(raw, 1, key);
    if (sqlite3_step(raw) != SQLITE_ROW || sqlite3_column_type(raw, 0) == SQLITE_NULL) return std::nullopt;
    return std::string(ColumnText(raw, 0));
}

std::vector<std::pair<std::string, KeyValueFile::Value>> KeyValueFile::All() const {
    std::vector<std::pair<std::string, Value>> entries;
    if (!impl_->all) return entries;
    impl_->SetWait(kOpenWaitMs);
    StatementUse statement(impl_->all.get());
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string key(ColumnText(statement, 0));
        if (std::optional<Value> value = RowValue(statement, 1, 2))
            entries.emplace_back(std::move(key), std::move(*value));
        else  // edited by hand into something the getters would not return either
            Log::WarnOnce("KeyValueStore.unreadable." + key,
                          "KeyValueStore : value of '" + key + "' does not match its type");
    }
    return entries;
}

KeyValueFile::Outcome KeyValueFile::Commit(const PendingWrites& changes, int waitMs) {
    Impl& file = *impl_;
    if (file.access != Access::ReadWrite) return {Outcome::Kind::Unwritable, file.problem, file.problem, {}};
    file.SetWait(waitMs);
    int code = file.Step(file.begin.get());
    if (code != SQLITE_DONE) return file.Failed(code, {});
    if (changes.ClearsAll() && (code = file.Step(file.deleteAll.get())) != SQLITE_DONE)
        return file.Failed(code, "*");
    for (const auto& [key, value] : changes.changes()) {
        if ((code = file.Write(key, value)) != SQLITE_DONE) return file.Failed(code, key);
    }
    if ((code = file.Step(file.commit.get())) != SQLITE_DONE) return file.Failed(code, {});
    return {};
}

void KeyValueFile::Checkpoint(int waitMs) {
    Impl& file = *impl_;
    if (!file.checkpoint) return;
    file.SetWait(waitMs);
    StatementUse statement(file.checkpoint.get());
    // The first column reports a checkpoint cut short by a reader; the commits themselves are durable.
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW && sqlite3_column_int(statement, 0) != 0)
        Log::Warn("KeyValueStore : save of '", file.path.string(), "' was cut short by another reader");
    else if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::Error("KeyValueStore : could not save '", file.path.string(), "': ", file.Message());
}

}  // namespace platform
