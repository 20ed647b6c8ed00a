#pragma once

namespace platform {

// A member holding run-time state (registrations, live particles, GL handles) that a copy of its
// component must not inherit: copying or assigning gives a fresh default value, so templates
// can be instanced with the component's default copy constructor.
template <class T> struct RuntimeState {
    T value{};
    RuntimeState() = default;
    RuntimeState(const RuntimeState&) {}
    RuntimeState& operator=(const RuntimeState&) { return *this; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
};

}  // namespace platform
