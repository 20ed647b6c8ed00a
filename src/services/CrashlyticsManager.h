#pragma once
// Starts the crash reporter's dependency check when the game starts, and hands on the crash reports
// an earlier run left behind. The check completes on a worker thread, so its continuation only logs.
#include <future>
#include <string>

#include "platform/core/Component.h"

class CrashlyticsManager : public platform::Component {
    ZINTRA_COMPONENT(CrashlyticsManager)
public:
    void Start() override;
    void OnDestroy() override;

    // The continuation of the dependency check: logs the outcome, touches nothing else.
    static void OnDependencyStatus(const std::string& status);
    // Logs each report left by an earlier run and moves it aside; returns how many there were.
    static int ReportPendingCrashes();

private:
    std::shared_future<void> dependencyCheck_;
};
