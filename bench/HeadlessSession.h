#pragma once
// What a headless benchmark of the whole game sets up before its world and takes down after it:
// a throw-away data folder with its store, the registered types and the run's options.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "GameTypes.h"
#include "core/EventManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/DataPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/TestInputState.h"
#include "platform/runner/EngineSetup.h"
#include "platform/runner/RunOptions.h"
#include "platform/services/AnalyticsWriter.h"
#include "platform/services/PlayerPrefs.h"

class HeadlessSession {
public:
    HeadlessSession(const std::string& bench, bool autoplay, unsigned seed) {
        char pattern[] = "/tmp/zintra-bench-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) throw std::runtime_error(bench + " : cannot make a temporary data folder");
        dir_ = made;
        platform::Log::SetEnabled(false);
        platform::DataPaths::Configure(dir_);
        platform::AssetDatabase::SetRoot(ZINTRA_SOURCE_ASSETS);
        platform::PlayerPrefs::Open(dir_ / "prefs.sqlite3");
        platform::PlayerPrefs::SetInt("BasicTutorial", 0);
        platform::RegisterEngineTypes();
        RegisterGameTypes();
        EventManager::ClearAll();
        options.headless = true;
        options.autoplay = autoplay;
        platform::RunOptions::SetCurrent(options);
        platform::Random::Seed(seed);
    }
    // The world built on this session must be gone before it ends.
    ~HeadlessSession() {
        platform::AnalyticsWriter::ShutdownShared();
        platform::PlayerPrefs::Close();
        platform::DataPaths::Reset();
        platform::TestInputState::Reset();
        platform::RunOptions::SetCurrent(platform::RunOptions{});
        std::filesystem::remove_all(dir_);
    }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    platform::RunOptions options;

private:
    std::filesystem::path dir_;
};
