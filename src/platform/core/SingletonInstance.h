#pragma once
// A manager's static instance: claimed when the manager wakes, released when it is destroyed, but
// only while it still points at that manager (a newer one may have claimed it meanwhile).

namespace platform {

template <class T> void ClaimInstance(T*& instance, T* self) {
    instance = self;
}

template <class T> void ReleaseInstance(T*& instance, const T* self) {
    if (instance == self) instance = nullptr;
}

}  // namespace platform
