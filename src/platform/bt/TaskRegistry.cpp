/*
 * Keeps one table from class name to factory, which the static methods share. Adding a name again
 * replaces its factory.
 */
#include "platform/bt/TaskRegistry.h"

#include <map>

namespace platform {

namespace {
// Built on first use, so it exists however early Add is called. std::less<> lets find take a
// string_view without building a string.
std::map<std::string, TaskRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, TaskRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

void TaskRegistry::Add(std::string name, Factory factory) {
    Table()[std::move(name)] = std::move(factory);
}

void TaskRegistry::Remove(std::string_view name) {
    if (auto it = Table().find(name); it != Table().end()) Table().erase(it);
}

std::unique_ptr<BtTask> TaskRegistry::Create(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool TaskRegistry::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}

}  // namespace platform
