/*
 * Samples the look and pose of drawn objects at a fixed rate of game time and writes them out as
 * one recording. LateUpdate keeps the clock and calls Sample for each sample that is due; Sample
 * gets a look index from LookOf and extends the renderer's open track or starts a new one. Once
 * isOver reports true, sampling runs on through the tail, then Finish writes what Result returns.
 */
#include "platform/render/DemoRecorder.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {

DemoPose PoseOf(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

bool SamePose(const DemoPose& a, const DemoPose& b) {
    constexpr float kClose = 0.005f;
    // The absolute dot product treats q and -q as the one rotation they are; 0.99999 lets about
    // half a degree of turn pass as still.
    return glm::all(glm::lessThan(glm::abs(a.position - b.position), Vector3(kClose))) &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 0.99999f &&
           glm::all(glm::lessThan(glm::abs(a.scale - b.scale), Vector3(kClose)));
}

}  // namespace

void DemoRecorder::LateUpdate() {
    if (state_->finished) return;
    // Sample n falls due at n / rate, so a long frame catches up with several equal samples: at
    // rate 15, a first frame of 0.21 s gives 3.15 and takes samples 0 to 3.
    state_->clock += Time::deltaTime;
    while (state_->clock * rate >= static_cast<float>(state_->demo.samples)) Sample();
    if (state_->overFor < 0 && isOver && isOver()) state_->overFor = 0;
    if (state_->overFor >= 0) {
        state_->overFor += Time::deltaTime;
        if (state_->overFor >= tail) Finish();
    }
}

void DemoRecorder::OnDestroy() {
    Finish();  // the scene went away first: keep what was recorded
}

int DemoRecorder::LookOf(const MeshRenderer& renderer) {
    DemoLook look{renderer.mesh, renderer.materials};
    // The dumped JSON is the map key, so renderers with equal values share one look; only the
    // fields listed here tell looks apart.
    nlohmann::json key = {renderer.mesh};
    for (const Material& m : look.materials)
        key.push_back({m.color.r, m.color.g, m.color.b, m.color.a, m.emission.r, m.emission.g, m.emission.b,
                       static_cast<int>(m.renderMode), m.texture});
    auto [it, added] = state_->lookIndex.emplace(key.dump(), static_cast<int>(state_->demo.looks.size()));
    if (added) state_->demo.looks.push_back(std::move(look));
    return it->second;
}

void DemoRecorder::Sample() {
    DemoRecording& demo = state_->demo;
    const int sample = demo.samples++;
    demo.rate = rate;
    if (Camera* eye = Camera::main()) {
        demo.camera.push_back({eye->transform()->position(), eye->transform()->rotation(), Vector3(1)});
        demo.fieldOfView = eye->fieldOfView;
    } else {
        // Repeats the last pose so that the camera keeps one entry per sample.
        demo.camera.push_back(demo.camera.empty() ? DemoPose{} : demo.camera.back());
    }
    World* world = World::Current();
    if (!world) return;
    for (const auto& root : world->roots()) {
        root->ForEachInTree(
            [&](GameObject& go) {
                auto* renderer = go.GetComponent<MeshRenderer>();
                if (!renderer || !renderer->isActiveAndEnabled() || go.layer() == skipLayer) return;
                const int look = LookOf(*renderer);
                Open& open = state_->open[renderer];
                // Poses carry no sample numbers, so a gap needs a new track: an object seen in
                // samples 4 to 6 and again from 8 gets two. At sample 0 a new entry's -1 equals
                // sample - 1, which is why lastSample >= 0 is tested too.
                const bool continues = open.lastSample >= 0 && open.lastSample == sample - 1 &&
                                       demo.tracks[open.track].look == look;
                if (!continues) {
                    open.track = demo.tracks.size();
                    demo.tracks.push_back({look, sample, {}});
                }
                demo.tracks[open.track].poses.push_back(PoseOf(*go.transform()));
                open.lastSample = sample;
            },
            false);
    }
}

DemoRecording DemoRecorder::Result() const {
    DemoRecording out = state_->demo;
    out.tracks.clear();
    for (const DemoTrack& track : state_->demo.tracks) {
        const bool always = track.first == 0 && track.last() == out.samples - 1;
        // Compared with the first pose, not the neighbouring one, so slow drift adds up and counts
        // as movement.
        const bool still = std::all_of(track.poses.begin(), track.poses.end(),
                                       [&](const DemoPose& p) { return SamePose(p, track.poses.front()); });
        if (always && still)
            out.statics.push_back({track.look, 0, {track.poses.front()}});
        else
            out.tracks.push_back(track);
    }
    return out;
}

bool DemoRecorder::Finish() {
    if (state_->finished || output.empty()) return false;
    // Set before writing, so a failed write is not tried again when OnDestroy calls Finish.
    state_->finished = true;
    const DemoRecording demo = Result();
    // Written beside the output and renamed only after a good flush, so a failed write leaves an
    // earlier output as it was.
    const std::filesystem::path partial = output.string() + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << demo.Serialize();
        if (!file.flush()) {
            Log::Error("DemoRecorder : could not write ", partial.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, output, error);
    if (error) {
        Log::Error("DemoRecorder : could not write ", output.string(), ": ", error.message());
        return false;
    }
    Log::Info("DemoRecorder : ", demo.samples, " samples, ", demo.tracks.size(), " moving and ",
              demo.statics.size(), " still objects written to ", output.string());
    return true;
}

}  // namespace platform
