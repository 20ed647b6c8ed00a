/*
 * Keeps two separate name tables, one for actions that run on a component and one for global
 * actions that need no target. Registration fills them, and the invoke calls look a name up and
 * report an unknown one as false.
 */
#include "platform/core/ActionRegistry.h"

#include <map>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

namespace {
struct Entry {
    const char* typeName;
    ActionRegistry::Action action;
};
// Built on first use, so registering during static initialisation works whatever the order. The
// transparent comparator allows lookup by string_view without building a string.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
std::map<std::string, std::function<void()>, std::less<>>& Globals() {
    static std::map<std::string, std::function<void()>, std::less<>> table;
    return table;
}
}  // namespace

void ActionRegistry::RegisterGlobal(const std::string& qualifiedName, std::function<void()> action) {
    Globals()[qualifiedName] = std::move(action);
}

bool ActionRegistry::IsGlobal(std::string_view qualifiedName) {
    return Globals().count(qualifiedName) > 0;
}

bool ActionRegistry::InvokeGlobal(std::string_view qualifiedName) {
    auto it = Globals().find(qualifiedName);
    if (it == Globals().end()) return false;
    it->second();
    return true;
}

void ActionRegistry::Add(std::string qualifiedName, const char* typeName, Action action) {
    // A name registered again replaces the earlier entry.
    Table()[std::move(qualifiedName)] = {typeName, std::move(action)};
}

const char* ActionRegistry::TargetType(std::string_view qualifiedName) {
    auto it = Table().find(qualifiedName);
    return it == Table().end() ? nullptr : it->second.typeName;
}

bool ActionRegistry::Invoke(std::string_view qualifiedName, GameObject& target) {
    auto it = Table().find(qualifiedName);
    if (it == Table().end()) return false;
    for (const auto& c : target.components())
        if (it->second.action(*c)) return true;
    return false;
}

}  // namespace platform
