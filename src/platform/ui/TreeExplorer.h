#pragma once

namespace platform {

class BehaviourTree;

// The explorer's view of a selected object's behaviour tree (drawn inside an ImGui window): the node
// hierarchy with the running path highlighted and each node's last status, then the variables with
// their current values.
class TreeExplorer {
public:
    static void Draw(const BehaviourTree& tree);
};

}  // namespace platform
