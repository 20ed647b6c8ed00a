#pragma once
#include <limits>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorControllerRef.h"
#include "platform/anim/AnimatorLayerPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class AnimatorSystem;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

// What a layer is playing. `name` and `tag` view the graph, which lives as long as the animator.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view tag;
    float normalizedTime = 0;  // 0..1 over the first pass of the clip; 1.x, 2.x as it loops
    float length = 0;          // clip seconds
    bool loop = false;
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // its speed parameter's value (1 without one)

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
    bool IsTag(std::string_view stateTag) const { return !tag.empty() && tag == stateTag; }
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // progress of the blend, 0..1
    float duration = 0;        // seconds
};

// Plays an animator graph on its object: named parameters drive transitions between states, the
// states' events call methods of the object's components (see AnimationEventReceiver), and the
// states' procedural poses move the body. The AnimatorSystem steps it once a frame.
// Disabling it puts the body back at rest; enabling it again starts over from the graph's defaults.
class Animator : public Component, private AnimatorEventSink {
    ZINTRA_COMPONENT(Animator)
public:
    static constexpr float kFromStart = -std::numeric_limits<float>::infinity();

    AnimatorControllerRef controller;
    Ref<GameObject> body;  // null: the child named "Body", else this object
    float speed = 1;
    bool applyPoses = true;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Animator() = default;
    Animator(const Animator& other);  // configuration only: a copy starts from the graph's defaults

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when there is none
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // Jumps to a state; layer -1 takes the first layer that has it. kFromStart restarts the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kFromStart);
    // Blends into a state over `duration` seconds.
    void CrossFade(std::string_view stateName, float duration, int layer = -1,
                   float normalizedTime = kFromStart);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a running transition; an empty info when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;
    // Back to the graph's default states and parameter values.
    void Rebind();

    // Steps by `dt` seconds of animation time (the system passes the frame's delta × speed).
    void Advance(float dt);
    // The transform the poses move (null before the first step or without a body).
    Transform* bodyTransform() const { return bodyTarget_.get() ? bodyTarget_->transform() : nullptr; }

private:
    friend class AnimatorSystem;

    bool Bound() const;
    bool EnsureBound();
    int Param(std::string_view name, AnimatorParameterType type, const char* action) const;
    bool ValidLayer(int layer) const;
    int FindStateLayer(std::string_view stateName, int layer, int& state) const;
    AnimatorStateInfo Info(int layer, const AnimatorLayerPlayer::StateTime& s) const;
    bool FireEvent(const AnimationEventDef& event, const AnimatorStateDef& state) override;
    void ResolveBody();
    void ApplyPose();
    void ApplySample(const PoseSample& pose);
    void Warn(std::string_view key, const std::string& message) const;

    // Runtime state, rebuilt from the graph and never copied.
    const AnimatorGraph* bound_ = nullptr;
    std::vector<AnimatorParameterValue> params_;
    std::vector<AnimatorLayerPlayer> layers_;
    std::vector<float> weights_;
    Ref<GameObject> bodyTarget_;
    bool bodyResolved_ = false;
    PoseSample applied_;
    Vector3 restScale_{1, 1, 1};
    bool wasDisabled_ = false;
    AnimatorSystem* system_ = nullptr;
    std::size_t systemIndex_ = 0;
};

}  // namespace platform

ZINTRA_ENUM(platform::AnimatorUpdateMode, {"Normal", 0}, {"UnscaledTime", 1});
