/*
 * Gives a task its surroundings through runner_, the TreeRunner it belongs to. The object, the
 * transform and the routine calls go through tree(), so without a runner or an owning component
 * they yield null, an empty handle or no action. NodeStatusName stands apart and turns a status
 * into display text.
 */
#include "platform/bt/BtTask.h"

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/TreeRunner.h"

namespace platform {

const char* NodeStatusName(NodeStatus s) {
    switch (s) {
        case NodeStatus::None:
            return "-";
        case NodeStatus::Success:
            return "Success";
        case NodeStatus::Failure:
            return "Failure";
        case NodeStatus::Running:
            return "Running";
        case NodeStatus::Interrupted:
            return "Interrupted";
    }
    return "?";
}

BehaviourTree* BtTask::tree() const {
    return runner_ ? runner_->owner() : nullptr;
}

GameObject* BtTask::gameObject() const {
    BehaviourTree* t = tree();
    return t ? t->gameObject() : nullptr;
}

Transform* BtTask::transform() const {
    BehaviourTree* t = tree();
    return t ? t->transform() : nullptr;
}

// Unlike the accessors around it, this needs runner_ to be set: a reference has no null to fall
// back on.
TreeVariables& BtTask::variables() const {
    return runner_->variables();
}

float BtTask::deltaTime() const {
    return runner_ ? runner_->deltaTime() : 0.0f;
}

RoutineHandle BtTask::StartRoutine(Routine routine) const {
    BehaviourTree* t = tree();
    return t ? t->StartRoutine(std::move(routine)) : RoutineHandle();
}

void BtTask::StopRoutine(const RoutineHandle& handle) const {
    if (BehaviourTree* t = tree()) t->StopRoutine(handle);
}

}  // namespace platform
