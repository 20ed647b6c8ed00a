#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "support/Gadget.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

using namespace platform;
using zintra_test::Gadget;
using zintra_test::GadgetMode;
using zintra_test::Recorder;

namespace {
class TemplateTest : public zintra_test::WorldTest {
protected:
    // Templates name their components by string, as in "Gadget", so the test types have to be
    // registered before a template using them is loaded.
    TemplateTest() {
        zintra_test::RegisterTestTypes();
        AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS);
    }
    // Runs after the test body even when a fatal assertion cut it short, so a test may move the
    // root without putting it back.
    ~TemplateTest() override { AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS); }
};
}  // namespace

TEST_F(TemplateTest, EveryFieldKindLoads) {
    GameObject* turret = Instantiate(*AssetDatabase::LoadTemplate("templates/Turret.json"));
    auto* g = turret->GetComponent<Gadget>();
    // Fatal, since every check below goes through this pointer.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count, 3);
    EXPECT_FLOAT_EQ(g->speed, 0.25f);
    EXPECT_TRUE(g->armed);
    EXPECT_EQ(g->label, "turret");
    EXPECT_EQ(g->mode, GadgetMode::Firing);
    EXPECT_EQ(g->offset, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(g->tint.r, 1.0f);
    // Colour channels are scaled from 0..255 to 0..1, so 128 becomes about 0.502.
    EXPECT_NEAR(g->tint.a, 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(g->tuning.range, 12);
    EXPECT_EQ(g->tuning.steps, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(g->names, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(g->projectile);
    // A reference to another template can be inspected through its prototype, without making an
    // instance.
    EXPECT_EQ(g->projectile->prototype().tag(), "Bullet");
    ASSERT_TRUE(g->config);
    EXPECT_EQ(g->config->title, "Standard issue");
    ASSERT_EQ(g->config->tunings.size(), 2u);
    EXPECT_EQ(g->config->tunings[0].steps, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(g->config->tunings[1].range, 9);
}

// Two instances of one template show that each reference was redirected into its own copy; one
// still pointing at the prototype or at the other instance would fail the comparison.
TEST_F(TemplateTest, InnerReferencesPointIntoEachInstance) {
    auto tpl = AssetDatabase::LoadTemplate("templates/Turret.json");
    // The quaternion takes w first, so this is no rotation at all.
    GameObject* a = Instantiate(*tpl, Vector3(10, 0, 0), Quaternion(1, 0, 0, 0));
    GameObject* b = Instantiate(*tpl);
    auto* ga = a->GetComponent<Gadget>();
    auto* gb = b->GetComponent<Gadget>();
    EXPECT_EQ(ga->muzzle.get(), a->transform()->Find("Barrel/Muzzle")->gameObject());
    EXPECT_EQ(gb->muzzle.get(), b->transform()->Find("Barrel/Muzzle")->gameObject());
    EXPECT_EQ(ga->recorder.get(), a->transform()->Find("Barrel")->gameObject()->GetComponent<Recorder>());
    EXPECT_FALSE(ga->muzzle->activeSelf());
    // Child pose: Barrel turned 90 degrees, Muzzle 2 ahead of it, so 2 along +X from the root.
    const Vector3 p = ga->muzzle->transform()->position();
    // The root stands at x = 10 and the muzzle adds 2, which gives 12.
    EXPECT_NEAR(p.x, 12, 1e-4f);
    EXPECT_NEAR(p.y, 0, 1e-4f);
    // Changing an instance leaves the template alone.
    ga->count = 99;
    EXPECT_EQ(Instantiate(*tpl)->GetComponent<Gadget>()->count, 3);
}

// The battery holds the turret template twice: Left changes only its position, while Right
// overrides fields, gains a component and alters an object deeper down.
TEST_F(TemplateTest, NestedTemplatesTakeOverrides) {
    GameObject* battery = Instantiate(*AssetDatabase::LoadTemplate("templates/Battery.json"));
    GameObject* left = battery->transform()->Find("Left")->gameObject();
    GameObject* right = battery->transform()->Find("Right")->gameObject();
    EXPECT_EQ(left->GetComponent<Gadget>()->count, 3);
    EXPECT_EQ(left->transform()->localPosition(), Vector3(-5, 0, 0));
    EXPECT_EQ(right->transform()->localPosition(), Vector3(0, 1, 0))
        << "the nested template's own pose stays";
    auto* g = right->GetComponent<Gadget>();
    EXPECT_EQ(g->count, 9);
    EXPECT_EQ(g->mode, GadgetMode::Broken);
    EXPECT_EQ(g->label, "turret") << "fields not overridden keep the nested template's values";
    // Counts only components on this object, not those of its children such as the one on Barrel,
    // so a Recorder added twice would show.
    EXPECT_EQ(right->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(right->GetComponent<Recorder>()->label, "extra");
    // An override can reach into the nested template by path: in a plain turret this object is
    // inactive and sits 2 ahead, here it is active and sits 4 ahead.
    GameObject* muzzle = right->transform()->Find("Barrel/Muzzle")->gameObject();
    EXPECT_TRUE(muzzle->activeSelf());
    EXPECT_EQ(muzzle->transform()->localPosition(), Vector3(0, 0, 4));
    EXPECT_EQ(g->muzzle.get(), muzzle) << "inner references survive nesting";
}

// Awake records the position it sees, so a copy that was placed only after waking would have
// recorded some other position.
TEST_F(TemplateTest, InstancesWakeWithTheirPoseAlreadySet) {
    struct PoseAtAwake : public Component {
        ZINTRA_COMPONENT(PoseAtAwake)
    public:
        // Starts at a value that is neither the origin nor the expected position, so an Awake that
        // never ran can be told from one that ran too early.
        Vector3 seen{-1};
        void Awake() override { seen = transform()->position(); }
    };
    GameObject* proto = world->CreateGameObject("proto");
    // Made inactive before the component is added, which puts off waking until the copy is
    // switched on below.
    proto->SetActive(false);
    proto->AddComponent<PoseAtAwake>();
    GameObject* copy = Instantiate(*proto, Vector3(4, 5, 6), Quaternion(1, 0, 0, 0));
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<PoseAtAwake>()->seen, Vector3(4, 5, 6));
}

TEST_F(TemplateTest, UnknownFieldIsWarnedOnce) {
    zintra_test::TempDir dir;
    AssetDatabase::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "templates");
    std::ofstream(dir.path() / "templates/T.json")
        << R"({"components": [{"type": "Gadget", "count": 1, "cuont": 2}]})";
    std::vector<std::string> warnings;
    // The sink writes into the local vector by reference, so it must be removed before this test
    // returns.
    auto sink = Log::AddSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warn) warnings.emplace_back(line);
    });
    AssetDatabase::LoadTemplate("templates/T.json");
    // Makes the second load read the file again. With the template still cached, a single warning
    // would prove nothing about repeats.
    AssetDatabase::ClearCache();
    AssetDatabase::LoadTemplate("templates/T.json");
    Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("templates/T.json: /components/0/cuont"), std::string::npos) << warnings[0];
}

