#pragma once
// Writes reflected fields as JSON. Internal to the engine: includes nlohmann-json.
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace platform {

class JsonFieldWriter final : public FieldVisitor {
public:
    // Enumerations are written by name unless `enumsAsNumbers`.
    explicit JsonFieldWriter(bool enumsAsNumbers = false);
    nlohmann::ordered_json& result() { return stack_.front(); }

    // A float as the shortest decimal that reads back to the same float (0.1f -> 0.1). JSON has no
    // infinities or NaN: infinities are written as the float's largest value, NaN as 0.
    static nlohmann::ordered_json Float(float f);
    // A double likewise (largest double, or 0).
    static nlohmann::ordered_json Double(double d);

    void Value(const char* name, bool& v) override { Put(name, v); }
    void Value(const char* name, int& v) override { Put(name, v); }
    void Value(const char* name, float& v) override { Put(name, Float(v)); }
    void Value(const char* name, double& v) override { Put(name, Double(v)); }
    void Value(const char* name, std::string& v) override { Put(name, v); }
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
    void Put(const char* name, nlohmann::ordered_json value);
    std::vector<nlohmann::ordered_json> stack_;
    bool enumsAsNumbers_;
};

}  // namespace platform
