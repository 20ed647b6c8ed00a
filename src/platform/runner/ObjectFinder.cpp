/*
 * Looks an object up by path or by bare name and words the failure when there is not exactly one.
 */
#include "platform/runner/ObjectFinder.h"

#include <sstream>

#include "platform/core/World.h"

namespace platform {

ObjectFinder::Match ObjectFinder::Find(const World& world, std::string_view path, bool activeOnly) {
    if (IsPath(path)) {
        GameObject* go = world.FindByPath(path);
        return {go, go ? 1u : 0u};
    }
    auto all = world.FindAllByName(path, activeOnly);
    // Three objects of the same name give a null object and a count of 3, which lets Problem tell
    // an ambiguous name from a missing one.
    return {all.size() == 1 ? all.front() : nullptr, all.size()};
}

std::string ObjectFinder::Problem(std::string_view path, const Match& match, bool activeOnly) {
    // A stream rather than chained operator+, which g++ 12 misreads as an overflow.
    std::ostringstream out;
    const char* kind = activeOnly ? "active object" : "object";
    if (IsPath(path))
        out << "no object at path '" << path << "'";
    else if (match.count == 0)
        out << "no " << kind << " named '" << path << "'";
    else
        out << match.count << " " << kind << "s named '" << path << "' (expected exactly one)";
    return out.str();
}

}  // namespace platform
