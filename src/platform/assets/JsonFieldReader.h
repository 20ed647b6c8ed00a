#pragma once
// Applies a JSON object onto reflected fields. Internal to the engine: includes nlohmann-json.
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace platform {

// References by path are collected while reading and resolved once the whole tree exists.
class RefResolver {
public:
    struct Pending {
        std::unique_ptr<RefAccess> ref;
        std::string path;
        std::string file;
        std::string pointer;
    };
    void Defer(Pending p) { pending_.push_back(std::move(p)); }
    // `find` maps a path to an object (null when there is none). Throws AssetError.
    template <class Find> void Resolve(Find&& find);

private:
    std::vector<Pending> pending_;
};

class JsonFieldReader final : public FieldVisitor {
public:
    // `ignoredKeys` are keys of the top object that belong to the caller (e.g. "type").
    JsonFieldReader(const nlohmann::json& object, std::string file, std::string pointer,
                    RefResolver* resolver, std::set<std::string> ignoredKeys = {});
    // Warns once about every key that no field claimed.
    void Finish();
    // From now on a number outside its field's range is clamped into it, and an enumeration value
    // that is not one of its type leaves the field as it was; each such repair is noted in `repairs`
    // ("path: what was done") instead of failing. For stored records, where failing would throw the
    // player's progress away.
    void RepairInto(std::vector<std::string>* repairs) { repairs_ = repairs; }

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
    struct Frame {
        const nlohmann::json* node;
        std::string pointer;
        std::set<std::string> seen;
    };
    // The JSON value for a field (null when absent); sets `pointer` to where it is.
    const nlohmann::json* Find(const char* name, std::string& pointer);
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;
    // Fails, or notes the repair `done` when repairing.
    void FailOrRepair(const std::string& pointer, const std::string& problem, const std::string& done) const;
    float Number(const nlohmann::json& j, const std::string& pointer) const;
    template <int N>
    void Floats(const nlohmann::json& j, const std::string& pointer, float* out, int minCount = N);
    void WarnUnclaimed(const Frame& frame, const std::set<std::string>& ignored) const;

    std::vector<Frame> stack_;
    std::string file_;
    RefResolver* resolver_;
    std::set<std::string> ignoredKeys_;
    std::vector<std::string>* repairs_ = nullptr;
};

}  // namespace platform

#include "platform/assets/AssetError.h"

template <class Find> void platform::RefResolver::Resolve(Find&& find) {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        GameObject* target = find(p.path);
        if (!target) throw AssetError(p.file, p.pointer, "no object at path '" + p.path + "'");
        if (!p.ref->SetFromObject(target))
            throw AssetError(
                p.file, p.pointer,
                "object '" + p.path + "' has no " + std::string(p.ref->ExpectedType()) + " component");
    }
}
