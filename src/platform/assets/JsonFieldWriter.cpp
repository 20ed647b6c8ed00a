/*
 * Builds ordered JSON from field visits, in a shape JsonFieldReader can read back. The stack holds
 * the values still being built: a list or record is filled on top, then taken off and stored in
 * the one below. The bottom object is the result, complete once the outermost visit has returned.
 */
#include "platform/assets/JsonFieldWriter.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

using json = nlohmann::ordered_json;

JsonFieldWriter::JsonFieldWriter(bool enumsAsNumbers) : enumsAsNumbers_(enumsAsNumbers) {
    stack_.push_back(json::object());
}

json JsonFieldWriter::Float(float f) {
    // JSON has no infinities, and null would not read back: write the nearest number a float holds.
    if (std::isnan(f))
        f = 0;
    else if (std::isinf(f))
        f = f < 0 ? -FLT_MAX : FLT_MAX;
    // Widening 0.1f directly would print 0.10000000149011612. Going through its shortest text
    // "0.1" gives the double 0.1 instead.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    *end = '\0';
    // The double nearest to the float's shortest decimal prints back as that same decimal.
    return std::strtod(buf, nullptr);
}

// Replaces the values JSON cannot hold; finite doubles pass unchanged.
json JsonFieldWriter::Double(double d) {
    if (std::isnan(d)) return 0.0;
    if (std::isinf(d)) return d < 0 ? -DBL_MAX : DBL_MAX;
    return d;
}

// A null name marks a list element, which is appended to the array on top. Otherwise the top is an
// object and the value goes under its key.
void JsonFieldWriter::Put(const char* name, json value) {
    json& top = stack_.back();
    if (name)
        top[name] = std::move(value);
    else
        top.push_back(std::move(value));
}

void JsonFieldWriter::Value(const char* name, Vector2& v) {
    Put(name, json::array({Float(v.x), Float(v.y)}));
}
void JsonFieldWriter::Value(const char* name, Vector3& v) {
    Put(name, json::array({Float(v.x), Float(v.y), Float(v.z)}));
}
void JsonFieldWriter::Value(const char* name, Vector4& v) {
    Put(name, json::array({Float(v.x), Float(v.y), Float(v.z), Float(v.w)}));
}
// Stored as three angles, which the reader tells from x, y, z, w by the count.
void JsonFieldWriter::Value(const char* name, Quaternion& v) {
    const Vector3 e = math::EulerAngles(v);
    Put(name, json::array({Float(e.x), Float(e.y), Float(e.z)}));
}
void JsonFieldWriter::Value(const char* name, Color& v) {
    Put(name, json::array({Float(v.r), Float(v.g), Float(v.b), Float(v.a)}));
}

// A value without a name is written as its number even when names are wanted.
void JsonFieldWriter::Enum(const char* name, int& v, const EnumInfo& info) {
    const char* label = info.NameOf(v);
    if (enumsAsNumbers_ || !label)
        Put(name, v);
    else
        Put(name, label);
}

void JsonFieldWriter::List(const char* name, ListAccess& list) {
    stack_.push_back(json::array());
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
    // Taken off the stack before Put, which must find the parent on top. Storing it first would
    // put the list into itself.
    json done = std::move(stack_.back());
    stack_.pop_back();
    Put(name, std::move(done));
}

void JsonFieldWriter::Record(const char* name, RecordAccess& record) {
    stack_.push_back(json::object());
    record.VisitFields(*this);
    json done = std::move(stack_.back());
    stack_.pop_back();
    Put(name, std::move(done));
}

// A component is written as the path of its object, and the reading side picks the component by
// the field's type. A null target fails both casts and gives null.
void JsonFieldWriter::Reference(const char* name, RefAccess& ref) {
    Object* target = ref.Get();
    if (auto* go = dynamic_cast<GameObject*>(target))
        Put(name, go->Path());
    else if (auto* c = dynamic_cast<Component*>(target))
        Put(name, c->gameObject()->Path());
    else
        Put(name, nullptr);
}

void JsonFieldWriter::Asset(const char* name, AssetRefAccess& asset) {
    if (asset.Path().empty())
        Put(name, nullptr);
    else
        Put(name, asset.Path());
}

}  // namespace platform
