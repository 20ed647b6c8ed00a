#pragma once
#include <vector>

#include "platform/anim/AnimatorGraph.h"
#include "platform/anim/ProceduralPose.h"

namespace platform {

// The live value of one graph parameter (the field used depends on the parameter's type).
struct AnimatorParameterValue {
    float number = 0;
    int integer = 0;
    bool flag = false;  // bools and triggers
};

// Receives the events a layer passes; returns false to stop stepping (the animator went away).
class AnimatorEventSink {
public:
    virtual ~AnimatorEventSink() = default;
    virtual bool FireEvent(const AnimationEventDef& event, const AnimatorStateDef& state) = 0;
};

// Time, transitions and events of one layer of an animator. Times are normalized (1 per clip
// length, growing past 1 as a state loops) and kept in double so exit times land on the frame
// that reaches them.
class AnimatorLayerPlayer {
public:
    struct StateTime {
        int state = -1;
        double time = 0;
        double previous = 0;  // where the last step started
        bool fresh = true;    // not stepped yet: an event at the start time still fires
    };

    void Reset(const AnimatorGraph& graph, int layer);
    void Play(int state, double normalizedTime);
    // Blends into `state` over `duration` seconds from the current one.
    void CrossFade(int state, float duration, double normalizedTime);
    // Advances by dt seconds. Events go to `sink` only when `fireEvents`. False when the sink
    // asked to stop.
    bool Step(float dt, std::vector<AnimatorParameterValue>& params, AnimatorEventSink& sink,
              bool fireEvents);

    PoseSample Pose() const;
    const StateTime& current() const { return current_; }
    const StateTime& next() const { return next_; }
    bool inTransition() const { return transitioning_; }
    float transitionProgress() const;
    float transitionDuration() const { return transitioning_ ? duration_ : 0; }
    const AnimatorStateDef& StateDef(int state) const { return layer_->states[state]; }
    float EffectiveSpeed(int state, const std::vector<AnimatorParameterValue>& params) const;

private:
    struct Trigger {
        int transition = -1;
        double overshootSeconds = 0;
    };
    bool Advance(StateTime& s, double dt, const std::vector<AnimatorParameterValue>& params,
                 AnimatorEventSink& sink, bool fireEvents);
    bool FireCrossed(const StateTime& s, AnimatorEventSink& sink);
    Trigger FindTransition(const std::vector<AnimatorParameterValue>& params) const;
    bool ExitTimeReached(const AnimatorTransition& t, double& overshoot) const;
    bool ConditionsHold(const AnimatorTransition& t, const std::vector<AnimatorParameterValue>& params) const;
    void Begin(int state, float duration, double startTime);
    void Finish();

    const AnimatorGraph* graph_ = nullptr;
    const AnimatorLayerDef* layer_ = nullptr;
    StateTime current_;
    StateTime next_;
    bool transitioning_ = false;
    float duration_ = 0;
    double elapsed_ = 0;
    unsigned epoch_ = 0;  // changes whenever the state is replaced from outside a step
};

}  // namespace platform
