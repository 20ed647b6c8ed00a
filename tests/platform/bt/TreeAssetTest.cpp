/*
 * Loads trees from JSON files and checks both outcomes: a flat list of node definitions with
 * working variable defaults, or an AssetError that gives the file, the JSON pointer and the
 * problem. The asset root and the tree cache are static state shared with other tests, so the root
 * must be set before a load and both are put back afterwards. The error cases are table rows, each
 * written to a temporary trees/Bad.json and loaded from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BtTestKit.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetError.h"
#include "support/TempDir.h"

using namespace platform;
using namespace bt_test;

namespace {

class TreeAssetTest : public TreeTest {
protected:
    // Trees are cached per path while the root can change between tests, so a cached tree could
    // otherwise be returned for the same path under another root.
    ~TreeAssetTest() override {
        TreeAsset::ClearCache();
        AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
    }
};

TEST_F(TreeAssetTest, LoadsATreeFromDiskOncePerPath) {
    AssetDatabase::SetRoot(ZINTRA_TEST_ASSETS);
    auto tree = TreeAsset::Load("trees/Guard.json");
    // Comparing addresses rather than contents shows that the second Load returned the tree
    // already compiled.
    EXPECT_EQ(tree.get(), TreeAsset::Load("trees/Guard.json").get());
    // This has to be an ASSERT, because the checks below index up to nodes[8] and a shorter list
    // would be read out of range.
    ASSERT_EQ(tree->nodes.size(), 9u);
    // Nodes are stored depth first with a parent before its children: nodes[1] is the root's first
    // child and nodes[2] is that node's first child, hence the pointer /root/children/0/children/0
    // below.
    const TreeNodeDef& fight = tree->nodes[1];
    EXPECT_EQ(fight.name, "Fight");
    EXPECT_EQ(fight.abort, AbortType::Both);
    EXPECT_NE(fight.comment.find("again each tick"), std::string::npos);
    EXPECT_EQ(tree->nodes[2].pointer, "/root/children/0/children/0");
    EXPECT_TRUE(tree->nodes[2].conditional);
    EXPECT_EQ(tree->nodes[3].success, ParallelPolicy::All) << "the default policies";
    EXPECT_EQ(tree->nodes[3].failure, ParallelPolicy::One);
    EXPECT_EQ(tree->nodes[5].kind, TreeNodeKind::Repeat);
    // A count of 0 means repeat for ever.
    EXPECT_EQ(tree->nodes[5].count, 0);
    EXPECT_FLOAT_EQ(tree->nodes[6].seconds, 2);
    EXPECT_EQ(tree->nodes[8].depth, 1);

    // The idle branch reads every declared default through its bindings.
    TreeVariables variables;
    // Nothing is set in variables by hand, so the values read below come from the defaults
    // declared in the file.
    TreeRunner guard(tree, variables, nullptr);
    // An unset label succeeds, so "sees" has to fail for the tick to get past the guarded branch
    // to the idle one.
    Set("sees", TaskStatus::Failure);
    guard.Tick(0.1f);
    EXPECT_FALSE(ReadVariables::seen.flag);
    EXPECT_EQ(ReadVariables::seen.count, 2);
    // The ratio field itself starts at 0.5, so 1.5 shows that the bound variable replaced it.
    EXPECT_FLOAT_EQ(ReadVariables::seen.ratio, 1.5f);
    EXPECT_EQ(ReadVariables::seen.point, Vector3(4, 0, -2));
    EXPECT_EQ(ReadVariables::seen.target, nullptr);
}

// Each malformed tree names the file, where in it, and what was expected.
struct BadTree {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    const char* json;
    const char* expected;  // after "trees/Bad.json: "
};

class TreeAssetErrorTest : public TreeAssetTest, public ::testing::WithParamInterface<BadTree> {};

TEST_P(TreeAssetErrorTest, ErrorNamesFilePointerAndProblem) {
    zintra_test::TempDir dir;
    AssetDatabase::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "trees");
    // The stream is a temporary destroyed at the end of this statement, which flushes and closes
    // the file before Load reads it.
    std::ofstream(dir.path() / "trees/Bad.json") << GetParam().json;
    try {
        TreeAsset::Load("trees/Bad.json");
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL() << "no error for " << GetParam().json;
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), "trees/Bad.json");
        // The expected text must directly follow the file name but may stop early, so a row can
        // leave out the rest of a parser's message.
        EXPECT_NE(std::string(e.what()).find(std::string("trees/Bad.json: ") + GetParam().expected),
                  std::string::npos)
            << e.what();
    }
}

// A string literal that joins with the raw strings next to it. In the unknown_type row two of
// these come before Foo, which puts the bad node at /root/children/2.
#define A R"({"type": "TestAction"})"
// Ends with a comma so that the "root" key can follow directly. A row using it supplies the outer
// braces itself.
#define VARS R"("variables": {"flag": {"type": "bool"}, "n": {"type": "int"}}, )"

// The rows go from text that fails to parse, through node shape and settings, to variables and
// bindings. 1e999 is well-formed JSON but too large for a double, so the parser reports it as out
// of range.
INSTANTIATE_TEST_SUITE_P(
    Rows, TreeAssetErrorTest,
    ::testing::Values(
        BadTree{"malformed", R"({"root": )", "malformed JSON"},
        BadTree{"number_overflow", R"({"root": 1e999})", "malformed JSON: [json.exception.out_of_range.406]"},
        BadTree{"no_root", R"({"variables": {}})", "/root: expected the root node"},
        BadTree{"unknown_type",
                R"({"root": {"type": "Sequence", "children": [)" A "," A R"(, {"type": "Foo"}]}})",
                R"(/root/children/2/type: unknown task "Foo")"},
        BadTree{"no_type", R"({"root": {"name": "x"}})", "/root/type: expected the node's type name"},
        BadTree{"missing_children", R"({"root": {"type": "Selector"}})",
                "/root/children: expected an array of child nodes"},
        BadTree{"empty_children", R"({"root": {"type": "Sequence", "children": []}})",
                "/root/children: expected at least one child node"},
        BadTree{"missing_child", R"({"root": {"type": "Repeat", "count": 2}})",
                "/root/child: expected a child node"},
        BadTree{"task_with_children", R"({"root": {"type": "TestAction", "children": [)" A "]}}",
                "/root/children: a task has no children"},
        BadTree{"wrong_field_type", R"({"root": {"type": "TestAction", "label": 5}})",
                "/root/label: expected a string, got a number"},
        BadTree{"wrong_setting_value",
                R"({"root": {"type": "Sequence", "abort": "Sometimes", "children": [)" A "]}}",
                "/root/abort: 'Sometimes' is not a value of"},
        BadTree{"negative_count", R"({"root": {"type": "Repeat", "count": -1, "child": )" A "}}",
                "/root/count: expected 0 (for ever) or a positive count"},
        BadTree{"bad_variable_type", R"({"variables": {"x": {"type": "string"}}, "root": )" A "}",
                R"(/variables/x/type: unknown variable type "string")"},
        BadTree{"bad_variable_default",
                R"({"variables": {"x": {"type": "float", "default": "far"}}, "root": )" A "}",
                "/variables/x/default: expected a number, got a string"},
        BadTree{"object_default", R"({"variables": {"x": {"type": "object", "default": 3}}, "root": )" A "}",
                "/variables/x/default: an object variable starts empty (null)"},
        BadTree{"unknown_variable",
                "{" VARS R"("root": {"type": "ReadVariables", "ratio": {"var": "nope"}}})",
                R"(/root/ratio/var: unknown variable "nope")"},
        BadTree{"variable_of_other_type",
                "{" VARS R"("root": {"type": "ReadVariables", "ratio": {"var": "flag"}}})",
                R"(/root/ratio/var: variable "flag" is bool, the field takes float)"},
        BadTree{"binding_a_plain_field",
                "{" VARS R"("root": {"type": "ReadVariables", "written": {"var": "n"}}})",
                "/root/written: this field takes a value; it cannot be bound to a variable"},
        BadTree{"object_written_inline", R"({"root": {"type": "ReadVariables", "target": "Player"}})",
                "/root/target: expected {\"var\": \"name\"} naming an object variable, or null"}),
    [](const auto& row) { return std::string(row.param.label); });

}  // namespace
