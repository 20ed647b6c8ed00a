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
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
}  // namespace

void ActionRegistry::Add(std::string qualifiedName, const char* typeName, Action action) {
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
        if (c->isActiveAndEnabled() && it->second.action(*c)) return true;
    return false;
}

}  // namespace platform
