/*
 * Forwards the static calls to a single store kept behind Current(), so the process has at most
 * one open. Open fills that pointer and Close empties it; reads and writes in between go through
 * Store(), which throws when it is null. IsOpen, Flush and the Transaction constructor test the
 * pointer themselves and can be used with no store open.
 */
#include "platform/services/PlayerPrefs.h"

#include <memory>
#include <stdexcept>

#include "platform/core/DataPaths.h"

namespace platform {
namespace {

std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

PlayerPrefs::Transaction::Transaction() {
    // Binds to the store open at this moment; a store opened later in the transaction's lifetime
    // is not covered by it.
    if (Current()) transaction_.emplace(*Current());
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Current().reset();  // the old store lets go of its file before the new one opens
    // If the constructor throws, the pointer stays null after the reset above, so later calls
    // throw from Store().
    Current() = std::make_unique<KeyValueStore>(file);
}

void PlayerPrefs::Open() {
    Open(DataPaths::DataDir() / KeyValueStore::kFileName);
}
void PlayerPrefs::Close() {
    Current().reset();
}
bool PlayerPrefs::IsOpen() {
    return Current() != nullptr;
}

KeyValueStore& PlayerPrefs::Store() {
    if (!Current()) throw std::logic_error("PlayerPrefs : used before PlayerPrefs::Open (or after Close)");
    return *Current();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
std::optional<std::string> PlayerPrefs::GetStoredText(std::string_view key) {
    return Store().GetStoredText(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}
void PlayerPrefs::Flush() {
    if (Current()) Current()->Flush();
}
std::vector<KeyValueStore::Entry> PlayerPrefs::All() {
    return Store().All();
}

}  // namespace platform
