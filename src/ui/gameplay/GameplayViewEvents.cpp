// The HUD's reactions to the event hub and its timed bar, flash and reload animations.
#include <algorithm>
#include <cstdio>

#include "core/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/gameplay/LevelInfoBanner.h"

namespace {
// The clamp on t matters because the routines below add a whole frame's share at a time: a last
// step of 1.04 gives the end value instead of going past it.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// The number before "/" of a bar label; 0 when the label holds no number.
int LabelNumber(const platform::Text* label) {
    if (!label) return 0;
    int n = 0;
    // Reading stops at the slash, so "57/100" gives 57.
    return std::sscanf(label->text.c_str(), "%d", &n) == 1 ? n : 0;
}
}  // namespace

// The label and main fill jump to the new value, a fraction of 1, while the trailing fill follows
// over kBarTrailTime. While the view is inactive no routine is started and the trailing fill stays
// where it is.
void GameplayView::SetBar(platform::Image* fill, platform::Image* trail, platform::Text* label, float value) {
    if (label) label->text = BarLabel(value);
    if (fill) fill->fillAmount = value;
    if (trail && isActiveAndEnabled())
        StartRoutine(AnimateTrail(platform::Ref<platform::Image>(trail), value));
}

// Takes a Ref by value because the routine goes on after its caller has returned; the loop tests
// it again each frame and ends if the image is gone.
platform::Routine GameplayView::AnimateTrail(platform::Ref<platform::Image> trail, float target) {
    // Starts from where the trailing fill stands now, which may be partway through an earlier
    // move.
    const float from = trail ? trail->fillAmount : target;
    float i = 0;
    while (trail) {
        // i is the elapsed share of the trail time. For a drop from 0.8 to 0.5, after 0.175 s i is
        // 0.5 and the fill stands at 0.65.
        i += platform::Time::deltaTime / kBarTrailTime;
        trail->fillAmount = Lerp(from, target, i);
        // Tested after the write, so the target itself is set before the routine ends.
        if (i >= 1) break;
        co_await platform::NextFrame{};
    }
}

void GameplayView::EventManagerOnPlayerTakeDamage(float value) {
    SetBar(imagePlayerHealthFill.get(), imagePlayerHealthAnimationFill.get(), textPlayerHealth.get(), value);
    if (!imagePlayerHit) return;
    // A new hit restarts the flash. Stopping the old routine skips the line at its end that hides
    // the image, so the image is hidden here instead.
    StopRoutine(hitEffectCoroutine);
    imagePlayerHit->gameObject()->SetActive(false);
    // Reads the fill SetBar has just written, so SetBar must come first. An event that leaves the
    // bar full gives no flash.
    const bool full = imagePlayerHealthFill && imagePlayerHealthFill->fillAmount == 1.0f;
    if (!full && isActiveAndEnabled()) hitEffectCoroutine = StartRoutine(HitFlash());
}

// The caller has checked that imagePlayerHit is set; after each wait the loop checks it again.
platform::Routine GameplayView::HitFlash() {
    imagePlayerHit->gameObject()->SetActive(true);
    float i = 0;
    while (imagePlayerHit) {
        i += platform::Time::deltaTime / kHitFlashTime;
        // Only the alpha follows the curve, and the cap keeps the curve from being read past 1 on
        // the last frame.
        imagePlayerHit->color.a = curve.Evaluate(std::min(i, 1.0f));
        if (i >= 1) break;
        co_await platform::NextFrame{};
    }
    if (imagePlayerHit) imagePlayerHit->gameObject()->SetActive(false);
}

// The label decides for the whole bar: without it the fills are not touched either.
void GameplayView::EventManagerOnArmourTakeDamage(float value) {
    if (!textArmourObjectHealth) return;
    SetBar(imageArmourHealthFill.get(), imageArmourHealthAnimationFill.get(), textArmourObjectHealth.get(),
           value);
}

