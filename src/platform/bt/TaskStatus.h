#pragma once
#include <cstdint>

namespace platform {

// What a task reports each tick.
enum class TaskStatus : std::uint8_t { Success = 0, Failure = 1, Running = 2 };

// What a node last did, as the explorer shows it: a task status, or not run yet, or ended early by an
// abort or a stop.
enum class NodeStatus : std::uint8_t { None = 0, Success = 1, Failure = 2, Running = 3, Interrupted = 4 };

inline NodeStatus ToNodeStatus(TaskStatus s) {
    switch (s) {
        case TaskStatus::Success:
            return NodeStatus::Success;
        case TaskStatus::Failure:
            return NodeStatus::Failure;
        case TaskStatus::Running:
            break;
    }
    return NodeStatus::Running;
}

const char* NodeStatusName(NodeStatus s);

}  // namespace platform
