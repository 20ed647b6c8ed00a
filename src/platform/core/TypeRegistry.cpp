/*
 * Keeps one process-wide map from class name to factory, through which components are created by
 * name.
 */
#include "platform/core/TypeRegistry.h"

#include <map>

namespace platform {

namespace {
std::map<std::string, TypeRegistry::Factory, std::less<>>& Table() {
    // Built on first use, so registration during static initialization works in any file order.
    static std::map<std::string, TypeRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

void TypeRegistry::Add(std::string name, Factory factory) {
    // A repeated name replaces the earlier factory.
    Table()[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool TypeRegistry::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Table()) names.push_back(name);
    return names;
}

}  // namespace platform
