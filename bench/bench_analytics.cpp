// Cost on the frame loop of reporting analytics: building the record and handing it to the writer,
// whose thread keeps writing to disk meanwhile. The goal is 20 us or less per event.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/core/DataPaths.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/EventLogService.h"
#include "platform/services/GameAnalyticsService.h"
#include "services/AnalyticsManager.h"

namespace {

namespace fs = std::filesystem;

// A state folder of its own, so the benchmark never writes into the user's analytics.
class BenchState {
public:
    BenchState()
        : folder_(fs::temp_directory_path() / ("zintra-bench-analytics-" + std::to_string(getpid()) + "-" +
                                               std::to_string(std::random_device()()))) {
        platform::DataPaths::Configure(folder_);
        platform::GameAnalyticsService::Initialize();
    }
    ~BenchState() {
        platform::AnalyticsWriter::ShutdownShared();
        platform::DataPaths::Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

private:
    fs::path folder_;
};

void BM_EventLogEvent(benchmark::State& state) {
    BenchState folder;
    for (auto _ : state) platform::EventLogService::LogEvent("LevelStart", {{"ZoneNo", 2}, {"LevelNo", 14}});
}
BENCHMARK(BM_EventLogEvent)
    ->Iterations(20000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// One game report: an event-log record and a game-analytics record with a content-provided name.
void BM_AnalyticsManagerReport(benchmark::State& state) {
    BenchState folder;
    AnalyticsManager manager;
    const std::string food = "Chicken \"Deluxe\" Burger";
    for (auto _ : state) manager.RestAreaSitAndOrderFood(food);
}
BENCHMARK(BM_AnalyticsManagerReport)
    ->Iterations(20000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_AnalyticsManagerLevelStart(benchmark::State& state) {
    BenchState folder;
    AnalyticsManager manager;
    for (auto _ : state) manager.LevelStart(3, 17);
}
BENCHMARK(BM_AnalyticsManagerLevelStart)
    ->Iterations(20000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
