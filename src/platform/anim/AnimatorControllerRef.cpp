/*
 * Keeps a graph and its path in step: both setters replace the two together, and a load that
 * throws changes neither.
 */
#include "platform/anim/AnimatorControllerRef.h"

#include "platform/anim/AnimatorGraph.h"

namespace platform {

void AnimatorControllerRef::Load(const std::string& assetPath) {
    graph_ = AnimatorGraph::Load(assetPath);
    path_ = assetPath;
}

void AnimatorControllerRef::Set(std::shared_ptr<const AnimatorGraph> graph) {
    // Read before the move below empties `graph`; a null graph clears the path.
    path_ = graph ? graph->path : std::string();
    graph_ = std::move(graph);
}

}  // namespace platform
