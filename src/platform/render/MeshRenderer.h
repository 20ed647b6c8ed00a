#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/RuntimeState.h"

namespace platform {

struct Model;

// Draws a primitive ("cube", "capsule", ...) or a composite model ("models/Soldier.json") with one
// material per slot. Materials are this renderer's own values: change them freely at run time.
class MeshRenderer : public Component {
    ZINTRA_COMPONENT(MeshRenderer)
public:
    std::string mesh = "cube";
    std::vector<Material> materials{Material{}};
    bool castShadows = true;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first slot's material (created when the list is empty).
    Material& material();
    // The material of `slot`, or the last one when there are fewer (null when none).
    const Material* MaterialFor(int slot) const;
    // The resolved model; null (logged once) when `mesh` names nothing drawable.
    const Model* model() const;

private:
    struct Resolved {
        std::string name;
        const Model* model = nullptr;
        bool tried = false;
    };
    mutable RuntimeState<Resolved> resolved_;
};

}  // namespace platform
