#pragma once
#include <memory>
#include <unordered_map>

#include "platform/core/GameObject.h"

namespace platform {

// Deep copies of object trees. Components are copied with their copy constructors; afterwards
// every reference that pointed into the original tree is pointed at the matching copy.
class ObjectCloner {
public:
    using RemapTable = std::unordered_map<const Object*, Object*>;

    // A detached copy of `original` and its subtree (no world, no lifecycle calls yet).
    static std::unique_ptr<GameObject> Clone(const GameObject& original);
    // Several trees at once (a scene): references between them are remapped too.
    static std::unique_ptr<GameObject> CloneInto(const GameObject& original, RemapTable& table);
    static void RemapReferences(GameObject& tree, const RemapTable& table);
};

}  // namespace platform
