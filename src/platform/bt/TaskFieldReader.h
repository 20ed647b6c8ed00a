#pragma once
// Internal to the behaviour-tree module: reads a tree node's fields from its JSON object, as the
// field reader does for components, and binds tree parameters written {"var": "name"} to the
// tree's declared variables.
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/assets/JsonFieldReader.h"
#include "platform/bt/TreeParam.h"

namespace platform {

class TaskFieldReader final : public FieldVisitor, public TreeParamVisitor {
public:
    // `ownKeys` are the node's structural keys ("type", "children", ...), never fields.
    TaskFieldReader(const nlohmann::json& node, std::string file, std::string pointer,
                    const TreeVariables& declared, std::set<std::string> ownKeys);
    // Warns once about every key that no field claimed.
    void Finish() { inner_.Finish(); }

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
    void Param(TreeParamAccess& param) override;

private:
    // A field that is not a tree parameter must not be written as a binding.
    void CheckUnbound(const char* name) const;
    void Bind(TreeParamAccess& param, const nlohmann::json& binding, const std::string& at) const;
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

    const nlohmann::json& node_;
    std::string file_;
    std::string pointer_;
    const TreeVariables& declared_;
    std::set<std::string> bindings_;  // keys written as {"var": ...}
    JsonFieldReader inner_;
    const char* current_ = nullptr;  // the parameter being read
};

}  // namespace platform
