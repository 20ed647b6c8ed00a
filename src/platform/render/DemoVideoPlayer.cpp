/*
 * Plays a recording by rebuilding its objects as game objects under a stage and posing them over
 * time, with a camera that draws them into a render texture. Play clears the previous stage
 * through Stop, then creates one actor per static and per track; Pose finds them again by that
 * same order. Update announces the video first and moves the time on in later frames.
 */
#include "platform/render/DemoVideoPlayer.h"

#include <exception>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DemoRecording.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

namespace platform {

void DemoVideoPlayer::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("camera", camera);
    v("videoLayer", videoLayer);
    v("origin", origin);
}

// Works before or after Play, which picks up the stored target itself. The camera gets only a raw
// pointer, so the state keeps the texture.
void DemoVideoPlayer::SetTarget(std::shared_ptr<RenderTexture> texture) {
    state_->target = std::move(texture);
    if (!camera) return;
    camera->targetTexture = state_->target.get();
    // With nowhere to draw, the camera would paint over the window.
    camera->SetEnabled(isPlaying() && state_->target != nullptr);
}

float DemoVideoPlayer::duration() const {
    return state_->demo ? state_->demo->duration() : 0;
}

bool DemoVideoPlayer::Play(const std::string& demoAsset, const std::string& url) {
    std::shared_ptr<const DemoRecording> demo;
    try {
        demo = DemoRecording::Load(demoAsset);
    } catch (const std::exception& e) {
        // Loading comes first, but a failure still ends whatever was playing, so no older video
        // runs on under the new request.
        Stop();
        Log::Error("DemoVideoPlayer : cannot play ", demoAsset, ": ", e.what());
        return false;
    }
    Play(std::move(demo), url);
    return true;
}

void DemoVideoPlayer::Play(std::shared_ptr<const DemoRecording> recording, const std::string& url) {
    Stop();
    // The recording must not be null. The state holds on to it because Pose reads it again on each
    // update.
    state_->demo = std::move(recording);
    const DemoRecording& demo = *state_->demo;
    GameObject* stage = CreateGameObject("DemoStage");
    // Actors take recorded positions as local ones, so placing the stage shifts the whole scene by
    // `origin`.
    stage->transform()->SetPosition(origin);
    auto addActor = [&](const std::string& name, int look) {
        GameObject* actor = CreateGameObject(name, stage->transform());
        actor->SetLayer(videoLayer);
        auto* renderer = actor->AddComponent<MeshRenderer>();
        renderer->mesh = demo.looks[static_cast<std::size_t>(look)].mesh;
        renderer->materials = demo.looks[static_cast<std::size_t>(look)].materials;
        state_->actors.emplace_back(actor);
        return actor;
    };
    // Statics first, then tracks: Pose walks the actors with one running index in this order.
    for (std::size_t i = 0; i < demo.statics.size(); ++i)
        addActor("Still_" + std::to_string(i), demo.statics[i].look);
    for (std::size_t i = 0; i < demo.tracks.size(); ++i)
        addActor("Track_" + std::to_string(i), demo.tracks[i].look);
    state_->stage = stage;
    state_->url = url;
    state_->seconds = 0;
    state_->announced = false;
    if (camera) {
        // A single bit, so the camera draws this layer alone: layer 30 gives 1 << 30.
        camera->cullingMask = 1 << videoLayer;
        camera->fieldOfView = demo.fieldOfView;
        camera->targetTexture = state_->target.get();
        // With nowhere to draw, the camera would paint over the window.
        camera->SetEnabled(state_->target != nullptr);
    }
    // Puts the actors in their places for time 0 without waiting for the first Update.
    Pose();
}

// Also works with no stage present. The recording itself is kept, so duration() still answers for
// it afterwards.
void DemoVideoPlayer::Stop() {
    if (camera) {
        camera->targetTexture = nullptr;
        camera->SetEnabled(false);
    }
    if (state_->stage) Destroy(state_->stage.get());
    state_->stage = nullptr;
    state_->actors.clear();
}

void DemoVideoPlayer::Replay() {
    if (!isPlaying()) return;
    // `announced` is left alone, so a replay does not call onVideoStarting again.
    state_->seconds = 0;
    Pose();
}

void DemoVideoPlayer::OnDisable() {
    Stop();
}

void DemoVideoPlayer::Update() {
    if (!isPlaying()) return;
    // The first update after Play only gives the notice and shows time 0; time starts with the
    // next one and stops at the duration, which leaves the last pose standing.
    if (!state_->announced) {
        state_->announced = true;
        if (onVideoStarting) onVideoStarting(state_->url);
        if (!isPlaying()) return;  // the notice's handler may have stopped it
    } else {
        // The views around a video move in real time, also while the game stands still.
        state_->seconds = std::min(state_->seconds + Time::unscaledDeltaTime, duration());
    }
    Pose();
}

void DemoVideoPlayer::Pose() {
    const DemoRecording& demo = *state_->demo;
    const float t = state_->seconds;
    // Steps on even when an actor is gone, so the ones after it keep their own entries.
    std::size_t n = 0;
    for (const DemoTrack& still : demo.statics) {
        if (GameObject* actor = state_->actors[n++].get()) {
            const DemoPose& p = still.poses.front();
            actor->transform()->SetLocalPosition(p.position);
            actor->transform()->SetLocalRotation(p.rotation);
            actor->transform()->SetLocalScale(p.scale);
        }
    }
    for (const DemoTrack& track : demo.tracks) {
        GameObject* actor = state_->actors[n++].get();
        if (!actor) continue;
        DemoPose p;
        // When PoseAt returns false it leaves p unfilled, so the actor is hidden and its transform
        // is not touched.
        const bool shown = demo.PoseAt(track, t, p);
        if (actor->activeSelf() != shown) actor->SetActive(shown);
        if (!shown) continue;
        actor->transform()->SetLocalPosition(p.position);
        actor->transform()->SetLocalRotation(p.rotation);
        actor->transform()->SetLocalScale(p.scale);
    }
    if (camera) {
        const DemoPose eye = demo.CameraAt(t);
        // The camera is given its pose directly, so the stage's shift is added by hand.
        camera->transform()->SetPositionAndRotation(origin + eye.position, eye.rotation);
    }
}

}  // namespace platform
