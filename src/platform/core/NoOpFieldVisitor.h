#pragma once
// A field visitor that ignores every field: a visitor that looks for one kind overrides only that.
#include "platform/core/FieldVisitor.h"

namespace platform {

class NoOpFieldVisitor : public FieldVisitor {
public:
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
    void Enum(const char*, int&, const EnumInfo&) override {}
    void List(const char*, ListAccess&) override {}
    void Record(const char*, RecordAccess&) override {}
    void Reference(const char*, RefAccess&) override {}
    void Asset(const char*, AssetRefAccess&) override {}
};

}  // namespace platform
