/*
 * Plays one animator layer: the current state and, while a transition runs, a second state that is
 * blended in. Step moves the normalized times, fires the events they pass, then either carries a
 * running transition on or looks for a new one; Pose only samples the result. Reset has to come
 * first, since Step and Pose merely return early without a layer while the other methods use it
 * directly. Play and CrossFade change epoch_, which tells a Step already under way that an event
 * handler has replaced the state.
 */
#include "platform/anim/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Tolerance in normalized time, so a point reached within float error counts as reached,
// and consecutive steps share each boundary (a point falls in exactly one step).
constexpr double kEps = 1e-6;
// Bounds the event scan when a single step covers a great many loops; events in loops past the
// bound do not fire.
constexpr int kMaxLoopsPerStep = 64;

bool Crossed(double point, double from, double to) {
    return point > from + kEps && point <= to + kEps;
}
}  // namespace

// Keeps pointers into the graph, so the graph must outlive the player and its layers must not
// move. `layer` has to be a valid index.
void AnimatorLayerPlayer::Reset(const AnimatorGraph& graph, int layer) {
    graph_ = &graph;
    layer_ = &graph.layers[layer];
    Play(layer_->defaultStateIndex, 0);
}

void AnimatorLayerPlayer::Play(int state, double normalizedTime) {
    transitioning_ = false;
    next_ = {};
    current_ = {state, normalizedTime, normalizedTime, true};
    ++epoch_;
}

// A duration of zero or less is a plain cut. During a running transition the incoming state is
// replaced, and the blend starts over from current_. The epoch changes here and not in Begin,
// because Step calls Begin itself and must not mistake that for a handler's change.
void AnimatorLayerPlayer::CrossFade(int state, float duration, double normalizedTime) {
    if (duration <= 0) return Play(state, normalizedTime);
    Begin(state, duration, normalizedTime);
    ++epoch_;
}

float AnimatorLayerPlayer::EffectiveSpeed(int state,
                                          const std::vector<AnimatorParameterValue>& params) const {
    const AnimatorStateDef& def = layer_->states[state];
    return def.speed * (def.speedParameterIndex >= 0 ? params[def.speedParameterIndex].number : 1.0f);
}

float AnimatorLayerPlayer::transitionProgress() const {
    if (!transitioning_) return 0;
    return duration_ > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1;
}

bool AnimatorLayerPlayer::Step(float dt, std::vector<AnimatorParameterValue>& params, AnimatorEventSink& sink,
                               bool fireEvents) {
    if (!layer_) return true;
    // Compared after each Advance: once a handler has called Play or CrossFade, the rest of this
    // step would act on a state it did not start with.
    const unsigned epoch = epoch_;
    if (!Advance(current_, dt, params, sink, fireEvents)) return false;
    if (epoch != epoch_) return true;  // an event handler replaced the state
    if (transitioning_) {
        if (!Advance(next_, dt, params, sink, fireEvents)) return false;
        if (epoch != epoch_) return true;
        // Counts dt itself, so the speeds of the two states do not alter the length of the blend.
        // The small slack below absorbs rounding in the sum.
        elapsed_ += dt;
        if (elapsed_ + 1e-9 >= duration_) Finish();
        return true;  // a transition runs to its end before another may start
    }
    const Trigger trigger = FindTransition(params);
    if (trigger.transition < 0) return true;
    const AnimatorTransition& t = layer_->transitions[trigger.transition];
    for (const AnimatorCondition& c : t.conditions)
        if (graph_->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger)
            params[c.parameterIndex].flag = false;  // a trigger is spent by the transition it fired
    Begin(t.toState, t.duration, t.offset);
    // The part of this step after the exit time already belongs to the transition.
    if (trigger.overshootSeconds > 0) {
        // current_ has already moved by the whole dt; only the incoming state needs its share.
        if (!Advance(next_, trigger.overshootSeconds, params, sink, fireEvents)) return false;
        if (epoch != epoch_) return true;
        elapsed_ = trigger.overshootSeconds;
    }
    // Also ends a transition of zero duration, or one shorter than the overshoot, within the step
    // that started it.
    if (elapsed_ + 1e-9 >= duration_) Finish();
    return true;
}

bool AnimatorLayerPlayer::Advance(StateTime& s, double dt, const std::vector<AnimatorParameterValue>& params,
                                  AnimatorEventSink& sink, bool fireEvents) {
    const AnimatorStateDef& def = layer_->states[s.state];
    // Crossed excludes its start by one tolerance, so a fresh state begins two earlier; otherwise
    // an event exactly at the start time would be missed.
    const double from = s.fresh ? s.time - 2 * kEps : s.time;
    s.fresh = false;
    s.previous = from;
    // Seconds become clip fractions: 0.1 s at speed 1.5 in a 2 s clip adds 0.075.
    s.time += dt * EffectiveSpeed(s.state, params) / def.length;
    if (!fireEvents || def.events.empty() || s.time <= from) return true;
    return FireCrossed(s, sink);
}

