#include "platform/core/FieldProbe.h"

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace platform {

namespace {

class EnumProbe final : public FieldVisitor {
public:
    explicit EnumProbe(const std::string& name) : name_(name) {}
    std::optional<int> found;

    void Enum(const char* name, int& v, const EnumInfo&) override {
        if (!found && name && name_ == name) found = v;
    }
    void Value(const char*, bool&) override {}
    void Value(const char*, int&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, double&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, Vector2&) override {}
    void Value(const char*, Vector3&) override {}
    void Value(const char*, Vector4&) override {}
    void Value(const char*, Quaternion&) override {}
    void Value(const char*, Color&) override {}
    void List(const char*, ListAccess&) override {}
    void Record(const char*, RecordAccess&) override {}
    void Reference(const char*, RefAccess&) override {}
    void Asset(const char*, AssetRefAccess&) override {}

private:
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
