#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectSlot {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything that can be referenced by Ref<T> and destroyed: game objects and components.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::int64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<detail::ObjectSlot>& Slot() const { return slot_; }

private:
    std::shared_ptr<detail::ObjectSlot> slot_;
    std::int64_t instanceId_;
};

}  // namespace platform
