#pragma once
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

// Runs every live routine of one world: starts them, resumes them when their wait is over and
// tears them down when they end or are stopped.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns its state (done when it never waited).
    std::shared_ptr<RoutineState> Start(Routine routine, Component* owner, RoutineState* parent = nullptr);
    void Stop(const std::shared_ptr<RoutineState>& state);

    // Resumes the routines whose wait is over (all kinds but end-of-frame).
    void ResumeFrame();
    void ResumeEndOfFrame();
    void StopAll();

    std::size_t RunningCount() const;

    static RoutineScheduler* Current();

private:
    friend struct Routine::ChildAwaiter;
    void Run(const std::shared_ptr<RoutineState>& state);
    bool IsReady(const RoutineState& s) const;
    void Prune();
    std::shared_ptr<RoutineState> Find(const RoutineState* s) const;

    std::vector<std::shared_ptr<RoutineState>> active_;
};

}  // namespace platform
