/*
 * Finds tree variables by a linear search on the name and declares new ones; Declare searches
 * before it adds, so it does not create a second variable of the same name.
 */
#include "platform/bt/TreeVariables.h"

namespace platform {

const char* TreeVariableTypeName(TreeVariableType type) {
    switch (type) {
        case TreeVariableType::Bool:
            return "bool";
        case TreeVariableType::Int:
            return "int";
        case TreeVariableType::Float:
            return "float";
        case TreeVariableType::Vector:
            return "vector";
        case TreeVariableType::Object:
            return "object";
    }
    // Reached only by a value outside the enum.
    return "?";
}

TreeVariable* TreeVariables::Find(std::string_view name) {
    for (TreeVariable& v : variables_)
        if (v.name == name) return &v;
    return nullptr;
}

const TreeVariable* TreeVariables::Find(std::string_view name) const {
    return const_cast<TreeVariables*>(this)->Find(name);
}

bool TreeVariables::Declare(const TreeVariable& variable) {
    TreeVariable* existing = Find(variable.name);
    if (!existing) {
        variables_.push_back(variable);
        return true;
    }
    // With the same type, the current value wins over the declared default. On a clash the element
    // is overwritten in place and keeps its address.
    if (existing->type == variable.type) return true;
    *existing = variable;
    return false;
}

}  // namespace platform
