/*
 * Reads a parsed JSON tree into fields as they are visited: each visit looks its key up in the
 * node on top of `stack_`, checks the kind of value and then assigns. Lists and named records push
 * a frame around their contents, so nested visits come back to this same reader one level down. A
 * frame remembers the keys that were asked for, and what is left over is warned about when the
 * frame ends. A wrong kind of value throws AssetError with file and JSON path, while range and
 * enumeration problems pass through FailOrRepair. References by path are only queued on the
 * resolver, which must run after the objects exist.
 */
#include "platform/assets/JsonFieldReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/core/Log.h"

namespace platform {

using nlohmann::json;

namespace {
// Escapes a key as a JSON Pointer segment: "a/b~c" becomes "a~1b~0c". Going through the input once
// keeps the '~' of an added "~1" from being escaped again.
std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Signed, unsigned and floating numbers are separate types in the library and share the default
// case.
std::string Describe(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

// Doubles below this in size round to a finite float; from here on they round to infinity.
constexpr double kFloatLimit = static_cast<double>(FLT_MAX) + 0x1p103;

// A JSON number as a float. False when it lies outside the float range; `out` is then the nearest
// end of the range.
bool ToFloat(const json& j, float& out) {
    const double d = j.get<double>();
    if (std::isnan(d)) {
        out = 0;
        return false;
    }
    // Tested before the cast, because converting a double beyond the float range is undefined.
    // Floats near FLT_MAX lie 2^104 apart, so a value less than 2^103 above it still rounds to
    // FLT_MAX and counts as in range. 1e39 gives FLT_MAX and false.
    if (std::fabs(d) >= kFloatLimit) {
        out = d < 0 ? -FLT_MAX : FLT_MAX;
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Built by appending: g++ 12 at -O3 misjudges the sizes in a chain of string + (a false
// -Warray-bounds) once this is inlined into the readers.
std::string ExpectedArray(int count, const json& j) {
    std::string message = "expected an array of ";
    message += std::to_string(count);
    message += " numbers, got ";
    message += Describe(j);
    return message;
}

std::string OutsideRange(const json& j, const char* range) {
    return j.dump() + " is outside the range of " + range;
}

// Used for repair notes. to_chars writes no terminator, so the string is built from the range up
// to `end`.
std::string ShortestText(float f) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, end);
}

// Value(int) can repair OutOfRange by clamping, but NotWhole fails there even when repairing. Enum
// treats both as an unknown value.
enum class IntFit { Fits, OutOfRange, NotWhole };

// A JSON number as an int: whole numbers in the int range fit; out of range, `out` is the nearest
// end of the range. Checked before any cast, since casting a double beyond the range is undefined.
IntFit ToInt(const json& j, int& out) {
    // Must come before the signed test, since is_number_integer() is true for unsigned numbers too
    // and a huge one read as int64 would turn negative. The parser stores non-negative integers as
    // unsigned: 3000000000 gives INT_MAX and OutOfRange.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        out = u > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(u);
        return u > static_cast<std::uint64_t>(INT_MAX) ? IntFit::OutOfRange : IntFit::Fits;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        out = static_cast<int>(std::clamp<std::int64_t>(i, INT_MIN, INT_MAX));
        return i < INT_MIN || i > INT_MAX ? IntFit::OutOfRange : IntFit::Fits;
    }
    // Numbers written with a fraction or exponent land here: 3.0 and 1e3 are accepted as 3 and
    // 1000, 2.5 is not whole and leaves `out` untouched. A double holds both int limits exactly,
    // so the comparisons below do not round.
    const double d = j.get<double>();
    if (!(d == std::trunc(d))) return IntFit::NotWhole;  // also NaN
    if (d < INT_MIN || d > INT_MAX) {
        out = d < 0 ? INT_MIN : INT_MAX;
        return IntFit::OutOfRange;
    }
    out = static_cast<int>(d);
    return IntFit::Fits;
}

// "#FF8000" gives 1, 128/255 (about 0.502), 0 and, from the preset 255, alpha 1. `out` is written
// only on success, so the caller can pass the field itself.
bool ParseHexColor(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned int r = 0, g = 0, b = 0, a = 255;
    const int n = s.size() == 7 ? std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b)
                                : std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n != (s.size() == 7 ? 3 : 4)) return false;
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
}
}  // namespace

// Keeps a pointer to `object` rather than a copy, so the JSON tree must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& object, std::string file, std::string pointer,
                                 RefResolver* resolver, std::set<std::string> ignoredKeys)
    : file_(std::move(file)), resolver_(resolver), ignoredKeys_(std::move(ignoredKeys)) {
    if (!object.is_object()) Fail(pointer, "expected an object, got " + Describe(object));
    stack_.push_back({&object, std::move(pointer), {}});
}

// Call after the fields were visited; earlier, keys not yet asked for would be reported. It covers
// the top object only, since nested objects are checked as their frames are popped.
void JsonFieldReader::Finish() {
    if (!stack_.empty()) WarnUnclaimed(stack_.front(), ignoredKeys_);
}

