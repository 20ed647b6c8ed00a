#pragma once
// The static key-value facade the game calls (PlayerPrefs::GetInt("BasicTutorial", 1)), over one
// process-wide KeyValueStore. Using it before Open, or after Close, is a logic error and throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/KeyValueStore.h"

namespace platform {

class PlayerPrefs {
public:
    // A transaction on the open store (see KeyValueStore::Transaction): what one game event changes
    // reaches the file together. With no store open there is nothing to group, and it does nothing.
    class Transaction {
    public:
        Transaction();

    private:
        std::optional<KeyValueStore::Transaction> transaction_;
    };

    // Opens the store file, closing any store opened before.
    static void Open(const std::filesystem::path& file);
    // Opens KeyValueStore::kFileName in DataPaths::DataDir().
    static void Open();
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // KeyValueStore::GetStoredText.
    static std::optional<std::string> GetStoredText(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Writes what waits for another program's lock (KeyValueStore::Flush); does nothing when closed.
    static void Flush();
    static std::vector<KeyValueStore::Entry> All();

    // The open store itself (throws like the calls above when none is open).
    static KeyValueStore& Store();
};

}  // namespace platform
