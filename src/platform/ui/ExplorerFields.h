#pragma once
// Shows reflected fields as ImGui widgets and writes edits straight back. Internal to the UI module.
#include "platform/core/FieldVisitor.h"

namespace platform {

class ExplorerFields final : public FieldVisitor {
public:
    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vector2& v) override;
    void Value(const char* name, Vector3& v) override;
    void Value(const char* name, Vector4& v) override;
    void Value(const char* name, Quaternion& v) override;
    void Value(const char* name, Color& v) override;
    void Enum(const char* name, int& v, const EnumInfo& info) override;
    void List(const char* name, ListAccess& list) override;
    void Record(const char* name, RecordAccess& record) override;
    void Reference(const char* name, RefAccess& ref) override;
    void Asset(const char* name, AssetRefAccess& asset) override;

private:
    // List elements have no names: they are shown by index.
    const char* Label(const char* name);
    int index_ = 0;
    char buffer_[32] = {};
};

}  // namespace platform
