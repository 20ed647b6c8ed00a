/*
 * Takes ownership of the scene's name and root prototypes by moving them in.
 */
#include "platform/assets/SceneDefinition.h"

namespace platform {

SceneDefinition::SceneDefinition(std::string name, std::vector<std::unique_ptr<GameObject>> roots)
    : name_(std::move(name)), roots_(std::move(roots)) {}

}  // namespace platform