// The file and full path form the WarnOnce key, so the same stray key in two places counts as two.
void JsonFieldReader::WarnUnclaimed(const Frame& frame, const std::set<std::string>& ignored) const {
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it) {
        if (frame.seen.count(it.key()) || ignored.count(it.key())) continue;
        const std::string where = file_ + ": " + frame.pointer + "/" + Escape(it.key());
        Log::WarnOnce(where, "JsonFieldReader : " + where + ": no such field; the value is ignored");
    }
}

// The result points into the caller's JSON tree, not into `stack_`, so it stays valid while nested
// visits push and pop frames.
const json* JsonFieldReader::Find(const char* name, std::string& pointer) {
    Frame& top = stack_.back();
    if (!name) {  // a list element: the current node itself
        pointer = top.pointer;
        return top.node;
    }
    // Recorded before the lookup and whatever its outcome, so a key that some field asked for is
    // not reported as unclaimed.
    top.seen.insert(name);
    pointer = top.pointer + "/" + Escape(name);
    // The caller's keys (a component entry's "type" names its class) are never field values, so a
    // component with a field of that name keeps its default.
    if (stack_.size() == 1 && ignoredKeys_.count(name)) return nullptr;
    // Absent and null differ: an absent key gives a null pointer and the field keeps its value,
    // while a JSON null is returned as a node, which most kinds of field reject.
    auto it = top.node->find(name);
    return it == top.node->end() ? nullptr : &*it;
}

void JsonFieldReader::Fail(const std::string& pointer, const std::string& problem) const {
    throw AssetError(file_, pointer.empty() ? "/" : pointer, problem);
}

// Returns only when repairing, so a caller must already hold a usable result: the clamped number,
// or the enumeration field left alone. A note reads like "/speed: 1e+39 is outside the range of a
// float; clamped to 3.4028235e+38".
void JsonFieldReader::FailOrRepair(const std::string& pointer, const std::string& problem,
                                   const std::string& done) const {
    if (!repairs_) Fail(pointer, problem);
    repairs_->push_back((pointer.empty() ? "/" : pointer) + ": " + problem + "; " + done);
}

// A value that is not a number fails even when repairing. After a repair `f` already holds the end
// of the range that ToFloat chose.
float JsonFieldReader::Number(const json& j, const std::string& pointer) const {
    if (!j.is_number()) Fail(pointer, "expected a number, got " + Describe(j));
    float f = 0;
    if (!ToFloat(j, f)) FailOrRepair(pointer, OutsideRange(j, "a float"), "clamped to " + ShortestText(f));
    return f;
}

// Accepts `minCount` to N numbers and writes just those, so the caller presets the entries that
// may be missing. For vectors `out` is the address of x, which relies on the components lying next
// to each other. Elements are stored one by one, so a failure at a later one leaves the earlier
// ones written.
template <int N>
void JsonFieldReader::Floats(const json& j, const std::string& pointer, float* out, int minCount) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > N)
        Fail(pointer, ExpectedArray(N, j));
    for (std::size_t i = 0; i < j.size(); ++i) out[i] = Number(j[i], pointer + "/" + std::to_string(i));
}

// Numbers are not taken as booleans: 0 and 1 fail here.
void JsonFieldReader::Value(const char* name, bool& v) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (!j->is_boolean()) Fail(p, "expected true or false, got " + Describe(*j));
    v = j->get<bool>();
}

void JsonFieldReader::Value(const char* name, int& v) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    int value = 0;
    // Values that are not numbers are folded into NotWhole, so "5" in quotes and 2.5 share one
    // failure. ToInt writes to a local, and `v` changes only once the value is accepted or
    // clamped.
    const IntFit fit = j->is_number() ? ToInt(*j, value) : IntFit::NotWhole;
    if (fit == IntFit::NotWhole)
        Fail(p, "expected an integer, got " + (j->is_number() ? j->dump() : Describe(*j)));
    if (fit == IntFit::OutOfRange)
        FailOrRepair(p, OutsideRange(*j, "an integer"), "clamped to " + std::to_string(value));
    v = value;
}

void JsonFieldReader::Value(const char* name, float& v) {
    std::string p;
    if (const json* j = Find(name, p)) v = Number(*j, p);
}

void JsonFieldReader::Value(const char* name, double& v) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (!j->is_number()) Fail(p, "expected a number, got " + Describe(*j));
    const double d = j->get<double>();
    // There is no clamping here, so a value that is not finite fails even when repairing.
    if (!std::isfinite(d)) Fail(p, j->dump() + " is not a finite number");
    v = d;
}

void JsonFieldReader::Value(const char* name, std::string& v) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (!j->is_string()) Fail(p, "expected a string, got " + Describe(*j));
    v = j->get<std::string>();
}

void JsonFieldReader::Value(const char* name, Vector2& v) {
    std::string p;
    if (const json* j = Find(name, p)) Floats<2>(*j, p, &v.x);
}

void JsonFieldReader::Value(const char* name, Vector3& v) {
    std::string p;
    if (const json* j = Find(name, p)) Floats<3>(*j, p, &v.x);
}

