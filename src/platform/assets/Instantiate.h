#pragma once
// Creating objects at run time from templates or by copying live objects.
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform {

// Under `parent` with the template's local pose (null parent: a root of the active scene).
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);
// At a world position and rotation, under `parent`.
GameObject* Instantiate(const ObjectTemplate& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Templates held in fields; an empty reference logs an error and gives null.
GameObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// A copy of a live object and its subtree.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(*original.gameObject(), parent);
    const auto& from = original.gameObject()->components();
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &original) return static_cast<T*>(copy->components()[i].get());
    return nullptr;
}

}  // namespace platform