void GameplayView::EventManagerOnDefenceStructureTakeDamage(float value) {
    SetBar(imageDefenceStructureHealthFill.get(), imageDefenceStructureHealthAnimationFill.get(),
           textDefenceStructureHealth.get(), value);
}

void GameplayView::EventManagerOnRescuePlayerTakeDamage(float value) {
    SetBar(imageRescueObjectHealthFill.get(), imageRescueObjectHealthAnimationFill.get(),
           textRescueObjectHealth.get(), value);
}

void GameplayView::EventManagerOnBulletFire(bool isInfinite, int count, int total) {
    // The ammo labels may be fewer than the guns or not made yet, so the index is checked against
    // the list first.
    if (currentGunIndex >= 0 && currentGunIndex < static_cast<int>(listtextGunsAmmo.size())) {
        if (platform::Text* label = listtextGunsAmmo[currentGunIndex].get())
            label->text =
                isInfinite ? std::to_string(count) : std::to_string(count) + "/" + std::to_string(total);
    }
    // Each shot can take the weapon to its low mark, so the blink is checked here too.
    CheckForWeaponAmmoLow();
}

void GameplayView::EventManagerOnWeaponReload(float time) {
    if (isActiveAndEnabled()) StartRoutine(ReloadCountdown(time));
}

// Locks the reload button for the length of the reload while the fill grows from 0 to 1 and the
// text counts down to 0.0.
platform::Routine GameplayView::ReloadCountdown(float time) {
    if (buttonReloadGun) buttonReloadGun->interactable = false;
    if (imageGunReloadFill) {
        imageGunReloadFill->fillAmount = 0;
        imageGunReloadFill->gameObject()->SetActive(true);
    }
    float i = time > 0 ? 0 : 1;  // a zero-length reload ends at once instead of dividing by zero
    while (i < 1) {
        // For a reload of 2 seconds, after half a second i is 0.25, the text reads "1.5" and the
        // fill is a quarter full.
        i += platform::Time::deltaTime / time;
        if (textGunReloadTime) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.1f", Lerp(time, 0, i));
            textGunReloadTime->text = buffer;
        }
        if (imageGunReloadFill) imageGunReloadFill->fillAmount = std::min(i, 1.0f);
        if (i >= 1) break;
        co_await platform::NextFrame{};
    }
    // A zero-length reload skips the loop and comes straight here, so the button locked above is
    // freed again at once.
    if (imageGunReloadFill) imageGunReloadFill->gameObject()->SetActive(false);
    if (buttonReloadGun) buttonReloadGun->interactable = true;
}

void GameplayView::EventManagerOnJoystickChange() {
    ApplyJoystickMode();
}

// Also called by CheckForGrenadeUnlock with the starting count. At 0 the button stays visible but
// cannot be pressed, and the number is hidden.
void GameplayView::EventManagerOnGrenadeThrow(int count) {
    if (buttonGrenade) buttonGrenade->interactable = count != 0;
    if (!textGrenadeCount) return;
    textGrenadeCount->gameObject()->SetActive(count != 0);
    textGrenadeCount->text = std::to_string(count);
}

void GameplayView::EventManagerOnNpcDied(int count) {
    if (textRemainNpcCounter) textRemainNpcCounter->text = "x " + std::to_string(count);
}

// In a defence level the structure's bar refills together with the player's, both over the same
// time.
void GameplayView::EventManagerOnRevivePlayer(float time) {
    auto* session = GameplayGameManager::_instance;
    if (session && session->gameplayType == GameplayType::DefenceStructure)
        RefillBar(imageDefenceStructureHealthFill.get(), imageDefenceStructureHealthAnimationFill.get(),
                  textDefenceStructureHealth.get(), effectDefeceHealthestore.get(), time);
    RefillBar(imagePlayerHealthFill.get(), imagePlayerHealthAnimationFill.get(), textPlayerHealth.get(),
              effectPlayerHealthestore.get(), time);
}

