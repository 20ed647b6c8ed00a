#pragma once
// Changes of the key-value store that are not in its file yet: those of an open transaction, those
// waiting for another program to let go of the file, and, when the file cannot be written at all,
// everything the run changed. Reads look here before they look at the file.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class PendingWrites {
public:
    using Value = std::variant<int, std::string>;
    // A key's latest change; no value means it was deleted.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Whether the key's state is decided here; `value` is then its value, or null when deleted.
    struct Lookup {
        bool known = false;
        const Value* value = nullptr;
    };
    Lookup Find(std::string_view key) const;

    // True when every key the file held before these changes is gone.
    bool ClearsAll() const { return clearsAll_; }
    const Changes& changes() const { return changes_; }
    bool empty() const { return !clearsAll_ && changes_.empty(); }
    std::size_t size() const { return changes_.size() + (clearsAll_ ? 1 : 0); }
    void Clear();

private:
    Changes changes_;
    bool clearsAll_ = false;
};

}  // namespace platform
