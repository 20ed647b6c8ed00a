// The scripts shipped in examples/ run to their end from a new player's data folder, as the
// README tells people to run them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/ZintraProcess.h"
#include "support/TempDir.h"

namespace zintra_test {
namespace {

TEST(ExampleScriptsTest, EveryExampleRunsToItsEnd) {
    const auto examples = std::filesystem::path(ZINTRA_SOURCE_ASSETS).parent_path() / "examples";
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(examples))
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
    ASSERT_FALSE(scripts.empty()) << examples;
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        TempDir dir;
        const ProcessResult run = RunZintra({"--headless", "--seed", "7", "--data-dir",
                                             (dir.path() / "data").string(), "--script", script.string()},
                                            dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
    }
}

}  // namespace
}  // namespace zintra_test
