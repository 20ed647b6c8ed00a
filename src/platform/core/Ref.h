#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

// A handle to a game object or component that turns null when its target is destroyed,
// so a stale reference is a checked null rather than a dangling pointer.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), slot_(target ? static_cast<const Object*>(target)->Slot() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return slot_ && slot_->object ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(AsObject()) == static_cast<const void*>(other.AsObject());
    }
    bool operator==(const T* other) const { return get() == other; }

    const Object* AsObject() const { return slot_ ? slot_->object : nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<detail::ObjectSlot> slot_;
};

}  // namespace platform
