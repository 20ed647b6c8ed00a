#pragma once
// The game's persistent key-value store of ints and strings: one SQLite file holding the table
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','string')), value)
// with ints stored as INTEGER and strings as TEXT. Every Set and Delete is written at once; Save is a
// durable flush. Failures are logged, never thrown: the game goes on without its saves rather than stop.
#include <filesystem>
#include <memory>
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

    // Opens or creates the store. A damaged file (not a database, failing its integrity check, or
    // with a table of another shape) is renamed aside as `<file>.damaged-YYYYMMDD-HHMMSS` and a fresh
    // store takes its place. When even that fails the store lives in memory only, and says so in the log.
    explicit KeyValueStore(const std::filesystem::path& file);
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
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Durable flush: after it returns, a killed process or a crash loses nothing written before.
    void Save();

    // Every key with its value, sorted by key.
    std::vector<Entry> All() const;
    std::vector<std::string> Keys() const;

    const std::filesystem::path& Path() const;
    // False when the file could not be used and the store keeps its values in memory only.
    bool IsPersistent() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
