/*
 * Turns the JSON text of an animator graph into a checked graph whose names are resolved to
 * indices. Compile parses the text, rewrites two shorthands in the JSON tree, reads the tree into
 * an AnimatorGraph, then links it layer by layer, down through states, transitions and conditions.
 * The Link methods write indices into the same graph they search by name, so the checks on names
 * come before the lookups that depend on them. The first problem ends the work with an AssetError
 * whose JSON pointer is built up on the way down, so a caller gets a whole graph or none.
 */
#include "platform/anim/AnimatorGraphCompiler.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/assets/AssetError.h"
#include "platform/assets/JsonFieldReader.h"

namespace platform {

using nlohmann::json;

namespace {
// Compares the raw JSON value, before it has been read into the enum. A type that isn't a string
// equals neither word and so counts as a number type.
bool IsBoolType(const json& type) {
    return type == "bool" || type == "trigger";
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// Wording for the error in LinkCondition. It has to list the same modes that ModeFits accepts, so
// change the two together.
const char* ModesFor(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return "If or IfNot";
        case AnimatorParameterType::Int:
            return "Greater, Less, Equals or NotEqual";
        case AnimatorParameterType::Float:
            return "Greater or Less";
    }
    return "";
}

bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    using M = AnimatorConditionMode;
    switch (type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return mode == M::If || mode == M::IfNot;
        case AnimatorParameterType::Int:
            // Written as an exclusion: a mode added to the enum would be accepted for ints at
            // once, but refused for the other types until it is listed.
            return mode != M::If && mode != M::IfNot;
        case AnimatorParameterType::Float:
            return mode == M::Greater || mode == M::Less;
    }
    return false;
}
}  // namespace

void AnimatorGraphCompiler::Fail(const std::string& pointer, const std::string& problem) const {
    throw AssetError(file_, pointer, problem);
}

std::shared_ptr<const AnimatorGraph> AnimatorGraphCompiler::Compile(const std::string& text) const {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // also a number too large to hold
        throw AssetError(file_, "", std::string("malformed JSON: ") + e.what());
    }
    if (!doc.is_object()) Fail("/", "expected an object with parameters and layers");
    // Two shorthands of the file format become the record form the field reader knows:
    // a bool default written as true/false, and a pose given by its type name alone.
    if (doc.contains("parameters") && doc["parameters"].is_array()) {
        for (std::size_t i = 0; i < doc["parameters"].size(); ++i) {
            json& p = doc["parameters"][i];
            // Asking contains first matters: [] on a mutable JSON object would insert the missing
            // key as null. Entries of another shape are left as they are for the field reader.
            if (!p.is_object() || !p.contains("default")) continue;
            const std::string at = "/parameters/" + std::to_string(i) + "/default";
            // A parameter without a type counts as a bool here, so {"default": 1} alone is
            // refused.
            const bool boolType = IsBoolType(p.value("type", json("bool")));
            if (boolType && !p["default"].is_boolean())
                Fail(at, "expected true or false for a bool parameter");
            if (!boolType && p["default"].is_boolean()) Fail(at, "expected a number for a number parameter");
            // {"type": "trigger", "default": true} ends up with the default 1. The check above
            // must come first, because get<bool> on a number would throw a JSON exception instead
            // of an AssetError.
            if (boolType) p["default"] = p["default"].get<bool>() ? 1 : 0;
        }
    }
    // "pose": "lunge" becomes {"type": "lunge"}. A pose that is already an object stays untouched.
    if (doc.contains("layers") && doc["layers"].is_array())
        for (json& layer : doc["layers"])
            if (layer.is_object() && layer.contains("states") && layer["states"].is_array())
                for (json& state : layer["states"])
                    if (state.is_object() && state.contains("pose") && state["pose"].is_string())
                        state["pose"] = json{{"type", state["pose"]}};

    auto graph = std::make_shared<AnimatorGraph>();
    graph->path = file_;
    JsonFieldReader reader(doc, file_, "", nullptr);
    graph->Fields(reader);
    reader.Finish();

    // Runs before any linking, since conditions and speed parameters are looked up by name and a
    // duplicate would make that lookup ambiguous.
    CheckParameters(*graph);
    if (graph->layers.empty()) Fail("/layers", "expected at least one layer");
    for (std::size_t i = 0; i < graph->layers.size(); ++i)
        LinkLayer(*graph, graph->layers[i], "/layers/" + std::to_string(i));
    return graph;
}

void AnimatorGraphCompiler::CheckParameters(const AnimatorGraph& graph) const {
    std::set<std::string> names;
    for (std::size_t i = 0; i < graph.parameters.size(); ++i) {
        const std::string at = "/parameters/" + std::to_string(i) + "/name";
        const std::string& name = graph.parameters[i].name;
        if (name.empty()) Fail(at, "expected a parameter name");
        // insert reports false when the name is already in the set, so the pointer names the later
        // of the two.
        if (!names.insert(name).second) Fail(at, "a second parameter named " + Quote(name));
    }
}

