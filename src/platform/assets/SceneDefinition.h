#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// A compiled scene: the prototypes of its root objects, built once from assets/scenes/NAME.json.
class SceneDefinition {
public:
    SceneDefinition(std::string name, std::vector<std::unique_ptr<GameObject>> roots);
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
