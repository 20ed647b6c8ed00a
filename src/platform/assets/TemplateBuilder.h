#pragma once
// Builds detached object trees from the node format shared by templates and scenes:
//   { "name": "Enemy", "tag": "Enemy", "layer": 9, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "template": "templates/Other.json",   (optional: start from a copy of another template)
//     "components": [ { "type": "EnemyHealth", "maxHealth": 100, "bar": "Canvas/Bar" } ],
//     "children": [ ...nodes ],
//     "overrides": { "Child/Path": { "active": false, "components": [ ... ] } } }
// On a node made from a template, a component entry whose type the copy already has (counting
// repeats in order) changes that component's fields; any other entry adds a component.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/JsonFieldReader.h"
#include "platform/core/GameObject.h"

namespace platform {

class TemplateBuilder {
public:
    // Deeper nesting than any real object tree; it keeps a damaged or hostile file from building
    // itself (and everything that later walks the tree) into a stack overflow.
    static constexpr int kMaxDepth = 256;

    TemplateBuilder(std::string file, RefResolver& resolver) : file_(std::move(file)), resolver_(resolver) {}
    std::unique_ptr<GameObject> Build(const nlohmann::json& node, const std::string& pointer);

private:
    void ApplyHeader(GameObject& go, const nlohmann::json& node, const std::string& pointer);
    void ApplyComponents(GameObject& go, const nlohmann::json& list, const std::string& pointer,
                         bool patchExisting);
    void ApplyOverrides(GameObject& go, const nlohmann::json& overrides, const std::string& pointer);
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

    std::string file_;
    RefResolver& resolver_;
    int depth_ = 0;  // of the node being built, 1 for a root
};

}  // namespace platform
