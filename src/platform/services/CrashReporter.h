#pragma once
// Crash reports on the desktop. Install() sets handlers for the fatal signals that write a small
// text report (signal, build version, time, backtrace) into the crash folder and then let the signal
// kill the process as it would have, so the exit status still shows the crash. The next run lists
// the reports that were not reported yet and moves each aside once it has been handled.
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CrashReporter {
public:
    static constexpr const char* kFolderName = "crashes";
    static constexpr const char* kReportedFolderName = "reported";

    // Installs the handlers, writing into `folder` (created now). Everything the handler needs is
    // prepared here, because the handler itself may only make async-signal-safe calls. False (and a
    // log line) when the folder cannot be made; the handlers are then not installed.
    static bool Install(const std::filesystem::path& folder, std::string_view buildVersion);
    // Install into DataPaths::StateDir()/crashes with the build's own version.
    static bool Install();
    // Puts the default handlers back.
    static void Uninstall();
    static bool IsInstalled();

    // The build version compiled into the engine ("0.1.0").
    static const char* BuildVersion();
    // The folder of the last Install (kept after Uninstall), else DataPaths::StateDir()/crashes.
    static std::filesystem::path Folder();

    // Reports in the folder not handled yet, oldest first.
    static std::vector<std::filesystem::path> PendingReports();
    static std::vector<std::filesystem::path> PendingReports(const std::filesystem::path& folder);
    // Moves a report into the folder's "reported" sub-folder, so it is reported only once.
    static bool MarkReported(const std::filesystem::path& report);

    // Checks on a worker thread that the folder is writable and the handlers are in place, then calls
    // `done` on that thread with "available" or a text naming the problem. The future ends with it.
    using StatusCallback = std::function<void(const std::string& status)>;
    static std::shared_future<void> CheckAndFixDependenciesAsync(StatusCallback done);
    // The same check, run on the calling thread.
    static std::string CheckDependencies();
};

}  // namespace platform
