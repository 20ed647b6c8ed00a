/*
 * Turns recordings into JSON text and back, and works out poses at times between samples.
 * Serialize packs each track's poses and the camera's into fixed-size binary records in base64,
 * while looks and statics stay plain JSON. Parse undoes this and checks look indices, so that
 * playback can index the looks directly; Load keeps the parsed results for the whole process.
 * PackPoses and UnpackPoses share one record layout and have to change together.
 */
#include "platform/render/DemoRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/JsonFieldWriter.h"

namespace platform {

namespace {

using Json = nlohmann::json;

constexpr float kPositionUnit = 0.01f;  // centimetres: ±327 m around the level's centre
constexpr float kScaleUnit = 0.01f;
// Maps quaternion parts from -1..1 onto the whole symmetric 16-bit range.
constexpr float kRotationUnit = 1.0f / 32767.0f;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Rounds to the nearest whole unit: 1.234 m at 0.01 becomes 123 and reads back as 1.23. The clamp
// comes before the cast because converting an out-of-range float to an integer is undefined; 400 m
// is held at 32767, or 327.67 m.
std::int16_t Quantize(float value, float unit) {
    const float q = std::round(value / unit);
    return static_cast<std::int16_t>(std::clamp(q, -32767.0f, 32767.0f));
}

// Each three bytes become four characters of six bits, with missing bytes taken as zero and marked
// by '='. A single byte 1 gives n = 65536, whose sextets 0 and 16 make "AQ==".
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t a = bytes[i];
        const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const std::uint32_t n = (a << 16) | (b << 8) | c;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// Gathers six bits per character and emits a byte whenever eight are there. For "AQ==" the sextets
// 0 and 16 give count 12, so 16 >> 4 yields the byte 1 and the four bits left over are dropped.
// Old bits that shift out of the top of `bits` do no harm, since their bytes have already been
// emitted.
std::vector<std::uint8_t> Unbase64(const std::string& text) {
    if (text.size() % 4 != 0) throw std::runtime_error("poses are cut short");
    std::vector<std::uint8_t> out;
    std::uint32_t bits = 0;
    int count = 0;
    for (char ch : text) {
        if (ch == '=') break;
        // The search covers exactly 64 characters, which keeps the array's closing zero from
        // matching.
        const char* at = std::find(kAlphabet, kAlphabet + 64, ch);
        if (at == kAlphabet + 64) throw std::runtime_error("poses are not base64");
        bits = (bits << 6) | static_cast<std::uint32_t>(at - kAlphabet);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>((bits >> count) & 0xFF));
        }
    }
    return out;
}

// Low byte first on every machine. Going through the unsigned type keeps the bit pattern of
// negatives: -2 is stored as FE FF.
void Put(std::vector<std::uint8_t>& bytes, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(u >> 8));
}

// Reads bytes at and at + 1 without a bounds check; UnpackPoses ensures whole records before
// calling.
std::int16_t Get(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

// True when each scale differs from the first by less than about half a stored unit on each axis.
// An empty list also counts as the same, and front() is then not reached.
bool SameScale(const std::vector<DemoPose>& poses) {
    return std::all_of(poses.begin(), poses.end(), [&](const DemoPose& p) {
        return Quantize(p.scale.x - poses.front().scale.x, kScaleUnit) == 0 &&
               Quantize(p.scale.y - poses.front().scale.y, kScaleUnit) == 0 &&
               Quantize(p.scale.z - poses.front().scale.z, kScaleUnit) == 0;
    });
}

// A record holds position (6 bytes), rotation as x, y, z, w (8 bytes) and, if asked for, scale (6
// bytes): 14 or 20 in all. Normalizing first keeps the rotation parts within the range that
// Quantize can hold.
std::string PackPoses(const std::vector<DemoPose>& poses, bool withScale) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(poses.size() * (withScale ? 20 : 14));
    for (const DemoPose& p : poses) {
        for (int i = 0; i < 3; ++i) Put(bytes, Quantize(p.position[i], kPositionUnit));
        const Quaternion q = glm::normalize(p.rotation);
        for (float part : {q.x, q.y, q.z, q.w}) Put(bytes, Quantize(part, kRotationUnit));
        if (withScale)
            for (int i = 0; i < 3; ++i) Put(bytes, Quantize(p.scale[i], kScaleUnit));
    }
    return Base64(bytes);
}

