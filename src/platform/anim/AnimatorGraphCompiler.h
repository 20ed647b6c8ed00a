#pragma once
// Internal to the animation module: turns graph JSON into a checked, index-resolved AnimatorGraph.
#include <memory>
#include <string>

#include "platform/anim/AnimatorGraph.h"

namespace platform {

class AnimatorGraphCompiler {
public:
    explicit AnimatorGraphCompiler(std::string file) : file_(std::move(file)) {}
    // Throws AssetError naming the file, the JSON pointer and what was expected.
    std::shared_ptr<const AnimatorGraph> Compile(const std::string& text) const;

private:
    void CheckParameters(const AnimatorGraph& graph) const;
    void LinkLayer(const AnimatorGraph& graph, AnimatorLayerDef& layer, const std::string& at) const;
    void LinkState(const AnimatorGraph& graph, AnimatorStateDef& state, const std::string& at) const;
    void LinkTransition(const AnimatorGraph& graph, AnimatorLayerDef& layer, int index,
                        const std::string& at) const;
    void LinkCondition(const AnimatorGraph& graph, AnimatorCondition& condition, const std::string& at) const;
    [[noreturn]] void Fail(const std::string& pointer, const std::string& problem) const;

    std::string file_;
};

}  // namespace platform
