#pragma once
// The game's persistent key-value store of ints and strings: one SQLite file holding the table
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','string')), value)
// with ints stored as INTEGER and strings as TEXT. Every Set and Delete is written at once, unless a
// Transaction is open or another program holds the file's write lock: then it waits in memory (reads
// see it) and is written with the transaction's end or the next Flush. Save is a durable flush.
// Failures are logged, never thrown: the game goes on without its saves rather than stop.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    enum class Type { Int, String };
    using Value = std::variant<int, std::string>;
    struct Entry {
        std::string key;
        Value value;
        Type type() const { return value.index() == 0 ? Type::Int : Type::String; }
        bool operator==(const Entry&) const = default;
    };

    // The writes made while one is alive reach the file as one transaction when the outermost ends,
    // so a crash leaves all of them or none; a Save asked for inside is done then. Nested scopes join
    // the outer one. Leaving by an exception drops the transaction's changes.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        KeyValueStore& store_;
        int exceptions_;
    };

    // Opens or creates the store (mode 0600). A damaged file (not a database, failing its integrity
    // check, or with a table of another shape) is renamed aside as `<file>.damaged-YYYYMMDD-HHMMSS` and
    // a fresh store takes its place. A file that cannot be written (read-only folder, full disk) is
    // read as it is, and changes are kept in memory for the run; SaveProblem() says why.
    explicit KeyValueStore(const std::filesystem::path& file);
    // Writes what still waits, giving another program's lock a few seconds.
    ~KeyValueStore();
    // A moved-from store may only be destroyed or assigned to.
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key holding the other type reads as absent: its getter returns the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // Setting replaces the key whatever type it held.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // The value under `key` as text whatever it is stored as (an int's digits, bytes edited in by
    // hand as they are), to rescue what the typed getters pass over; none when absent.
    std::optional<std::string> GetStoredText(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Durable flush: after it returns, a killed process or a crash loses nothing written before,
    // unless the changes still wait for the file (PendingCount() > 0): they are then made durable by
    // the Flush that writes them.
    void Save();
    // Writes the changes that wait for another program's lock, without waiting for it (the engine
    // calls this each frame). Changes the file refused for want of space or rights are retried
    // every few seconds.
    void Flush();

    // Every key with its value, sorted by key.
    std::vector<Entry> All() const;
    std::vector<std::string> Keys() const;

    const std::filesystem::path& Path() const;
    // True when changes reach the file.
    bool IsPersistent() const;
    // How many changed keys are not in the file yet.
    std::size_t PendingCount() const;
    // Why changes do not reach the file, in plain words ("the data folder is read-only", "the disk
    // is full"); empty while they do. A lock held by another program is not a problem: it passes.
    std::string SaveProblem() const;

private:
    void BeginTransaction();
    void EndTransaction(bool abandoned);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