// A non-null `scale` means the records carry none and each pose takes this one. The caller has to
// know which form it holds, as length cannot tell: 140 bytes are ten records of 14 or seven of 20.
std::vector<DemoPose> UnpackPoses(const std::string& text, const Vector3* scale) {
    const std::vector<std::uint8_t> bytes = Unbase64(text);
    const std::size_t stride = scale ? 14 : 20;
    if (bytes.size() % stride != 0) throw std::runtime_error("poses end in the middle of a sample");
    std::vector<DemoPose> poses(bytes.size() / stride);
    for (std::size_t n = 0; n < poses.size(); ++n) {
        const std::size_t at = n * stride;
        DemoPose& p = poses[n];
        for (int i = 0; i < 3; ++i) p.position[i] = Get(bytes, at + 2 * i) * kPositionUnit;
        // The constructor takes w first while the record stores it last, hence offset 12 before 6.
        // Normalizing again removes the rounding error of the 16-bit parts.
        p.rotation = glm::normalize(
            Quaternion(Get(bytes, at + 12) * kRotationUnit, Get(bytes, at + 6) * kRotationUnit,
                       Get(bytes, at + 8) * kRotationUnit, Get(bytes, at + 10) * kRotationUnit));
        if (scale)
            p.scale = *scale;
        else
            for (int i = 0; i < 3; ++i) p.scale[i] = Get(bytes, at + 14 + 2 * i) * kScaleUnit;
    }
    return poses;
}

Json Vec(const Vector3& v) {
    return Json::array(
        {JsonFieldWriter::Float(v.x), JsonFieldWriter::Float(v.y), JsonFieldWriter::Float(v.z)});
}
// A missing element makes at() throw a JSON exception, which Parse turns into its own error.
Vector3 ReadVec(const Json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}
Json Col(const Color& c) {
    return Json::array({JsonFieldWriter::Float(c.r), JsonFieldWriter::Float(c.g), JsonFieldWriter::Float(c.b),
                        JsonFieldWriter::Float(c.a)});
}
Color ReadCol(const Json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()};
}

// Leaves out what ReadLook fills in by default: emission with no positive r, g or b, a render mode
// other than Transparent, and an empty texture name.
Json LookJson(const DemoLook& look) {
    Json materials = Json::array();
    for (const Material& m : look.materials) {
        Json jm = {{"color", Col(m.color)}};
        if (m.emission.r > 0 || m.emission.g > 0 || m.emission.b > 0) jm["emission"] = Col(m.emission);
        if (m.renderMode == RenderMode::Transparent) jm["transparent"] = true;
        if (!m.texture.empty()) jm["texture"] = m.texture;
        materials.push_back(std::move(jm));
    }
    return {{"mesh", look.mesh}, {"materials", std::move(materials)}};
}

DemoLook ReadLook(const Json& j) {
    DemoLook look;
    look.mesh = j.at("mesh").get<std::string>();
    for (const Json& jm : j.at("materials")) {
        Material m;
        m.color = ReadCol(jm.at("color"));
        // The contains test is required: operator[] on a const JSON object must not be given a
        // missing key.
        if (jm.contains("emission")) m.emission = ReadCol(jm["emission"]);
        if (jm.value("transparent", false)) m.renderMode = RenderMode::Transparent;
        m.texture = jm.value("texture", std::string());
        look.materials.push_back(std::move(m));
    }
    return look;
}

// A scale that holds throughout is written once, which cuts each record from 20 to 14 bytes. The
// presence of "scale" is also what tells ReadTrack the record size, so the key and the packing
// flag must stay in step.
Json TrackJson(const DemoTrack& track) {
    Json j = {{"look", track.look}, {"first", track.first}};
    const bool constant = SameScale(track.poses);
    if (constant && !track.poses.empty()) j["scale"] = Vec(track.poses.front().scale);
    j["poses"] = PackPoses(track.poses, !constant);
    return j;
}

// Refuses look indices outside the list and tracks without poses, so later code can index the
// looks and take the first pose.
DemoTrack ReadTrack(const Json& j, std::size_t looks) {
    DemoTrack track;
    track.look = j.at("look").get<int>();
    track.first = j.at("first").get<int>();
    if (track.look < 0 || static_cast<std::size_t>(track.look) >= looks)
        throw std::runtime_error("a track names look " + std::to_string(track.look) + " of " +
                                 std::to_string(looks));
    std::optional<Vector3> scale;
    if (j.contains("scale")) scale = ReadVec(j["scale"]);
    track.poses = UnpackPoses(j.at("poses").get<std::string>(), scale ? &*scale : nullptr);
    if (track.poses.empty()) throw std::runtime_error("a track has no poses");
    return track;
}

// Takes t from 0 (a) to 1 (b). The slerp follows the shorter arc, so neighbouring samples with
// opposite quaternion signs do not cause a spin.
DemoPose Blend(const DemoPose& a, const DemoPose& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            glm::mix(a.scale, b.scale, t)};
}

}  // namespace

bool DemoRecording::PoseAt(const DemoTrack& track, float seconds, DemoPose& out) const {
    // Position within the track, counted in samples: at rate 10 with first = 30, 3.25 s gives 2.5,
    // halfway between poses 2 and 3.
    const float at = seconds * rate - static_cast<float>(track.first);
    // The last pose is held for half a sample more. The empty test has to come before size() - 1,
    // which would wrap around at zero.
    if (at < 0 || track.poses.empty() || at > static_cast<float>(track.poses.size() - 1) + 0.5f) return false;
    const std::size_t i = std::min(static_cast<std::size_t>(at), track.poses.size() - 1);
    // On the last pose j equals i, so the blend returns that pose unchanged.
    const std::size_t j = std::min(i + 1, track.poses.size() - 1);
    out = Blend(track.poses[i], track.poses[j], std::min(at - static_cast<float>(i), 1.0f));
    return true;
}

