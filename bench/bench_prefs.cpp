// Cost of the key-value store's writes: a 2 KB string made durable with Save (the record's save path),
// and a single int write (each is its own durable commit).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "platform/services/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

class TempStore {
  public:
    TempStore()
        : folder_(fs::temp_directory_path() / ("zintra-bench-prefs-" + std::to_string(getpid()) + "-" +
                                               std::to_string(std::random_device()()))) {
        fs::create_directories(folder_);
        store_.emplace(folder_ / platform::KeyValueStore::kFileName);
    }
    ~TempStore() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    platform::KeyValueStore& operator*() { return *store_; }

  private:
    fs::path folder_;
    std::optional<platform::KeyValueStore> store_;
};

void BM_SetString2KBAndSave(benchmark::State& state) {
    TempStore store;
    std::string value(2048, 'r');
    int round = 0;
    for (auto _ : state) {
        value[round++ % value.size()] ^= 1;  // a changed record each time, as a real save would be
        (*store).SetString("record", value);
        (*store).Save();
    }
}
BENCHMARK(BM_SetString2KBAndSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetInt(benchmark::State& state) {
    TempStore store;
    int value = 0;
    for (auto _ : state) (*store).SetInt("BasicTutorial", value++);
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
    TempStore store;
    (*store).SetInt("BasicTutorial", 1);
    for (auto _ : state) benchmark::DoNotOptimize((*store).GetInt("BasicTutorial"));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
