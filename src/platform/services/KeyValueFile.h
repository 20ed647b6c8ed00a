#pragma once
// The SQLite file under the key-value store: opening it (a damaged file is moved aside, a file that
// cannot be written is opened read-only), reading keys, committing a set of changes as one
// transaction, and the durable flush. SQLite stays inside the source file.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/PendingWrites.h"

namespace platform {

class KeyValueFile {
public:
    using Value = PendingWrites::Value;
    enum class Access { None, ReadOnly, ReadWrite };

    struct Outcome {
        enum class Kind {
            Written,     // the changes are in the file, durably
            Busy,        // another program holds the file's write lock: try again later
            Unwritable,  // the file cannot take changes now (full disk, read-only, I/O error)
            Refused,     // the database refused one of the changes; none of them was written
        } kind = Kind::Written;
        std::string reason;   // Unwritable: why, in plain words
        std::string message;  // the database's own words
        std::string key;      // Refused: the key whose change was refused
    };

    explicit KeyValueFile(const std::filesystem::path& path);
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    Access access() const;
    // Why the file takes no changes, in plain words ("the data folder is read-only"); empty when it does.
    const std::string& problem() const;

    // The stored value with its type; none when absent or not of a type the store writes.
    std::optional<Value> Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // The stored value as text whatever it was stored as (an int's digits, bytes as they are), for
    // rescuing what Get does not return; none when absent or null.
    std::optional<std::string> RawText(std::string_view key) const;
    // Every readable key, sorted.
    std::vector<std::pair<std::string, Value>> All() const;

    // Writes every change as one transaction, waiting at most `waitMs` for another program's lock.
    Outcome Commit(const PendingWrites& changes, int waitMs);
    // Copies the log into the main file and syncs it.
    void Checkpoint(int waitMs);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
