// Which music plays when, and what the two switches do to the category volumes.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/DataManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "services/SoundManager.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"

using platform::PlayerPrefs;

namespace {

class SoundManagerTest : public zintra_test::GameWorldTest {
protected:
    SoundManagerTest() {
        platform::RegisterEngineTypes();
        RegisterGameTypes();  // the configuration names object templates
        auto backend = std::make_unique<platform::NullAudioBackend>();
        // The plain pointer is taken before the move hands ownership to the audio manager, and is
        // used only to read and clear the recorded plays.
        null = backend.get();
        audio = world->AddSystem<platform::AudioManager>(std::move(backend));
        data = zintra_test::MakeDataManager(*world, "config/GameData.json", "config/LevelData.json");
    }
    // Not part of the constructor, so that a test can store the switches before the manager
    // exists.
    SoundManager* MakeSound() {
        return world->CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    }

    platform::NullAudioBackend* null = nullptr;
    platform::AudioManager* audio = nullptr;
    DataManager* data = nullptr;
};

TEST_F(SoundManagerTest, GameplayMusicFollowsTheZone) {
    SoundManager* s = MakeSound();
    // Zones 0 and 1 share a track, and zone 7, past the listed ones, falls back to that same
    // track.
    const std::pair<int, const char*> cases[] = {{0, "GamePlay12"}, {1, "GamePlay12"}, {2, "GamePlay3"},
                                                 {3, "GamePlay4"},  {4, "GamePlay5"},  {7, "GamePlay12"}};
    for (const auto& [zone, item] : cases) {
        data->playerData.zone = zone;
        s->PlayGamePlayMusic();
        EXPECT_EQ(audio->currentMusic(), item) << zone;
        // Confirms that the name belongs to a known audio item and is not merely remembered as
        // current.
        EXPECT_TRUE(audio->HasItem(item));
    }
    EXPECT_EQ(s->gameplayMusicType, GameplayMusicType::StartMusic);
}

TEST_F(SoundManagerTest, EnemyMusicNeitherRestartsNorReplacesTheEndMusic) {
    SoundManager* s = MakeSound();
    s->PlayGamePlayMusic();
    s->PlayGamePlayEnemyMusic();
    EXPECT_EQ(audio->currentMusic(), "GamePlayEnemy");
    // The current music's name would be the same after a restart, so only an empty list of plays
    // can prove there was none.
    null->ClearPlays();
    s->PlayGamePlayEnemyMusic();  // already the enemy music: not started again
    EXPECT_TRUE(null->plays().empty());
    s->PlayGamePlayEndMusic();
    s->PlayGamePlayEnemyMusic();
    EXPECT_EQ(audio->currentMusic(), "GamePlayEnd");
    s->PlayGamePlayMusic();  // a kill that leaves no chaser goes back to the zone's music
    EXPECT_EQ(audio->currentMusic(), "GamePlay12");
    // The index counts from 0 while the item names count from 1, so 2 plays WinAnimation3.
    s->PlayWinAnimation(2);
    EXPECT_EQ(audio->currentMusic(), "WinAnimation3");
}

TEST_F(SoundManagerTest, SwitchesSetCategoryVolumesAndMusicKeepsPlayingSilently) {
    // Written before MakeSound, because the manager applies the stored switches as it is created.
    PlayerPrefs::SetInt("IsMusicOn", 0);
    PlayerPrefs::SetInt("IsSoundOn", 2);  // only exactly 1 counts as on
    SoundManager* s = MakeSound();
    EXPECT_EQ(audio->GetCategoryVolume("Music"), 0.0f);
    EXPECT_EQ(audio->GetCategoryVolume("SFX"), 0.0f);
    EXPECT_EQ(audio->GetCategoryVolume("SFX3D"), 0.0f);
    // Switching music off only sets its volume to 0: the track still becomes the current one, so
    // switching on again needs no new start.
    s->PlayMainMenuMusic();
    EXPECT_EQ(audio->currentMusic(), "MainMenu");
    SoundManager::SetIsMusicOn(true);
    SoundManager::SetIsSoundOn(true);
    // Called after both switches have changed, so the volumes checked below follow the new
    // settings: 0.5 for music and 1 for both effect categories.
    s->SetMusic();
    s->SetSound();
    EXPECT_EQ(audio->GetCategoryVolume("Music"), 0.5f);
    EXPECT_EQ(audio->GetCategoryVolume("SFX"), 1.0f);
    EXPECT_EQ(audio->GetCategoryVolume("SFX3D"), 1.0f);
    EXPECT_EQ(audio->currentMusic(), "MainMenu");
}

}  // namespace
