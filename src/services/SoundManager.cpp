/*
 * Turns game situations into track names and the stored switches into category volumes, and passes
 * both to the world's AudioManager. Awake applies the switches and asks for the first tracks
 * early. The play methods go through PlayMusicItem, while gameplayMusicType remembers the stage of
 * the gameplay music and decides whether the enemy track may start. Without an audio manager the
 * calls do nothing beyond a warning, though that stage still changes.
 */
#include "services/SoundManager.h"

#include "core/DataManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonInstance.h"
#include "platform/services/PlayerPrefs.h"

using platform::AudioManager;
using platform::PlayerPrefs;

SoundManager* SoundManager::Instance = nullptr;

namespace {
// Music that is switched on plays at half volume, while sound effects get 1.0 in SetSound.
constexpr float kMusicVolumeOn = 0.5f;

// May return null, so each caller tests the result before using it.
AudioManager* Audio() {
    AudioManager* audio = AudioManager::Current();
    if (!audio)
        platform::Log::WarnOnce("SoundManager.audio", "SoundManager : no audio manager in this world");
    return audio;
}
}  // namespace

bool SoundManager::IsMusicOn() {
    return PlayerPrefs::GetInt("IsMusicOn", 1) == 1;
}
// Only stores the switch; the volume follows when SetMusic is called afterwards.
void SoundManager::SetIsMusicOn(bool on) {
    PlayerPrefs::SetInt("IsMusicOn", on ? 1 : 0);
}
bool SoundManager::IsSoundOn() {
    return PlayerPrefs::GetInt("IsSoundOn", 1) == 1;
}
// Only stores the switch; SetSound must run for it to be heard.
void SoundManager::SetIsSoundOn(bool on) {
    PlayerPrefs::SetInt("IsSoundOn", on ? 1 : 0);
}

void SoundManager::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("audioListener", audioListener);
    v("gameplayMusicType", gameplayMusicType);
}

void SoundManager::Awake() {
    platform::ClaimInstance(Instance, this);
    SetMusic();
    SetSound();
    // The music of the first screens is made before the rest, so neither waits for its synthesis.
    if (auto* audio = Audio()) {
        // The player data may not be there yet; zone 0 then stands in and gives "GamePlay12".
        const DataManager* data = DataManager::_instance;
        audio->Prefer(GamePlayMusicName(data ? data->playerData.zone : 0));
        audio->Prefer("MainMenu");
    }
}

void SoundManager::OnDestroy() {
    platform::ReleaseInstance(Instance, this);
}

void SoundManager::SetMusic() {
    if (auto* audio = Audio()) audio->SetCategoryVolume("Music", IsMusicOn() ? kMusicVolumeOn : 0.0f);
}

void SoundManager::SetSound() {
    AudioManager* audio = Audio();
    if (!audio) return;
    const float volume = IsSoundOn() ? 1.0f : 0.0f;
    // Both effect categories follow the one switch, so they must be set together.
    audio->SetCategoryVolume("SFX", volume);
    audio->SetCategoryVolume("SFX3D", volume);
}

// From zone 2 to 4 the track number is the zone plus one, so zone 3 gives "GamePlay4". Zones 0 and
// 1 share "GamePlay12", as does any other number.
std::string SoundManager::GamePlayMusicName(int zone) {
    switch (zone) {
        case 2:
            return "GamePlay3";
        case 3:
            return "GamePlay4";
        case 4:
            return "GamePlay5";
        default:
            return "GamePlay12";
    }
}

void SoundManager::PlayMusicItem(const std::string& name) {
    if (auto* audio = Audio()) audio->PlayMusic(name, 1.0f, 0.0f);
}

void SoundManager::PlayMainMenuMusic() {
    PlayMusicItem("MainMenu");
}

void SoundManager::PlayGamePlayMusic() {
    // Going back to StartMusic is also what lets the enemy track start again after an earlier
    // fight or end.
    gameplayMusicType = GameplayMusicType::StartMusic;
    const DataManager* data = DataManager::_instance;
    PlayMusicItem(GamePlayMusicName(data ? data->playerData.zone : 0));
}

void SoundManager::PlayGamePlayEnemyMusic() {
    // The enemy track starts only from None or StartMusic. A second call during EnemyMusic returns
    // here and does not ask for the track again, and after EndMusic it stays out until
    // PlayGamePlayMusic runs.
    if (gameplayMusicType != GameplayMusicType::None && gameplayMusicType != GameplayMusicType::StartMusic)
        return;
    gameplayMusicType = GameplayMusicType::EnemyMusic;
    PlayMusicItem("GamePlayEnemy");
}

void SoundManager::PlayGamePlayEndMusic() {
    gameplayMusicType = GameplayMusicType::EndMusic;
    PlayMusicItem("GamePlayEnd");
}

void SoundManager::PlayRestAreaMusic(const std::string& id) {
    PlayMusicItem(id);
}

void SoundManager::StopMusic() {
    if (auto* audio = Audio()) audio->StopMusic();
}

void SoundManager::PlayWinAnimation(int index) {
    // The index counts from 0 and the track names from 1, so index 0 plays "WinAnimation1".
    PlayMusicItem("WinAnimation" + std::to_string(index + 1));
}

void SoundManager::PlayButtonSFX() {
    if (auto* audio = Audio()) audio->PlaySound("Button");
}

void SoundManager::Mute() {
    // Leaves the stored music switch and the category volume as they are, so UnMute need not
    // restore them.
    if (auto* audio = Audio()) audio->MuteMusic(true);
}

void SoundManager::UnMute() {
    if (auto* audio = Audio()) audio->MuteMusic(false);
}
