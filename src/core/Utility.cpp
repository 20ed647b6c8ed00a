/*
 * Holds the non-template helpers: clearing children, vibration, whole-file text reading and
 * writing, and the generator behind Shuffle. The JSON file templates in the header go through
 * WriteTextFile and ReadTextFile, so their error behaviour is decided here.
 */
#include "core/Utility.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

void Utility::DestroyChildren(platform::Transform& parent) {
    // Counting down keeps the remaining indices valid even if a child leaves the list at once.
    for (int i = parent.childCount() - 1; i >= 0; --i) platform::Destroy(parent.GetChild(i)->gameObject());
}

void Utility::VibrateDevice() {
    platform::Input::Vibrate(200);
}

void Utility::WriteTextFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary file sits beside the target, so the rename stays within one directory, which
    // must already exist.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings buffered write errors out before the check; the block's end then closes
        // the file ahead of the rename.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

std::optional<std::string> Utility::ReadTextFile(const std::filesystem::path& path) {
    // A missing file is a normal result, unlike one that fails to open.
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::mt19937& Utility::Generator() {
    // Made once, seeded from the shared generator so a seeded run shuffles the same way.
    static std::mt19937 generator(static_cast<unsigned>(platform::Random::Range(0, 2147483647)));
    return generator;
}
