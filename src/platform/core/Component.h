#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class FieldVisitor;
class Collider;
struct Collision;

// A behaviour attached to a game object. The world calls the hooks below in its frame order:
// Awake once when the object is first active, OnEnable after it (and on each re-enable),
// Start before the first Update, then Update/FixedUpdate/LateUpdate while active and enabled.
// Copying a component copies its configuration (templates are instantiated by copying);
// runtime state belongs in Awake/Start, and a copy starts with no routines.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // The configured fields, under their serialized names. Subclasses call their base first.
    virtual void Fields(FieldVisitor& visitor);

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Runs the routine up to its first wait. Ends when it returns, is stopped, or this component
    // is disabled, deactivated or destroyed. Starting on an inactive component logs and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Every concrete component declares ZINTRA_COMPONENT(ClassName) in its body, which gives it
    // a copy for instancing and its class name.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual const char* TypeName() const = 0;

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableSent_ = false;  // OnEnable delivered and OnDisable still owed
    bool destroying_ = false;
    std::size_t updateIndex_ = static_cast<std::size_t>(-1);
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace platform

#define ZINTRA_COMPONENT(ClassName)                                 \
public:                                                             \
    std::unique_ptr<::platform::Component> Clone() const override { \
        return std::make_unique<ClassName>(*this);                  \
    }                                                               \
    const char* TypeName() const override {                         \
        return #ClassName;                                          \
    }                                                               \
    static constexpr const char* StaticTypeName() {                 \
        return #ClassName;                                          \
    }                                                               \
                                                                    \
private:

#include "platform/core/GameObject.h"

namespace platform {

template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace platform
