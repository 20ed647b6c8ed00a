/*
 * Draws ImGui widgets for the fields it is visited with, and writes edits straight into them.
 * Lists and records call back into this visitor for their contents, so nesting follows the data;
 * references and assets are shown as text only. Calls belong inside an open ImGui window.
 */
#include "platform/ui/ExplorerFields.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdio>

#include "platform/core/GameObject.h"

namespace platform {

const char* ExplorerFields::Label(const char* name) {
    if (name) return name;
    // List elements come without a name and show as "[0]", "[1]" and so on. The buffer is shared,
    // so the text holds only until the next unnamed label.
    std::snprintf(buffer_, sizeof buffer_, "[%d]", index_);
    return buffer_;
}

void ExplorerFields::Value(const char* name, bool& v) {
    ImGui::Checkbox(Label(name), &v);
}
void ExplorerFields::Value(const char* name, int& v) {
    ImGui::DragInt(Label(name), &v);
}
void ExplorerFields::Value(const char* name, float& v) {
    ImGui::DragFloat(Label(name), &v, 0.01f);
}
void ExplorerFields::Value(const char* name, double& v) {
    ImGui::InputDouble(Label(name), &v);
}
void ExplorerFields::Value(const char* name, std::string& v) {
    ImGui::InputText(Label(name), &v);
}
void ExplorerFields::Value(const char* name, Vector2& v) {
    // Passes the address of the first component, which relies on the components lying next to each
    // other as floats; the other vectors and Color do the same.
    ImGui::DragFloat2(Label(name), &v.x, 0.1f);
}
void ExplorerFields::Value(const char* name, Vector3& v) {
    ImGui::DragFloat3(Label(name), &v.x, 0.1f);
}
void ExplorerFields::Value(const char* name, Vector4& v) {
    ImGui::DragFloat4(Label(name), &v.x, 0.1f);
}
void ExplorerFields::Value(const char* name, Color& v) {
    ImGui::ColorEdit4(Label(name), &v.r);
}

void ExplorerFields::Value(const char* name, Quaternion& v) {
    // Edited as Euler degrees, the way rotations are written in templates.
    Vector3 e = math::EulerAngles(v);
    // Written back only on an edit, so the round trip through Euler angles does not disturb an
    // untouched rotation.
    if (ImGui::DragFloat3(Label(name), &e.x, 0.5f)) v = math::Euler(e);
}

void ExplorerFields::Enum(const char* name, int& v, const EnumInfo& info) {
    const char* current = info.NameOf(v);
    // ImGui wants EndCombo only after a BeginCombo that returned true; TreeNode and TreePop below
    // follow the same rule.
    if (!ImGui::BeginCombo(Label(name), current ? current : "?")) return;
    for (const EnumEntry& e : info.entries)
        if (ImGui::Selectable(e.name, e.value == v)) v = e.value;
    ImGui::EndCombo();
}

void ExplorerFields::List(const char* name, ListAccess& list) {
    const char* label = Label(name);
    if (!ImGui::TreeNode(label, "%s (%zu)", label, list.Size())) return;
    // A nested list overwrites index_, so the outer value is put back after the loop.
    const int outer = index_;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        // Elements can contain fields with equal labels, and the pushed index keeps their ImGui
        // ids apart.
        ImGui::PushID(static_cast<int>(i));
        index_ = static_cast<int>(i);
        list.VisitElement(i, *this);
        ImGui::PopID();
    }
    index_ = outer;
    // Resizing waits until the loop is over, so the size does not change while elements are
    // visited.
    if (ImGui::SmallButton("+")) list.Resize(list.Size() + 1);
    ImGui::SameLine();
    if (list.Size() > 0 && ImGui::SmallButton("-")) list.Resize(list.Size() - 1);
    ImGui::TreePop();
}

void ExplorerFields::Record(const char* name, RecordAccess& record) {
    if (!ImGui::TreeNode(Label(name))) return;
    record.VisitFields(*this);
    ImGui::TreePop();
}

void ExplorerFields::Reference(const char* name, RefAccess& ref) {
    Object* target = ref.Get();
    const char* what = "none";
    std::string shown;
    if (auto* go = dynamic_cast<GameObject*>(target))
        shown = go->Path();
    else if (auto* c = dynamic_cast<Component*>(target))
        shown = c->gameObject()->Path() + " (" + c->TypeName() + ")";
    // Points into shown, which must outlive the Text call; a target that is neither a GameObject
    // nor a Component reads "none".
    if (!shown.empty()) what = shown.c_str();
    ImGui::Text("%s: %s", Label(name), what);
}

void ExplorerFields::Asset(const char* name, AssetRefAccess& asset) {
    ImGui::Text("%s: %s (%s)", Label(name), asset.Path().c_str(), asset.Kind());
}

}  // namespace platform
