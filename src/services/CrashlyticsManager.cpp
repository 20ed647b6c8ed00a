/*
 * Deals with crash reports at start-up in two steps: earlier reports are logged and marked on the
 * calling thread, then the dependency check starts in the background. The future kept from that
 * check lets OnDestroy wait for it.
 */
#include "services/CrashlyticsManager.h"

#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/CrashReporter.h"

using platform::CrashReporter;
using platform::Log;

namespace {

constexpr int kReportLinesLogged = 12;

std::string FirstLines(const std::filesystem::path& report, int count) {
    // A file that cannot be opened yields an empty string, so the crash is still logged by its
    // path. Lines "A" and "B" become "A | B", which keeps the report on one log line.
    std::ifstream in(report);
    std::string text, line;
    for (int i = 0; i < count && std::getline(in, line); ++i) {
        if (!text.empty()) text += " | ";
        text += line;
    }
    return text;
}

}  // namespace

void CrashlyticsManager::Start() {
    ReportPendingCrashes();
    // The callback is static and captures no component, so the worker thread never touches this
    // object.
    dependencyCheck_ = CrashReporter::CheckAndFixDependenciesAsync(&CrashlyticsManager::OnDependencyStatus);
}

void CrashlyticsManager::OnDestroy() {
    // The check is short; waiting keeps its thread from outliving the run.
    if (dependencyCheck_.valid()) dependencyCheck_.wait();
}

void CrashlyticsManager::OnDependencyStatus(const std::string& status) {
    if (status == "available")
        Log::Info("CrashlyticsManager : crash reporting is ready");
    else
        Log::Error("CrashlyticsManager : Could not resolve all crash reporting dependencies: ", status);
}

int CrashlyticsManager::ReportPendingCrashes() {
    int count = 0;
    for (const auto& report : CrashReporter::PendingReports()) {
        Log::Warn("CrashlyticsManager : the last run crashed: ", report.string(), " : ",
                  FirstLines(report, kReportLinesLogged));
        // Marked only after logging, so a run that stops in between leaves the report pending for
        // the next one.
        CrashReporter::MarkReported(report);
        ++count;
    }
    return count;
}
