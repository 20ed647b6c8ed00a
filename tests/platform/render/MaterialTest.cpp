/*
 * Checks material colours, the separation of materials between instances, and the loading of
 * models from asset files. The fixture points the asset database at the test assets for the length
 * of each test, then empties the model cache and restores the source assets. Models are cached by
 * path and shared by address, so several checks compare pointers rather than contents. A broken
 * model file raises an error from the library, while a renderer with an unknown mesh name just has
 * no model.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/Instantiate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"

using namespace platform;

namespace {

class MaterialTest : public zintra_test::RenderTest {
protected:
    MaterialTest() { AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS); }
    ~MaterialTest() override {
        // Cached models came from the test assets. Left in place, they could be handed to a later
        // test that uses the other root.
        ModelLibrary::ClearModels();
        AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    }
};

TEST_F(MaterialTest, NamedColoursReadAndWriteTheFields) {
    Material m;
    m.SetColor("_Color", {0.1f, 0.2f, 0.3f, 1});
    m.SetColor("_EmissionColor", {1, 1, 1, 1});
    EXPECT_EQ(m.color, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{1, 1, 1, 1}));
    m.SetColor("_Tint", {0, 0, 0, 0});  // unknown: ignored
    EXPECT_EQ(m.color, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FALSE(m.HasColor("_Tint"));
}

TEST_F(MaterialTest, AHitFlashOnOneInstanceLeavesTheOthersAlone) {
    auto tpl = AssetDatabase::LoadTemplate("render/templates/Crate.json");
    auto* a = Instantiate(*tpl)->GetComponent<MeshRenderer>();
    auto* b = Instantiate(*tpl)->GetComponent<MeshRenderer>();
    ASSERT_EQ(a->materials.size(), 3u);
    a->material().SetColor("_EmissionColor", {1, 1, 1, 1});
    a->materials[1].color = {0, 1, 0, 1};
    EXPECT_EQ(b->material().GetColor("_EmissionColor"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(b->materials[1].color, (Color{0.2f, 0.2f, 0.9f, 1}));
    // Created after the changes to the first instance, so it shows that the template itself was
    // not written to either.
    auto* c = Instantiate(*tpl)->GetComponent<MeshRenderer>();
    EXPECT_EQ(c->material().emission, (Color{0, 0, 0, 1}));
    EXPECT_EQ(c->materials[2].renderMode, RenderMode::Transparent);
}

TEST_F(MaterialTest, CompositeModelPlacesEachPartWithItsSlot) {
    const Model& m = ModelLibrary::Get("render/models/Soldier.json");
    ASSERT_EQ(m.parts.size(), 3u);
    EXPECT_EQ(m.slotCount, 3);
    EXPECT_EQ(m.parts[1].slot, 1);
    EXPECT_EQ(m.parts[1].mesh, &ModelLibrary::Primitive("sphere"));
    EXPECT_LT(glm::length(m.parts[1].boundsCenter - Vector3(0, 1.8f, 0)), 1e-5f);
    // The built-in sphere has a radius of 0.5, so 0.25 shows that the bounds include the part's
    // own scale.
    EXPECT_NEAR(m.parts[1].boundsRadius, 0.25f, 1e-4f);
    // The cube is turned a quarter about Y: its long local Z axis lies along X.
    const Vector3 tip = Vector3(m.parts[2].local * Vector4(0, 0, 0.5f, 1));
    // The w of 1 applies the part's offset as well. A part 0.6 long and centred at x = 0.3 ends at
    // 0.3 + 0.3 = 0.6.
    EXPECT_NEAR(tip.x, 0.3f + 0.3f, 1e-4f);
    EXPECT_EQ(&ModelLibrary::Get("render/models/Soldier.json"), &m);  // cached
}

TEST_F(MaterialTest, BrokenModelsNameTheFileAndThePlace) {
    struct Broken {
        const char* path;
        const char* where;
    };
    for (const Broken& b :
         {Broken{"render/models/BadPrimitive.json", "/parts/1/mesh"},
          Broken{"render/models/NoParts.json", "/parts"}, Broken{"render/models/Missing.json", ""}}) {
        try {
            ModelLibrary::Get(b.path);
            // Reached only if Get returns without throwing. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << b.path << " loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), b.path);
            if (*b.where) {
                EXPECT_EQ(e.jsonPath(), b.where);
            }
        }
    }
}

TEST_F(MaterialTest, RendererWithAnUnknownMeshDrawsNothingAndKeepsRunning) {
    auto* r = Spawn<MeshRenderer>("Odd");
    r->mesh = "teapot";
    EXPECT_EQ(r->model(), nullptr);
    // A failed lookup must not stick: changing the mesh name has to make model() look again.
    r->mesh = "cone";
    ASSERT_NE(r->model(), nullptr);
    EXPECT_EQ(r->model()->parts[0].mesh, &ModelLibrary::Primitive("cone"));
}

}  // namespace
