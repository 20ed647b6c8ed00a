// A level's end reaches the store whole: killed at any write to the disk, the game leaves the store
// as it was before the win (or loss) or as it is after it, never the level won with its reward unpaid.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "levels/LevelElimination.h"
#include "platform/services/KeyValueStore.h"
#include "session/GameplayGameManager.h"
#include "support/KilledWrites.h"
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/LevelCompleteView.h"

namespace {

namespace fs = std::filesystem;
using platform::KeyValueStore;
using platform::PlayerPrefs;
using Entries = std::vector<KeyValueStore::Entry>;

class LevelEndSaveTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        data->levelData.Load("config/LevelData.json");
        MakeManager<GameplayUIManager>("Canvas", {"LevelCompleteView", "GameoverView"});
        session = world->CreateGameObject("GameplayGameManager")->AddComponent<GameplayGameManager>();
        level = world->CreateGameObject("Level")->AddComponent<LevelElimination>();
        session->SetCurrectLevel(level);
        level->enemyKillReward = 30;
        level->levelCompleteReward = 50;
        // The last level of the first zone, so the win moves the record to the next zone.
        data->playerData.zone = 0;
        data->playerData.level = 19;
        // No store is open while children are forked: each opens its own copy.
        PlayerPrefs::Close();
    }

    // The store as it stands before the event: the record and a lose-twice key from an earlier loss.
    void Seed() {
        PlayerPrefs::Open(seed);
        data->SavePlayerData();
        GameplayGameManager::SetLastLoseLevel(20);
        PlayerPrefs::Close();
    }

    // Runs the event in a child on a fresh copy of the seed, killed before its n-th change to the
    // disk (0: not at all); true when the child was killed.
    bool RunKilledAt(int n, const std::function<void()>& event) {
        return zintra_test::RunKilledAt(seed, work, n, event);
    }

    static Entries Stored(const fs::path& file) { return KeyValueStore(file).All(); }

    fs::path seed = dir.path() / "seed.sqlite3";
    fs::path work = dir.path() / "work.sqlite3";
    GameplayGameManager* session = nullptr;
    LevelElimination* level = nullptr;
};

TEST_F(LevelEndSaveTest, AKillAtAnyWriteLeavesTheStoreBeforeOrAfterTheWholeEvent) {
    struct Case {
        const char* name;
        std::function<void()> event;
    } cases[] = {
        {"won", [this] { session->LevelComplete(); }},
        {"lost after the revive offer",
         [this] {
             level->canRevive = true;
             session->LevelFail();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seed();
        const Entries before = Stored(seed);
        ASSERT_FALSE(RunKilledAt(0, c.event));
        const Entries after = Stored(work);
        ASSERT_NE(before, after) << "the event changed nothing";

        int points = 0;
        while (RunKilledAt(points + 1, c.event)) {
            ++points;
            const Entries found = Stored(work);
            EXPECT_TRUE(found == before || found == after) << "killed before write " << points;
        }
        EXPECT_GT(points, 0);
    }
}

}  // namespace
