#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/BtTask.h"
#include "platform/bt/TreeVariables.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

enum class TreeNodeKind {
    Sequence,
    Selector,
    Parallel,
    Inverter,
    Repeat,
    UntilSuccess,
    UntilFailure,
    Cooldown,
    Task
};
// Which conditions a sequence or selector re-evaluates while a later node runs: its own conditions
// while one of its children runs (Self), or, once it has finished, its conditions while a later
// sibling under the same parent runs (LowerPriority).
enum class AbortType { None = 0, Self = 1, LowerPriority = 2, Both = 3 };
enum class ParallelPolicy { One = 0, All = 1 };

struct TreeNodeDef {
    TreeNodeKind kind = TreeNodeKind::Task;
    std::string type;  // as written: "Sequence", "Cooldown", a task's class name
    std::string name;
    std::string comment;
    std::string pointer;  // where the node stands in its file
    int depth = 0;
    std::vector<int> children;  // node indices; one for a decorator
    AbortType abort = AbortType::None;
    ParallelPolicy success = ParallelPolicy::All;
    ParallelPolicy failure = ParallelPolicy::One;
    int count = 0;                 // Repeat: runs of the child, 0 for ever
    float seconds = 0;             // Cooldown: scaled seconds after the child ends
    bool conditional = false;      // a condition, or an inverter over one: what aborts re-evaluate
    std::unique_ptr<BtTask> task;  // the configured prototype each running tree copies

    bool IsComposite() const { return kind <= TreeNodeKind::Parallel; }
    bool IsDecorator() const { return !IsComposite() && kind != TreeNodeKind::Task; }
    bool AbortsSelf() const { return abort == AbortType::Self || abort == AbortType::Both; }
    bool AbortsLower() const { return abort == AbortType::LowerPriority || abort == AbortType::Both; }
    // The node's own settings (not its children), under their names in the file.
    void Fields(FieldVisitor& v);
};

// A behaviour tree compiled from its JSON asset (assets/trees/*.json), shared read-only by every
// tree component that names it. Nodes are in depth-first order; the root is node 0.
class TreeAsset {
public:
    std::string path;
    std::vector<TreeNodeDef> nodes;
    TreeVariables variables;  // declared names, types and defaults

    // Compiled once per asset path, then served from the cache. Throws AssetError naming the file,
    // the JSON pointer and what was expected.
    static std::shared_ptr<const TreeAsset> Load(const std::string& assetPath);
    // Compiles tree text that is not cached (tests, tools).
    static std::shared_ptr<const TreeAsset> Compile(const std::string& assetPath, const std::string& text);
    static void ClearCache();
};

// The built-in node kind named `type`; false for a task's name.
bool BuiltInNodeKind(const std::string& type, TreeNodeKind& kind);

}  // namespace platform

ZINTRA_ENUM(platform::AbortType, {"None", 0}, {"Self", 1}, {"LowerPriority", 2}, {"Both", 3});
ZINTRA_ENUM(platform::ParallelPolicy, {"One", 0}, {"All", 1});
