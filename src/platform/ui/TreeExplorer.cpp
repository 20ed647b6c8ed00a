/*
 * Shows a behaviour tree's live state inside the current ImGui window. Draw takes the tree's
 * runner, has DescribeTree flatten the nodes into rows, and DrawNodes turns each row's depth into
 * indentation and its status into a colour. The tree is only read, and the view is built again
 * from it on each call.
 */
#include "platform/ui/TreeExplorer.h"

#include <imgui.h>

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/TreeView.h"

namespace platform {

namespace {
ImVec4 StatusColour(NodeStatus s) {
    switch (s) {
        case NodeStatus::Success:
            return {0.45f, 0.85f, 0.45f, 1};
        case NodeStatus::Failure:
            return {0.95f, 0.45f, 0.40f, 1};
        case NodeStatus::Running:
            return {1.0f, 0.85f, 0.30f, 1};
        case NodeStatus::Interrupted:
            return {0.75f, 0.55f, 0.95f, 1};
        case NodeStatus::None:
            break;
    }
    return ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled);
}

void DrawNodes(const std::vector<TreeViewRow>& rows) {
    const float indent = ImGui::GetStyle().IndentSpacing;
    for (const TreeViewRow& row : rows) {
        ImGui::PushID(row.node);
        // ImGui reads an indent of 0 as its default spacing, so a root row skips Indent and,
        // below, the matching Unindent. With a spacing of 21, a row at depth 2 moves in by 42.
        if (row.depth > 0) ImGui::Indent(indent * static_cast<float>(row.depth));
        // The running path stands out; the rest keeps the plain text colour.
        if (row.running) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.85f, 0.30f, 1));
        ImGui::TextUnformatted(row.running ? "> " : "  ");
        ImGui::SameLine(0, 0);
        ImGui::TextUnformatted(row.label.c_str());
        if (row.running) ImGui::PopStyleColor();
        // The hover test applies to the last item drawn, so it must follow the label and come
        // before the status text.
        if (!row.comment.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", row.comment.c_str());
        ImGui::SameLine();
        ImGui::TextColored(StatusColour(row.status), "%s", NodeStatusName(row.status));
        if (row.depth > 0) ImGui::Unindent(indent * static_cast<float>(row.depth));
        ImGui::PopID();
    }
}
}  // namespace

void TreeExplorer::Draw(const BehaviourTree& tree) {
    const TreeRunner* runner = tree.runner();
    if (!runner) {
        ImGui::TextDisabled("no tree loaded");
        return;
    }
    if (ImGui::TreeNodeEx("Nodes", ImGuiTreeNodeFlags_DefaultOpen)) {
        DrawNodes(DescribeTree(*runner));
        ImGui::TreePop();
    }
    if (ImGui::TreeNodeEx("Variables", ImGuiTreeNodeFlags_DefaultOpen)) {
        if (tree.variables().all().empty()) ImGui::TextDisabled("none");
        for (const TreeVariable& v : tree.variables().all())
            ImGui::Text("%s (%s): %s", v.name.c_str(), TreeVariableTypeName(v.type),
                        DescribeValue(v).c_str());
        ImGui::TreePop();
    }
}

}  // namespace platform
