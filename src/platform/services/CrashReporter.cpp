/*
 * Turns a fatal signal into a report file and then lets the process die of that signal. Install
 * prepares what the handler reads: an open folder descriptor, fixed character arrays, an alternate
 * stack and an unwinder that is already loaded. OnFatalSignal then gets by with system calls,
 * CrashReportText and the backtrace functions, and does not take gMutex. Afterwards PendingReports
 * lists the files left behind and MarkReported moves one out of that list.
 */
#include "platform/services/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/services/CrashReportText.h"

#ifndef ZINTRA_VERSION
#define ZINTRA_VERSION "unknown"
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// gPrevious is indexed in step with this array, so Install and Uninstall must walk both in the
// same order.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr std::size_t kAltStackSize = 64 * 1024;
constexpr int kMaxFrames = 64;

// Read by the handler: plain data prepared at install time.
int gFolderFd = -1;
char gVersion[64] = "";
char gFolderText[512] = "";
std::atomic<bool> gInstalled{false};
// Set by the first crash and not cleared again, so a process writes at most one report.
std::atomic_flag gReporting = ATOMIC_FLAG_INIT;
struct sigaction gPrevious[std::size(kSignals)];
void* gAltStack = nullptr;

std::mutex gMutex;  // guards the non-handler state below
fs::path gFolder;

void WriteAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        // Loops because write can be interrupted or accept only part of the text. Other errors end
        // it silently, as a dying process has nowhere to report them.
        const ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}
void WriteText(int fd, const char* text) {
    WriteAll(fd, text, std::strlen(text));
}

void WriteReport(int signal, const siginfo_t* info) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char name[96];
    CrashReportText::FileName(name, sizeof name, now.tv_sec, now.tv_nsec / 1000000, getpid());
    // Opening relative to the prepared descriptor avoids building a path in the handler. O_EXCL
    // refuses to overwrite an existing report; fd is then negative and only the stderr message
    // appears.
    const int fd = openat(gFolderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);

    char header[512];
    const std::size_t length =
        CrashReportText::Header(header, sizeof header, signal, gVersion, now.tv_sec, now.tv_nsec / 1000000,
                                getpid(), info ? info->si_addr : nullptr);
    if (fd >= 0) {
        WriteAll(fd, header, length);
        void* frames[kMaxFrames];
        const int count = backtrace(frames, kMaxFrames);
        WriteText(fd, "backtrace:\n");
        // Writes straight to the descriptor, unlike backtrace_symbols, which returns memory from
        // malloc.
        backtrace_symbols_fd(frames, count, fd);
        // The process is about to end, so the report is pushed to disk before the signal is raised
        // again.
        fsync(fd);
        close(fd);
    }
    WriteText(STDERR_FILENO, "Zintra crashed: ");
    WriteText(STDERR_FILENO, CrashReportText::SignalName(signal));
    if (fd >= 0) {
        WriteText(STDERR_FILENO, "; report in ");
        WriteText(STDERR_FILENO, gFolderText);
        WriteText(STDERR_FILENO, "/");
        WriteText(STDERR_FILENO, name);
    }
    WriteText(STDERR_FILENO, "\n");
}

void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
    // A fault inside the report itself must end the process, not come back here.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);

    if (!gReporting.test_and_set()) {
        WriteReport(signal, info);
    } else {
        // Another thread is writing its report: give it a moment before the process goes.
        timespec pause{1, 0};
        nanosleep(&pause, nullptr);
    }
    // Die of the same signal with the default action, so the exit status still shows the crash.
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, signal);
    // A signal stays blocked while its own handler runs; without this, raise would only leave it
    // pending until the handler returned.
    pthread_sigmask(SIG_UNBLOCK, &mask, nullptr);
    raise(signal);
}

bool HandlerInPlace() {
    struct sigaction current {};
    if (sigaction(SIGSEGV, nullptr, &current) != 0) return false;
    // The flag is tested first because sa_sigaction may share storage with sa_handler and is
    // meaningful only with SA_SIGINFO. SIGSEGV stands for the whole set here.
    return (current.sa_flags & SA_SIGINFO) && current.sa_sigaction == OnFatalSignal;
}

void SetUpAltStack() {
    // Lets the handler run after a stack overflow on the main thread.
    if (!gAltStack) gAltStack = std::malloc(kAltStackSize);
    if (!gAltStack) return;
    stack_t stack{};
    stack.ss_sp = gAltStack;
    stack.ss_size = kAltStackSize;
    sigaltstack(&stack, nullptr);
}

}  // namespace

