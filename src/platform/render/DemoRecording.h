#pragma once
// A recorded demonstration: what every drawn object looked like and where it stood, sampled at a
// fixed rate, so it can be played back without the game that made it. Static objects are kept
// once; moving ones as tracks of poses from the sample they appeared in. Stored compactly as JSON
// with each track's poses packed as base64 16-bit integers (centimetres, quaternion parts).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace platform {

struct DemoPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
};

struct DemoLook {
    std::string mesh;
    std::vector<Material> materials;
};

struct DemoTrack {
    int look = 0;
    int first = 0;  // sample the object appears in
    std::vector<DemoPose> poses;
    int last() const { return first + static_cast<int>(poses.size()) - 1; }
};

struct DemoRecording {
    static constexpr int kVersion = 1;

    float rate = 15;  // samples per second
    int samples = 0;
    std::vector<DemoLook> looks;
    std::vector<DemoTrack> statics;  // one pose each, shown throughout
    std::vector<DemoTrack> tracks;
    std::vector<DemoPose> camera;  // one per sample
    float fieldOfView = 60;

    float duration() const { return samples > 1 ? static_cast<float>(samples - 1) / rate : 0; }

    // The pose of `track` at `seconds`, between its two nearest samples; false when the object is
    // not there at that time.
    bool PoseAt(const DemoTrack& track, float seconds, DemoPose& out) const;
    DemoPose CameraAt(float seconds) const;

    // Throws std::runtime_error naming what is wrong.
    static DemoRecording Parse(const std::string& text);
    std::string Serialize() const;
    // Parsed once per asset path.
    static std::shared_ptr<const DemoRecording> Load(const std::string& assetPath);
};

}  // namespace platform
