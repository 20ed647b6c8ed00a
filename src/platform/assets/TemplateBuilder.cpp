/*
 * Turns a JSON node into a detached object tree by recursion. A node starts as a copy of the
 * template it names or as an empty object, then takes its header, components, children and finally
 * overrides. Each step works on what the earlier ones left, so this order decides which value
 * wins. Component fields go through JsonFieldReader, which queues references on `resolver_`
 * because their targets may be built later.
 */
#include "platform/assets/TemplateBuilder.h"

#include <map>
#include <set>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

using nlohmann::json;

namespace {
// A key outside this set is only warned about and skipped.
const std::set<std::string> kNodeKeys = {"name",       "tag",      "layer",    "active",
                                         "position",   "rotation", "scale",    "template",
                                         "components", "children", "overrides"};
// A key outside this set fails. "template", "children" and "overrides" are absent, so an override
// can change an object but not add children or nest further overrides.
const std::set<std::string> kPatchKeys = {"name",     "tag",      "layer", "active",
                                          "position", "rotation", "scale", "components"};
}  // namespace

void TemplateBuilder::Fail(const std::string& pointer, const std::string& problem) const {
    throw AssetError(file_, pointer.empty() ? "/" : pointer, problem);
}

std::unique_ptr<GameObject> TemplateBuilder::Build(const json& node, const std::string& pointer) {
    // Counts the nodes open on the current branch, not the whole tree. The destructor lowers the
    // count on every way out, including a throw from a child.
    struct Level {
        int& depth;
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(depth_);
    if (depth_ > kMaxDepth) Fail(pointer, "objects nested more than " + std::to_string(kMaxDepth) + " deep");
    if (!node.is_object()) Fail(pointer, "expected an object node");
    std::unique_ptr<GameObject> go;
    const bool fromTemplate = node.contains("template");
    if (fromTemplate) {
        const json& path = node["template"];
        if (!path.is_string()) Fail(pointer + "/template", "expected the path of an object template");
        try {
            // The node works on its own copy, so the changes below do not reach the template or
            // its other instances.
            go = AssetDatabase::LoadTemplate(path.get<std::string>())->CloneDetached();
        } catch (const AssetError& e) {
            throw AssetError(file_, pointer + "/template",
                             std::string("could not load template: ") + e.what(), e);
        }
    } else {
        go = std::make_unique<GameObject>("GameObject");
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!kNodeKeys.count(it.key()))
            Log::WarnOnce(file_ + pointer + "/" + it.key(), "TemplateBuilder : " + file_ + ": " + pointer +
                                                                "/" + it.key() + ": unknown key ignored");
    // The template's values are already in place, so the node's own keys replace them and missing
    // keys keep them.
    ApplyHeader(*go, node, pointer);
    if (node.contains("components"))
        ApplyComponents(*go, node["components"], pointer + "/components", fromTemplate);
    if (node.contains("children")) {
        const json& children = node["children"];
        if (!children.is_array()) Fail(pointer + "/children", "expected an array of nodes");
        // Children are added after those that came with the template. Building a child does not
        // touch this object's list, so the index is the end whichever argument is evaluated first.
        for (std::size_t i = 0; i < children.size(); ++i)
            go->AttachChild(Build(children[i], pointer + "/children/" + std::to_string(i)),
                            go->children_.size());
    }
    // Applied last, so paths can also reach children added above and the override wins over
    // earlier settings.
    if (node.contains("overrides")) ApplyOverrides(*go, node["overrides"], pointer + "/overrides");
    return go;
}

// Serves both nodes and override patches. An absent key leaves the object's value alone.
void TemplateBuilder::ApplyHeader(GameObject& go, const json& node, const std::string& pointer) {
    // Gives null for an absent key and fails when the value does not pass `check`, so the
    // conversions below need no checks of their own.
    auto get = [&](const char* key, auto check, const char* expected) -> const json* {
        auto it = node.find(key);
        if (it == node.end()) return nullptr;
        if (!check(*it)) Fail(pointer + "/" + key, expected);
        return &*it;
    };
    if (auto* j = get(
            "name", [](const json& v) { return v.is_string(); }, "expected a string"))
        go.name = *j;
    if (auto* j = get(
            "tag", [](const json& v) { return v.is_string(); }, "expected a string"))
        go.SetTag(*j);
    // The value must be stored as an integer: 3 passes, 3.0 does not.
    if (auto* j = get(
            "layer", [](const json& v) { return v.is_number_integer() && v >= 0 && v <= 31; },
            "expected a layer number from 0 to 31"))
        go.SetLayer(j->get<int>());
    if (auto* j = get(
            "active", [](const json& v) { return v.is_boolean(); }, "expected true or false"))
        go.SetActive(j->get<bool>());
    // The transform's pose reads through the same field reader as components.
    json pose = json::object();
    // Maps the short keys of a node to the transform's field names. Only keys that are present are
    // copied, so a node that sets just "position" keeps the rotation and scale it had.
    for (const auto& [key, field] :
         {std::pair{"position", "localPosition"}, std::pair{"rotation", "localRotation"},
          std::pair{"scale", "localScale"}})
        if (node.contains(key)) pose[field] = node[key];
    if (!pose.empty()) {
        JsonFieldReader reader(pose, file_, pointer, nullptr);
        go.transform()->Fields(reader);
    }
}

// With `patchExisting`, the nth entry of a type changes the nth component of that type, and an
// entry beyond those adds a new one. Without it each entry adds a component.
void TemplateBuilder::ApplyComponents(GameObject& go, const json& list, const std::string& pointer,
                                      bool patchExisting) {
    if (!list.is_array()) Fail(pointer, "expected an array of components");
    std::map<std::string, std::size_t> seenOfType;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string at = pointer + "/" + std::to_string(i);
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            Fail(at, "expected a component object with a \"type\"");
        const std::string type = entry["type"];
        Component* target = nullptr;
        if (patchExisting) {
            // For components A, A, B and entries A, B, A, the entries reach the first A, the B and
            // the second A. `nth` is lowered only on a matching type, because && skips the
            // decrement otherwise.
            std::size_t nth = seenOfType[type]++;
            for (const auto& c : go.components())
                if (type == c->TypeName() && nth-- == 0) {
                    target = c.get();
                    break;
                }
        }
        if (!target) {
            auto created = TypeRegistry::Create(type);
            if (!created) Fail(at + "/type", "unknown component type '" + type + "'");
            target = go.AddComponent(std::move(created));
        }
        // "type" was used above to choose the component, so it is passed as the caller's key and
        // Finish does not report it.
        JsonFieldReader reader(entry, file_, at, &resolver_, {"type"});
        target->Fields(reader);
        reader.Finish();
    }
}

// Paths are looked up from the object that holds the overrides. They are applied in sorted key
// order, not file order, because the JSON library keeps object keys sorted.
void TemplateBuilder::ApplyOverrides(GameObject& go, const json& overrides, const std::string& pointer) {
    if (!overrides.is_object()) Fail(pointer, "expected an object of path: changes");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string at = pointer + "/" + it.key();
        Transform* t = go.transform()->Find(it.key());
        // A path that leads nowhere fails, so a template whose objects were renamed is noticed at
        // once.
        if (!t) Fail(at, "no object at path '" + it.key() + "' in the template");
        const json& patch = it.value();
        if (!patch.is_object()) Fail(at, "expected an object of changes");
        for (auto k = patch.begin(); k != patch.end(); ++k)
            if (!kPatchKeys.count(k.key())) Fail(at + "/" + k.key(), "not something an override can change");
        ApplyHeader(*t->gameObject(), patch, at);
        // Always patches, since the target already has components; a type it lacks is still added.
        if (patch.contains("components"))
            ApplyComponents(*t->gameObject(), patch["components"], at + "/components", true);
    }
}

}  // namespace platform
