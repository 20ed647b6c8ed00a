#pragma once
// Small shared helpers: records as JSON text and files, an in-place shuffle, clearing children.
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/Fwd.h"
#include "platform/assets/RecordJson.h"

class Utility {
public:
    Utility() = delete;

    template <class T> static std::string SerializeObject(T& record) { return platform::ToJsonText(record); }
    // Throws platform::AssetError when the text cannot be read as a T.
    template <class T> static T DeserializeObject(const std::string& text) {
        T record;
        platform::FromJsonText(text, record, "JSON text");
        return record;
    }

    template <class T> static void SaveObjectToFile(T& record, const std::filesystem::path& fullPath) {
        WriteTextFile(fullPath, SerializeObject(record));
    }
    // Nothing when the file does not exist; a file that cannot be read throws.
    template <class T> static std::optional<T> GetObjectFromFile(const std::filesystem::path& fullPath) {
        std::optional<std::string> text = ReadTextFile(fullPath);
        if (!text) return std::nullopt;
        T record;
        platform::FromJsonText(*text, record, fullPath.string());
        return record;
    }

    // For n from the length down to 2: swap element n-1 with a uniform pick in 0..n-1.
    template <class T> static void Shuffle(std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1; --n) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            std::swap(list[pick(Generator())], list[n - 1]);
        }
    }

    // Destroys every child object, last child first.
    static void DestroyChildren(platform::Transform& parent);
    static void VibrateDevice();

    // Writes the whole file or throws std::runtime_error naming it; the old file stays until the
    // new text is complete.
    static void WriteTextFile(const std::filesystem::path& path, const std::string& text);
    static std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

private:
    static std::mt19937& Generator();
};
