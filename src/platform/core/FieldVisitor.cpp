/*
 * Translates between enumeration names and values by linear search, where the first matching entry
 * wins.
 */
#include "platform/core/FieldVisitor.h"

namespace platform {

const char* EnumInfo::NameOf(int value) const {
    for (const auto& e : entries)
        if (e.value == value) return e.name;
    return nullptr;
}

// Leaves value untouched when the name is unknown.
bool EnumInfo::ValueOf(std::string_view name, int& value) const {
    for (const auto& e : entries)
        if (name == e.name) {
            value = e.value;
            return true;
        }
    return false;
}

}  // namespace platform
