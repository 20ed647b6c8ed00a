/*
 * Connects coroutines to the scheduler. An awaiter writes what it waits for into the RoutineState
 * and leaves the coroutine suspended; RoutineScheduler later reads that state to decide when to
 * resume.
 */
#include "platform/core/Routine.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace platform {

void RoutineState::DestroyFrame() {
    if (handle) {
        auto h = handle;
        // Cleared before destroy() because destructors of the frame's locals may lead back here; a
        // second call then does nothing.
        handle = nullptr;
        h.destroy();
    }
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrows to get at the exception's type. Returning normally takes the coroutine to its
        // final suspend point, so it ends like a finished one.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const std::string owner = state && state->owner ? state->owner->TypeName() : "?";
    Log::Error("Routine : " + owner + " routine ended by an exception: " + what);
}

Routine::~Routine() {
    if (state_) state_->DestroyFrame();
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineState* self = parent.promise().state;
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    if (!scheduler || !child) return false;
    // Wait first, so that a child ending at once lets the parent carry straight on.
    self->wait = RoutineWait::Child;
    self->frame = Time::frameCount;
    self->child = child;
    auto started = scheduler->Start(Routine(std::move(child)), self->owner, self);
    // The parent still counts as running here, so the scheduler does not resume it when the child
    // ends; returning false does.
    if (started->done) {
        self->child.reset();
        self->wait = RoutineWait::None;
        return false;
    }
    return true;
}

namespace detail {
void Suspend(RoutinePromiseHandle h, RoutineWait wait, double until, std::function<bool()> pred) {
    RoutineState* s = h.promise().state;
    s->wait = wait;
    s->until = until;
    s->frame = Time::frameCount;
    s->predicate = std::move(pred);
}
}  // namespace detail

void WaitForSeconds::await_suspend(RoutinePromiseHandle h) const {
    // The deadline is absolute: 0.5 s awaited at 10.0 ends at 10.5.
    detail::Suspend(h, RoutineWait::Scaled, Time::timeExact + seconds);
}

void WaitForSecondsRealtime::await_suspend(RoutinePromiseHandle h) const {
    detail::Suspend(h, RoutineWait::Realtime, Time::unscaledTimeExact + seconds);
}

}  // namespace platform
