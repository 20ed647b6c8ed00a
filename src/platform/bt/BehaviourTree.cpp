#include "platform/bt/BehaviourTree.h"

#include <set>

#include "platform/assets/AssetError.h"
#include "platform/bt/TreeAsset.h"
#include "platform/bt/TreeRunner.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

BehaviourTree::BehaviourTree() = default;

// A copy takes the configuration; its tree and variables come when it wakes.
BehaviourTree::BehaviourTree(const BehaviourTree& other)
    : Component(other), tree(other.tree), repeat(other.repeat) {}

BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("tree", tree);
    v("repeat", repeat);
}

void BehaviourTree::Awake() {
    if (!tree.empty()) SetTree(tree);
}

bool BehaviourTree::SetTree(const std::string& assetPath) {
    if (runner_ && runner_->ticking()) {
        Log::Error("BehaviourTree : a task cannot replace the tree it runs in; ", assetPath,
                   " is not loaded");
        return false;
    }
    if (runner_) runner_->Stop();
    runner_.reset();
    finished_ = false;
    tree = assetPath;
    try {
        runner_ = std::make_unique<TreeRunner>(TreeAsset::Load(assetPath), variables_, this);
        return true;
    } catch (const AssetError& e) {
        // Every object naming a broken tree would say the same; once per file is clear enough.
        static std::set<std::string> reported;
        if (reported.insert(e.what()).second)
            Log::Error("BehaviourTree : ", e.what(), "; objects with this tree run none (first: ",
                       gameObject() ? gameObject()->Path() : std::string("?"), ")");
        return false;
    }
}

void BehaviourTree::Update() {
    // Scaled time: with the time scale at 0 the tree, its cooldowns and its tasks hold still.
    if (!runner_ || finished_ || Time::deltaTime <= 0) return;
    if (runner_->Tick(Time::deltaTime) != TaskStatus::Running && !repeat) finished_ = true;
}

void BehaviourTree::OnDisable() {
    if (runner_) runner_->Stop();
    finished_ = false;
}

void BehaviourTree::LogWrongType(std::string_view name) const {
    const TreeVariable* v = variables_.Find(name);
    Log::Error("BehaviourTree : variable \"", name, "\" holds ", v ? TreeVariableTypeName(v->type) : "?",
               "; the value of another type is ignored");
}

}  // namespace platform
