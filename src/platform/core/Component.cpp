/*
 * Handles a component's enabled state and the routines it owns. Enabling and disabling send paired
 * hooks, and disabling also stops the routines. Starting and stopping go through the scheduler,
 * while the component keeps shared routine states so that it can end them itself.
 */
#include "platform/core/Component.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

// Only the enabled flag is carried over here; owner, lifecycle flags and routines take their
// defaults, so a copy begins its own life.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    for (auto& s : routines_) {
        s->done = true;
        s->DestroyFrame();
    }
}

void Component::Fields(FieldVisitor& v) {
    v("enabled", enabled_);
}

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& t) const {
    return gameObject_->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the flag changes, and no hook is sent from here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
    if (value && !enableSent_) {
        // Set before the hook, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enableSent_ = true;
        OnEnable();
        gameObject_->world()->QueueStart(this);
    } else if (!value && enableSent_) {
        enableSent_ = false;
        StopAllRoutines();
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    World* world = gameObject_ ? gameObject_->world() : nullptr;
    if (!world || !isActiveAndEnabled()) {
        Log::Warn(std::string("Component : routine not started, ") + TypeName() + " on '" +
                  (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive");
        return {};
    }
    std::erase_if(routines_, [](const auto& s) { return s->done; });
    auto state = world->Routines().Start(std::move(routine), this);
    // A routine that finished before its first wait is not kept.
    if (!state->done) routines_.push_back(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.Lock();
    // A handle to another component's routine is ignored.
    if (!state || state->owner != this) return;
    if (auto* scheduler = RoutineScheduler::Current()) scheduler->Stop(state);
}

void Component::StopAllRoutines() {
    // The list is moved out first, so code run while a routine is torn down can change routines_
    // without upsetting this loop.
    auto owned = std::move(routines_);
    routines_.clear();
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    for (auto& s : owned) {
        if (scheduler) {
            scheduler->Stop(s);
        } else if (!s->done) {
            s->done = true;
            s->DestroyFrame();
        }
    }
}

}  // namespace platform