DemoPose DemoRecording::CameraAt(float seconds) const {
    if (camera.empty()) return {};
    // Times before the start or past the end hold the first or last camera pose, unlike PoseAt,
    // which reports the object as absent.
    const float at = std::clamp(seconds * rate, 0.0f, static_cast<float>(camera.size() - 1));
    const std::size_t i = static_cast<std::size_t>(at);
    const std::size_t j = std::min(i + 1, camera.size() - 1);
    return Blend(camera[i], camera[j], at - static_cast<float>(i));
}

std::string DemoRecording::Serialize() const {
    Json looksJson = Json::array(), staticsJson = Json::array(), tracksJson = Json::array();
    for (const DemoLook& look : looks) looksJson.push_back(LookJson(look));
    for (const DemoTrack& s : statics) {
        // Each static must hold at least one pose. It is written as plain numbers, so the 16-bit
        // position range does not bound it.
        const DemoPose& p = s.poses.front();
        const Quaternion q = glm::normalize(p.rotation);
        staticsJson.push_back(
            {{"look", s.look},
             {"position", Vec(p.position)},
             {"rotation", Json::array({JsonFieldWriter::Float(q.x), JsonFieldWriter::Float(q.y),
                                       JsonFieldWriter::Float(q.z), JsonFieldWriter::Float(q.w)})},
             {"scale", Vec(p.scale)}});
    }
    for (const DemoTrack& t : tracks) tracksJson.push_back(TrackJson(t));
    Json doc = {{"version", kVersion},
                {"rate", JsonFieldWriter::Float(rate)},
                {"samples", samples},
                {"fieldOfView", JsonFieldWriter::Float(fieldOfView)},
                {"camera", PackPoses(camera, false)},
                {"looks", std::move(looksJson)},
                {"statics", std::move(staticsJson)},
                {"tracks", std::move(tracksJson)}};
    return doc.dump() + "\n";
}

DemoRecording DemoRecording::Parse(const std::string& text) {
    DemoRecording demo;
    try {
        const Json doc = Json::parse(text);
        // Checked before other fields are read, so a file of another format is reported by its
        // version rather than by a missing key.
        if (doc.at("version").get<int>() != kVersion)
            throw std::runtime_error("version " + doc.at("version").dump() + " is not " +
                                     std::to_string(kVersion));
        demo.rate = doc.at("rate").get<float>();
        demo.samples = doc.at("samples").get<int>();
        // duration() divides by the rate, so zero is refused along with negatives.
        if (!(demo.rate > 0) || demo.samples < 0)
            throw std::runtime_error("rate or sample count out of range");
        demo.fieldOfView = doc.value("fieldOfView", 60.0f);
        const Vector3 one{1, 1, 1};
        // Serialize packs the camera without scale, so unit scale is supplied here to select the
        // 14-byte records.
        demo.camera = UnpackPoses(doc.at("camera").get<std::string>(), &one);
        for (const Json& j : doc.at("looks")) demo.looks.push_back(ReadLook(j));
        for (const Json& j : doc.at("statics")) {
            DemoTrack s;
            s.look = j.at("look").get<int>();
            if (s.look < 0 || static_cast<std::size_t>(s.look) >= demo.looks.size())
                throw std::runtime_error("a static object names a missing look");
            const Json& r = j.at("rotation");
            s.poses.push_back({ReadVec(j.at("position")),
                               glm::normalize(Quaternion(r.at(3).get<float>(), r.at(0).get<float>(),
                                                         r.at(1).get<float>(), r.at(2).get<float>())),
                               ReadVec(j.at("scale"))});
            demo.statics.push_back(std::move(s));
        }
        for (const Json& j : doc.at("tracks")) demo.tracks.push_back(ReadTrack(j, demo.looks.size()));
    } catch (const nlohmann::json::exception& e) {
        // Only the JSON library's exceptions need converting; the runtime_errors thrown above pass
        // through with their own text.
        throw std::runtime_error(std::string("malformed demonstration: ") + e.what());
    }
    return demo;
}

std::shared_ptr<const DemoRecording> DemoRecording::Load(const std::string& assetPath) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const DemoRecording>> cache;
    // Held through reading and parsing, so threads asking for the same path parse it once, while
    // requests for other paths wait too. If Parse throws, the slot stays null and the next call
    // tries again.
    std::lock_guard lock(mutex);
    auto& slot = cache[assetPath];
    if (!slot) slot = std::make_shared<const DemoRecording>(Parse(AssetDatabase::ReadText(assetPath)));
    return slot;
}

}  // namespace platform
