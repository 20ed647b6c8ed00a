#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/bt/TreeVariables.h"
#include "platform/core/Component.h"

namespace platform {

class TreeAsset;
class TreeRunner;

// Runs a behaviour-tree asset on its object: one tick per frame in scaled time (a time scale of 0
// freezes it), stopped (its running tasks ended) when disabled, started again from the root when
// enabled. A tree asset that does not load is logged and the object runs no tree.
class BehaviourTree final : public Component {
    ZINTRA_COMPONENT(BehaviourTree)
public:
    std::string tree;    // asset path, "trees/Bull.json"
    bool repeat = true;  // start again from the root when the root finishes

    BehaviourTree();
    BehaviourTree(const BehaviourTree& other);
    ~BehaviourTree() override;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Loads another tree asset in place of the current one; false (and no tree) when it fails.
    bool SetTree(const std::string& assetPath);

    // The tree's variables, also written by the object's components ("isHealthLessThanForBisonAttack").
    // Get is false when there is no such variable or it holds another type; Set creates a missing
    // one and is false when it holds another type.
    template <class T> bool GetVariable(std::string_view name, T& out) const {
        return variables_.Get(name, out);
    }
    template <class T> bool SetVariable(std::string_view name, const T& value);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    bool SetVariable(std::string_view name, T* object) {
        return SetVariable(name, Ref<Object>(object));
    }
    TreeVariables& variables() { return variables_; }
    const TreeVariables& variables() const { return variables_; }

    // Null when no tree is loaded.
    const TreeRunner* runner() const { return runner_.get(); }

private:
    void LogWrongType(std::string_view name) const;

    TreeVariables variables_;
    std::unique_ptr<TreeRunner> runner_;
    bool finished_ = false;
};

template <class T> bool BehaviourTree::SetVariable(std::string_view name, const T& value) {
    if (variables_.Set(name, value)) return true;
    LogWrongType(name);
    return false;
}

}  // namespace platform
