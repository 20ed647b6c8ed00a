/*
 * Turns a runner's nodes and variable values into plain text, reading them without changing them.
 * DescribeTree pairs each node of the asset with the runner's state at the same index and has
 * Label write its caption. DescribeValue formats one variable according to its type, and both
 * paths print floats through Number.
 */
#include "platform/bt/TreeView.h"

#include <cstdio>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

namespace {
std::string Number(float f) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros, so 2.0 gives "2" and 0.25 gives
    // "0.25".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

std::string Label(const TreeNodeDef& def) {
    std::string label = def.type;
    if (!def.name.empty()) {
        label += " \"";
        label += def.name;
        label += '"';
    }
    if (def.abort != AbortType::None) {
        label += " [abort ";
        label += EnumTraits<AbortType>::Info().NameOf(static_cast<int>(def.abort));
        label += ']';
    }
    // A cooldown of 2.5 seconds ends in " [2.5 s]".
    if (def.kind == TreeNodeKind::Cooldown) {
        label += " [";
        label += Number(def.seconds);
        label += " s]";
    }
    // A count of 0 or less means repeating without end, so no number is shown.
    if (def.kind == TreeNodeKind::Repeat && def.count > 0) {
        label += " [x";
        label += std::to_string(def.count);
        label += ']';
    }
    return label;
}
}  // namespace

std::vector<TreeViewRow> DescribeTree(const TreeRunner& runner) {
    std::vector<TreeViewRow> rows;
    const auto& nodes = runner.asset().nodes;
    rows.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TreeNodeState& s = runner.state(static_cast<int>(i));
        // The row holds its own copies of the texts and does not depend on the runner afterwards.
        rows.push_back(
            {static_cast<int>(i), nodes[i].depth, Label(nodes[i]), nodes[i].comment, s.last, s.active});
    }
    return rows;
}

std::string DescribeValue(const TreeVariable& v) {
    switch (v.type) {
        case TreeVariableType::Bool:
            return v.boolValue ? "true" : "false";
        case TreeVariableType::Int:
            return std::to_string(v.intValue);
        case TreeVariableType::Float:
            return Number(v.floatValue);
        case TreeVariableType::Vector: {
            std::string text = "(";
            text += Number(v.vectorValue.x);
            text += ", ";
            text += Number(v.vectorValue.y);
            text += ", ";
            text += Number(v.vectorValue.z);
            text += ')';
            return text;
        }
        case TreeVariableType::Object:
            break;
    }
    // A null pointer fails both casts and ends as "none", as does an object that is neither a game
    // object nor a component.
    const Object* o = v.objectValue.get();
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->name;
    if (auto* c = dynamic_cast<const Component*>(o)) {
        // A component is shown by its object's name and its own type, in the form "Player
        // (TypeName)".
        std::string text = c->gameObject()->name;
        text += " (";
        text += c->TypeName();
        text += ')';
        return text;
    }
    return "none";
}

}  // namespace platform
