#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace platform {

// What a MeshRenderer draws: one or more meshes, each placed in the model's local space and
// coloured by one of the renderer's material slots.
struct ModelPart {
    const Mesh* mesh = nullptr;
    Matrix4 local{1.0f};
    int slot = 0;
    Vector3 boundsCenter{0, 0, 0};  // of this part, in model space
    float boundsRadius = 0;
    // The same shape cut with fewer triangles, for shadow casters and parts small on screen
    // (the mesh itself when it has no rounder form).
    const Mesh* coarse = nullptr;
};

struct Model {
    std::vector<ModelPart> parts;
    int slotCount = 1;
};

// Shared, generated-once meshes and models: a primitive name ("cube", "capsule", ...) or the
// asset path of a composite model ("models/Soldier.json"):
//   { "parts": [ { "mesh": "capsule", "position": [0, 1, 0], "rotation": [0, 0, 0],
//                  "scale": [1, 1, 1], "slot": 0 } ] }
class ModelLibrary {
public:
    // Throws AssetError for an unknown primitive or a missing or malformed model file.
    static const Model& Get(const std::string& name);
    static const Mesh& Primitive(const std::string& name);  // throws AssetError when unknown
    static const Mesh& Quad();                              // the billboard quad
    static void ClearModels();                              // drops cached model files (tests)

private:
    static std::shared_ptr<const Model> Load(const std::string& path);
};

}  // namespace platform
