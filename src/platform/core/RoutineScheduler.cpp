/*
 * Keeps the routines of a world in one list and drives them from two passes per frame, one for
 * ordinary waits and one for end of frame. Starting a routine runs it at once to its first wait; a
 * nested routine that ends resumes its parent directly. Ended routines stay in the list, marked
 * done, until a pass has finished and prunes them.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Waits end a hair early so that sums of frame steps (1/60 + 1/60 + ...) land on the frame a
// designer expects rather than one late.
constexpr double kWaitEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineScheduler* RoutineScheduler::Current() {
    World* w = World::Current();
    return w ? &w->Routines() : nullptr;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine routine, Component* owner,
                                                      RoutineState* parent) {
    auto state = routine.Release();
    state->owner = owner;
    if (parent) state->parent = Find(parent);
    // Listed before it runs, since a nested routine started during Run looks its parent up in this
    // list.
    active_.push_back(state);
    Run(state);
    return state;
}

void RoutineScheduler::Run(const std::shared_ptr<RoutineState>& state) {
    state->wait = RoutineWait::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // done may already be set here when the routine stopped itself while running; its frame could
    // not be destroyed until it suspended.
    if (state->done || state->handle.done()) {
        state->done = true;
        state->child.reset();
        state->DestroyFrame();
        auto parent = state->parent.lock();
        // A parent that is still running is inside its own co_await and carries on from there;
        // resuming it here would re-enter a live coroutine.
        if (parent && !parent->done && !parent->running && parent->child == state) {
            parent->child.reset();
            Run(parent);
        }
    }
}

std::shared_ptr<RoutineState> RoutineScheduler::Find(const RoutineState* s) const {
    for (const auto& a : active_)
        if (a.get() == s) return a;
    return nullptr;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->done = true;
    // Stopping a routine takes its nested ones along, but stopping a nested one does not resume
    // its parent here: the parent finds the child done in IsReady on a later pass.
    if (state->child) Stop(state->child);
    state->child.reset();
    // A routine that stops itself is torn down once it suspends (see Run).
    if (!state->running) state->DestroyFrame();
}

bool RoutineScheduler::IsReady(const RoutineState& s) const {
    // A routine that suspended in frame 10 is ready in frame 11 at the earliest, so a loop around
    // NextFrame cannot spin within one pass.
    if (s.frame >= Time::frameCount && s.wait != RoutineWait::Child) return false;
    switch (s.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::Scaled:
            return Time::timeExact + kWaitEpsilon >= s.until;
        case RoutineWait::Realtime:
            return Time::unscaledTimeExact + kWaitEpsilon >= s.until;
        case RoutineWait::Until:
            return !s.predicate || s.predicate();
        case RoutineWait::Child:
            return !s.child || s.child->done;
        case RoutineWait::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    const std::size_t count = active_.size();  // routines started while resuming wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        // Held by value because Run may start routines, which can reallocate the list under a
        // reference.
        auto state = active_[i];
        if (!state->done && !state->running && IsReady(*state)) Run(state);
    }
    Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto state = active_[i];
        // No frame check here: a routine that began this wait during the current frame still
        // resumes in it.
        if (!state->done && !state->running && state->wait == RoutineWait::EndOfFrame) Run(state);
    }
    Prune();
}

void RoutineScheduler::StopAll() {
    for (auto& s : active_) Stop(s);
    active_.clear();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(active_.begin(), active_.end(), [](auto& s) { return !s->done; }));
}

void RoutineScheduler::Prune() {
    std::erase_if(active_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace platform
