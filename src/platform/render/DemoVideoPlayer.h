#pragma once
// The desktop build's video player: instead of streaming a video it plays a recorded
// demonstration (DemoRecording) on a stage of its own, far away on a private layer, and poses the
// given camera as the recording's camera was, so the camera's target shows the level being played.
// Needs no network. Without a GL context the target stays empty; the clock runs all the same.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RuntimeState.h"

namespace platform {

class Camera;
class GameObject;
class RenderTexture;
struct DemoRecording;

class DemoVideoPlayer : public Component {
    ZINTRA_COMPONENT(DemoVideoPlayer)
public:
    static constexpr int kVideoLayer = 30;

    Ref<Camera> camera;
    int videoLayer = kVideoLayer;
    Vector3 origin{-20000, 0, 20000};  // beyond any other camera's reach
    // Raised with the address on the first frame the video shows, as a streaming player reports
    // that its video started.
    std::function<void(const std::string& url)> onVideoStarting;

    void Fields(FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

    void SetTarget(std::shared_ptr<RenderTexture> texture);
    // Plays the demonstration asset from its start; false (logged) when it cannot be read.
    bool Play(const std::string& demoAsset, const std::string& url);
    void Play(std::shared_ptr<const DemoRecording> demo, const std::string& url);
    void Stop();
    // Back to the start of the video playing, without a new starting notice.
    void Replay();

    bool isPlaying() const { return state_->stage != nullptr; }
    float time() const { return state_->seconds; }
    float duration() const;
    GameObject* stage() const { return state_->stage.get(); }

private:
    void Pose();
    struct State {
        std::shared_ptr<const DemoRecording> demo;
        std::shared_ptr<RenderTexture> target;
        Ref<GameObject> stage;
        std::vector<Ref<GameObject>> actors;  // statics first, then one per track
        std::string url;
        float seconds = 0;
        bool announced = false;
    };
    RuntimeState<State> state_;
};

}  // namespace platform