// Each malformed template names the file, where in it, and what was wrong.
struct BadTemplate {
    const char* json;
    // Looked for anywhere in the message, so a row may give only the telling part of it.
    const char* expected;
};

// Takes WithParamInterface rather than TestWithParam because the fixture already derives from the
// test base class, which must not be inherited twice.
class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateErrorTest, ErrorNamesFilePathAndProblem) {
    zintra_test::TempDir dir;
    AssetDatabase::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "templates");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the load.
    std::ofstream(dir.path() / "templates/Bad.json") << GetParam().json;
    try {
        AssetDatabase::LoadTemplate("templates/Bad.json");
        FAIL() << "no error for " << GetParam().json;
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
        EXPECT_EQ(e.file(), "templates/Bad.json");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TemplateErrorTest,
    ::testing::Values(
        BadTemplate{R"({"name": "x",)", "malformed JSON"},
        BadTemplate{R"({"layer": 1e999})",
                    "malformed JSON: [json.exception.out_of_range.406] number overflow"},
        BadTemplate{R"({"components": [{"type": "Nope"}]})",
                    "/components/0/type: unknown component type 'Nope'"},
        BadTemplate{R"({"components": [{"type": "Gadget", "count": "3"}]})",
                    "/components/0/count: expected an integer, got a string"},
        BadTemplate{R"({"components": [{"type": "Gadget", "mode": "Sleeping"}]})",
                    "'Sleeping' is not a value of zintra_test::GadgetMode"},
        BadTemplate{R"({"components": [{"type": "Gadget", "count": 1e30}]})",
                    "/components/0/count: 1e+30 is outside the range of an integer"},
        BadTemplate{R"({"components": [{"type": "Gadget", "speed": 1e39}]})",
                    "/components/0/speed: 1e+39 is outside the range of a float"},
        BadTemplate{R"({"components": [{"type": "Gadget", "offset": [0, -1e39, 0]}]})",
                    "/components/0/offset/1: -1e+39 is outside the range of a float"},
        BadTemplate{R"({"components": [{"type": "Gadget", "mode": 4294967297}]})",
                    "/components/0/mode: 4294967297 is not a value of zintra_test::GadgetMode"},
        BadTemplate{R"({"components": [{"type": "Gadget", "offset": [1, 2]}]})",
                    "/components/0/offset: expected an array of 3 numbers"},
        BadTemplate{R"({"components": [{"type": "Gadget", "tuning": {"steps": [1, "x"]}}]})",
                    "/components/0/tuning/steps/1: expected an integer"},
        BadTemplate{R"({"components": [{"type": "Gadget", "muzzle": "Nowhere"}]})",
                    "/components/0/muzzle: no object at path 'Nowhere'"},
        BadTemplate{R"({"components": [{"type": "Gadget", "recorder": "."}]})", "has no Recorder component"},
        BadTemplate{R"({"components": [{"type": "Gadget", "projectile": "templates/Missing.json"}]})",
                    "/components/0/projectile: could not load object template"},
        BadTemplate{R"({"template": "templates/Bad.json"})", "reference cycle"},
        BadTemplate{R"({"layer": 40})", "/layer: expected a layer number"},
        BadTemplate{R"({"children": [{"overrides": {"A/B": {}}}]})",
                    "/children/0/overrides/A/B: no object at path"}));

