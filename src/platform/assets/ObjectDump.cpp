/*
 * Describes a live object as JSON text indented by two spaces, running a field writer over each of
 * its components. Children are listed by name only, so the dump does not descend into the subtree.
 */
#include "platform/assets/ObjectDump.h"

#include "platform/assets/JsonFieldWriter.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

std::string DumpObjectJson(const GameObject& go) {
    nlohmann::ordered_json out;
    out["name"] = go.name;
    out["path"] = go.Path();
    out["tag"] = go.tag();
    out["layer"] = go.layer();
    out["activeSelf"] = go.activeSelf();
    out["activeInHierarchy"] = go.activeInHierarchy();
    out["components"] = nlohmann::ordered_json::array();
    for (const auto& c : go.components()) {
        // A new writer for each component keeps their fields apart and allows its result to be
        // moved out.
        JsonFieldWriter writer;
        c->Fields(writer);
        out["components"].push_back({{"type", c->TypeName()}, {"fields", std::move(writer.result())}});
    }
    out["children"] = nlohmann::ordered_json::array();
    for (const auto& child : go.children()) out["children"].push_back(child->name);
    return out.dump(2);
}

}  // namespace platform
