/*
 * Gives energy tests a fixed clock and a private preference file, so that life refills can be
 * checked without real waiting. Set-up registers the types, opens the store in the temporary
 * folder and pins the clock; tear-down closes the store and puts the system clock back. A test can
 * store lives or a due time before it creates the system and a display, then play some frames and
 * read the store or the texts. The store and the clock are reached through static calls, so tests
 * in one process share them and depend on the tear-down.
 */
#pragma once
// A world with an open key-value store and the wall clock pinned at 12:00:00, for energy tests.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/EnergyTypes.h"
#include "core/LivesSystem.h"
#include "core/LivesSystemListner.h"
#include "platform/core/DateTimeBinary.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"

namespace zintra_test {

class LivesTest : public WorldTest {
protected:
    using Prefs = platform::PlayerPrefs;

    static platform::DateTime At(int hour, int minute = 0, int second = 0) {
        return platform::WallClock::FromUtc(platform::CivilTime{2026, 12, 23, hour, minute, second});
    }

    void SetUp() override {
        RegisterEnergyTypes();
        Prefs::Open(dir.path() / "prefs.sqlite3");
        platform::WallClock::SetFixed(At(12));
    }
    void TearDown() override {
        Prefs::Close();
        platform::WallClock::UseSystem();
    }

    // Configured before its creation step runs, as a scene would configure it.
    LivesSystem* MakeLives(int timeToNextLife = 1800, int maxLives = 8) {
        platform::GameObject* go = world->CreateGameObject("LivesSystem");
        go->SetActive(false);
        auto* lives = go->AddComponent<LivesSystem>();
        lives->timeToNextLife = timeToNextLife;
        lives->maxLives = maxLives;
        go->SetActive(true);
        return lives;
    }

    struct Display {
        LivesSystemListner* listener;
        platform::Text* count;
        platform::Text* timer;
    };
    Display MakeDisplay(const std::string& name = "EnergyDisplay") {
        platform::GameObject* go = world->CreateGameObject(name);
        // The listener stays inactive until both texts are assigned, so its creation step does not
        // meet unset fields.
        go->SetActive(false);
        auto* count = world->CreateGameObject("Count", go->transform())->AddComponent<platform::Text>();
        auto* timer = world->CreateGameObject("Timer", go->transform())->AddComponent<platform::Text>();
        auto* listener = go->AddComponent<LivesSystemListner>();
        listener->numLivesText = count;
        listener->timeToNextLifeText = timer;
        go->SetActive(true);
        return {listener, count, timer};
    }

    // Frames of play with the wall clock running alongside.
    void Play(double seconds) {
        // Adding 0.5 rounds to the nearest frame: a quotient of 59.999 gives 60 frames, where
        // plain truncation would give 59.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the frame's updates already see the time at its end.
            platform::WallClock::Advance(kFrame);
            world->Step(kFrame);
        }
    }

    static void StoreLives(int lives) { Prefs::SetInt(LivesSystem::kNumLivesKey, lives); }
    // The -1 fallback tells a key that was not stored apart from a stored count of 0.
    static int StoredLives() { return Prefs::GetInt(LivesSystem::kNumLivesKey, -1); }
    static void StoreDue(platform::DateTime due) {
        Prefs::SetString(LivesSystem::kNextLifeTimeKey, platform::DateTimeBinary::ToText(due));
    }
    static std::optional<platform::DateTime> StoredDue() {
        return platform::DateTimeBinary::FromText(Prefs::GetString(LivesSystem::kNextLifeTimeKey));
    }

    TempDir dir;
};

}  // namespace zintra_test
