/*
 * Builds a JSON snapshot of the running game as text and, as a separate step, writes text to a
 * file. An object's fields join the snapshot only when the caller passes one.
 */
#include "platform/runner/ScriptDump.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <variant>

#include "platform/assets/ObjectDump.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/PlayerPrefs.h"

namespace platform {
namespace {

nlohmann::json Prefs() {
    nlohmann::json prefs = nlohmann::json::object();
    if (!PlayerPrefs::IsOpen()) return prefs;  // a bare test world has no store
    // Visiting the variant stores each value under its own JSON type instead of turning it into a
    // string.
    for (const auto& entry : PlayerPrefs::All())
        std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
    return prefs;
}

}  // namespace

std::string ScriptDump::Text(const std::vector<std::string>& activeViews, const GameObject* object) {
    const SceneManager* scenes = SceneManager::Instance();
    nlohmann::json dump = {
        {"scene", scenes ? scenes->activeSceneName() : std::string()},
        {"time", Time::time},
        {"unscaledTime", Time::unscaledTime},
        {"frame", Time::frameCount},
        {"prefs", Prefs()},
        {"activeViews", activeViews},
    };
    // The object's dump arrives as JSON text; parsing it nests it as a value rather than one
    // quoted string.
    if (object) dump["object"] = nlohmann::json::parse(DumpObjectJson(*object));
    return dump.dump(2) + "\n";
}

void ScriptDump::Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a late write error still reaches the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write '" + file.string() + "': " + std::strerror(errno));
}

}  // namespace platform
