#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderView.h"

namespace platform {

struct Mesh;

// Per-instance values of an instanced draw.
struct DrawInstance {
    Matrix4 model{1.0f};
    Color color;
    Color emission{0, 0, 0, 1};
    Vector4 uvRect{0, 0, 1, 1};   // offset xy, scale zw
    Vector4 outline{0, 0, 0, 0};  // colour rgb, width w (0: none)
    Vector4 rim{0, 0, 0, 1};      // colour rgb (already scaled by strength), power w
};

// What instances of one batch share: mesh, texture, shading and blending.
struct DrawKey {
    const Mesh* mesh = nullptr;
    int texture = 0;  // TextureTable index; 0 is plain white
    bool lit = true;
    bool transparent = false;
    bool operator==(const DrawKey&) const = default;
};

struct DrawBatch {
    DrawKey key;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// The culled, sorted draws of one view: opaque batches grouped by key, then transparent ones
// from far to near (neighbours with the same key merged into one batch).
class DrawList {
public:
    void Begin(const RenderView& view);
    // For a shadow map's casters: after Begin, also culls what cannot shadow anything that
    // `receiver` sees, the shadow running `sweep` (light direction times reach) from the caster.
    void OnlyShadowingInto(const RenderView& receiver, const Vector3& sweep);
    // Culls by the bounding sphere (world space); true when kept. Among transparent draws a
    // higher sortOrder is drawn later whatever the depth.
    bool Add(const DrawKey& key, const DrawInstance& instance, const Vector3& centre, float radius,
             int sortOrder = 0);
    void AddUnculled(const DrawKey& key, const DrawInstance& instance, const Vector3& centre,
                     int sortOrder = 0);
    void Finish();

    const RenderView& view() const { return view_; }
    const std::vector<DrawInstance>& instances() const { return instances_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t opaqueBatchCount() const { return opaqueBatches_; }
    std::size_t culledCount() const { return culled_; }

private:
    struct Item {
        DrawKey key;
        float depth;
        int sortOrder;
        std::uint32_t order;
        DrawInstance instance;
    };
    void Emit(const std::vector<std::uint32_t>& order);

    RenderView view_;
    bool shadowing_ = false;
    RenderView receiver_;
    Vector3 sweep_{0, 0, 0};
    std::vector<Item> items_;
    std::vector<std::uint32_t> opaque_, transparent_;
    std::vector<DrawInstance> instances_;
    std::vector<DrawBatch> batches_;
    std::size_t opaqueBatches_ = 0;
    std::size_t culled_ = 0;
};

}  // namespace platform