TEST_F(TemplateTest, AssetPathsStayInsideTheAssetFolder) {
    EXPECT_THROW(AssetDatabase::ReadText("../secret.json"), AssetError);
    EXPECT_THROW(AssetDatabase::ReadText("/etc/passwd"), AssetError);
    // Scenes are named without folder or extension, so this name would lead out of the scenes
    // folder to the turret template's file; it is refused although that file lies within the asset
    // folder.
    EXPECT_THROW(AssetDatabase::LoadScene("../templates/Turret"), AssetError);
}

namespace {
// A node with `depth` levels of objects, each the only child of the one above.
std::string NestedNodes(int depth) {
    std::string text;
    for (int i = 1; i < depth; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text;
}
}  // namespace

// Nesting far past any real tree fails with a clear error instead of overflowing the stack.
TEST_F(TemplateTest, NestingIsLimitedInTemplatesAndScenes) {
    zintra_test::TempDir dir;
    AssetDatabase::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "templates");
    std::filesystem::create_directories(dir.path() / "scenes");
    // Begins with just the last step of the path, so the same text fits the templates and the
    // scene, whose paths start differently.
    const std::string tooDeep = "/children/0: objects nested more than 256 deep";
    std::ofstream(dir.path() / "templates/Deep.json") << NestedNodes(100'000);
    std::ofstream(dir.path() / "scenes/Deep.json") << R"({"objects": [)" << NestedNodes(100'000) << "]}";
    // The deepest tree allowed and one level more pin the limit exactly, while the 100,000-level
    // files show that the check comes during the descent and not after it.
    std::ofstream(dir.path() / "templates/Limit.json") << NestedNodes(TemplateBuilder::kMaxDepth);
    std::ofstream(dir.path() / "templates/Over.json") << NestedNodes(TemplateBuilder::kMaxDepth + 1);
    for (const char* file : {"templates/Deep.json", "templates/Over.json"}) {
        SCOPED_TRACE(file);
        try {
            AssetDatabase::LoadTemplate(file);
            FAIL() << "no error";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), file);
            // Only the start of the message is printed on failure, because a path of some 256
            // steps of "/children/0" runs to thousands of characters.
            EXPECT_NE(std::string(e.what()).find(tooDeep), std::string::npos)
                << std::string(e.what()).substr(0, 200);
        }
    }
    try {
        AssetDatabase::LoadScene("Deep");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), "scenes/Deep.json");
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(e.jsonPath().rfind("/objects/0/children/0/children/0", 0), 0u);
        EXPECT_NE(std::string(e.what()).find(tooDeep), std::string::npos);
    }
    const auto limit = AssetDatabase::LoadTemplate("templates/Limit.json")->CloneDetached();
    int depth = 1;
    // Follows the only child at each level, counting the root as 1, to show that a tree at the
    // limit is built whole and not cut short.
    for (Transform* t = limit->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
    EXPECT_EQ(depth, TemplateBuilder::kMaxDepth);
}

// The error of a template that fails through another names the whole chain, and keeps the asset
// that is broken itself as its origin.
TEST_F(TemplateTest, AnErrorThroughReferencesKeepsTheBrokenAssetAsItsOrigin) {
    zintra_test::TempDir dir;
    AssetDatabase::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "templates");
    std::ofstream(dir.path() / "templates/Broken.json")
        << R"({"components": [{"type": "Gadget", "count": "3"}]})";
    std::ofstream(dir.path() / "templates/Holder.json")
        << R"({"components": [{"type": "Gadget", "projectile": "templates/Broken.json"}]})";
    std::ofstream(dir.path() / "templates/Outer.json")
        << R"({"children": [{"template": "templates/Holder.json"}]})";
    try {
        AssetDatabase::LoadTemplate("templates/Outer.json");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        // File and path describe the outermost asset, the one being loaded; the link in the middle
        // appears only in the message.
        EXPECT_EQ(e.file(), "templates/Outer.json");
        EXPECT_EQ(e.jsonPath(), "/children/0/template");
        EXPECT_NE(std::string(e.what()).find("templates/Holder.json: /components/0/projectile"),
                  std::string::npos);
        // Compared in full, unlike the message: the origin holds the innermost file, path and
        // problem with nothing of the chain around them.
        EXPECT_EQ(e.origin(),
                  "templates/Broken.json: /components/0/count: expected an integer, got a string");
    }
}
