/*
 * Fills a node's settings from its JSON object while the node's Fields() visits this reader. Plain
 * fields go to inner_, a JsonFieldReader, after a check that they are not written as a binding. A
 * record is probed first: a tree parameter comes back through Param, which reads a literal through
 * inner_ or hands an object to Bind, while other records go to inner_. A bad binding ends in an
 * AssetError carrying the file and the JSON pointer.
 */
#include "platform/bt/TaskFieldReader.h"

#include "platform/assets/AssetError.h"
#include "platform/core/NoOpFieldVisitor.h"

namespace platform {

using nlohmann::json;

namespace {
// Collects keys whose value is an object holding "var", also when other members stand beside it,
// so {"var": "a", "x": 1} counts too. A node that is not an object gives an empty set.
std::set<std::string> BindingKeys(const json& node) {
    std::set<std::string> keys;
    if (!node.is_object()) return keys;
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it->is_object() && it->contains("var")) keys.insert(it.key());
    return keys;
}

std::set<std::string> Joined(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Tells a tree parameter (a record that reports itself to tree visitors) from other records.
class ParamProbe final : public NoOpFieldVisitor, public TreeParamVisitor {
public:
    bool found = false;
    void Param(TreeParamAccess&) override { found = true; }
};

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    out += s;
    out += '"';
    return out;
}
}  // namespace

// bindings_ is declared before inner_ and so is built first; inner_ needs it, because bound keys
// are passed on as known and Finish() then does not warn about them. inner_ takes file_ and
// pointer_, not the parameters, which have been moved from by then. The node and the declared
// variables are held by reference and must outlive the reader.
TaskFieldReader::TaskFieldReader(const json& node, std::string file, std::string pointer,
                                 const TreeVariables& declared, std::set<std::string> ownKeys)
    : node_(node),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      declared_(declared),
      bindings_(BindingKeys(node)),
      inner_(node, file_, pointer_, nullptr, Joined(std::move(ownKeys), bindings_)) {}

void TaskFieldReader::Fail(const std::string& pointer, const std::string& problem) const {
    throw AssetError(file_, pointer, problem);
}

// Runs before a plain read, so that {"var": "x"} on an ordinary float field fails at that field's
// pointer instead of reaching inner_. A null name has no key to look up and passes.
void TaskFieldReader::CheckUnbound(const char* name) const {
    if (name && bindings_.count(name))
        Fail(pointer_ + "/" + name, "this field takes a value; it cannot be bound to a variable");
}

void TaskFieldReader::Value(const char* name, bool& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, int& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, float& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, double& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, std::string& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, Vector2& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, Vector3& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, Vector4& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, Quaternion& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Value(const char* name, Color& v) {
    CheckUnbound(name);
    inner_.Value(name, v);
}
void TaskFieldReader::Enum(const char* name, int& v, const EnumInfo& info) {
    CheckUnbound(name);
    inner_.Enum(name, v, info);
}
void TaskFieldReader::List(const char* name, ListAccess& list) {
    CheckUnbound(name);
    inner_.List(name, list);
}
void TaskFieldReader::Reference(const char* name, RefAccess& ref) {
    CheckUnbound(name);
    inner_.Reference(name, ref);
}
void TaskFieldReader::Asset(const char* name, AssetRefAccess& asset) {
    CheckUnbound(name);
    inner_.Asset(name, asset);
}

// The probe visit only finds out whether the record calls Param. If it does, current_ carries the
// field's name into a second visit, because Param receives no name of its own.
void TaskFieldReader::Record(const char* name, RecordAccess& record) {
    ParamProbe probe;
    record.VisitFields(probe);
    if (!probe.found || !name) {
        CheckUnbound(name);
        inner_.Record(name, record);
        return;
    }
    current_ = name;
    record.VisitFields(*this);
    current_ = nullptr;
}

// Runs inside Record's second visit, while current_ is set. A key missing from the node leaves the
// parameter with the value it already holds.
void TaskFieldReader::Param(TreeParamAccess& param) {
    const std::string name = current_;
    const std::string at = pointer_ + "/" + name;
    auto it = node_.find(name);
    if (it == node_.end()) return;
    // An object is taken as a binding even without "var"; Bind then rejects it.
    if (it->is_object()) {
        Bind(param, *it, at);
        return;
    }
    // param.value is an untyped pointer, so param.type alone picks the cast and must match what it
    // points to.
    switch (param.type) {
        case TreeVariableType::Bool:
            inner_.Value(current_, *static_cast<bool*>(param.value));
            break;
        case TreeVariableType::Int:
            inner_.Value(current_, *static_cast<int*>(param.value));
            break;
        case TreeVariableType::Float:
            inner_.Value(current_, *static_cast<float*>(param.value));
            break;
        case TreeVariableType::Vector:
            inner_.Value(current_, *static_cast<Vector3*>(param.value));
            break;
        case TreeVariableType::Object:
            // An object cannot be written in a tree file; it comes from a variable or stays empty.
            if (!it->is_null()) Fail(at, "expected {\"var\": \"name\"} naming an object variable, or null");
            break;
    }
}

void TaskFieldReader::Bind(TreeParamAccess& param, const json& binding, const std::string& at) const {
    auto var = binding.find("var");
    if (binding.size() != 1 || var == binding.end() || !var->is_string())
        Fail(at, "expected a value or {\"var\": \"name\"}");
    const std::string name = var->get<std::string>();
    const TreeVariable* declared = declared_.Find(name);
    if (!declared) Fail(at + "/var", "unknown variable " + Quoted(name));
    // The types must be equal, with no conversion: an int variable named n on a float field is
    // refused, although an int might fit.
    if (declared->type != param.type) {
        std::string problem = "variable " + Quoted(name) + " is ";
        problem += TreeVariableTypeName(declared->type);
        problem += ", the field takes ";
        problem += TreeVariableTypeName(param.type);
        Fail(at + "/var", problem);
    }
    // Only the name is stored; the variable's value is not read here.
    param.variable = name;
}

}  // namespace platform
