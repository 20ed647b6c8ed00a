#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class World;
class GameObject;

// The developer inspector's windows (drawn inside an ImGui frame): the scene tree with each
// object's active state, the selected object's components with their reflected fields editable
// in place, the time scale and a graph of recent frame times.
class SceneExplorer {
public:
    void Draw(World& world, float frameMs);
    void Select(GameObject* go) { selected_ = go; }

private:
    void DrawTree(World& world);
    void DrawNode(GameObject& go);
    void DrawSelection();
    void DrawTime(float frameMs);

    Ref<GameObject> selected_;
    std::vector<float> frames_ = std::vector<float>(240, 0.0f);
    int frameIndex_ = 0;
};

}  // namespace platform