void JsonFieldReader::Value(const char* name, Vector4& v) {
    std::string p;
    if (const json* j = Find(name, p)) Floats<4>(*j, p, &v.x);
}

// JsonFieldWriter writes rotations as three Euler angles, so that form must stay readable here.
void JsonFieldReader::Value(const char* name, Quaternion& v) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    // Three numbers are Euler angles in degrees; four are x, y, z, w.
    float f[4] = {0, 0, 0, 1};
    Floats<4>(*j, p, f, 3);
    // The Quaternion constructor takes w first while the JSON has it last: [0, 0, 0, 1] becomes
    // Quaternion(1, 0, 0, 0), no rotation. Four numbers typed by hand are rarely of exact unit
    // length, hence the normalizing.
    v = j->size() == 3 ? math::Euler({f[0], f[1], f[2]}) : glm::normalize(Quaternion(f[3], f[0], f[1], f[2]));
}

void JsonFieldReader::Value(const char* name, Color& v) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (j->is_string()) {
        if (!ParseHexColor(j->get<std::string>(), v))
            Fail(p, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    // Three numbers leave the last entry at its preset, so [1, 0.5, 0] is opaque. Components are
    // not limited to 0..1.
    float f[4] = {1, 1, 1, 1};
    Floats<4>(*j, p, f, 3);
    v = {f[0], f[1], f[2], f[3]};
}

// Takes names and numbers alike, since JsonFieldWriter can produce either. A number must fit an
// int and have a name in `info`. An unknown value is repairable by keeping `v`, but a value of
// another kind, such as an array, fails regardless.
void JsonFieldReader::Enum(const char* name, int& v, const EnumInfo& info) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    const std::string kept = "left as " + std::to_string(v);
    if (j->is_string()) {
        int value = 0;
        if (info.ValueOf(j->get<std::string>(), value))
            v = value;
        else
            FailOrRepair(p, "'" + j->get<std::string>() + "' is not a value of " + info.typeName, kept);
    } else if (j->is_number()) {
        int value = 0;
        if (ToInt(*j, value) == IntFit::Fits && info.NameOf(value))
            v = value;
        else
            FailOrRepair(p, j->dump() + " is not a value of " + info.typeName, kept);
    } else {
        Fail(p, std::string("expected a name or number of ") + info.typeName + ", got " + Describe(*j));
    }
}

void JsonFieldReader::List(const char* name, ListAccess& list) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (!j->is_array()) Fail(p, "expected an array, got " + Describe(*j));
    // Resized before any element is visited so that VisitElement(i) has a slot for each index. A
    // refusal means the list has a fixed size, which the message then gives.
    if (!list.Resize(j->size())) Fail(p, "expected exactly " + std::to_string(list.Size()) + " elements");
    for (std::size_t i = 0; i < j->size(); ++i) {
        const json& element = (*j)[i];
        // Every element gets a frame, plain numbers included, because elements are visited with a
        // null name and Find then returns the node on top.
        stack_.push_back({&element, p + "/" + std::to_string(i), {}});
        list.VisitElement(i, *this);
        // Record does not push for a list element, so the stray keys of a record element are
        // reported here. Other elements have no keys to check.
        if (element.is_object()) WarnUnclaimed(stack_.back(), {});
        stack_.pop_back();
    }
}

void JsonFieldReader::Record(const char* name, RecordAccess& record) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (!j->is_object()) Fail(p, "expected an object, got " + Describe(*j));
    // A list element is already on the stack as the current node.
    const bool push = name != nullptr;
    // A named record needs its own frame so that its fields are looked up in its node and its keys
    // are tracked apart from the parent's.
    if (push) stack_.push_back({j, p, {}});
    record.VisitFields(*this);
    if (push) {
        WarnUnclaimed(stack_.back(), {});
        stack_.pop_back();
    }
}

// Null clears the reference at once, but a path has to wait because its object may not be built
// yet. The queue owns a clone of `ref`, as it is used after this visit has ended. Without a
// resolver, as for plain records, null is the only accepted value.
void JsonFieldReader::Reference(const char* name, RefAccess& ref) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (j->is_null()) {
        ref.SetObject(nullptr);
        return;
    }
    if (!j->is_string()) Fail(p, std::string("expected the path of a ") + ref.ExpectedType() + " or null");
    if (!resolver_) Fail(p, "object references are only allowed in templates and scenes");
    resolver_->Defer({ref.Clone(), j->get<std::string>(), file_, p});
}

// Null leaves the field as it was, unlike Reference, where null clears it.
void JsonFieldReader::Asset(const char* name, AssetRefAccess& asset) {
    std::string p;
    const json* j = Find(name, p);
    if (!j) return;
    if (j->is_null()) return;
    if (!j->is_string()) Fail(p, std::string("expected the path of a ") + asset.Kind());
    try {
        asset.Load(j->get<std::string>());
    } catch (const AssetError& e) {
        // Rethrown with this file and path, so the message tells both where the asset was asked
        // for and why it failed to load.
        throw AssetError(
            file_, p,
            std::string("could not load ") + asset.Kind() + " '" + j->get<std::string>() + "': " + e.what(),
            e);
    }
}

}  // namespace platform
