#pragma once
// Chooses the music for each situation and applies the player's music and sound switches; the
// engine's audio manager does the playing.
#include <string>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SoundManager : public platform::Component {
    ZINTRA_COMPONENT(SoundManager)
public:
    static SoundManager* Instance;

    platform::Ref<platform::AudioListener> audioListener;
    GameplayMusicType gameplayMusicType = GameplayMusicType::None;

    // Stored switches: true only when the stored value is exactly 1 (absent means on).
    static bool IsMusicOn();
    static void SetIsMusicOn(bool on);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);

    void SetMusic();
    void SetSound();

    void PlayMainMenuMusic();
    void PlayGamePlayMusic();
    void PlayGamePlayEnemyMusic();
    void PlayGamePlayEndMusic();
    void PlayRestAreaMusic(const std::string& id);
    void StopMusic();
    void PlayWinAnimation(int index);
    void PlayButtonSFX();
    void Mute();
    void UnMute();

    // The gameplay track of a zone index: "GamePlay" + "12", "3", "4" or "5".
    static std::string GamePlayMusicName(int zone);

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayMusicItem(const std::string& name);
};
