/*
 * Maps the graph's records to their JSON keys and shares compiled graphs by file. Load resolves
 * the asset path, returns the cached graph if there is one, and otherwise reads the text and hands
 * it to Compile, which builds a graph without touching the cache. The Fields methods visit only
 * what the file holds; the indices stored beside those values are derived from names while the
 * graph is compiled.
 */
#include "platform/anim/AnimatorGraph.h"

#include <map>

#include "platform/anim/AnimatorGraphCompiler.h"
#include "platform/assets/AssetDatabase.h"

namespace platform {

namespace {
// A function-local static is built on first use, so even a load during static initialization finds
// a constructed map.
std::map<std::string, std::shared_ptr<const AnimatorGraph>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorGraph>> cache;
    return cache;
}
}  // namespace

void AnimatorParameter::Fields(FieldVisitor& v) {
    v("name", name);
    v("type", type);
    v("default", defaultValue);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
    v("parameter", parameter);
    v("mode", mode);
    v("threshold", threshold);
}

void AnimationEventDef::Fields(FieldVisitor& v) {
    v("time", time);
    v("function", function);
    v("intParameter", intParameter);
    v("floatParameter", floatParameter);
    v("stringParameter", stringParameter);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
    v("duration", duration);
    v("offset", offset);
    v("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorStateDef::Fields(FieldVisitor& v) {
    v("name", name);
    v("tag", tag);
    v("length", length);
    v("loop", loop);
    v("speed", speed);
    v("speedParameter", speedParameter);
    v("pose", pose);
    v("events", events);
}

void AnimatorLayerDef::Fields(FieldVisitor& v) {
    v("name", name);
    v("weight", weight);
    v("blending", blending);
    v("defaultState", defaultState);
    v("states", states);
    v("transitions", transitions);
}

// Exact, case-sensitive match; -1 when absent. State names are unique within a compiled layer, so
// the first hit is the only one.
int AnimatorLayerDef::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

void AnimatorGraph::Fields(FieldVisitor& v) {
    v("parameters", parameters);
    v("layers", layers);
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Layer names may repeat, unlike parameter and state names; the lowest index wins.
int AnimatorGraph::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(const std::string& assetPath) {
    // Keyed by the resolved file, so a change of asset root never serves another root's graph.
    const std::string key = AssetDatabase::Resolve(assetPath).string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto graph = Compile(assetPath, AssetDatabase::ReadText(assetPath));
    // Reached only after a successful compile: a throw leaves no entry, so the next call reads the
    // file again.
    cache[key] = graph;
    return graph;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Compile(const std::string& assetPath,
                                                            const std::string& text) {
    return AnimatorGraphCompiler(assetPath).Compile(text);
}

// Drops only the cache's own references. A graph still held elsewhere stays alive, and a later
// Load of its path compiles a separate object.
void AnimatorGraph::ClearCache() {
    Cache().clear();
}

}  // namespace platform
