/*
 * Draws a finished draw list with OpenGL, one instanced call per batch, into a texture or the
 * window. Draw fetches the view's lighting, renders the shadow map if wanted, then clears the
 * target's rectangle, sets the uniforms of both scene programs and issues the batches. The shadow
 * and scene passes share one instance buffer, so each must upload its own instances just before
 * drawing. Meshes and textures become GL objects on first use and are cached from then on. A GL
 * context must be current from construction to destruction.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/assets/AssetError.h"
#include "platform/core/Log.h"
#include "platform/render/GlShaders.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSprite.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/SpriteAtlas.h"

namespace platform {

namespace {
// Locations 0 to 2 belong to the mesh's position, normal and uv. The model matrix fills four
// locations, 3 to 6, which is why colour starts at 7. The vertex shaders must use the same
// numbers.
constexpr GLuint kModelSlot = 3, kColorSlot = 7, kEmissionSlot = 8, kUvSlot = 9, kOutlineSlot = 10,
                 kRimSlot = 11;
// Instances are uploaded as raw memory, so the struct's layout is the buffer's layout; a field
// added to it needs a slot and a pointer in PointInstances.
constexpr GLsizei kStride = sizeof(DrawInstance);
// Unit 0 changes with each batch's texture, so the shadow map has a unit to itself and stays bound
// through the pass.
constexpr GLint kShadowUnit = 1;

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* At(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// The cut-out variant is the plain scene source with a prefix ahead of it, so a change to the
// scene shader reaches both programs.
std::string CutoutFragment() {
    std::string source(shaders::kSceneCutoutFragment);
    source += shaders::kSceneFragment;
    return source;
}
}  // namespace

GlRenderer::GlRenderer(RenderSystem& system)
    : system_(system),
      depth_(std::make_unique<GlProgram>(shaders::kDepthVertex, shaders::kDepthFragment, "depth")),
      shadowMap_(std::make_unique<ShadowMap>()),
      white_(TextureLoader::White()) {
    scene_[kSolid] = std::make_unique<GlProgram>(shaders::kSceneVertex, shaders::kSceneFragment, "scene");
    const std::string cutout = CutoutFragment();
    scene_[kCutout] = std::make_unique<GlProgram>(shaders::kSceneVertex, cutout.c_str(), "scene cut-out");
    glGenBuffers(1, &instanceBuffer_);
    // Uniform locations belong to one linked program, so each variant is asked for its own.
    for (int v = 0; v < kVariants; ++v) {
        const GlProgram& p = *scene_[v];
        // These values are matched by position: their order must follow the fields of
        // SceneUniforms.
        at_[v] = {p.Uniform("uViewProjection"),
                  p.Uniform("uLightViewProjection"),
                  p.Uniform("uTexture"),
                  p.Uniform("uShadowMap"),
                  p.Uniform("uLit"),
                  p.Uniform("uLightDirection"),
                  p.Uniform("uLightColor"),
                  p.Uniform("uAmbient"),
                  p.Uniform("uFogMode"),
                  p.Uniform("uFogColor"),
                  p.Uniform("uFogParams"),
                  p.Uniform("uCameraPosition"),
                  p.Uniform("uShadows"),
                  p.Uniform("uShadowStrength"),
                  p.Uniform("uShadowTexel"),
                  p.Uniform("uShadowTaps")};
    }
    depthViewProjection_ = depth_->Uniform("uViewProjection");
}

// The map holds bare GL names that nothing else frees. The programs and the shadow map go with
// their own owners.
GlRenderer::~GlRenderer() {
    for (auto& [mesh, gl] : meshes_) {
        glDeleteVertexArrays(1, &gl.vao);
        glDeleteBuffers(1, &gl.vertices);
        glDeleteBuffers(1, &gl.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

// The cache is keyed by address and filled once. A mesh must therefore keep its address and
// contents after its first draw; later edits to its vertices would not reach the GPU.
const GlRenderer::GlMesh& GlRenderer::MeshFor(const Mesh* mesh) {
    auto [it, added] = meshes_.try_emplace(mesh);
    GlMesh& gl = it->second;
    if (!added) return gl;
    glGenVertexArrays(1, &gl.vao);
    // The vertex array records the attribute setup and the index buffer binding that follow, so it
    // has to be bound before either.
    glBindVertexArray(gl.vao);
    glGenBuffers(1, &gl.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), At(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), At(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), At(offsetof(MeshVertex, uv)));
    glGenBuffers(1, &gl.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)), mesh->indices.data(),
                 GL_STATIC_DRAW);
    gl.indexCount = static_cast<int>(mesh->indices.size());
    // A divisor of 1 advances these attributes once per instance instead of once per vertex. Their
    // pointers are left to PointInstances, which must run before each draw.
    for (GLuint slot = kModelSlot; slot <= kRimSlot; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
    return gl;
}

namespace {
// A picture named without a file extension is an interface sprite (a gun's icon on a pick-up):
// its pixels are cut out of the sprite atlas into a texture of its own.
std::shared_ptr<Texture> AtlasSprite(const std::string& name) {
    const SpriteAtlas& atlas = SpriteAtlas::Shared();
    const auto sprite = atlas.Has(name) ? atlas.Get(name) : nullptr;
    int width = 0, height = 0;
    const auto pixels = sprite ? atlas.Cut(*sprite, width, height) : std::vector<std::uint8_t>{};
    // An unknown name and an empty cut end in the same error, which TextureFor turns into plain
    // white.
    if (pixels.empty()) throw AssetError(name, "", "no image file or interface sprite of that name");
    return TextureLoader::FromRgbaTopDown(pixels.data(), width, height);
}
}  // namespace

// Slots follow the render system's texture indices and are filled on first use; index 0 and below
// mean plain white.
unsigned GlRenderer::TextureFor(int index) {
    if (index <= 0) return white_->id();
    if (static_cast<std::size_t>(index) >= textures_.size())
        textures_.resize(static_cast<std::size_t>(index) + 1);
    auto& slot = textures_[static_cast<std::size_t>(index)];
    if (!slot) {
        const std::string& path = system_.texturePaths()[static_cast<std::size_t>(index)];
        try {
            // The two generated pictures are recognised by key before the name is judged by
            // whether it contains a dot.
            if (path == GlyphAtlas::kTextureKey) {
                const GlyphAtlas* atlas = GlyphAtlas::Get();
                slot = atlas ? TextureLoader::FromCoverage(atlas->bitmap().data(), GlyphAtlas::kWidth,
                                                           GlyphAtlas::kHeight)
                             : white_;
            } else if (path == ParticleSprite::kTextureKey) {
                const std::vector<std::uint8_t> spot = ParticleSprite::Coverage();
                slot = TextureLoader::FromCoverage(spot.data(), ParticleSprite::kSize, ParticleSprite::kSize);
            } else if (path.find('.') == std::string::npos) {
                slot = AtlasSprite(path);
            } else {
                slot = TextureLoader::Load(path);
            }
        } catch (const AssetError& e) {
            Log::Error("GlRenderer : ", e.what(), "; drawing it plain");
            // White is stored in the slot, so a picture that failed is neither tried nor logged
            // again on later draws.
            slot = white_;
        }
    }
    return slot->id();
}

// Replaces the buffer's whole content. GL executes commands in order, so draws already issued
// still use the instances they were given.
void GlRenderer::Upload(const std::vector<DrawInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance)),
                 instances.data(), GL_STREAM_DRAW);
}

// ES 3.0 has no base instance: each batch points the instance attributes at its first instance.
void GlRenderer::PointInstances(std::uint32_t first) {
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(DrawInstance);
    // A matrix attribute is passed as four vec4 columns in consecutive slots, each 16 bytes
    // further into the instance.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelSlot + column, 4, GL_FLOAT, GL_FALSE, kStride,
                              At(base + offsetof(DrawInstance, model) + column * sizeof(Vector4)));
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, kStride,
                          At(base + offsetof(DrawInstance, color)));
    glVertexAttribPointer(kEmissionSlot, 4, GL_FLOAT, GL_FALSE, kStride,
                          At(base + offsetof(DrawInstance, emission)));
    glVertexAttribPointer(kUvSlot, 4, GL_FLOAT, GL_FALSE, kStride, At(base + offsetof(DrawInstance, uvRect)));
    glVertexAttribPointer(kOutlineSlot, 4, GL_FLOAT, GL_FALSE, kStride,
                          At(base + offsetof(DrawInstance, outline)));
    glVertexAttribPointer(kRimSlot, 4, GL_FLOAT, GL_FALSE, kStride, At(base + offsetof(DrawInstance, rim)));
}

// Blended batches and textured ones may hold texels to cut out; plain solid colours never do.
GlRenderer::Variant GlRenderer::VariantOf(const DrawBatch& batch) {
    return batch.key.transparent || batch.key.texture > 0 ? kCutout : kSolid;
}

// Expects this list's instances to be in the buffer already. In a depth-only pass the program and
// the culling state stay as the caller set them.
void GlRenderer::DrawBatches(const DrawList& list, bool depthOnly) {
    const auto& batches = list.batches();
    // No variant equals -1, so the first batch always binds its program.
    int current = -1;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawBatch& b = batches[i];
        if (depthOnly && (b.key.transparent || !b.key.lit)) continue;
        const Variant variant = VariantOf(b);
        if (!depthOnly && variant != current) {
            glUseProgram(scene_[variant]->id());
            current = variant;
        }
        // Opaque batches come first, so this index is the first blended one; without blended
        // batches it is never reached. Depth writes go off so that see-through surfaces do not
        // hide each other, while the depth test still lets solid ones hide them.
        if (!depthOnly && i == list.opaqueBatchCount()) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        const GlMesh& mesh = MeshFor(b.key.mesh);
        glBindVertexArray(mesh.vao);
        // Attribute pointers capture the array buffer bound at that moment. Binding a vertex array
        // does not change that binding, and MeshFor may just have left a mesh's vertex buffer
        // there.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        PointInstances(b.first);
        if (!depthOnly) {
            // This writes to the program in use, so it has to come after the switch above.
            glUniform1i(at_[variant].lit, b.key.lit ? 1 : 0);
            // Chosen before TextureFor runs, because that may create a texture on the way and
            // would otherwise disturb the shadow map's unit.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureFor(b.key.texture));
            // Billboards and ribbons may face either way; solid meshes hide their back faces.
            if (b.key.lit)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
    }
    // Depth writes must be back on before the next pass, since glClear leaves the depth buffer
    // untouched while they are off.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// False means no map could be prepared, and the frame is drawn without shadows. On success the
// map's framebuffer and viewport stay set, so the caller has to bind its own target afterwards.
bool GlRenderer::DrawShadows(const FrameLighting& lighting, const RenderView& camera) {
    // Requests outside the range are pulled in: 8192 becomes 4096 and 100 becomes 256.
    const int resolution = std::clamp(lighting.shadowResolution, 256, 4096);
    if (!shadowMap_->Prepare(resolution)) return false;
    RenderView light = ShadowMap::LightView(lighting, camera, resolution);
    // Casters are filtered by the camera's layers, so an object the camera does not show casts no
    // shadow into its picture.
    light.cullingMask = camera.cullingMask;
    // Direction times reach is how far a shadow can run; the list uses it to drop casters whose
    // shadow misses everything the camera sees.
    system_.CollectCasters(light, camera, lighting.lightDirection * ShadowMap::Reach(lighting), casters_);
    // Kept for SetSceneUniforms: the scene must look the map up with the same matrix that drew it.
    lightViewProjection_ = light.viewProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->framebuffer());
    glViewport(0, 0, resolution, resolution);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(depth_->id());
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(light.viewProjection));
    // Only faces turned away from the light go into the map: lit faces then never shadow
    // themselves, and the ground (a one-sided plane facing up) costs no fill. The slope-scaled
    // offset keeps the far sides' own shading edge clean.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    Upload(casters_.instances());
    DrawBatches(casters_, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The scene pass that follows relies on back faces being the culled ones, as Draw set before
    // calling here.
    glCullFace(GL_BACK);
    return true;
}

// Uniforms are stored per program, so both variants get the full set each time, whichever the
// batches go on to use.
void GlRenderer::SetSceneUniforms(const FrameLighting& l, const RenderView& view, bool shadows) {
    const Vector3 light = Vector3(l.lightColor.r, l.lightColor.g, l.lightColor.b) * l.lightIntensity;
    const int taps = RenderQuality::Limits(RenderQuality::level).shadowTaps;
    for (int v = 0; v < kVariants; ++v) {
        const SceneUniforms& at = at_[v];
        glUseProgram(scene_[v]->id());
        glUniformMatrix4fv(at.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniformMatrix4fv(at.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
        glUniform1i(at.texture, 0);
        glUniform1i(at.shadowMap, kShadowUnit);
        glUniform3fv(at.lightDirection, 1, glm::value_ptr(l.lightDirection));
        glUniform3f(at.lightColor, light.x, light.y, light.z);
        glUniform3f(at.ambient, l.ambient.r, l.ambient.g, l.ambient.b);
        glUniform1i(at.fogMode, l.fogMode);
        glUniform3f(at.fogColor, l.fogColor.r, l.fogColor.g, l.fogColor.b);
        // One vector holds density, start and end; the fog mode tells the shader which of them
        // matter.
        glUniform3f(at.fogParams, l.fogDensity, l.fogStart, l.fogEnd);
        glUniform3fv(at.cameraPosition, 1, glm::value_ptr(view.position));
        glUniform1i(at.shadows, shadows ? 1 : 0);
        glUniform1f(at.shadowStrength, l.shadowStrength);
        // The width of one map texel in texture coordinates, 1/2048 for a 2048 map. The lower
        // bound of 1 avoids dividing by zero while no map exists.
        glUniform1f(at.shadowTexel, 1.0f / static_cast<float>(std::max(1, shadowMap_->resolution())));
        glUniform1i(at.shadowTaps, taps);
    }
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // Without shadows the unit is emptied, so no map from an earlier view stays bound.
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_->texture() : 0);
}

void GlRenderer::Draw(const DrawList& list, const Target& target, bool clearColor, bool clearDepth,
                      const Color& background) {
    const FrameLighting lighting = system_.LightingFor(list.view());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // World space is left-handed: triangles wind clockwise seen from their front.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Has to run before the target is bound, because it switches framebuffer and viewport. Both
    // the lighting and the target must ask for shadows.
    const bool shadows = lighting.shadows && target.shadowed && DrawShadows(lighting, list.view());
    // Framebuffer 0 is the window.
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture ? target.texture->framebuffer() : 0);
    glViewport(target.x, target.y, target.width, target.height);
    if (clearColor || clearDepth) {
        // glClear ignores the viewport, so the scissor confines it to this target's rectangle and
        // spares other views in the same framebuffer.
        glEnable(GL_SCISSOR_TEST);
        glScissor(target.x, target.y, target.width, target.height);
        glClearColor(background.r, background.g, background.b, background.a);
        glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0u) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0u));
        glDisable(GL_SCISSOR_TEST);
    }
    SetSceneUniforms(lighting, list.view(), shadows);
    // Uploaded only now, since the shadow pass filled the same buffer with its casters.
    Upload(list.instances());
    DrawBatches(list, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
}

// Clears the whole texture to opaque black along with its depth, using no scissor.
void GlRenderer::ClearTarget(RenderTexture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer());
    glViewport(0, 0, texture.width(), texture.height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Present(RenderTexture& scene, int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies colour only and stretches it over the whole window with linear filtering, so
    // differing proportions distort the picture.
    glBlitFramebuffer(0, 0, scene.width(), scene.height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Leaves the window bound with a full viewport for whatever is drawn next.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
}

}  // namespace platform
