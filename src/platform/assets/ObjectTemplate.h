#pragma once
#include <memory>
#include <string>

#include "platform/core/GameObject.h"

namespace platform {

// A compiled object template: a detached prototype tree built once from its JSON file.
// Instances are copies of the prototype, so instancing does no JSON work.
class ObjectTemplate {
public:
    ObjectTemplate(std::string path, std::unique_ptr<GameObject> prototype);
    const std::string& path() const { return path_; }
    const GameObject& prototype() const { return *prototype_; }
    // A detached copy, references inside the template pointed at the copy's own objects.
    std::unique_ptr<GameObject> CloneDetached() const;

private:
    std::string path_;
    std::unique_ptr<GameObject> prototype_;
};

}  // namespace platform
