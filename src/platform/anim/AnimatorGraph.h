#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ProceduralPose.h"
#include "platform/core/FieldVisitor.h"

namespace platform {

enum class AnimatorParameterType { Bool = 0, Trigger = 1, Int = 2, Float = 3 };
// How a layer's pose combines with the layers under it: replacing it by the layer's weight, or
// adding to it (a hover bob over a spin).
enum class AnimatorLayerBlending { Override = 0, Additive = 1 };
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // "default": true/false for bools, a number otherwise

    void Fields(FieldVisitor& v);
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;  // resolved when the graph is compiled

    void Fields(FieldVisitor& v);
};

// A call, at a normalized time of a state, of the method of that name on the object's components.
struct AnimationEventDef {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;

    void Fields(FieldVisitor& v);
};

struct AnimatorTransition {
    std::string from;  // a state name or "Any State"
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // seconds of blending
    float offset = 0;    // normalized time at which the destination starts
    bool canTransitionToSelf = true;
    int fromState = -1;  // -1: any state
    int toState = -1;

    void Fields(FieldVisitor& v);
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    float length = 1;  // clip seconds
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // optional float parameter multiplying speed
    PoseSettings pose;
    std::vector<AnimationEventDef> events;  // sorted by time when compiled
    int speedParameterIndex = -1;
    std::vector<int> transitions;  // indices into the layer's transitions, in file order

    void Fields(FieldVisitor& v);
};

struct AnimatorLayerDef {
    std::string name;
    float weight = 1;
    AnimatorLayerBlending blending = AnimatorLayerBlending::Override;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    int defaultStateIndex = 0;
    std::vector<int> anyStateTransitions;

    void Fields(FieldVisitor& v);
    int FindState(std::string_view stateName) const;
};

// An animator graph compiled from its JSON asset (assets/animators/*.json), shared read-only by
// every animator that names it.
class AnimatorGraph {
public:
    static constexpr const char* kAnyState = "Any State";

    std::string path;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    void Fields(FieldVisitor& v);
    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;

    // Compiled once per asset path, then served from the cache. Throws AssetError naming the file,
    // the JSON path and what was expected.
    static std::shared_ptr<const AnimatorGraph> Load(const std::string& assetPath);
    // Compiles graph text that is not cached (tests, tools).
    static std::shared_ptr<const AnimatorGraph> Compile(const std::string& assetPath,
                                                        const std::string& text);
    static void ClearCache();
};

}  // namespace platform

ZINTRA_ENUM(platform::AnimatorParameterType, {"bool", 0}, {"trigger", 1}, {"int", 2}, {"float", 3});
ZINTRA_ENUM(platform::AnimatorLayerBlending, {"Override", 0}, {"Additive", 1});
ZINTRA_ENUM(platform::AnimatorConditionMode, {"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3},
            {"Equals", 4}, {"NotEqual", 5});
