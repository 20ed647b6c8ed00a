/*
 * Runs one preview at a time: Play instances the template, finds or adds a camera and points it at
 * the render target, Update advances a clock, and Fly turns that clock into a camera pose. Stop
 * takes it all down, and a set diorama reference is what counts as playing. The target is set
 * separately through SetTarget and survives Stop, so the next Play draws into the same texture.
 */
#include "ui/menus/ZonePreviewPlayer.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "ui/menus/ZonePreviewFlight.h"

void ZonePreviewPlayer::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("clip", clip);
    v("origin", origin);
    v("spacing", spacing);
    v("slot", slot);
    v("previewLayer", previewLayer);
}

// The shared pointer held in the state keeps the texture alive, since the camera is given only a
// raw pointer to it.
void ZonePreviewPlayer::SetTarget(std::shared_ptr<platform::RenderTexture> texture) {
    state_->target = std::move(texture);
    if (state_->camera) state_->camera->targetTexture = state_->target.get();
}

void ZonePreviewPlayer::OnEnable() {
    if (clip && !isPlaying()) Play();
}

void ZonePreviewPlayer::OnDisable() {
    Stop();
}

// Stopping first means a second call restarts the preview instead of leaving two dioramas in the
// same place.
void ZonePreviewPlayer::Play() {
    Stop();
    if (!clip) {
        platform::Log::Error("ZonePreviewPlayer : no preview template to play");
        return;
    }
    // Each slot gets its own spot along x: with the defaults, slot 2 stands at x = 20000 + 2 *
    // 2000 = 24000.
    const platform::Vector3 at = origin + platform::Vector3(spacing * static_cast<float>(slot), 0, 0);
    platform::GameObject* go = platform::Instantiate(clip, at, platform::Quaternion(1, 0, 0, 0), nullptr);
    if (!go) return;
    go->ForEachInTree([this](platform::GameObject& o) { o.SetLayer(previewLayer); });
    auto* camera = go->GetComponentInChildren<platform::Camera>(true);
    if (!camera)
        camera =
            platform::CreateGameObject("PreviewCamera", go->transform())->AddComponent<platform::Camera>();
    // A camera created just above missed the pass over the tree, so its layer is set here. The
    // mask has a single bit, bit 30 by default, so this camera draws nothing from other layers.
    camera->gameObject()->SetLayer(previewLayer);
    camera->cullingMask = 1 << previewLayer;
    camera->targetTexture = state_->target.get();
    // With nowhere to draw, the camera would paint over the window.
    if (!state_->target) camera->SetEnabled(false);
    state_->diorama = go;
    state_->camera = camera;
    state_->flight = go->GetComponent<ZonePreviewFlight>();
    state_->seconds = 0;
    // Poses the camera right away, so it doesn't wait for the next Update to leave its template
    // position.
    Fly();
}

// Does nothing when no preview is running, so Play and OnDisable call it without checking.
// Clearing the references makes isPlaying false at once.
void ZonePreviewPlayer::Stop() {
    if (state_->camera) {
        // Drawn no more from now: the target may be released before the camera is gone.
        state_->camera->targetTexture = nullptr;
        state_->camera->SetEnabled(false);
    }
    if (state_->diorama) platform::Destroy(state_->diorama.get());
    state_->diorama = nullptr;
    state_->camera = nullptr;
    state_->flight = nullptr;
}

void ZonePreviewPlayer::Update() {
    if (!isPlaying()) return;
    state_->seconds += platform::Time::unscaledDeltaTime;  // the menu's views move in real time
    Fly();
}

void ZonePreviewPlayer::Fly() {
    if (!state_->camera || !state_->diorama) return;
    const platform::Vector3 base = state_->diorama->transform()->position();
    // A diorama without its own ZonePreviewFlight uses the class defaults. Six seconds into that
    // 24 s loop the camera is a quarter of the way round, at about (18, 7, 0) from the diorama,
    // looking at (0, 1, 0).
    ZonePreviewFlight fallback;
    const ZonePreviewFlight& flight = state_->flight ? *state_->flight : fallback;
    platform::Transform* t = state_->camera->transform();
    t->SetPosition(base + flight.PositionAt(state_->seconds));
    // Turned after the move, because the direction depends on where the camera now stands.
    t->LookAt(base + flight.LookTarget());
}
