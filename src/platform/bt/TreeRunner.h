#pragma once
#include <memory>
#include <vector>

#include "platform/bt/BtTask.h"
#include "platform/bt/TreeAsset.h"

namespace platform {

// What one node of a running tree is doing.
struct TreeNodeState {
    NodeStatus last = NodeStatus::None;
    bool active = false;  // entered and not yet left: on the running path
    int current = 0;      // a composite's child being run, or where it stopped
    int runs = 0;         // Repeat: finished runs of the child
    double readyAt = 0;   // Cooldown: tree time from which the child may run again
};

// One running instance of a tree asset: its own copies of the tasks, bound to the given variables,
// and the state of every node. Ticking allocates nothing.
class TreeRunner {
public:
    // `owner` (may be null) is the component the tasks see as their tree.
    TreeRunner(std::shared_ptr<const TreeAsset> asset, TreeVariables& variables, BehaviourTree* owner);
    ~TreeRunner();
    TreeRunner(const TreeRunner&) = delete;
    TreeRunner& operator=(const TreeRunner&) = delete;

    // One tick of `deltaTime` scaled seconds: wakes the tasks on the first one, then runs the root
    // (entering it again when it had finished).
    TaskStatus Tick(float deltaTime);
    // Ends every running task (OnEnd, interrupted) and clears the running path; the next tick starts
    // from the root. Called during a tick, it takes effect when the tick returns.
    void Stop();

    const TreeAsset& asset() const { return *asset_; }
    const TreeNodeState& state(int node) const { return states_[node]; }
    BtTask* task(int node) const { return tasks_[node].get(); }
    BehaviourTree* owner() const { return owner_; }
    TreeVariables& variables() const { return variables_; }
    float deltaTime() const { return deltaTime_; }
    bool ticking() const { return ticking_; }
    double time() const { return time_; }

private:
    TaskStatus Execute(int n);
    TaskStatus Update(int n);
    TaskStatus RunChildren(int n, int from, const TaskStatus* first);
    TaskStatus RunParallel(int n);
    TaskStatus RunDecorator(int n);
    // A sequence's or selector's re-evaluation of its earlier conditions (and of its finished
    // children's, for lower-priority aborts) before resuming child `current`. True when one changed:
    // `from` and `result` then say where to go on.
    bool CheckAborts(int n, int& from, TaskStatus& result);
    // Re-evaluates the conditions that finished composite `c` ran; true when one changed, with its
    // index in `at` and what it returned in `result`.
    bool ReevaluateFinished(int c, int& at, TaskStatus& result);
    void Enter(int n);
    void Leave(int n, TaskStatus result);
    void Interrupt(int n);

    std::shared_ptr<const TreeAsset> asset_;
    TreeVariables& variables_;
    BehaviourTree* owner_;
    std::vector<std::unique_ptr<BtTask>> tasks_;  // per node; null for composites and decorators
    std::vector<TreeNodeState> states_;
    float deltaTime_ = 0;
    double time_ = 0;
    bool awake_ = false;
    bool ticking_ = false;
    bool stopRequested_ = false;
};

}  // namespace platform