// `s` refers to current_ or next_, which a handler may overwrite, hence the epoch check after each
// event. On false no member is touched again, as the animator may be gone.
bool AnimatorLayerPlayer::FireCrossed(const StateTime& s, AnimatorEventSink& sink) {
    const AnimatorStateDef& def = layer_->states[s.state];
    const unsigned epoch = epoch_;
    // A looping state passes each event once per loop; a one-shot state only in its first pass.
    const double firstLoop = def.loop ? std::max(0.0, std::floor(s.previous + kEps)) : 0;
    // A looping step from 0.9 to 2.3 scans loops 0 to 2; an event at 0.25 then fires at 1.25 and
    // 2.25.
    const double lastLoop = def.loop ? std::min(std::floor(s.time + kEps), firstLoop + kMaxLoopsPerStep) : 0;
    for (double k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEventDef& e : def.events) {
            if (!Crossed(k + e.time, s.previous, s.time)) continue;
            if (!sink.FireEvent(e, def)) return false;
            if (epoch != epoch_) return true;
        }
    }
    return true;
}

// The first match wins, with any-state transitions tried before the state's own. Any-state ones
// report no overshoot and so start at the end of the step.
AnimatorLayerPlayer::Trigger AnimatorLayerPlayer::FindTransition(
    const std::vector<AnimatorParameterValue>& params) const {
    double overshoot = 0;
    for (int index : layer_->anyStateTransitions) {
        const AnimatorTransition& t = layer_->transitions[index];
        if (!t.canTransitionToSelf && t.toState == current_.state) continue;
        if (ExitTimeReached(t, overshoot) && ConditionsHold(t, params)) return {index, 0};
    }
    for (int index : layer_->states[current_.state].transitions) {
        const AnimatorTransition& t = layer_->transitions[index];
        if (!ExitTimeReached(t, overshoot) || !ConditionsHold(t, params)) continue;
        const float speed = std::abs(EffectiveSpeed(current_.state, params));
        // Turns the normalized overshoot back into seconds: 0.05 past the exit time of a 2 s clip
        // at speed 1 gives 0.1 s. A stopped state would divide by zero.
        const double seconds = speed > 0 ? overshoot * layer_->states[current_.state].length / speed : 0;
        return {index, std::max(0.0, seconds)};
    }
    return {};
}

bool AnimatorLayerPlayer::ExitTimeReached(const AnimatorTransition& t, double& overshoot) const {
    overshoot = 0;
    if (!t.hasExitTime) return true;
    const StateTime& s = current_;
    if (layer_->states[s.state].loop && t.exitTime < 1) {
        // Below 1 on a looping state the exit time comes round in every loop.
        const double point = std::floor(s.time + kEps - t.exitTime) + t.exitTime;
        if (point < 0 || !Crossed(point, s.previous, s.time)) return false;
        overshoot = s.time - point;
        return true;
    }
    if (s.time + kEps < t.exitTime) return false;
    // Here the exit time stays reached, so conditions may come true later. Overshoot exists only
    // in the crossing step: 0.95 to 1.05 with exit time 1 gives 0.05, the next step 0.
    overshoot = s.previous + kEps < t.exitTime ? s.time - t.exitTime : 0;
    return true;
}

// Every condition must hold; an empty list holds at once.
bool AnimatorLayerPlayer::ConditionsHold(const AnimatorTransition& t,
                                         const std::vector<AnimatorParameterValue>& params) const {
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameterValue& v = params[c.parameterIndex];
        const bool isInt = graph_->parameters[c.parameterIndex].type == AnimatorParameterType::Int;
        const double value = isInt ? v.integer : v.number;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.flag;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.flag;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v.integer == std::lround(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.integer != std::lround(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorLayerPlayer::Begin(int state, float duration, double startTime) {
    next_ = {state, startTime, startTime, true};
    transitioning_ = true;
    duration_ = duration;
    elapsed_ = 0;
}

void AnimatorLayerPlayer::Finish() {
    // Time, previous and fresh carry over, so events already passed during the blend do not fire
    // again.
    current_ = next_;
    next_ = {};
    transitioning_ = false;
}

PoseSample AnimatorLayerPlayer::Pose() const {
    if (!layer_) return {};
    const AnimatorStateDef& def = layer_->states[current_.state];
    const PoseSample from = ProceduralPose::Sample(def.pose, current_.time, def.loop);
    if (!transitioning_) return from;
    const AnimatorStateDef& to = layer_->states[next_.state];
    return ProceduralPose::Blend(from, ProceduralPose::Sample(to.pose, next_.time, to.loop),
                                 transitionProgress());
}

}  // namespace platform
