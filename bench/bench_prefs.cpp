// Cost of the key-value store's writes: a 2 KB string made durable with Save (the record's save path),
// a single int write (each is its own durable commit), a level end's writes in one transaction, and
// a save while another program holds the file's write lock (it must not stall the frame).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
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

// The record, the lose-twice key and the unlock saves of a won level, as one durable transaction.
void BM_LevelEndTransaction(benchmark::State& state) {
    TempStore store;
    std::string record(2048, 'r');
    int round = 0;
    for (auto _ : state) {
        platform::KeyValueStore::Transaction event(*store);
        for (int save = 0; save < 3; ++save) {
            record[round++ % record.size()] ^= 1;
            (*store).SetString("PDATA", record);
            (*store).Save();
        }
        (*store).SetInt("LastLoseLevel", round);
    }
}
BENCHMARK(BM_LevelEndTransaction)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveWhileAnotherProgramHoldsTheLock(benchmark::State& state) {
    TempStore store;
    (*store).SetInt("BasicTutorial", 0);
    sqlite3* other = nullptr;
    sqlite3_open((*store).Path().c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::string record(2048, 'r');
    int round = 0;
    for (auto _ : state) {
        record[round++ % record.size()] ^= 1;
        (*store).SetString("PDATA", record);
        (*store).Save();
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_SaveWhileAnotherProgramHoldsTheLock)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
