/*
 * Runs one instance of a tree asset, tick by tick. The constructor declares the asset's variables,
 * clones its tasks and binds their parameters. Tick then descends from node 0 through Execute,
 * which enters a node that is not active, updates it and leaves it unless it is still running;
 * composites and decorators call Execute on their children in turn. `states_` and `tasks_` are
 * indexed like the asset's nodes and carry progress from one tick to the next. Interrupt is the
 * other way out of a node, used by Stop, by aborts and by a parallel that is decided early.
 */
#include "platform/bt/TreeRunner.h"

#include "platform/bt/TreeParam.h"
#include "platform/core/Log.h"
#include "platform/core/NoOpFieldVisitor.h"

namespace platform {

namespace {
// Points every bound parameter of a task copy at this tree's variable.
class ParamBinder final : public NoOpFieldVisitor, public TreeParamVisitor {
public:
    explicit ParamBinder(TreeVariables& variables) : variables_(variables) {}
    void Record(const char*, RecordAccess& record) override { record.VisitFields(*this); }
    // Without a variable name, or when the name is unknown or the type differs, `bound` becomes
    // null and the parameter uses its own value. The type has to match because As<T>() picks the
    // member by T alone: a float parameter bound to an int variable would read `floatValue`, not
    // `intValue`.
    void Param(TreeParamAccess& param) override {
        TreeVariable* v = param.variable.empty() ? nullptr : variables_.Find(param.variable);
        param.bound = v && v->type == param.type ? v : nullptr;
    }

private:
    TreeVariables& variables_;
};

bool IsSequenceOrSelector(const TreeNodeDef& def) {
    return def.kind == TreeNodeKind::Sequence || def.kind == TreeNodeKind::Selector;
}
}  // namespace

TreeRunner::TreeRunner(std::shared_ptr<const TreeAsset> asset, TreeVariables& variables, BehaviourTree* owner)
    : asset_(std::move(asset)), variables_(variables), owner_(owner) {
    // Has to come before the binding below, which looks variables up by name.
    for (const TreeVariable& v : asset_->variables.all())
        if (!variables_.Declare(v))
            Log::Error("TreeRunner : ", asset_->path, ": variable \"", v.name,
                       "\" was set as another type; it is ", TreeVariableTypeName(v.type),
                       " again, with its default");
    const std::size_t n = asset_->nodes.size();
    states_.resize(n);
    tasks_.resize(n);
    ParamBinder binder(variables_);
    for (std::size_t i = 0; i < n; ++i) {
        const TreeNodeDef& def = asset_->nodes[i];
        if (!def.task) continue;
        // The asset is shared and const, so each runner works on copies of its tasks.
        tasks_[i] = def.task->Clone();
        tasks_[i]->runner_ = this;
        tasks_[i]->Fields(binder);
    }
}

TreeRunner::~TreeRunner() = default;

TaskStatus TreeRunner::Tick(float deltaTime) {
    deltaTime_ = deltaTime;
    // Tree time advances by ticks alone, so cooldowns stand still while the tree is not ticked.
    time_ += deltaTime;
    if (!awake_) {
        awake_ = true;
        // Every task wakes before the first node runs, including those in branches that may not be
        // reached.
        for (auto& task : tasks_)
            if (task) task->OnAwake();
    }
    // While this is set, Stop is put off. Interrupting at once would end nodes that Execute is
    // still working on further up the stack, and Leave would then call OnEnd on them again.
    ticking_ = true;
    const TaskStatus result = Execute(0);
    ticking_ = false;
    if (stopRequested_) {
        stopRequested_ = false;
        Interrupt(0);
    }
    return result;
}

void TreeRunner::Stop() {
    if (ticking_) {
        stopRequested_ = true;
        return;
    }
    Interrupt(0);
}

TaskStatus TreeRunner::Execute(int n) {
    if (!states_[n].active) Enter(n);
    const TaskStatus result = Update(n);
    if (result == TaskStatus::Running)
        states_[n].last = NodeStatus::Running;
    else
        Leave(n, result);
    return result;
}

void TreeRunner::Enter(int n) {
    const TreeNodeDef& def = asset_->nodes[n];
    TreeNodeState& s = states_[n];
    s.active = true;
    // Reset on entry and not in Leave, because ReevaluateFinished needs to know where a finished
    // composite stopped.
    s.current = 0;
    s.runs = 0;
    // RunParallel starts a child only when its `last` is None, so results kept from an earlier run
    // would be counted again and nothing would start.
    if (def.kind == TreeNodeKind::Parallel)
        for (int c : def.children) states_[c].last = NodeStatus::None;
    if (tasks_[n]) tasks_[n]->OnStart();
}

void TreeRunner::Leave(int n, TaskStatus result) {
    TreeNodeState& s = states_[n];
    s.active = false;
    s.last = ToNodeStatus(result);
    if (tasks_[n]) tasks_[n]->OnEnd();
}

void TreeRunner::Interrupt(int n) {
    TreeNodeState& s = states_[n];
    // Makes it fine to call this on all children: those not running are skipped and get no second
    // OnEnd.
    if (!s.active) return;
    const TreeNodeDef& def = asset_->nodes[n];
    // Deepest first: a task ends before the nodes above it let go.
    for (int c : def.children) Interrupt(c);
    // A cut-short run starts the wait too: interrupted at time 12 with 5 seconds, the child may
    // run again from 17.
    if (def.kind == TreeNodeKind::Cooldown) s.readyAt = time_ + def.seconds;
    s.active = false;
    s.last = NodeStatus::Interrupted;
    if (BtTask* task = tasks_[n].get()) {
        task->interrupted_ = true;
        task->OnEnd();
        task->interrupted_ = false;
    }
}

TaskStatus TreeRunner::Update(int n) {
    const TreeNodeDef& def = asset_->nodes[n];
    switch (def.kind) {
        case TreeNodeKind::Sequence:
        case TreeNodeKind::Selector: {
            // On a fresh entry `current` is 0, so CheckAborts has nothing earlier to look at.
            // After an abort, `first` carries the result already obtained for child `from`, so
            // that child is not run twice.
            int from = states_[n].current;
            TaskStatus first = TaskStatus::Running;
            const bool aborted = CheckAborts(n, from, first);
            return RunChildren(n, from, aborted ? &first : nullptr);
        }
        case TreeNodeKind::Parallel:
            return RunParallel(n);
        case TreeNodeKind::Task:
            return tasks_[n]->OnUpdate();
        default:
            return RunDecorator(n);
    }
}

// Several children can finish in one tick. A sequence resumed at child 1 that gets Success there
// and Running from child 2 returns Running with `current` at 2, where the next tick resumes.
// Without children, a sequence succeeds and a selector fails.
TaskStatus TreeRunner::RunChildren(int n, int from, const TaskStatus* first) {
    const TreeNodeDef& def = asset_->nodes[n];
    TreeNodeState& s = states_[n];
    // A sequence goes on while its children succeed, a selector while they fail.
    const TaskStatus goOn = def.kind == TreeNodeKind::Sequence ? TaskStatus::Success : TaskStatus::Failure;
    const int size = static_cast<int>(def.children.size());
    for (int i = from; i < size; ++i) {
        s.current = i;
        // A stop asked for by a task during this tick starts nothing more.
        if (stopRequested_) return TaskStatus::Running;
        const TaskStatus r = first && i == from ? *first : Execute(def.children[i]);
        if (r != goOn) return r;
    }
    return goOn;
}

bool TreeRunner::CheckAborts(int n, int& from, TaskStatus& result) {
    const TreeNodeDef& def = asset_->nodes[n];
    const int running = states_[n].current;
    for (int k = 0; k < running; ++k) {
        const int c = def.children[k];
        const TreeNodeDef& child = asset_->nodes[c];
        if (def.AbortsSelf() && child.conditional) {
            // Read before Execute, which overwrites `last`. Say a sequence is running child 1 and
            // its condition, child 0, turns from Success to Failure: child 1 is interrupted,
            // `from` becomes 0 and the sequence fails.
            const NodeStatus before = states_[c].last;
            const TaskStatus r = Execute(c);
            if (ToNodeStatus(r) == before) continue;
            Interrupt(def.children[running]);
            from = k;
            result = r;
            return true;
        }
        if (IsSequenceOrSelector(child) && child.AbortsLower() && !states_[c].active) {
            int at = 0;
            TaskStatus r = TaskStatus::Running;
            if (!ReevaluateFinished(c, at, r)) continue;
            // The lower branch ends before the higher one starts again.
            Interrupt(def.children[running]);
            // Done by hand because Execute(c) would start at child 0 and evaluate the changed
            // condition again. If it was child 0 and now returns Success in a sequence,
            // RunChildren takes that result and goes straight on to child 1.
            Enter(c);
            result = RunChildren(c, at, &r);
            if (result == TaskStatus::Running)
                states_[c].last = NodeStatus::Running;
            else
                Leave(c, result);
            from = k;
            return true;
        }
    }
    return false;
}

bool TreeRunner::ReevaluateFinished(int c, int& at, TaskStatus& result) {
    const TreeNodeDef& def = asset_->nodes[c];
    const int last = states_[c].current;
    // Conditions after `last` were not reached in the finished run, so they have no result from it
    // to compare with. The size check covers a composite without children, whose `current` is 0.
    for (int j = 0; j <= last && j < static_cast<int>(def.children.size()); ++j) {
        const int cc = def.children[j];
        if (!asset_->nodes[cc].conditional) continue;
        const NodeStatus before = states_[cc].last;
        result = Execute(cc);
        if (ToNodeStatus(result) != before) {
            at = j;
            return true;
        }
    }
    return false;
}

TaskStatus TreeRunner::RunParallel(int n) {
    const TreeNodeDef& def = asset_->nodes[n];
    int succeeded = 0, failed = 0;
    for (int c : def.children) {
        // A finished child keeps its result and is not started again while the parallel runs.
        if (states_[c].active || states_[c].last == NodeStatus::None) Execute(c);
        if (states_[c].last == NodeStatus::Success) ++succeeded;
        if (states_[c].last == NodeStatus::Failure) ++failed;
    }
    const int size = static_cast<int>(def.children.size());
    TaskStatus result = TaskStatus::Running;
    // Failure is decided first: a tick in which the policies meet both ways fails.
    if (def.failure == ParallelPolicy::One ? failed > 0 : failed == size)
        result = TaskStatus::Failure;
    else if (def.success == ParallelPolicy::One ? succeeded > 0 : succeeded == size)
        result = TaskStatus::Success;
    else if (succeeded + failed == size)
        result = TaskStatus::Failure;
    // A policy of One can decide the result while siblings still run; they must end before this
    // node is left.
    if (result != TaskStatus::Running)
        for (int c : def.children) Interrupt(c);
    return result;
}

TaskStatus TreeRunner::RunDecorator(int n) {
    const TreeNodeDef& def = asset_->nodes[n];
    TreeNodeState& s = states_[n];
    const int child = def.children[0];
    // A repeating decorator runs its child at most once per tick: a child that finishes at once
    // starts again on the next tick, not in a loop within this one.
    switch (def.kind) {
        case TreeNodeKind::Inverter: {
            const TaskStatus r = Execute(child);
            if (r == TaskStatus::Running) return r;
            return r == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
        }
        case TreeNodeKind::Repeat: {
            if (Execute(child) == TaskStatus::Running) return TaskStatus::Running;
            // Success and failure of the child both count. With a count of 3 the first two
            // finishes return Running and the third Success; a count of 0 or less repeats without
            // end.
            ++s.runs;
            return def.count > 0 && s.runs >= def.count ? TaskStatus::Success : TaskStatus::Running;
        }
        case TreeNodeKind::UntilSuccess:
            return Execute(child) == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
        case TreeNodeKind::UntilFailure:
            return Execute(child) == TaskStatus::Failure ? TaskStatus::Failure : TaskStatus::Running;
        case TreeNodeKind::Cooldown: {
            // Holds back a new start, not a child already running. `readyAt` starts at 0, so the
            // first run is free, and Enter leaves it alone, so the wait outlasts the node's own
            // runs. With 2 seconds and a child finishing at 10, a tick at 11.5 fails and one at 12
            // runs it.
            if (!states_[child].active && time_ < s.readyAt) return TaskStatus::Failure;
            const TaskStatus r = Execute(child);
            if (r != TaskStatus::Running) s.readyAt = time_ + def.seconds;
            return r;
        }
        default:
            return TaskStatus::Failure;
    }
}

}  // namespace platform
