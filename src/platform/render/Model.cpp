/*
 * Resolves a primitive name or a .json path to a shared model, building each mesh and model on
 * first use and keeping it in a process-wide cache. Get checks the model cache, then either wraps
 * one primitive as a single part or has Load read and check a file; both build their parts with
 * MakePart. Parts point straight into the mesh cache, so meshes stay for good while file models
 * can be dropped.
 */
#include "platform/render/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/render/PrimitiveMesh.h"

namespace platform {

namespace {

struct PartRecord {
    std::string mesh;
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};
    Vector3 scale{1, 1, 1};
    int slot = 0;
    void Fields(FieldVisitor& v) {
        v("mesh", mesh);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
        v("slot", slot);
    }
};

struct ModelRecord {
    std::vector<PartRecord> parts;
    void Fields(FieldVisitor& v) { v("parts", parts); }
};

// Nothing erases from meshes, because ModelPart holds plain pointers to them.
struct Caches {
    std::map<std::pair<PrimitiveType, bool>, std::unique_ptr<Mesh>> meshes;  // by type and coarseness
    std::map<std::string, std::shared_ptr<const Model>> models;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

bool IsRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Capsule ||
           type == PrimitiveType::Cylinder || type == PrimitiveType::Cone;
}

// Shapes that are not round ignore coarse, so a cube asked for either way has the key {Cube,
// false} and a part's coarse pointer equals its mesh pointer.
const Mesh* PrimitiveOf(PrimitiveType type, bool coarse = false) {
    coarse = coarse && IsRound(type);
    auto& slot = Cache().meshes[{type, coarse}];
    const PrimitiveMesh::Detail detail = coarse ? PrimitiveMesh::kCoarse : PrimitiveMesh::kFine;
    if (!slot) slot = std::make_unique<Mesh>(PrimitiveMesh::Create(type, detail));
    return slot.get();
}

ModelPart MakePart(PrimitiveType type, const Matrix4& local, int slot) {
    const Mesh* mesh = PrimitiveOf(type);
    ModelPart part{
        mesh, local, slot, Vector3(local * Vector4(mesh->boundsCenter, 1)), 0, PrimitiveOf(type, true)};
    // The columns of local are the scaled axes, so their lengths are the scale whatever the
    // rotation. The longest one keeps the whole part inside the sphere: scale (1, 3, 2) makes the
    // radius three times the mesh's.
    const float scale = std::max(
        {glm::length(Vector3(local[0])), glm::length(Vector3(local[1])), glm::length(Vector3(local[2]))});
    part.boundsRadius = mesh->boundsRadius * scale;
    return part;
}

}  // namespace

const Mesh& ModelLibrary::Primitive(const std::string& name) {
    PrimitiveType type;
    if (!PrimitiveMesh::Parse(name, type)) throw AssetError(name, "", "not a primitive mesh name");
    return *PrimitiveOf(type);
}

const Mesh& ModelLibrary::Quad() {
    return *PrimitiveOf(PrimitiveType::Quad);
}

// The key is the name as written: "Cube" and "cube" become two models that share one mesh. A name
// that throws is not cached, so the next call tries again.
const Model& ModelLibrary::Get(const std::string& name) {
    auto& models = Cache().models;
    if (auto it = models.find(name); it != models.end()) return *it->second;
    std::shared_ptr<const Model> model;
    PrimitiveType type;
    if (PrimitiveMesh::Parse(name, type)) {
        auto single = std::make_shared<Model>();
        single->parts.push_back(MakePart(type, Matrix4(1.0f), 0));
        model = single;
    } else if (name.ends_with(".json")) {
        model = Load(name);
    } else {
        throw AssetError(
            name, "", "expected a primitive (cube, sphere, capsule, cylinder, cone, plane) or a model .json");
    }
    models[name] = model;
    return *model;
}

std::shared_ptr<const Model> ModelLibrary::Load(const std::string& path) {
    ModelRecord record;
    detail::RecordAccessImpl<ModelRecord> access(record);
    AssetDatabase::ReadRecord(path, access);
    if (record.parts.empty()) throw AssetError(path, "/parts", "a model needs at least one part");
    auto model = std::make_shared<Model>();
    model->slotCount = 1;
    for (std::size_t i = 0; i < record.parts.size(); ++i) {
        const PartRecord& p = record.parts[i];
        const std::string pointer = "/parts/" + std::to_string(i);
        PrimitiveType type;
        if (!PrimitiveMesh::Parse(p.mesh, type))
            throw AssetError(path, pointer + "/mesh", "unknown primitive '" + p.mesh + "'");
        if (p.slot < 0) throw AssetError(path, pointer + "/slot", "a material slot is 0 or more");
        // Applied right to left: scale, then rotate, then move, so the position is not affected by
        // the part's own scale or rotation.
        const Matrix4 local = glm::translate(Matrix4(1.0f), p.position) *
                              glm::mat4_cast(math::Euler(p.rotation)) * glm::scale(Matrix4(1.0f), p.scale);
        model->parts.push_back(MakePart(type, local, p.slot));
        // One more than the highest slot used, gaps included: slots 0 and 2 give a count of 3.
        model->slotCount = std::max(model->slotCount, p.slot + 1);
    }
    return model;
}

// References that Get returned for .json models end here; those for primitives stay valid.
void ModelLibrary::ClearModels() {
    std::erase_if(Cache().models, [](const auto& entry) { return entry.first.ends_with(".json"); });
}

}  // namespace platform
