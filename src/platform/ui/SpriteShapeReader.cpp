/*
 * Checks authored JSON and turns each shape object into a SpriteShape ready to draw. Read takes
 * the fields common to the kinds first, then the geometry that its "type" calls for; stars and
 * gears are expanded into polygon outlines here, so drawing needs no code for them. The pointer
 * passed from call to call grows into the JSON path of the value being read, and Fail puts it in
 * the AssetError together with the file name.
 */
#include "platform/ui/SpriteShapeReader.h"

#include <cmath>

#include "platform/assets/AssetError.h"

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;

Vector2 Polar(Vector2 c, float r, float degreesFromTop) {
    const float a = degreesFromTop * kPi / 180.0f;
    return c + Vector2(std::sin(a), -std::cos(a)) * r;
}

// Returns -1 for a character that is not a hex digit, which ColorOf tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Never returns, so the code after a failed check can rely on the value being well formed.
void SpriteShapeReader::Fail(const std::string& pointer, const std::string& problem) const {
    throw AssetError(file_, pointer, problem);
}

// Null is refused like any other wrong value, so callers can pass a null default for a missing key
// and still get an error with its path.
Vector2 SpriteShapeReader::Point(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        Fail(pointer, "expected a point [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

float SpriteShapeReader::Number(const nlohmann::json& j, const char* key, const std::string& pointer,
                                float fallback) const {
    // The fallback covers a missing key only; a value of the wrong type is an error.
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) Fail(pointer + "/" + key, "expected a number");
    return j[key].get<float>();
}

Color SpriteShapeReader::ColorOf(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.contains("color")) return {1, 1, 1, 1};
    const std::string p = pointer + "/color";
    if (!j["color"].is_string()) Fail(p, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    const std::string s = j["color"].get<std::string>();
    if (s.size() != 7 && s.size() != 9) Fail(p, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    float c[4] = {1, 1, 1, 1};
    // Runs three times for 7 characters and four for 9, so alpha stays 1 when it is not given. For
    // "#FF8000" the green pair gives 8 * 16 + 0 = 128, about 0.5.
    for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        if (s[0] != '#' || hi < 0 || lo < 0) Fail(p, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

std::vector<Vector2> SpriteShapeReader::Star(const nlohmann::json& j, const std::string& pointer) const {
    const Vector2 c = Point(j.value("center", nlohmann::json()), pointer + "/center");
    const float r = Number(j, "radius", pointer, 0), inner = Number(j, "inner", pointer, r * 0.45f);
    // A fractional count is cut to a whole number before the check, so 2.9 fails as 2.
    const int count = static_cast<int>(Number(j, "count", pointer, 5));
    if (count < 3) Fail(pointer + "/count", "a star needs at least 3 points");
    std::vector<Vector2> out;
    // Outer and inner points alternate, starting with an outer one at the top. Five points make
    // ten vertices, 36 degrees apart.
    for (int i = 0; i < count * 2; ++i) out.push_back(Polar(c, i % 2 ? inner : r, 180.0f * i / count));
    return out;
}

std::vector<Vector2> SpriteShapeReader::Gear(const nlohmann::json& j, const std::string& pointer) const {
    const Vector2 c = Point(j.value("center", nlohmann::json()), pointer + "/center");
    const float r = Number(j, "radius", pointer, 0), inner = Number(j, "inner", pointer, r * 0.8f);
    const int teeth = static_cast<int>(Number(j, "count", pointer, 8));
    if (teeth < 3) Fail(pointer + "/count", "a gear needs at least 3 teeth");
    std::vector<Vector2> out;
    // Each tooth takes one step and three vertices. With 8 teeth the step is 45 degrees: the first
    // tooth has an inner point at -22.5 and its flat top from -9.9 to 9.9. The next tooth's inner
    // point closes the valley at 22.5.
    const float step = 360.0f / teeth;
    for (int i = 0; i < teeth; ++i) {
        const float a = i * step;
        out.push_back(Polar(c, inner, a - step * 0.5f));
        out.push_back(Polar(c, r, a - step * 0.22f));
        out.push_back(Polar(c, r, a + step * 0.22f));
    }
    return out;
}

SpriteShape SpriteShapeReader::Read(const nlohmann::json& j, const std::string& pointer) const {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        Fail(pointer, "expected a shape object with a \"type\"");
    const std::string type = j["type"].get<std::string>();
    SpriteShape s;
    s.color = ColorOf(j, pointer);
    s.cut = j.value("cut", false);
    s.radius = Number(j, "radius", pointer, 0);
    // A ring or line without a width is one pixel thick.
    s.width = Number(j, "width", pointer, 1);
    // Reads a required point: a missing key turns into null, and Point then fails with that key in
    // the path.
    const auto at = [&](const char* key) {
        return Point(j.value(key, nlohmann::json()), pointer + "/" + key);
    };
    if (type == "roundRect") {
        s.kind = SpriteShape::Kind::RoundRect;
        const auto& r = j.value("rect", nlohmann::json());
        if (!r.is_array() || r.size() != 4) Fail(pointer + "/rect", "expected [x0, y0, x1, y1]");
        s.points = {{r[0].get<float>(), r[1].get<float>()}, {r[2].get<float>(), r[3].get<float>()}};
    } else if (type == "circle" || type == "ring") {
        s.kind = type == "circle" ? SpriteShape::Kind::Circle : SpriteShape::Kind::Ring;
        s.points = {at("center")};
        // Accepted for a circle too, though Distance uses the arc for rings only.
        if (j.contains("arc")) s.arc = Point(j["arc"], pointer + "/arc");
    } else if (type == "polygon") {
        s.kind = SpriteShape::Kind::Polygon;
        const auto& pts = j.value("points", nlohmann::json());
        if (!pts.is_array() || pts.size() < 3) Fail(pointer + "/points", "expected at least 3 points");
        for (std::size_t i = 0; i < pts.size(); ++i)
            s.points.push_back(Point(pts[i], pointer + "/points/" + std::to_string(i)));
    } else if (type == "line") {
        s.kind = SpriteShape::Kind::Line;
        s.points = {at("from"), at("to")};
    } else if (type == "star" || type == "gear") {
        s.kind = SpriteShape::Kind::Polygon;
        // Both read the centre, radius and count themselves; the radius already stored in s plays
        // no part in a polygon's distance.
        s.points = type == "star" ? Star(j, pointer) : Gear(j, pointer);
    } else {
        Fail(pointer + "/type",
             "unknown shape \"" + type + "\" (roundRect, circle, ring, polygon, line, star, gear)");
    }
    return s;
}

}  // namespace platform
