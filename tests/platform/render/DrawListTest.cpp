/*
 * Checks what the render system gathers for a camera before anything is drawn: which objects are
 * kept, how they are grouped into batches and in what order they come. Most tests spawn objects
 * around a camera at the origin, call Collect() and read the list, where a batch names a mesh and
 * texture and points at its run of instances. Shadow casters are gathered by a separate call that
 * takes the light's view as well as the camera's. The round particle picture is tested on its own,
 * without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderTest.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSprite.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

using namespace platform;

namespace {

// A camera at the origin looking along +Z, and what the render system would draw for it.
class DrawListTest : public zintra_test::RenderTest {
protected:
    // The base fixture is built first, so the world and the render types exist by the time the
    // camera is spawned.
    DrawListTest() : camera(Spawn<Camera>("Camera")) {}
    // The mesh name serves as the object's name too. The renderer is returned so that a test can
    // change its material, layer or shadow flag before collecting.
    MeshRenderer* Mesh(const char* mesh, const Vector3& at, RenderMode mode = RenderMode::Opaque) {
        auto* r = Spawn<MeshRenderer>(mesh, at);
        r->mesh = mesh;
        r->material().renderMode = mode;
        return r;
    }
    // Returns the fixture's own list, so the results of two calls are the same object and cannot
    // be compared with each other.
    const DrawList& Collect() {
        render->Collect(camera->View(), list);
        return list;
    }
    Camera* camera;
    DrawList list;
};

TEST_F(DrawListTest, SameMeshAndTextureShareOneInstancedBatch) {
    // The five cubes differ only in colour and must still share a batch, so colour belongs to the
    // instance and not to the batch key. Another mesh or another texture does start a new batch.
    for (int i = 0; i < 5; ++i)
        Mesh("cube", {static_cast<float>(i), 0, 10})->material().color = {0.1f * i, 0, 0, 1};
    Mesh("sphere", {0, 2, 10});
    Mesh("cube", {0, -2, 10})->material().texture = "textures/Ground.png";
    const DrawList& d = Collect();
    ASSERT_EQ(d.batches().size(), 3u);
    EXPECT_EQ(d.opaqueBatchCount(), 3u);
    std::vector<std::uint32_t> counts;
    for (const DrawBatch& b : d.batches()) counts.push_back(b.count);
    // Sorted because the order among opaque batches is not what this test is about.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{1, 1, 5}));
    EXPECT_EQ(d.instances().size(), 7u);
}

TEST_F(DrawListTest, ObjectsOutsideTheViewOrMaskAreCulled) {
    Mesh("cube", {0, 0, 10});
    Mesh("cube", {0, 0, -10});   // behind
    Mesh("cube", {500, 0, 10});  // far to the side
    Mesh("cube", {0, 0, 5000});  // beyond the far plane
    Mesh("cube", {1, 0, 10})->gameObject()->SetLayer(5);
    // Clears bit 5 alone, which leaves every other layer visible.
    camera->cullingMask = ~(1 << 5);
    const DrawList& d = Collect();
    EXPECT_EQ(d.instances().size(), 1u);
    // The cube on the masked layer is left out without being counted: five cubes, one drawn, three
    // culled for their position.
    EXPECT_EQ(d.culledCount(), 3u);
}

TEST_F(DrawListTest, TransparentDrawsComeAfterOpaqueFromFarToNear) {
    // Spawned at 5, 30 and 12 so that neither the order of creation nor its reverse gives the
    // expected 30, 12, 5. Blending needs the farther surface drawn first.
    Mesh("sphere", {0, 0, 5}, RenderMode::Transparent);
    Mesh("sphere", {0, 0, 30}, RenderMode::Transparent);
    Mesh("cube", {0, 0, 20});
    Mesh("sphere", {0, 0, 12}, RenderMode::Transparent);
    const DrawList& d = Collect();
    ASSERT_EQ(d.opaqueBatchCount(), 1u);
    ASSERT_EQ(d.batches().size(), 2u);  // the three spheres are neighbours once sorted
    std::vector<float> z;
    // Batch 0 holds the opaque cube, so the spheres start at the first instance of batch 1. Column
    // 3 of a model matrix is its translation.
    for (std::size_t i = d.batches()[1].first; i < d.instances().size(); ++i)
        z.push_back(d.instances()[i].model[3].z);
    EXPECT_EQ(z, (std::vector<float>{30, 12, 5}));
}

TEST_F(DrawListTest, SortingOrderDrawsHealthBarFillsOverTheirBackground) {
    auto* fill = Spawn<SpriteRenderer>("Fill", {0, 0, 10});
    fill->sortingOrder = 1;
    fill->color = {0, 1, 0, 1};
    Spawn<SpriteRenderer>("Back", {0, 0, 10.5f})->color = {0, 0, 0, 1};
    const DrawList& d = Collect();
    ASSERT_EQ(d.instances().size(), 2u);
    // The fill was created first, so creation order alone would have put it at index 0 instead of
    // on top.
    EXPECT_EQ(d.instances()[1].color, (Color{0, 1, 0, 1}));
}

TEST_F(DrawListTest, BillboardsFaceTheCamera) {
    // The camera is turned because an unrotated quad already faces a camera that looks along +Z,
    // and the test would then pass without any billboarding.
    camera->transform()->SetEulerAngles({30, 45, 0});
    auto* sprite = Spawn<SpriteRenderer>("Icon");
    sprite->transform()->SetPosition(camera->transform()->position() +
                                     camera->transform()->forward() * 10.0f);
    const DrawList& d = Collect();
    ASSERT_EQ(d.instances().size(), 1u);
    // The quad faces -Z locally: after placing it, its normal points back at the camera.
    const Vector3 normal = glm::normalize(Vector3(d.instances()[0].model * Vector4(0, 0, -1, 0)));
    // 0.9999 is the cosine of about 0.8 degrees. The zero fourth component above keeps the quad's
    // position out of its normal.
    EXPECT_GT(glm::dot(normal, -camera->transform()->forward()), 0.9999f);
}

TEST_F(DrawListTest, TextLinesAndParticlesBecomeQuads) {
    auto* label = Spawn<TextMesh>("Damage", {0, 0, 10});
    label->text = "125";
    auto* laser = Spawn<LineRenderer>("Laser");
    laser->positions = {{0, -1, 8}, {0, -1, 12}, {2, -1, 14}};
    auto* fx = Spawn<ParticleSystem>("Blood", {0, 1, 10});
    // Clears the system first so that exactly the six particles emitted next are counted.
    fx->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    fx->Emit(6);
    const DrawList& d = Collect();
    // Three glyphs, two ribbon segments, six particles.
    EXPECT_EQ(d.instances().size(), 11u);
    for (const DrawBatch& b : d.batches()) {
        EXPECT_FALSE(b.key.lit);
        EXPECT_EQ(b.key.mesh, &ModelLibrary::Quad());
    }
}

TEST_F(DrawListTest, ParticlesWithoutAPictureShowTheRoundSpotAndOthersTheirOwn) {
    auto* plain = Spawn<ParticleSystem>("Dust", {0, 1, 10});
    auto* pictured = Spawn<ParticleSystem>("Sparks", {0, -1, 10});
    pictured->material.texture = "textures/Ground.png";
    for (ParticleSystem* fx : {plain, pictured}) {
        fx->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        fx->Emit(2);
    }
    std::vector<std::string> pictures;
    // Collect() returns a reference to the fixture's list, so the batches outlive the call and can
    // be looped over directly. The key holds a texture index, which the render system's path list
    // turns into a name.
    for (const DrawBatch& b : Collect().batches())
        pictures.push_back(render->texturePaths()[static_cast<std::size_t>(b.key.texture)]);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), ParticleSprite::kTextureKey), pictures.end());
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "textures/Ground.png"), pictures.end());
}

TEST(ParticleSpriteTest, SolidInTheMiddleClearAtTheRimAndRoundAllAbout) {
    const int n = ParticleSprite::kSize;
    const std::vector<std::uint8_t> spot = ParticleSprite::Coverage();
    ASSERT_EQ(spot.size(), static_cast<std::size_t>(n * n));
    // The picture is one byte per pixel, stored row by row.
    auto at = [&](int x, int y) { return spot[static_cast<std::size_t>(y * n + x)]; };
    EXPECT_EQ(at(n / 2, n / 2), 255);
    // Besides the corners, the middles of two sides must be clear, or the spot would show a cut
    // edge where it meets the quad's border.
    for (int corner : {at(0, 0), at(n - 1, 0), at(0, n - 1), at(n - 1, n - 1), at(n / 2, 0), at(0, n / 2)})
        EXPECT_EQ(corner, 0);
    // Starts above the largest byte value so that the first comparison passes.
    int last = 256;
    for (int x = n / 2; x < n; ++x) {  // fades outward, never brightening again
        EXPECT_LE(at(x, n / 2), last) << x;
        last = at(x, n / 2);
        EXPECT_EQ(at(x, n / 2), at(n / 2, x)) << "round: the same along both axes";
    }
}

TEST_F(DrawListTest, FarOrShadowCastingRoundPartsDrawTheirCoarseCut) {
    const ModelPart& part = ModelLibrary::Get("sphere").parts[0];
    // If both cuts were one mesh, the checks below could not tell which of them was drawn.
    ASSERT_NE(part.coarse, part.mesh);
    EXPECT_LT(part.coarse->indices.size(), part.mesh->indices.size());
    EXPECT_EQ(ModelLibrary::Get("cube").parts[0].coarse, ModelLibrary::Get("cube").parts[0].mesh);
    Mesh("sphere", {0, 0, 5});    // large on screen
    Mesh("sphere", {0, 0, 200});  // a few pixels across
    const DrawList& d = Collect();
    std::vector<const platform::Mesh*> drawn;
    for (const DrawBatch& b : d.batches()) drawn.push_back(b.key.mesh);
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), part.mesh), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), part.coarse), drawn.end());
    DrawList casters;
    render->CollectCasters(camera->View(), camera->View(), {0, -50, 0}, casters);
    // Both spheres share one batch here, so even the near one, drawn in full for the camera, casts
    // its shadow with the coarse mesh.
    ASSERT_EQ(casters.batches().size(), 1u);
    EXPECT_EQ(casters.batches()[0].key.mesh, part.coarse);
}

TEST_F(DrawListTest, CastersCountOnlyWhenTheirShadowCanReachTheView) {
    // A light straight down over a wide box; the camera at the origin looks along +Z.
    const RenderView light =
        RenderView::Orthographic({0, 100, 20}, math::LookRotation({0, -1, 0}, {0, 0, 1}), 200, 1, 0.1f, 300);
    Mesh("cube", {0, 0, 10});                           // in view
    Mesh("cube", {0, 20, 10});                          // above the view: its shadow falls into it
    Mesh("cube", {0, 0, -30});                          // behind the camera: falls behind it too
    Mesh("cube", {150, 0, 10});                         // far off to the side
    Mesh("cube", {0, 0, 10}, RenderMode::Transparent);  // transparent: casts nothing
    Mesh("cube", {1, 0, 10})->castShadows = false;
    DrawList casters;
    // The vector is how far a shadow may reach. Swept 300 down, the cube at height 20 passes
    // through the view, while the one behind the camera stays behind it.
    render->CollectCasters(light, camera->View(), Vector3(0, -300, 0), casters);
    std::vector<float> heights;
    // Height identifies the casters: 20 is the cube above the view, 0 the one inside it.
    for (const DrawInstance& i : casters.instances()) heights.push_back(i.model[3].y);
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{0, 20}));
    // Only the cubes behind and far aside count as culled; the transparent one and the one with
    // shadows switched off are passed over uncounted.
    EXPECT_EQ(casters.culledCount(), 2u);
}

}  // namespace