bool CrashReporter::Install(const fs::path& folder, std::string_view buildVersion) {
    std::lock_guard lock(gMutex);
    try {
        DataPaths::EnsureFolder(folder);
    } catch (const std::exception& e) {
        Log::Error("CrashReporter : crash reports are off: ", e.what());
        return false;
    }
    // The folder is ensured and opened before any global changes, so a failed Install leaves an
    // earlier one working.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("CrashReporter : crash reports are off: ", folder.string(), ": ", std::strerror(errno));
        return false;
    }
    // Loads the unwinder now: its first use allocates, which the handler must not do.
    void* warmUp[2];
    backtrace(warmUp, 2);

    const int old = gFolderFd;
    // The new descriptor is put in place before the old one is closed, so gFolderFd does not name
    // a closed descriptor in between.
    gFolderFd = fd;
    if (old >= 0) close(old);
    // Cut to 63 characters to leave room for the terminator, which memcpy does not add.
    const std::size_t versionLength = std::min(buildVersion.size(), sizeof gVersion - 1);
    std::memcpy(gVersion, buildVersion.data(), versionLength);
    gVersion[versionLength] = '\0';
    std::snprintf(gFolderText, sizeof gFolderText, "%s", folder.c_str());
    gFolder = folder;
    SetUpAltStack();

    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // Blocks all the listed signals in the crashing thread while the handler runs.
    for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
    // Only the first Install saves the previous handlers. On a repeat the current handler is
    // normally OnFatalSignal itself, and saving that would make Uninstall put it back.
    const bool wasInstalled = gInstalled.exchange(true);
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, wasInstalled ? nullptr : &gPrevious[i]);
    return true;
}

bool CrashReporter::Install() {
    try {
        return Install(DataPaths::StateDir() / kFolderName, BuildVersion());
    } catch (const std::exception& e) {
        Log::Error("CrashReporter : crash reports are off: ", e.what());
        return false;
    }
}

void CrashReporter::Uninstall() {
    std::lock_guard lock(gMutex);
    // A second call does nothing. The folder, its descriptor and the alternate stack are kept, so
    // Folder() still gives the installed location.
    if (!gInstalled.exchange(false)) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
}

bool CrashReporter::IsInstalled() {
    // The flag alone is not enough: another library may have replaced the handler since Install.
    return gInstalled && HandlerInPlace();
}

const char* CrashReporter::BuildVersion() {
    return ZINTRA_VERSION;
}

fs::path CrashReporter::Folder() {
    {
        std::lock_guard lock(gMutex);
        // The installed folder wins over the default, so reports are looked for where the handler
        // writes them. The fallback below can throw, and callers in this code catch it.
        if (!gFolder.empty()) return gFolder;
    }
    return DataPaths::StateDir() / kFolderName;
}

std::vector<fs::path> CrashReporter::PendingReports() {
    try {
        return PendingReports(Folder());
    } catch (const std::exception& e) {
        Log::Error("CrashReporter : cannot look for crash reports: ", e.what());
        return {};
    }
}

std::vector<fs::path> CrashReporter::PendingReports(const fs::path& folder) {
    std::vector<fs::path> reports;
    std::error_code error;
    // The error_code overloads keep this from throwing on file system errors: a missing folder
    // gives an empty list. Subfolders are not entered, so reports already moved aside by
    // MarkReported do not show up again.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && CrashReportText::IsReportName(name)) reports.push_back(it->path());
    }
    // Names start with the time, so name order is crash order.
    std::sort(reports.begin(), reports.end());
    return reports;
}

bool CrashReporter::MarkReported(const fs::path& report) {
    const fs::path reported = report.parent_path() / kReportedFolderName;
    std::error_code error;
    fs::create_directories(reported, error);
    // The target lies inside the same folder, so this is a plain rename and not a copy. If it
    // fails, the report stays pending.
    if (!error) fs::rename(report, reported / report.filename(), error);
    if (error) {
        Log::Error("CrashReporter : cannot move ", report.string(), " aside: ", error.message());
        return false;
    }
    return true;
}

std::string CrashReporter::CheckDependencies() {
    fs::path folder;
    try {
        folder = Folder();
        DataPaths::EnsureFolder(folder);
    } catch (const std::exception& e) {
        return std::string("crash folder unavailable: ") + e.what();
    }
    std::string probe = (folder / ".probe-XXXXXX").string();
    // mkstemp replaces the X characters in place, so `probe` then holds the real name that unlink
    // needs.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return "crash folder not writable: " + folder.string() + ": " + std::strerror(errno);
    // Creating a file can succeed on a full disk, so one byte is written as well.
    const bool wrote = write(fd, "x", 1) == 1;
    close(fd);
    unlink(probe.c_str());
    if (!wrote) return "crash folder not writable: " + folder.string();
    if (!IsInstalled()) return "crash handler not installed";
    return "available";
}

std::shared_future<void> CrashReporter::CheckAndFixDependenciesAsync(StatusCallback done) {
    // The check and the `done` callback run on a separate thread, so the callback must not assume
    // the caller's. Dropping the last copy of the returned future waits for the task, so a caller
    // that ignores the result blocks until it is finished.
    return std::async(std::launch::async,
                      [done = std::move(done)] {
                          const std::string status = CheckDependencies();
                          if (done) done(status);
                      })
        .share();
}

}  // namespace platform
