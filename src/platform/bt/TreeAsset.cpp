/*
 * Loads compiled trees through a cache shared by the whole program, and holds what the compiler
 * needs to know about node kinds: their names in the file and which settings each takes. Load
 * resolves the path, looks in the cache and hands the text to TreeCompiler only on a miss.
 */
#include "platform/bt/TreeAsset.h"

#include <map>

#include "platform/assets/AssetDatabase.h"
#include "platform/bt/TreeCompiler.h"

namespace platform {

namespace {
std::map<std::string, std::shared_ptr<const TreeAsset>>& Cache() {
    static std::map<std::string, std::shared_ptr<const TreeAsset>> cache;
    return cache;
}

struct BuiltIn {
    const char* type;
    TreeNodeKind kind;
};
constexpr BuiltIn kBuiltIns[] = {
    {"Sequence", TreeNodeKind::Sequence},
    {"Selector", TreeNodeKind::Selector},
    {"Parallel", TreeNodeKind::Parallel},
    {"Inverter", TreeNodeKind::Inverter},
    {"Repeat", TreeNodeKind::Repeat},
    {"UntilSuccess", TreeNodeKind::UntilSuccess},
    {"UntilFailure", TreeNodeKind::UntilFailure},
    {"Cooldown", TreeNodeKind::Cooldown},
};
}  // namespace

// Leaves `kind` untouched when it returns false, so the caller sets Task itself.
bool BuiltInNodeKind(const std::string& type, TreeNodeKind& kind) {
    for (const BuiltIn& b : kBuiltIns)
        if (type == b.type) {
            kind = b.kind;
            return true;
        }
    return false;
}

// Visits only the settings of this node's kind, so a "count" on a Sequence stays unclaimed and the
// reader warns about it. A Task node must already have its task.
void TreeNodeDef::Fields(FieldVisitor& v) {
    switch (kind) {
        case TreeNodeKind::Sequence:
        case TreeNodeKind::Selector:
            v("abort", abort);
            break;
        case TreeNodeKind::Parallel:
            v("success", success);
            v("failure", failure);
            break;
        case TreeNodeKind::Repeat:
            v("count", count);
            break;
        case TreeNodeKind::Cooldown:
            v("seconds", seconds);
            break;
        case TreeNodeKind::Task:
            task->Fields(v);
            break;
        default:
            break;
    }
}

std::shared_ptr<const TreeAsset> TreeAsset::Load(const std::string& assetPath) {
    // Keyed by the resolved file, so a change of asset root never serves another root's tree.
    const std::string key = AssetDatabase::Resolve(assetPath).string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto tree = Compile(assetPath, AssetDatabase::ReadText(assetPath));
    // Reached only when compiling did not throw, so a failed tree is not cached and the next Load
    // tries again.
    cache[key] = tree;
    return tree;
}

std::shared_ptr<const TreeAsset> TreeAsset::Compile(const std::string& assetPath, const std::string& text) {
    return TreeCompiler(assetPath).Compile(text);
}

// Trees still held through a shared_ptr live on; a later Load compiles afresh.
void TreeAsset::ClearCache() {
    Cache().clear();
}

}  // namespace platform
