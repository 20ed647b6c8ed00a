/*
 * Draws three ImGui windows over a live world: the object tree, the picked object's components and
 * the frame timing. A click in the tree sets selected_, and the object window, drawn after it,
 * shows the new pick in the same call. Edits act at once, through SetActive, SetEnabled, the
 * component's Fields and Time::timeScale. Draw must run inside an ImGui frame.
 */
#include "platform/ui/SceneExplorer.h"

#include <imgui.h>

#include <algorithm>

#include "platform/bt/BehaviourTree.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/ExplorerFields.h"
#include "platform/ui/TreeExplorer.h"

namespace platform {

void SceneExplorer::Draw(World& world, float frameMs) {
    frames_[frameIndex_] = frameMs;
    // The index now names the oldest sample, the next to be overwritten, which is where the plot
    // starts.
    frameIndex_ = (frameIndex_ + 1) % static_cast<int>(frames_.size());
    DrawTree(world);
    DrawSelection();
    DrawTime(frameMs);
}

void SceneExplorer::DrawTree(World& world) {
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({320, 480}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Scene")) {
        for (const auto& root : world.roots()) DrawNode(*root);
    }
    // ImGui wants End even when Begin returns false for a collapsed window.
    ImGui::End();
}

void SceneExplorer::DrawNode(GameObject& go) {
    // Every row uses the same labels, so the object's address keeps their ImGui ids apart.
    ImGui::PushID(&go);
    bool active = go.activeSelf();
    if (ImGui::Checkbox("##active", &active)) go.SetActive(active);
    ImGui::SameLine();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (go.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &go) flags |= ImGuiTreeNodeFlags_Selected;
    // Tested after the checkbox, so a toggle dims the row at once. The pop below repeats this test
    // and must get the same answer to keep the style stack balanced.
    if (!go.activeInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    const bool open = ImGui::TreeNodeEx("node", flags, "%s", go.name.c_str());
    if (!go.activeInHierarchy()) ImGui::PopStyleColor();
    // A click that only opens or closes the node leaves the selection alone.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &go;
    if (open) {
        // Index loop: toggling an object may run code that changes its children.
        for (std::size_t i = 0; i < go.children().size(); ++i) DrawNode(*go.children()[i]);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void SceneExplorer::DrawSelection() {
    ImGui::SetNextWindowPos({340, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({380, 480}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Object")) {
        if (GameObject* go = selected_.get()) {
            ImGui::TextUnformatted(go->Path().c_str());
            ImGui::Text("tag %s, layer %d", go->tag().c_str(), go->layer());
            ExplorerFields fields;
            for (const auto& c : go->components()) {
                ImGui::PushID(c.get());
                bool enabled = c->enabled();
                if (ImGui::Checkbox("##enabled", &enabled)) c->SetEnabled(enabled);
                ImGui::SameLine();
                if (ImGui::CollapsingHeader(c->TypeName(), ImGuiTreeNodeFlags_DefaultOpen)) {
                    c->Fields(fields);
                    if (auto* tree = dynamic_cast<const BehaviourTree*>(c.get())) TreeExplorer::Draw(*tree);
                }
                ImGui::PopID();
            }
        } else {
            ImGui::TextUnformatted("Pick an object in the scene tree.");
        }
    }
    ImGui::End();
}

void SceneExplorer::DrawTime(float frameMs) {
    ImGui::SetNextWindowPos({10, 500}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({320, 160}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Time")) {
        ImGui::SliderFloat("timeScale", &Time::timeScale, 0, 4);
        const float peak = *std::max_element(frames_.begin(), frames_.end());
        ImGui::Text("frame %.2f ms (peak %.2f)", frameMs, peak);
        // Runs from oldest to newest. The top of the scale is at least 20 ms: a peak of 12 gives
        // 20, a peak of 35 gives 35.
        ImGui::PlotLines("##frames", frames_.data(), static_cast<int>(frames_.size()), frameIndex_, nullptr,
                         0, std::max(peak, 20.0f), {-1, 80});
    }
    ImGui::End();
}

}  // namespace platform
