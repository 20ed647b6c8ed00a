#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimTestKit.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/Instantiate.h"
#include "support/TempDir.h"

using namespace platform;
using anim_test::AnimatorTestBase;

namespace {

class AnimatorGraphTest : public AnimatorTestBase {};

TEST_F(AnimatorGraphTest, CompiledOncePerPath) {
    auto first = AnimatorGraph::Load("anim/Basic.json");
    auto second = AnimatorGraph::Load("anim/Basic.json");
    // Comparing addresses, not contents: the second Load must hand back the cached graph.
    EXPECT_EQ(first.get(), second.get());
    const AnimatorLayerDef& layer = first->layers[0];
    EXPECT_EQ(layer.states[layer.defaultStateIndex].name, "Idle");
    const AnimatorStateDef& walk = layer.states[layer.FindState("Walk")];
    ASSERT_EQ(walk.events.size(), 2u);
    EXPECT_LT(walk.events[0].time, walk.events[1].time) << "events are kept in time order";
    EXPECT_EQ(walk.pose.type, PoseType::Walk);
    EXPECT_GT(walk.pose.amplitude, 0) << "unset pose settings take the pose's defaults";
}

TEST_F(AnimatorGraphTest, AnimatorLoadsFromATemplate) {
    GameObject* go = Instantiate(*AssetDatabase::LoadTemplate("anim/Creature.json"));
    auto* a = go->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->controller.path(), "anim/Basic.json");
    EXPECT_FLOAT_EQ(a->speed, 2);
    // The template's animator must point at the Body child created along with this instance.
    EXPECT_EQ(a->body.get(), go->transform()->Find("Body")->gameObject());
    a->SetBool("Walking", true);
    // The parameter alone changes nothing; the transition to Walk is taken when a frame runs.
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_EQ(a->bodyTransform(), go->transform()->Find("Body"));
}

// Each malformed graph names the file, where in it, and what was expected.
struct BadGraph {
    const char* label;
    const char* json;
    // A part of the message, normally the JSON pointer followed by the problem; the test searches
    // for it rather than comparing the whole text.
    const char* expected;
};

class AnimatorGraphErrorTest : public AnimatorTestBase, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(AnimatorGraphErrorTest, ErrorNamesFilePointerAndProblem) {
    // The folder must exist and be the asset root before Load runs, as the graph's path is
    // resolved against that root.
    zintra_test::TempDir dir;
    AssetDatabase::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "animators");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(dir.path() / "animators/Bad.json") << GetParam().json;
    try {
        AnimatorGraph::Load("animators/Bad.json");
        // Reached only if Load accepts the graph; without it a missing error would pass unnoticed.
        FAIL() << "no error for " << GetParam().json;
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), "animators/Bad.json");
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// A layer with states A and B, parameters p (bool) and n (float), and the given transitions.
#define PARAMS R"("parameters": [{"name": "p", "type": "bool"}, {"name": "n", "type": "float"}])"
// Two states and no defaultState, so rows built from this can go wrong only in their transitions.
#define STATES R"("states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}])"
// The pieces are joined as adjacent string literals, so the argument must be a literal too, not a
// variable. The single transition it holds ends up at /layers/0/transitions/0, the pointer those
// rows expect.
#define LAYER(transitions) \
    "{" PARAMS R"(, "layers": [{"name": "L", )" STATES R"(, "transitions": [)" transitions R"(]}]})"

