#pragma once
// Plays a zone's preview "clip": instances the zone's diorama far from the menu on a layer of its
// own, flies the diorama's camera over it on a loop and draws it into the row's render target.
// Everything it made goes away when it is disabled. Without a GL context the target stays empty.
#include <memory>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RuntimeState.h"

class ZonePreviewFlight;

class ZonePreviewPlayer : public platform::Component {
    ZINTRA_COMPONENT(ZonePreviewPlayer)
public:
    static constexpr int kPreviewLayer = 30;

    platform::TemplateRef clip;
    // Dioramas stand this far out and apart, beyond any camera's reach but their own.
    platform::Vector3 origin{20000, 0, 20000};
    float spacing = 2000;
    int slot = 0;  // which place along the row of dioramas
    int previewLayer = kPreviewLayer;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void SetTarget(std::shared_ptr<platform::RenderTexture> texture);
    void Play();
    void Stop();

    platform::GameObject* diorama() const { return state_->diorama.get(); }
    platform::Camera* previewCamera() const { return state_->camera.get(); }
    bool isPlaying() const { return state_->diorama != nullptr; }

private:
    void Fly();
    struct State {
        std::shared_ptr<platform::RenderTexture> target;
        platform::Ref<platform::GameObject> diorama;
        platform::Ref<platform::Camera> camera;
        platform::Ref<ZonePreviewFlight> flight;
        float seconds = 0;
    };
    platform::RuntimeState<State> state_;
};