// The layer is part of the graph passed beside it: the const reference serves for parameter
// lookups, the mutable one takes the resolved indices.
void AnimatorGraphCompiler::LinkLayer(const AnimatorGraph& graph, AnimatorLayerDef& layer,
                                      const std::string& at) const {
    if (layer.states.empty()) Fail(at + "/states", "expected at least one state");
    if (layer.weight < 0 || layer.weight > 1) Fail(at + "/weight", "expected a weight from 0 to 1");
    std::set<std::string> names;
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        const std::string stateAt = at + "/states/" + std::to_string(i);
        const std::string& name = layer.states[i].name;
        // The Any State name is reserved because LinkTransition reads it in "from" as every state;
        // a real state of that name could not be told apart.
        if (name.empty() || name == AnimatorGraph::kAnyState)
            Fail(stateAt + "/name", "expected a state name other than \"Any State\"");
        if (!names.insert(name).second) Fail(stateAt + "/name", "a second state named " + Quote(name));
        LinkState(graph, layer.states[i], stateAt);
    }
    // Naming no default state is allowed and leaves defaultStateIndex as it was.
    if (!layer.defaultState.empty()) {
        layer.defaultStateIndex = layer.FindState(layer.defaultState);
        if (layer.defaultStateIndex < 0)
            Fail(at + "/defaultState",
                 "no state " + Quote(layer.defaultState) + " in layer " + Quote(layer.name));
    }
    // Comes after the loop over the states, so that each name a transition looks up is known to be
    // unique. The index is passed rather than a reference because it is what gets stored in the
    // lists.
    for (std::size_t i = 0; i < layer.transitions.size(); ++i)
        LinkTransition(graph, layer, static_cast<int>(i), at + "/transitions/" + std::to_string(i));
}

void AnimatorGraphCompiler::LinkState(const AnimatorGraph& graph, AnimatorStateDef& state,
                                      const std::string& at) const {
    // The negated comparison also refuses NaN, which a plain "length <= 0" would let through.
    if (!(state.length > 0) || !std::isfinite(state.length))
        Fail(at + "/length", "expected a clip length above 0 seconds");
    if (!std::isfinite(state.speed)) Fail(at + "/speed", "expected a finite speed");
    if (!state.speedParameter.empty()) {
        state.speedParameterIndex = graph.FindParameter(state.speedParameter);
        // The index is tested first, so a name that wasn't found (a negative index) never reaches
        // the array access.
        if (state.speedParameterIndex < 0 ||
            graph.parameters[state.speedParameterIndex].type != AnimatorParameterType::Float)
            Fail(at + "/speedParameter",
                 "expected the name of a float parameter, got " + Quote(state.speedParameter));
    }
    // Checked before the sort below, while i still matches the event's place in the file and the
    // pointer is right. Times above 1 are accepted.
    for (std::size_t i = 0; i < state.events.size(); ++i) {
        const AnimationEventDef& e = state.events[i];
        const std::string eventAt = at + "/events/" + std::to_string(i);
        if (e.function.empty()) Fail(eventAt + "/function", "expected the name of the method to call");
        if (!(e.time >= 0) || !std::isfinite(e.time))
            Fail(eventAt + "/time", "expected a normalized time of 0 or more");
    }
    // The stable sort keeps events with equal times in file order: 0.5, 0.2, 0.5 becomes 0.2, then
    // the first 0.5, then the second.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.time < b.time; });
    // Replaces the NaN that marks an unset number and gives the axis unit length, so later users
    // of the pose need no unset case.
    state.pose.ApplyDefaults();
}

void AnimatorGraphCompiler::LinkTransition(const AnimatorGraph& graph, AnimatorLayerDef& layer, int index,
                                           const std::string& at) const {
    AnimatorTransition& t = layer.transitions[index];
    const bool fromAny = t.from == AnimatorGraph::kAnyState;
    // -1 stands for Any State here, but a negative result from FindState means an unknown name.
    // That is why the next check asks fromAny first.
    t.fromState = fromAny ? -1 : layer.FindState(t.from);
    if (!fromAny && t.fromState < 0)
        Fail(at + "/from",
             "no state " + Quote(t.from) + " in layer " + Quote(layer.name) + " (nor \"Any State\")");
    t.toState = layer.FindState(t.to);
    if (t.toState < 0) Fail(at + "/to", "no state " + Quote(t.to) + " in layer " + Quote(layer.name));
    if (!(t.duration >= 0)) Fail(at + "/duration", "expected a duration of 0 or more seconds");
    if (!(t.exitTime >= 0)) Fail(at + "/exitTime", "expected a normalized exit time of 0 or more");
    // Stricter than the check after it: an exit time alone is enough to leave a named state, but
    // not for Any State.
    if (fromAny && t.conditions.empty())
        Fail(at + "/conditions", "an \"Any State\" transition needs conditions");
    if (!t.hasExitTime && t.conditions.empty())
        Fail(at, "expected conditions or an exit time (the transition would fire every frame)");
    for (std::size_t i = 0; i < t.conditions.size(); ++i)
        LinkCondition(graph, t.conditions[i], at + "/conditions/" + std::to_string(i));
    // Reached only once the transition has passed every check. Each list holds positions in
    // layer.transitions, in file order; with transitions 0 and 2 leaving the same state, that
    // state's list is 0, 2.
    if (fromAny)
        layer.anyStateTransitions.push_back(index);
    else
        layer.states[t.fromState].transitions.push_back(index);
}

void AnimatorGraphCompiler::LinkCondition(const AnimatorGraph& graph, AnimatorCondition& c,
                                          const std::string& at) const {
    c.parameterIndex = graph.FindParameter(c.parameter);
    if (c.parameterIndex < 0) Fail(at + "/parameter", "no parameter " + Quote(c.parameter) + " in the graph");
    // The mode can be judged only now, because which modes fit depends on the parameter's type:
    // Equals passes for an int but fails for a float.
    const AnimatorParameterType type = graph.parameters[c.parameterIndex].type;
    if (!ModeFits(type, c.mode))
        Fail(at + "/mode",
             std::string("expected ") + ModesFor(type) + " for parameter " + Quote(c.parameter));
}

}  // namespace platform
