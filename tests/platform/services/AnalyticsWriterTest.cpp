#include "platform/services/AnalyticsWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Error lines from any thread (the writer logs from its own).
class ErrorCapture {
public:
    ErrorCapture()
        : id_(Log::AddSink([this](Log::Level level, std::string_view line) {
              std::lock_guard lock(mutex_);
              if (level == Log::Level::Error) lines_.emplace_back(line);
          })) {}
    ~ErrorCapture() { Log::RemoveSink(id_); }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    Log::SinkId id_;
};

std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("{\"" + prefix + "\":" + std::to_string(i) + "}");
    return lines;
}

TEST(AnalyticsWriterTest, FlushPutsEveryRecordInItsFileInOrder) {
    zintra_test::TempDir dir;
    AnalyticsWriter writer(dir.path() / "state");
    const auto events = Numbered("e", 500), game = Numbered("g", 300);
    for (std::size_t i = 0; i < events.size(); ++i) {
        writer.Append("a.jsonl", events[i]);
        if (i < game.size()) writer.Append("b.jsonl", game[i]);
    }
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(ReadLines(dir.path() / "state" / "a.jsonl"), events);
    EXPECT_EQ(ReadLines(dir.path() / "state" / "b.jsonl"), game);
    EXPECT_EQ(fs::status(dir.path() / "state" / "a.jsonl").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AnalyticsWriterTest, ShutdownWritesWhatIsStillQueued) {
    zintra_test::TempDir dir;
    // Enough records that the thread is busy with a batch while more arrive and Shutdown comes.
    const auto events = Numbered("e", 20000);
    {
        AnalyticsWriter writer(dir.path());
        for (const auto& line : events) writer.Append("a.jsonl", line);
    }
    EXPECT_EQ(ReadLines(dir.path() / "a.jsonl"), events);
}

// The folder cannot be made (its path is a file), then becomes possible: nothing is lost or doubled
// and the failure is logged once, not once per attempt.
TEST(AnalyticsWriterTest, UnwritableFolderKeepsRecordsUntilItWorksAgain) {
    zintra_test::TempDir dir;
    const fs::path folder = dir.path() / "state";
    std::ofstream(folder) << "in the way";
    ErrorCapture errors;
    AnalyticsWriter writer(folder, 10ms);
    const auto events = Numbered("e", 20);
    for (int i = 0; i < 10; ++i) writer.Append("a.jsonl", events[i]);
    EXPECT_FALSE(writer.Flush());
    for (int i = 10; i < 20; ++i) writer.Append("a.jsonl", events[i]);
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.PendingCount(), 20u);
    EXPECT_EQ(errors.Lines().size(), 1u);

    fs::remove(folder);
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(ReadLines(folder / "a.jsonl"), events);
    EXPECT_EQ(writer.PendingCount(), 0u);
}

// A full disk on one file leaves the other file's records written and its own kept.
TEST(AnalyticsWriterTest, DiskFullOnOneFileLosesNothing) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    zintra_test::TempDir dir;
    fs::create_symlink("/dev/full", dir.path() / "a.jsonl");
    ErrorCapture errors;
    AnalyticsWriter writer(dir.path(), 10ms);
    const auto events = Numbered("e", 5), game = Numbered("g", 5);
    for (int i = 0; i < 5; ++i) {
        writer.Append("a.jsonl", events[i]);
        writer.Append("b.jsonl", game[i]);
    }
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(ReadLines(dir.path() / "b.jsonl"), game);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("No space left"), std::string::npos) << errors.Lines()[0];

    fs::remove(dir.path() / "a.jsonl");
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(ReadLines(dir.path() / "a.jsonl"), events);
    EXPECT_EQ(ReadLines(dir.path() / "b.jsonl"), game);
}

// A file removed while the writer holds it open is made again instead of swallowing records.
TEST(AnalyticsWriterTest, RemovedFileIsStartedAgain) {
    zintra_test::TempDir dir;
    AnalyticsWriter writer(dir.path());
    writer.Append("a.jsonl", "{\"n\":1}");
    ASSERT_TRUE(writer.Flush());
    fs::remove(dir.path() / "a.jsonl");
    writer.Append("a.jsonl", "{\"n\":2}");
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(ReadLines(dir.path() / "a.jsonl"), std::vector<std::string>{"{\"n\":2}"});
}

}  // namespace
}  // namespace platform
