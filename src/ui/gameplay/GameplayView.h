#pragma once
// The in-level HUD: joysticks, health and armour bars, ammunition, grenades, buttons and messages.
// It mostly listens to the event hub while enabled; the level sets its mission texts.
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/BaseView.h"

class GameplayView : public BaseView {
    ZINTRA_COMPONENT(GameplayView)
public:
    static constexpr float kBarTrailTime = 0.35f;
    static constexpr float kHitFlashTime = 0.35f;

    // Joysticks.
    platform::Ref<platform::Joystick> playerMovementJoyStick;
    platform::Ref<platform::Joystick> aimJoyStick;

    // Mission.
    platform::Ref<platform::Text> textMissionTitle;
    platform::Ref<platform::Text> textMissionDetails;
    platform::Ref<platform::CanvasGroup> cgLevelInfo;

    // Reload.
    platform::Ref<platform::Button> buttonReloadGun;
    platform::Ref<platform::GameObject> effectBlinkReloadButton;
    platform::Ref<platform::Image> imageGunReloadFill;
    platform::Ref<platform::Text> textGunReloadTime;

    // Grenade.
    platform::Ref<platform::Button> buttonGrenade;
    platform::Ref<platform::Text> textGrenadeCount;

    // Bars: main fill, trailing fill, label, restore effect (an object; a particle system on it plays).
    platform::Ref<platform::Image> imagePlayerHealthFill;
    platform::Ref<platform::Image> imagePlayerHealthAnimationFill;
    platform::Ref<platform::Text> textPlayerHealth;
    platform::Ref<platform::GameObject> effectPlayerHealthestore;
    platform::Ref<platform::GameObject> playerHealthbar;

    platform::Ref<platform::Image> imageArmourHealthFill;
    platform::Ref<platform::Image> imageArmourHealthAnimationFill;
    platform::Ref<platform::Text> textArmourObjectHealth;
    platform::Ref<platform::GameObject> armourHealthbar;

    platform::Ref<platform::Image> imageDefenceStructureHealthFill;
    platform::Ref<platform::Image> imageDefenceStructureHealthAnimationFill;
    platform::Ref<platform::Text> textDefenceStructureHealth;
    platform::Ref<platform::GameObject> effectDefeceHealthestore;
    platform::Ref<platform::GameObject> defenceStructureHealthbar;

    platform::Ref<platform::Image> imageRescueObjectHealthFill;
    platform::Ref<platform::Image> imageRescueObjectHealthAnimationFill;
    platform::Ref<platform::Text> textRescueObjectHealth;
    platform::Ref<platform::GameObject> effectRescueHealthestore;
    platform::Ref<platform::GameObject> rescueObjectHealthbar;

    // Allies and health kits.
    platform::Ref<platform::GameObject> objectRemainNpc;
    platform::Ref<platform::Text> textRemainNpcCounter;
    platform::Ref<platform::Text> textHealthKitCount;

    // Guns: one sprite name per weapon in WeaponType order.
    std::vector<std::string> gunsSprites;
    platform::Ref<platform::Transform> contentParent;
    platform::TemplateRef prefebGunImages;
    std::vector<platform::Ref<platform::Image>> listImageGuns;
    std::vector<platform::Ref<platform::Text>> listtextGunsAmmo;
    int currentGunIndex = 0;

    // Hit flash.
    platform::Ref<platform::Image> imagePlayerHit;
    platform::AnimationCurve curve;
    platform::RoutineHandle hitEffectCoroutine;

    // Tutorials: the first startable of the list when shown; the weapon wheel's once a second gun
    // is owned; the rescue levels' take-them-home one when a level's event asks for it.
    std::vector<platform::Ref<platform::GameObject>> listTutorial;
    platform::Ref<platform::GameObject> tutorialWeaponWheel;
    platform::Ref<platform::GameObject> tutorialRescueTakeHome;

    // Development buttons.
    platform::Ref<platform::GameObject> buttonLevelSuccess;
    platform::Ref<platform::GameObject> buttonLevelFail;

    void Show() override;
    void Hide() override;
    void OnDisable() override;

    void SetLevelTitle(GameplayType gameplayType);
    void SetLevelDetails(const std::string& s);
    // Shows the icon of the weapon at that index of the weapon list.
    void ChangeCurrentGunSprite(int index);
    void StartRescueTutorial();

    void OnPauseButtonClick();
    void OnGunReloadButtonClick();
    void OnChangeGunButtonClick();
    void OnGrenadeButtonClick();
    void OnHealthKitButtonClick();
    void OnWonButtonClick();
    void OnLossButtonClick();
    // The next (+1) or previous (-1) unlocked gun, wrapping, as the wheel would pick it; with the
    // grenade in hand it puts the grenade away instead, as the change-gun button does.
    void ChangeGunBy(int step);

    // Event hub handlers.
    void EventManagerOnPlayerTakeDamage(float value);
    void EventManagerOnArmourTakeDamage(float value);
    void EventManagerOnBulletFire(bool isInfinite, int count, int total);
    void EventManagerOnWeaponReload(float time);
    void EventManagerOnJoystickChange();
    void EventManagerOnDefenceStructureTakeDamage(float value);
    void EventManagerOnRescuePlayerTakeDamage(float value);
    void EventManagerOnGrenadeThrow(int count);
    void EventManagerOnNpcDied(int count);
    void EventManagerOnRevivePlayer(float time);

    // Checks run when shown.
    void GenerateGunImages();
    void CheckHealthKitCount();
    void ApplyJoystickMode();
    void CheckForGrenadeUnlock();
    void ToggleLevelFinishButton();
    void CheckForDefenceLevel();
    void CheckForArmourHealthbar();
    void CheckForweaponWheelTutorial();
    void CheckForWeaponAmmoLow();

    // "57/100": value x 100 to the nearest point, 1 to 99 while the bar is neither empty nor full.
    static std::string BarLabel(float value);

    void Fields(platform::FieldVisitor& v) override;

private:
    void Subscribe();
    void Unsubscribe();
    void SetBar(platform::Image* fill, platform::Image* trail, platform::Text* label, float value);
    void RefillBar(platform::Image* fill, platform::Image* trail, platform::Text* label,
                   platform::GameObject* effect, float time);
    platform::Routine AnimateTrail(platform::Ref<platform::Image> trail, float target);
    platform::Routine HitFlash();
    platform::Routine ReloadCountdown(float time);
    platform::Routine RefillRoutine(platform::Ref<platform::Image> fill, platform::Ref<platform::Image> trail,
                                    platform::Ref<platform::Text> label,
                                    platform::Ref<platform::GameObject> effect, float time);
    platform::Routine FadeLevelInfo();

    bool subscribed_ = false;
};
