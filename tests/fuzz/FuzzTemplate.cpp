// The template and scene loader: any file either builds its object trees or fails with an
// AssetError naming the problem.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "GameTypes.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/JsonFieldReader.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/core/Transform.h"
#include "platform/runner/EngineSetup.h"

namespace {

// Builds one tree and then connects its references. They wait until the whole tree stands because
// a path may name an object built later than the one that refers to it.
void Build(const nlohmann::json& node, const std::string& pointer) {
    platform::RefResolver resolver;
    auto root = platform::TemplateBuilder("templates/Fuzz.json", resolver).Build(node, pointer);
    platform::GameObject* top = root.get();
    resolver.Resolve([top](const std::string& path) -> platform::GameObject* {
        // An empty path or a dot means the top object itself. A path that finds nothing resolves
        // to null.
        if (path.empty() || path == ".") return top;
        platform::Transform* t = top->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::RegisterEngineTypes();
    RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last argument turns parse exceptions off, so malformed JSON comes back as discarded and
    // is skipped. Only an AssetError is caught further down; any other exception escapes and
    // counts as a crash.
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        // A scene's roots, or one template's root node.
        if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
            // Each root gets its own JSON pointer, such as /objects/0, as its place in the file.
            for (std::size_t i = 0; i < doc["objects"].size(); ++i)
                Build(doc["objects"][i], "/objects/" + std::to_string(i));
        } else {
            Build(doc, "");
        }
    } catch (const platform::AssetError&) {
    }
    return 0;
}