INSTANTIATE_TEST_SUITE_P(
    Rows, AnimatorGraphErrorTest,
    ::testing::Values(
        BadGraph{"malformed", R"({"layers": [)", "malformed JSON"},
        BadGraph{"number_overflow", R"({"layers": [77e77777]})",
                 "malformed JSON: [json.exception.out_of_range.406]"},
        BadGraph{"no_layers", R"({"layers": []})", "/layers: expected at least one layer"},
        BadGraph{"unknown_parameter",
                 LAYER(R"({"from": "A", "to": "B", "conditions": [{"parameter": "q", "mode": "If"}]})"),
                 "/layers/0/transitions/0/conditions/0/parameter: no parameter 'q'"},
        BadGraph{"unknown_target", LAYER(R"({"from": "A", "to": "C", "hasExitTime": true})"),
                 "/layers/0/transitions/0/to: no state 'C' in layer 'L'"},
        BadGraph{"unknown_source", LAYER(R"({"from": "Z", "to": "B", "hasExitTime": true})"),
                 "/layers/0/transitions/0/from: no state 'Z'"},
        BadGraph{"bad_mode",
                 LAYER(R"({"from": "A", "to": "B", "conditions": [{"parameter": "p", "mode": "Bigger"}]})"),
                 "/layers/0/transitions/0/conditions/0/mode: 'Bigger' is not a value of"},
        BadGraph{"mode_for_another_type",
                 LAYER(R"({"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "Equals"}]})"),
                 "/layers/0/transitions/0/conditions/0/mode: expected Greater or Less for parameter 'n'"},
        BadGraph{"fires_every_frame", LAYER(R"({"from": "A", "to": "B"})"),
                 "/layers/0/transitions/0: expected conditions or an exit time"},
        BadGraph{"any_state_without_conditions",
                 LAYER(R"({"from": "Any State", "to": "B", "hasExitTime": true})"),
                 "/layers/0/transitions/0/conditions: an \"Any State\" transition needs conditions"},
        BadGraph{"bool_default", R"({"parameters": [{"name": "p", "type": "bool", "default": 1}]})",
                 "/parameters/0/default: expected true or false"},
        BadGraph{"bad_type", R"({"parameters": [{"name": "p", "type": "string"}]})",
                 "/parameters/0/type: 'string' is not a value of"},
        BadGraph{"zero_length", R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 0}]}]})",
                 "/layers/0/states/0/length: expected a clip length above 0"},
        BadGraph{"same_state_twice",
                 R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})",
                 "/layers/0/states/1/name: a second state named 'A'"},
        BadGraph{"unknown_default",
                 R"({"layers": [{"name": "L", "defaultState": "X", "states": [{"name": "A"}]}]})",
                 "/layers/0/defaultState: no state 'X'"},
        BadGraph{"unknown_pose", R"({"layers": [{"name": "L", "states": [{"name": "A", "pose": "dance"}]}]})",
                 "/layers/0/states/0/pose/type: 'dance' is not a value of"},
        BadGraph{"speed_parameter_not_float",
                 R"({"parameters": [{"name": "p", "type": "bool"}],
                     "layers": [{"name": "L", "states": [{"name": "A", "speedParameter": "p"}]}]})",
                 "/layers/0/states/0/speedParameter: expected the name of a float parameter"},
        BadGraph{"event_without_function",
                 R"({"layers": [{"name": "L", "states": [{"name": "A", "events": [{"time": 0.5}]}]}]})",
                 "/layers/0/states/0/events/0/function: expected the name of the method"}),
    [](const auto& row) { return std::string(row.param.label); });

// The pointer must lead to the template's controller field, where the bad path was written, rather
// than into the graph that could not be opened.
TEST_F(AnimatorGraphTest, ControllerFieldReportsAMissingGraphWhereItIsNamed) {
    zintra_test::TempDir dir;
    AssetDatabase::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "templates");
    std::ofstream(dir.path() / "templates/T.json")
        << R"({"components": [{"type": "Animator", "controller": "animators/Missing.json"}]})";
    try {
        AssetDatabase::LoadTemplate("templates/T.json");
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("/components/0/controller: could not load animator graph"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(AnimatorGraphTest, ShippedGraphsCompile) {
    AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    const auto folder = AssetDatabase::Root() / "animators";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // The path is rebuilt relative to the asset root, the form Load takes. EXPECT_NO_THROW
        // lets the loop go on after a failure, so one run lists every broken graph.
        EXPECT_NO_THROW(AnimatorGraph::Load("animators/" + entry.path().filename().string())) << entry.path();
        ++count;
    }
    // An empty folder would otherwise pass without compiling anything.
    EXPECT_GT(count, 0);
}

}  // namespace
