/*
 * Checks crash reporting by letting forked children die of real signals and reading the report
 * files they leave behind. The parent must outlive the crash to inspect it, so the handler and the
 * fault both run in the child, and the folder on disk is all the two share. The remaining tests
 * stay in the test process: they plant reports by hand, format known instants, or install and
 * uninstall the handler around a dependency check.
 */
#include "platform/services/CrashReporter.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/services/CrashReportText.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a missing report fails the text
// comparison.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A real fault: a store into a page that allows no access.
void ProtectedWrite() {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Exiting normally keeps a failed mapping apart from a crash. The store below goes through
    // volatile so that the compiler can't drop it.
    if (page == MAP_FAILED) _exit(92);
    *static_cast<volatile int*>(page) = 1;
}

// `signal` is both the signal the child must die of and the number its report must name. `crash`
// is a plain function pointer, so the lambdas in the table can't capture.
struct CrashCase {
    const char* label;
    int signal;
    void (*crash)();
};

const CrashCase kCrashes[] = {
    {"a real bad memory access", SIGSEGV, ProtectedWrite},
    {"SIGSEGV raised", SIGSEGV, [] { raise(SIGSEGV); }},
    {"abort", SIGABRT, [] { std::abort(); }},
    {"SIGFPE", SIGFPE, [] { raise(SIGFPE); }},
    {"SIGILL", SIGILL, [] { raise(SIGILL); }},
    {"SIGBUS", SIGBUS, [] { raise(SIGBUS); }},
};

// The child installs the handler and crashes; the parent sees it die of the same signal and finds
// one report naming the signal, the version and a backtrace.
TEST(CrashReporterTest, CrashWritesReportAndStillDiesOfTheSignal) {
    for (const CrashCase& row : kCrashes) {
        SCOPED_TRACE(row.label);
        zintra_test::TempDir dir;
        // Nothing has created this folder yet, so Install must cope with a missing one.
        const fs::path folder = dir.path() / "crashes";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Exit code 90 means Install failed, and 91 below that the crash returned. _exit skips
            // the exit handlers and buffered output inherited from the test runner.
            if (!CrashReporter::Install(folder, "9.8.7")) _exit(90);
            row.crash();
            _exit(91);
        }
        int status = 0;
        // Waiting for the child's end also ensures that its report is no longer being written when
        // it is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
        EXPECT_EQ(WTERMSIG(status), row.signal);

        const auto reports = CrashReporter::PendingReports(folder);
        ASSERT_EQ(reports.size(), 1u);
        const std::string text = ReadText(reports[0]);
        EXPECT_NE(text.find("signal: " + std::to_string(row.signal) + " " +
                            CrashReportText::SignalName(row.signal)),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("version: 9.8.7\n"), std::string::npos) << text;
        EXPECT_NE(text.find("time: 20"), std::string::npos) << text;
        const auto trace = text.find("backtrace:\n");
        ASSERT_NE(trace, std::string::npos) << text;
        // The heading is 11 characters long, so this asks for at least two more after it.
        EXPECT_GT(text.size(), trace + 12) << "the backtrace has frames";
    }
}

TEST(CrashReporterTest, MarkReportedMovesAReportAsideSoItIsReportedOnce) {
    zintra_test::TempDir dir;
    const fs::path folder = dir.path() / "crashes";
    fs::create_directories(folder);
    std::ofstream(folder / "crash-1700000000-001-42.txt") << "older";
    std::ofstream(folder / "crash-1700000500-000-43.txt") << "newer";
    // This name must not be listed: two of the three files count as reports.
    std::ofstream(folder / "notes.txt") << "not a report";

    auto reports = CrashReporter::PendingReports(folder);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].filename(), "crash-1700000000-001-42.txt");
    ASSERT_TRUE(CrashReporter::MarkReported(reports[0]));

    // The moved report now lies in a subfolder, so this also shows that the listing doesn't
    // descend into it.
    reports = CrashReporter::PendingReports(folder);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].filename(), "crash-1700000500-000-43.txt");
    EXPECT_EQ(ReadText(folder / "reported" / "crash-1700000000-001-42.txt"), "older");
}

// The rows cover the epoch, two leap days, zero-padded milliseconds (5 becomes .005) and
// 4102444800, which is beyond a signed 32-bit count of seconds.
TEST(CrashReporterTest, UtcTimeOfKnownInstants) {
    const struct {
        std::int64_t seconds;
        long millis;
        const char* text;
    } rows[] = {
        {0, 0, "1970-01-01T00:00:00.000Z"},
        {951782400, 5, "2000-02-29T00:00:00.005Z"},
        {1709251199, 999, "2024-02-29T23:59:59.999Z"},
        {4102444800, 120, "2100-01-01T00:00:00.120Z"},
    };
    for (const auto& row : rows) {
        char text[40];
        CrashReportText::UtcTime(text, sizeof text, row.seconds, row.millis);
        EXPECT_STREQ(text, row.text);
    }
}

// The check runs on a worker thread and answers "available" once the handler is in place, and names
// the problem otherwise.
TEST(CrashReporterTest, DependencyCheckReportsOnAWorkerThread) {
    zintra_test::TempDir dir;
    const auto check = [] {
        std::string status;
        std::thread::id thread;
        // The callback writes to these locals by reference from another thread, so wait() has to
        // finish before they are read or go out of scope.
        CrashReporter::CheckAndFixDependenciesAsync([&](const std::string& s) {
            status = s;
            thread = std::this_thread::get_id();
        }).wait();
        EXPECT_NE(thread, std::this_thread::get_id());
        return status;
    };
    ASSERT_TRUE(CrashReporter::Install(dir.path() / "crashes", "1.0"));
    EXPECT_EQ(check(), "available");
    CrashReporter::Uninstall();
    EXPECT_EQ(check(), "crash handler not installed");

    // The folder is replaced by a file: the check says the folder is the problem.
    ASSERT_TRUE(CrashReporter::Install(dir.path() / "crashes", "1.0"));
    // The handler stays installed, so the answer must come from looking at the folder again.
    fs::remove_all(dir.path() / "crashes");
    std::ofstream(dir.path() / "crashes") << "in the way";
    EXPECT_NE(check().find("crash folder"), std::string::npos);
    CrashReporter::Uninstall();
}

}  // namespace
}  // namespace platform
