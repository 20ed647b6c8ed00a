/*
 * Makes live objects from templates or existing objects: each overload clones the source into a
 * detached tree and hands that to the current world, which adopts it under the optional parent.
 * The overloads with a position and rotation go through Place to set the pose first; the others
 * leave the cloned pose as it is.
 */
#include "platform/assets/Instantiate.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Throws instead of returning null, so a call without a world cannot pass unnoticed.
World& RequireWorld() {
    World* w = World::Current();
    if (!w) throw std::logic_error("Instantiate : no world is running");
    return *w;
}

// The pose is set on the detached copy so that Awake already sees where the object stands.
GameObject* Place(std::unique_ptr<GameObject> tree, const Vector3& position, const Quaternion& rotation,
                  Transform* parent) {
    Transform* t = tree->transform();
    if (parent) {
        // The requested pose is in world space, while the transform stores it relative to the
        // parent. With a parent turned 90 degrees about Y, asking for that same rotation gives a
        // local rotation of identity.
        t->SetLocalPosition(parent->InverseTransformPoint(position));
        t->SetLocalRotation(glm::inverse(parent->rotation()) * rotation);
    } else {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
    }
    // If no world is running, the throw destroys the copy through its unique_ptr.
    return RequireWorld().Adopt(std::move(tree), parent);
}
}  // namespace

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    return RequireWorld().Adopt(original.CloneDetached(), parent);
}

GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Place(original.CloneDetached(), position, rotation, parent);
}

GameObject* Instantiate(const TemplateRef& original, Transform* parent) {
    // An empty reference is logged and gives nullptr, unlike a missing world, so callers have to
    // check the result.
    if (!original) {
        Log::Error("Instantiate : the template reference is empty");
        return nullptr;
    }
    return Instantiate(*original, parent);
}

GameObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) {
        Log::Error("Instantiate : the template reference is empty");
        return nullptr;
    }
    return Instantiate(*original, position, rotation, parent);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return RequireWorld().Adopt(ObjectCloner::Clone(original), parent);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Place(ObjectCloner::Clone(original), position, rotation, parent);
}

}  // namespace platform
