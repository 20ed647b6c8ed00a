/*
 * Looks up an enumeration field by running a component's own field list past a visitor that
 * records the first match. The object overload tries its components in order and stops at the
 * first value found.
 */
#include "platform/core/FieldProbe.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/NoOpFieldVisitor.h"

namespace platform {

namespace {

// Finds the value of one enumeration field by name.
class EnumProbe final : public NoOpFieldVisitor {
public:
    explicit EnumProbe(const std::string& name) : name_(name) {}
    std::optional<int> found;

    void Enum(const char* name, int& v, const EnumInfo&) override {
        // List elements are visited with a null name, so it is tested before the comparison.
        if (!found && name && name_ == name) found = v;
    }

private:
    // Held by reference, so the string must outlive the probe.
    const std::string& name_;
};

}  // namespace

std::optional<int> ReadEnumField(Component& component, const std::string& name) {
    EnumProbe probe(name);
    component.Fields(probe);
    return probe.found;
}

std::optional<int> ReadEnumField(const GameObject& object, const std::string& name) {
    for (const auto& c : object.components())
        if (auto value = ReadEnumField(*c, name)) return value;
    return std::nullopt;
}

}  // namespace platform
