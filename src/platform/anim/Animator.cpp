/*
 * Runs a controller graph for one object and lays the resulting pose over a body transform. Rebind
 * sizes the parameter values, layer players and weights to the graph, so all three are addressed
 * by the graph's own indices. Calls that touch this state bind first if the controller has
 * changed, which lets parameters be set before the first step. Advance steps the layers, which
 * report events back through FireEvent, and then blends their poses. Unknown names and layers lead
 * to a warning and a neutral result.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

// Copies the configured fields only. The binding, parameter values, layer players, system and
// applied pose are left to their initial values, so a copy builds its own run-time state and looks
// up its own body.
Animator::Animator(const Animator& other)
    : Component(other),
      AnimatorEventSink(),
      controller(other.controller),
      body(other.body),
      speed(other.speed),
      applyPoses(other.applyPoses),
      updateMode(other.updateMode) {}

void Animator::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("controller", controller);
    v("body", body);
    v("speed", speed);
    v("applyPoses", applyPoses);
    v("updateMode", updateMode);
}

void Animator::OnEnable() {
    // After an OnDisable the graph starts afresh with default parameters and weights. Without one,
    // values set before the animator was enabled are kept.
    if (wasDisabled_) Rebind();
    wasDisabled_ = false;
    World* world = gameObject()->world();
    system_ = world ? world->GetSystem<AnimatorSystem>() : nullptr;
    if (system_)
        system_->Add(this);
    else
        Warn("no-system", "the world has no AnimatorSystem, so animators do not run");
}

void Animator::OnDisable() {
    if (system_) system_->Remove(this);
    system_ = nullptr;
    ApplySample(PoseSample{});  // back to the rest pose
    wasDisabled_ = true;
}

void Animator::Warn(std::string_view key, const std::string& message) const {
    // The graph's path is part of the key and the object's is not, so objects sharing a graph
    // share one warning, which names the object that met the problem first.
    const std::string graph = controller.path();
    Log::WarnOnce(
        "Animator:" + graph + ":" + std::string(key),
        "Animator : " + message + " (object '" + gameObject()->Path() + "', graph '" + graph + "')");
}

bool Animator::Bound() const {
    // The first test matters when there is no controller: two null pointers would compare equal
    // and pass as bound. Comparing with the current controller is what notices that it was
    // swapped.
    return bound_ && bound_ == controller.get();
}

bool Animator::EnsureBound() {
    if (Bound()) return true;
    if (!controller) return false;
    Rebind();
    return true;
}

void Animator::Rebind() {
    bound_ = controller.get();
    if (!bound_) return;
    params_.assign(bound_->parameters.size(), {});
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const AnimatorParameter& p = bound_->parameters[i];
        // A slot holds the default in all three forms: 1.6 becomes number 1.6, integer 2 and flag
        // true. Each setter later changes just the form of its own type.
        params_[i] = {p.defaultValue, static_cast<int>(std::lround(p.defaultValue)), p.defaultValue != 0};
    }
    layers_.assign(bound_->layers.size(), {});
    weights_.assign(bound_->layers.size(), 1);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].Reset(*bound_, static_cast<int>(i));
        weights_[i] = bound_->layers[i].weight;
    }
}

// Returns the index into params_, or -1 after a warning; setters then do nothing and getters
// return 0 or false.
int Animator::Param(std::string_view name, AnimatorParameterType type, const char* action) const {
    // Even a read may have to bind first, so constness is cast away here. A getter used before the
    // first step thus returns the graph's default value.
    if (!Bound() && !const_cast<Animator*>(this)->EnsureBound()) {
        Warn("no-graph",
             std::string("cannot ") + action + " '" + std::string(name) + "' without a controller");
        return -1;
    }
    const int index = bound_->FindParameter(name);
    if (index < 0) {
        Warn("param:" + std::string(name), "no parameter '" + std::string(name) + "'");
        return -1;
    }
    const AnimatorParameterType actual = bound_->parameters[index].type;
    const bool flags = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool actualFlag = actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger;
    // Bool and Trigger share the flag, so either may be read as the other, but setting or
    // resetting needs the exact type: GetBool works on a trigger, SetBool does not. The action
    // text decides this as well as filling the message, so getters must pass exactly "read".
    if (actual != type && !(flags && actualFlag && std::string_view(action) == "read")) {
        Warn("type:" + std::string(name), std::string("cannot ") + action + " parameter '" +
                                              std::string(name) + "' as a " +
                                              EnumTraits<AnimatorParameterType>::Info().NameOf(int(type)));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool, "set"); i >= 0) params_[i].flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Bool, "read");
    return i >= 0 && params_[i].flag;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, "set"); i >= 0) params_[i].flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, "reset"); i >= 0) params_[i].flag = false;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int, "set"); i >= 0) params_[i].integer = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Int, "read");
    return i >= 0 ? params_[i].integer : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, AnimatorParameterType::Float, "set"); i >= 0) params_[i].number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Float, "read");
    return i >= 0 ? params_[i].number : 0;
}
bool Animator::HasParameter(std::string_view name) const {
    // Asks the controller directly, so this probe neither binds nor warns.
    return controller && controller->FindParameter(name) >= 0;
}

int Animator::layerCount() const {
    return controller ? static_cast<int>(controller->layers.size()) : 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller ? controller->FindLayer(layerName) : -1;
}

// Binds before the range test, because layers_ matches the graph only after that. A false result
// has already been warned about.
bool Animator::ValidLayer(int layer) const {
    if (const_cast<Animator*>(this)->EnsureBound() && layer >= 0 && layer < static_cast<int>(layers_.size()))
        return true;
    Warn("layer:" + std::to_string(layer), "no layer " + std::to_string(layer));
    return false;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (ValidLayer(layer)) weights_[layer] = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? weights_[layer] : 0;
}

// A negative layer searches them all in order and the first one with the state wins; otherwise
// just the given layer is tried. Returns the layer and puts the state's index in state. A miss
// returns -1 without a warning, which lets HasState probe quietly.
int Animator::FindStateLayer(std::string_view stateName, int layer, int& state) const {
    state = -1;
    if (!const_cast<Animator*>(this)->EnsureBound()) return -1;
    for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
        if (layer >= 0 && i != layer) continue;
        state = bound_->layers[i].FindState(stateName);
        if (state >= 0) return i;
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // A cross-fade of zero duration, so both calls share the state search and its warning.
    CrossFade(stateName, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float normalizedTime) {
    int state = -1;
    const int at = FindStateLayer(stateName, layer, state);
    if (at < 0) {
        Warn("state:" + std::string(stateName), "no state '" + std::string(stateName) + "'" +
                                                    (layer >= 0 ? " in layer " + std::to_string(layer) : ""));
        return;
    }
    // A start time of NaN or infinity is replaced by 0, the beginning of the state.
    const double start = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
    layers_[at].CrossFade(state, duration, start);
}

AnimatorStateInfo Animator::Info(int layer, const AnimatorLayerPlayer::StateTime& s) const {
    if (s.state < 0) return {};
    const AnimatorStateDef& def = layers_[layer].StateDef(s.state);
    // A state without a speed parameter reports a multiplier of 1.
    const float multiplier = def.speedParameterIndex >= 0 ? params_[def.speedParameterIndex].number : 1.0f;
    return {def.name, def.tag, static_cast<float>(s.time), def.length, def.loop, def.speed, multiplier};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer) ? Info(layer, layers_[layer].current()) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!ValidLayer(layer) || !layers_[layer].inTransition()) return {};
    return Info(layer, layers_[layer].next());
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!ValidLayer(layer)) return {};
    return {layers_[layer].transitionProgress(), layers_[layer].transitionDuration()};
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && layers_[layer].inTransition();
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    int state = -1;
    return FindStateLayer(stateName, layer, state) >= 0;
}

void Animator::Advance(float dt) {
    if (!EnsureBound()) return;
    if (!bodyResolved_) ResolveBody();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // Layers at zero weight keep time but stay silent.
        const bool fireEvents = i == 0 || weights_[i] > 0;
        if (!layers_[i].Step(dt, params_, *this, fireEvents)) return;  // an event handler disabled us
        // A handler may also have swapped the controller, which leaves the layers and weights
        // built for the old graph. This step then ends without a pose and the next one rebinds.
        if (!Bound()) return;
    }
    // With applyPoses off the layers still keep time and fire events; only the body stays
    // untouched.
    if (applyPoses) ApplyPose();
}

// Offers the event to every receiver on this object. The result does not tell whether one answered
// but whether the animator is still active, so that the stepping layer can stop.
bool Animator::FireEvent(const AnimationEventDef& e, const AnimatorStateDef& state) {
    const AnimationEvent event{e.function,        e.time,    e.intParameter, e.floatParameter,
                               e.stringParameter, state.name};
    bool handled = false;
    const auto& components = gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i)  // by index: a handler may add components
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get()))
            handled = receiver->ReceiveAnimationEvent(event) || handled;
    if (!handled)
        Warn("event:" + e.function,
             "no component answers the animation event '" + e.function + "' of state '" + state.name + "'");
    return isActiveAndEnabled();
}

void Animator::ResolveBody() {
    // The lookup runs once: the configured body, else a child named "Body", else the object
    // itself. Changing body afterwards has no effect on the target.
    bodyResolved_ = true;
    if (body) {
        bodyTarget_ = body.get();
        return;
    }
    Transform* child = transform()->Find("Body");
    bodyTarget_ = child ? child->gameObject() : gameObject();
}

void Animator::ApplyPose() {
    // The first layer is the base and is taken in full, whatever its weight. The others go over it
    // in order, each working on the result so far.
    PoseSample pose = layers_[0].Pose();
    for (std::size_t i = 1; i < layers_.size(); ++i) {
        if (weights_[i] <= 0) continue;
        const bool additive = bound_->layers[i].blending == AnimatorLayerBlending::Additive;
        pose = additive ? ProceduralPose::Add(pose, layers_[i].Pose(), weights_[i])
                        : ProceduralPose::Blend(pose, layers_[i].Pose(), weights_[i]);
    }
    ApplySample(pose);
}

// Poses are offsets from the body's rest pose in its own axes. The last offset is taken back out
// before the new one goes in, so whatever else moves the body keeps working under the pose.
void Animator::ApplySample(const PoseSample& pose) {
    Transform* t = bodyTransform();
    if (!t || pose == applied_) return;
    // The current rotation is rest times applied, so multiplying by the inverse gives the rest
    // back. Normalizing keeps rounding errors from building up, since this is repeated with each
    // new pose.
    const Quaternion restRotation = glm::normalize(t->localRotation() * glm::inverse(applied_.rotation));
    // For example, an unrotated body at height 3 with an applied offset of 1 rests at 2; a new
    // offset of 0.5 then puts it at 2.5.
    const Vector3 restPosition = t->localPosition() - restRotation * applied_.position;
    if (pose.rotation != applied_.rotation) t->SetLocalRotation(glm::normalize(restRotation * pose.rotation));
    if (pose.position != applied_.position || pose.rotation != applied_.rotation)
        t->SetLocalPosition(restPosition + restRotation * pose.position);
    if (pose.scale != applied_.scale) {
        // Scale is not divided back out like the rest; it is remembered when the pose leaves scale
        // 1. From a rest scale of 2, a pose of 1.5 gives 3 and a following 1.2 gives 2.4. A scale
        // set elsewhere in the meantime is overwritten by the next change.
        if (applied_.scale == Vector3(1, 1, 1)) restScale_ = t->localScale();
        t->SetLocalScale(restScale_ * pose.scale);
    }
    applied_ = pose;
}

}  // namespace platform
