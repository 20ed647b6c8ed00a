#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// The state a script's "dump" writes: scene, clocks, every key of the store, the active views and,
// when given, one object's fields. Tests read it instead of scraping logs.
class ScriptDump {
public:
    static std::string Text(const std::vector<std::string>& activeViews, const GameObject* object = nullptr);
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const std::filesystem::path& file, const std::string& text);
};

}  // namespace platform
