#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/FrameLighting.h"

namespace platform {

class GlProgram;
class RenderSystem;
class RenderTexture;
class ShadowMap;
class Texture;
struct Mesh;

// Internal to the render system: turns draw lists into GL calls. One instanced draw per batch;
// per-instance model matrix, colour, emission and uv rectangle come from one stream buffer.
class GlRenderer {
public:
    struct Target {
        RenderTexture* texture = nullptr;  // null: the window
        int x = 0, y = 0, width = 0, height = 0;
        bool shadowed = true;  // the window's view; the minimap and previews go without
    };

    explicit GlRenderer(RenderSystem& system);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const DrawList& list, const Target& target, bool clearColor, bool clearDepth,
              const Color& background);
    void ClearTarget(RenderTexture& texture);
    // Scales the 3D view drawn at the render scale up over the whole window.
    void Present(RenderTexture& scene, int windowWidth, int windowHeight);

private:
    struct GlMesh {
        unsigned vao = 0, vertices = 0, indices = 0;
        int indexCount = 0;
    };
    const GlMesh& MeshFor(const Mesh* mesh);
    unsigned TextureFor(int index);
    void Upload(const std::vector<DrawInstance>& instances);
    void PointInstances(std::uint32_t first);
    void DrawBatches(const DrawList& list, bool depthOnly);
    bool DrawShadows(const FrameLighting& lighting, const RenderView& camera);
    void SetSceneUniforms(const FrameLighting& lighting, const RenderView& view, bool shadows);

    // Uniform locations, looked up once: a driver query per frame is wasted work.
    struct SceneUniforms {
        int viewProjection, lightViewProjection, texture, shadowMap, lit, lightDirection, lightColor, ambient;
        int fogMode, fogColor, fogParams, cameraPosition, shadows, shadowStrength, shadowTexel, shadowTaps;
    };
    // The scene's programs: solid (no cut-out texels, depth tested before shading) and cut-out.
    enum Variant { kSolid, kCutout, kVariants };
    static Variant VariantOf(const DrawBatch& batch);

    RenderSystem& system_;
    std::unique_ptr<GlProgram> scene_[kVariants];
    std::unique_ptr<GlProgram> depth_;
    std::unique_ptr<ShadowMap> shadowMap_;
    SceneUniforms at_[kVariants]{};
    int depthViewProjection_ = -1;
    std::unordered_map<const Mesh*, GlMesh> meshes_;
    std::vector<std::shared_ptr<Texture>> textures_;  // by the system's texture index
    std::shared_ptr<Texture> white_;
    unsigned instanceBuffer_ = 0;
    Matrix4 lightViewProjection_{1.0f};
    DrawList casters_;
};

}  // namespace platform
