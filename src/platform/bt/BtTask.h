#pragma once
#include <memory>
#include <string_view>

#include "platform/bt/TaskStatus.h"
#include "platform/core/Routine.h"

namespace platform {

class BehaviourTree;
class FieldVisitor;
class GameObject;
class Transform;
class TreeRunner;
class TreeVariables;

// A leaf of a behaviour tree: one of the game's condition or action tasks. Created by type name
// (TaskRegistry) with its fields read from the tree asset through Fields(), like a component; each
// running tree holds its own copy.
//   OnAwake   once, on the tree's first tick (every component's set-up has run by then)
//   OnStart   each time the node is entered
//   OnUpdate  each tick while entered: Success, Failure or Running (resumed on the next tick)
//   OnEnd     when the node leaves, also when an abort or a stop interrupts it
class BtTask {
public:
    BtTask() = default;
    BtTask(const BtTask&) = default;
    BtTask& operator=(const BtTask&) = delete;
    virtual ~BtTask() = default;

    virtual void Fields(FieldVisitor& /*visitor*/) {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    virtual void OnEnd() {}
    // Conditions are what aborts re-evaluate.
    virtual bool IsCondition() const { return false; }

    virtual std::unique_ptr<BtTask> Clone() const = 0;
    virtual const char* TypeName() const = 0;

    // The tree's component and its object; null for a tree run without one (tests, tools).
    BehaviourTree* tree() const;
    GameObject* gameObject() const;
    Transform* transform() const;
    template <class T> T* GetComponent() const;
    TreeVariables& variables() const;
    // The scaled seconds of the current tick.
    float deltaTime() const;
    // Inside OnEnd: whether an abort or a stop ended the task rather than its own result.
    bool interrupted() const { return interrupted_; }
    // Routines run on the tree's component: they end when the tree is disabled or destroyed, not
    // when the task ends. No-op without a component.
    RoutineHandle StartRoutine(Routine routine) const;
    void StopRoutine(const RoutineHandle& handle) const;

private:
    friend class TreeRunner;
    TreeRunner* runner_ = nullptr;
    bool interrupted_ = false;
};

class ActionTask : public BtTask {};

class ConditionTask : public BtTask {
public:
    bool IsCondition() const override { return true; }
};

}  // namespace platform

// Every concrete task declares ZINTRA_TASK(ClassName) in its body, as components do.
#define ZINTRA_TASK(ClassName)                                   \
public:                                                          \
    std::unique_ptr<::platform::BtTask> Clone() const override { \
        return std::make_unique<ClassName>(*this);               \
    }                                                            \
    const char* TypeName() const override {                      \
        return #ClassName;                                       \
    }                                                            \
    static constexpr const char* StaticTypeName() {              \
        return #ClassName;                                       \
    }                                                            \
                                                                 \
private:

#include "platform/core/GameObject.h"

template <class T> T* platform::BtTask::GetComponent() const {
    GameObject* go = gameObject();
    return go ? go->GetComponent<T>() : nullptr;
}
