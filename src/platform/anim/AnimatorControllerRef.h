#pragma once
#include <memory>
#include <string>

#include "platform/core/FieldVisitor.h"

namespace platform {

class AnimatorGraph;

// A field that names an animator graph by asset path ("animators/Enemy.json").
class AnimatorControllerRef {
public:
    using IsAssetReference = void;

    AnimatorControllerRef() = default;
    explicit AnimatorControllerRef(const std::string& assetPath) { Load(assetPath); }
    void Load(const std::string& assetPath);  // throws AssetError
    // A graph compiled elsewhere (tests, tools); the path is kept for messages.
    void Set(std::shared_ptr<const AnimatorGraph> graph);

    const AnimatorGraph* get() const { return graph_.get(); }
    const AnimatorGraph* operator->() const { return graph_.get(); }
    explicit operator bool() const { return graph_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::shared_ptr<const AnimatorGraph>& shared() const { return graph_; }

    AssetRefAccessFor<AnimatorControllerRef> Access() {
        return AssetRefAccessFor<AnimatorControllerRef>(*this, "animator graph");
    }

private:
    std::string path_;
    std::shared_ptr<const AnimatorGraph> graph_;
};

}  // namespace platform