// Wraps the plain pointers in Refs because the routine uses them over many later frames.
void GameplayView::RefillBar(platform::Image* fill, platform::Image* trail, platform::Text* label,
                             platform::GameObject* effect, float time) {
    if (!isActiveAndEnabled()) return;
    StartRoutine(RefillRoutine(platform::Ref<platform::Image>(fill), platform::Ref<platform::Image>(trail),
                               platform::Ref<platform::Text>(label),
                               platform::Ref<platform::GameObject>(effect), time));
}

platform::Routine GameplayView::RefillRoutine(platform::Ref<platform::Image> fill,
                                              platform::Ref<platform::Image> trail,
                                              platform::Ref<platform::Text> label,
                                              platform::Ref<platform::GameObject> effect, float time) {
    platform::ParticleSystem* particles = effect ? effect->GetComponent<platform::ParticleSystem>() : nullptr;
    if (effect && !effect->activeSelf()) effect->SetActive(true);
    if (particles) particles->Play();
    const float startFill = fill ? fill->fillAmount : 0;
    // The number is picked up from the label, so the text counts on from what the player was
    // reading.
    const int startNumber = LabelNumber(label.get());
    // With no time given, i starts at 1 and the loop runs once, which still writes the full bar
    // and "100/100".
    float i = time > 0 ? 0 : 1;
    while (true) {
        if (time > 0) i += platform::Time::deltaTime / time;
        const float t = std::min(i, 1.0f);
        // From "20/100", halfway through gives 60; the cast drops any fraction.
        if (label) label->text = std::to_string(static_cast<int>(Lerp(float(startNumber), 100, t))) + "/100";
        if (fill) fill->fillAmount = Lerp(startFill, 1, t);
        // Uses the main fill's start, so the two fills move as one during a refill.
        if (trail) trail->fillAmount = Lerp(startFill, 1, t);
        if (i >= 1) break;
        co_await platform::NextFrame{};
    }
    // particles is a plain pointer to a component of the effect's object, so the Ref is tested
    // again before it is used after the waits.
    if (particles && effect) particles->Stop();
    // The effect object stays active for a quarter of a second after Stop and is then switched
    // off.
    co_await platform::WaitForSeconds{0.25f};
    if (effect && effect->activeSelf()) effect->SetActive(false);
}

// Expands the banner at full alpha, holds it for 3 seconds, fades for one second and then shrinks
// it. cgLevelInfo must be set when this starts; it is tested again only after the wait.
platform::Routine GameplayView::FadeLevelInfo() {
    cgLevelInfo->alpha = 1;
    if (auto* banner = cgLevelInfo->GetComponent<LevelInfoBanner>()) banner->Expand();
    co_await platform::WaitForSeconds{3};
    float i = 0;
    while (cgLevelInfo) {
        i += platform::Time::deltaTime / 1.0f;
        // The fade ends at half alpha, so the level info stays readable.
        cgLevelInfo->alpha = Lerp(1, 0.5f, i);
        if (i >= 1) break;
        co_await platform::NextFrame{};
    }
    if (auto* banner = cgLevelInfo ? cgLevelInfo->GetComponent<LevelInfoBanner>() : nullptr) banner->Shrink();
}

// Both sticks share one mode: floating, or fixed at the positions saved in the player's joystick
// data. Without a data manager they are left as they are.
void GameplayView::ApplyJoystickMode() {
    if (!DataManager::_instance) return;
    const PlayerJoystickData& data = DataManager::_instance->playerData.joystickData;
    for (auto* stick : {playerMovementJoyStick.get(), aimJoyStick.get()}) {
        if (!stick) continue;
        if (!data.isStatic) stick->SetFloating();
    }
    if (!data.isStatic) return;
    if (playerMovementJoyStick) playerMovementJoyStick->SetFixed({data.movementPos.x, data.movementPos.y});
    if (aimJoyStick) aimJoyStick->SetFixed({data.aimFirePos.x, data.aimFirePos.y});
}
