/*
 * Registers the renderer while it is enabled and finds the model and materials to draw it with.
 * The model is looked up on demand and remembered by mesh name.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/assets/AssetError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Model.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void MeshRenderer::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("mesh", mesh);
    v("materials", materials);
    v("castShadows", castShadows);
}

void MeshRenderer::OnEnable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Register(this);
}

void MeshRenderer::OnDisable() {
    if (auto* rs = RenderSystem::Of(*this)) rs->Unregister(this);
}

// The reference points into `materials`, so it dangles once that vector reallocates.
Material& MeshRenderer::material() {
    if (materials.empty()) materials.emplace_back();
    return materials[0];
}

const Material* MeshRenderer::MaterialFor(int slot) const {
    if (materials.empty()) return nullptr;
    // Slot 5 of three materials gives index 2. A negative slot turns into a huge unsigned value
    // and so gets the last material too.
    return &materials[std::min<std::size_t>(static_cast<std::size_t>(slot), materials.size() - 1)];
}

const Model* MeshRenderer::model() const {
    Resolved& r = *resolved_;
    if (r.tried && r.name == mesh) return r.model;
    // Marked as tried before the lookup, so a failure is remembered as well: it is logged once and
    // not repeated until `mesh` changes.
    r = Resolved{mesh, nullptr, true};
    try {
        r.model = &ModelLibrary::Get(mesh);
    } catch (const AssetError& e) {
        Log::Error("MeshRenderer : '", gameObject() ? gameObject()->name : std::string("?"),
                   "' draws nothing: ", e.what());
    }
    return r.model;
}

}  // namespace platform
