#pragma once
// What the developer explorer shows of a running tree, as plain text rows (no drawing here).
#include <string>
#include <vector>

#include "platform/bt/TreeRunner.h"

namespace platform {

struct TreeViewRow {
    int node = 0;
    int depth = 0;
    std::string label;  // "Sequence \"Fight\" [abort Both]", "Class1SeePlayer"
    std::string comment;
    NodeStatus status = NodeStatus::None;
    bool running = false;  // on the running path
};

// One row per node, depth first.
std::vector<TreeViewRow> DescribeTree(const TreeRunner& runner);
// "1.5", "true", "(4, 0, -2)", "Player" (an object's name), "none".
std::string DescribeValue(const TreeVariable& variable);

}  // namespace platform
