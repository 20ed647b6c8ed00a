/*
 * Brings the HUD up and down, ties it to the event hub and builds the gun icons. Show creates the
 * icons, shows the base view, subscribes, puts pause on the back-button stack and then runs the
 * checks that fill in the starting state, which events update from there on. OnDisable, and not
 * Hide, drops the subscriptions and the back entry, so switching the component off by another way
 * undoes them too.
 */
#include "ui/gameplay/GameplayView.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "core/EventManager.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/views/BackButtonStack.h"

namespace {
// Lets one call switch either an object or the object a component sits on. The branch is chosen at
// compile time because a GameObject is switched itself, while a component goes through
// gameObject(). An empty reference is passed over.
template <class T> void Activate(const platform::Ref<T>& r, bool active) {
    if (!r) return;
    if constexpr (std::is_same_v<T, platform::GameObject>)
        r->SetActive(active);
    else
        r->gameObject()->SetActive(active);
}
}  // namespace

// The gun icon and ammunition label lists and the current gun index are not visited here: they are
// run-time state, filled by GenerateGunImages and ChangeCurrentGunSprite.
void GameplayView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("playerMovementJoyStick", playerMovementJoyStick);
    v("aimJoyStick", aimJoyStick);
    v("textMissionTitle", textMissionTitle);
    v("textMissionDetails", textMissionDetails);
    v("cgLevelInfo", cgLevelInfo);
    v("buttonReloadGun", buttonReloadGun);
    v("effectBlinkReloadButton", effectBlinkReloadButton);
    v("imageGunReloadFill", imageGunReloadFill);
    v("textGunReloadTime", textGunReloadTime);
    v("buttonGrenade", buttonGrenade);
    v("textGrenadeCount", textGrenadeCount);
    v("imagePlayerHealthFill", imagePlayerHealthFill);
    v("imagePlayerHealthAnimationFill", imagePlayerHealthAnimationFill);
    v("textPlayerHealth", textPlayerHealth);
    v("effectPlayerHealthestore", effectPlayerHealthestore);
    v("playerHealthbar", playerHealthbar);
    v("imageArmourHealthFill", imageArmourHealthFill);
    v("imageArmourHealthAnimationFill", imageArmourHealthAnimationFill);
    v("textArmourObjectHealth", textArmourObjectHealth);
    v("armourHealthbar", armourHealthbar);
    v("imageDefenceStructureHealthFill", imageDefenceStructureHealthFill);
    v("imageDefenceStructureHealthAnimationFill", imageDefenceStructureHealthAnimationFill);
    v("textDefenceStructureHealth", textDefenceStructureHealth);
    v("effectDefeceHealthestore", effectDefeceHealthestore);
    v("defenceStructureHealthbar", defenceStructureHealthbar);
    v("imageRescueObjectHealthFill", imageRescueObjectHealthFill);
    v("imageRescueObjectHealthAnimationFill", imageRescueObjectHealthAnimationFill);
    v("textRescueObjectHealth", textRescueObjectHealth);
    v("effectRescueHealthestore", effectRescueHealthestore);
    v("rescueObjectHealthbar", rescueObjectHealthbar);
    v("objectRemainNpc", objectRemainNpc);
    v("textRemainNpcCounter", textRemainNpcCounter);
    v("textHealthKitCount", textHealthKitCount);
    v("gunsSprites", gunsSprites);
    v("contentParent", contentParent);
    v("prefebGunImages", prefebGunImages);
    v("imagePlayerHit", imagePlayerHit);
    v("curve", curve);
    v("listTutorial", listTutorial);
    v("tutorialWeaponWheel", tutorialWeaponWheel);
    v("tutorialRescueTakeHome", tutorialRescueTakeHome);
    v("buttonLevelSuccess", buttonLevelSuccess);
    v("buttonLevelFail", buttonLevelFail);
}

std::string GameplayView::BarLabel(float value) {
    // To the nearest point: cutting off would show 53 % (52.99... in floats) as 52. A bar with
    // anything left never reads 0, and a hurt one never reads full.
    long points = std::lround(value * 100);
    // 0.004 rounds to 0 and is raised to 1; 0.997 rounds to 100 and is lowered to 99. Exactly 0
    // and exactly 1 skip the clamp and read "0/100" and "100/100".
    if (value > 0 && value < 1) points = std::clamp(points, 1L, 99L);
    return std::to_string(points) + "/100";
}

void GameplayView::Show() {
    // Comes before the view is shown, so the icon of the current gun is already picked when the
    // HUD appears.
    GenerateGunImages();
    BaseView::Show();
    Subscribe();
    // On a desktop, Escape (or a controller's B) during play opens the pause view.
    BackButtonStack::Push(this, [this] { OnPauseButtonClick(); });
    // Both sticks start released, whatever state the last showing left them in.
    if (playerMovementJoyStick) playerMovementJoyStick->Release();
    if (aimJoyStick) aimJoyStick->Release();
    CheckHealthKitCount();
    ApplyJoystickMode();
    CheckForGrenadeUnlock();
    ToggleLevelFinishButton();
    CheckForDefenceLevel();
    CheckForArmourHealthbar();
    // Runs before the general tutorial list is started at the end, so the weapon wheel's tutorial
    // gets the first chance.
    CheckForweaponWheelTutorial();
    // The fade is a routine of this view, so it is started only when the view is active and
    // enabled.
    if (cgLevelInfo && isActiveAndEnabled()) StartRoutine(FadeLevelInfo());
    TutorialManager::Start(listTutorial);
}

// Lets go of the sticks before the view goes, so a direction still held does not outlast the HUD.
// The event handlers are left to OnDisable.
void GameplayView::Hide() {
    if (playerMovementJoyStick) playerMovementJoyStick->Release();
    if (aimJoyStick) aimJoyStick->Release();
    BaseView::Hide();
}

void GameplayView::OnDisable() {
    BackButtonStack::Remove(this);
    Unsubscribe();
}

void GameplayView::Subscribe() {
    // Show may run again while shown (a revisit of the rest area): never subscribe twice.
    if (subscribed_) return;
    // Shared with Unsubscribe: the flag is true exactly while the handlers are registered through
    // this pair.
    subscribed_ = true;
    EventManager::onPlayerTakeDamage.Add(this, &GameplayView::EventManagerOnPlayerTakeDamage);
    EventManager::onArmourTakeDamage.Add(this, &GameplayView::EventManagerOnArmourTakeDamage);
    EventManager::onBulletFire.Add(this, &GameplayView::EventManagerOnBulletFire);
    EventManager::onWeaponReload.Add(this, &GameplayView::EventManagerOnWeaponReload);
    EventManager::onJoystickChange.Add(this, &GameplayView::EventManagerOnJoystickChange);
    EventManager::onDefenceStructureTakeDamage.Add(this,
                                                   &GameplayView::EventManagerOnDefenceStructureTakeDamage);
    EventManager::onRescuePlayerTakeDamage.Add(this, &GameplayView::EventManagerOnRescuePlayerTakeDamage);
    EventManager::onGrenadeThrow.Add(this, &GameplayView::EventManagerOnGrenadeThrow);
    EventManager::onNpcDied.Add(this, &GameplayView::EventManagerOnNpcDied);
    EventManager::onRevivePlayer.Add(this, &GameplayView::EventManagerOnRevivePlayer);
}

// Mirrors Subscribe entry by entry. A handler added there needs its removal here, or the hub would
// keep calling a HUD that is switched off. It does nothing if Show never subscribed, so OnDisable
// can call it in any state.
void GameplayView::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventManager::onPlayerTakeDamage.Remove(this, &GameplayView::EventManagerOnPlayerTakeDamage);
    EventManager::onArmourTakeDamage.Remove(this, &GameplayView::EventManagerOnArmourTakeDamage);
    EventManager::onBulletFire.Remove(this, &GameplayView::EventManagerOnBulletFire);
    EventManager::onWeaponReload.Remove(this, &GameplayView::EventManagerOnWeaponReload);
    EventManager::onJoystickChange.Remove(this, &GameplayView::EventManagerOnJoystickChange);
    EventManager::onDefenceStructureTakeDamage.Remove(
        this, &GameplayView::EventManagerOnDefenceStructureTakeDamage);
    EventManager::onRescuePlayerTakeDamage.Remove(this, &GameplayView::EventManagerOnRescuePlayerTakeDamage);
    EventManager::onGrenadeThrow.Remove(this, &GameplayView::EventManagerOnGrenadeThrow);
    EventManager::onNpcDied.Remove(this, &GameplayView::EventManagerOnNpcDied);
    EventManager::onRevivePlayer.Remove(this, &GameplayView::EventManagerOnRevivePlayer);
}

// Switches the defence bar both on and off, but the rescue bar only off: on a rescue level that
// bar is left as it stands. The defence title is written out with a space between its words; the
// other types use the enum's own name.
void GameplayView::SetLevelTitle(GameplayType gameplayType) {
    const bool defence = gameplayType == GameplayType::DefenceStructure;
    Activate(defenceStructureHealthbar, defence);
    if (gameplayType != GameplayType::Rescue) Activate(rescueObjectHealthbar, false);
    if (textMissionTitle)
        textMissionTitle->text = defence ? std::string("Mission : Defence Structure")
                                         : "Mission : " + std::string(EnumName(gameplayType));
}

void GameplayView::SetLevelDetails(const std::string& s) {
    if (textMissionDetails) textMissionDetails->text = s;
}

// Makes one item from the template per sprite name, in list order, since that order is what ties
// an icon to a weapon index. Without a template nothing is made and the current icon is not
// touched.
void GameplayView::GenerateGunImages() {
    if (!prefebGunImages) return;
    for (const std::string& sprite : gunsSprites) {
        platform::GameObject* item = platform::Instantiate(prefebGunImages, contentParent.get());
        if (!item) continue;
        auto* image = item->GetComponent<platform::Image>();
        if (image) image->sprite = sprite;
        platform::Text* label = nullptr;
        // The label is looked for on the item's first child, and the count test keeps GetChild(0)
        // from being asked of an item without children.
        if (item->transform()->childCount() > 0)
            label = item->transform()->GetChild(0)->gameObject()->GetComponent<platform::Text>();
        // Both lists grow together, with an empty entry where the item has no Image or no label,
        // so one index names the same gun in both.
        listImageGuns.emplace_back(image);
        listtextGunsAmmo.emplace_back(label);
    }
    // The new items have not been switched yet, so the stored index is applied again to leave only
    // the current gun's icon on.
    ChangeCurrentGunSprite(currentGunIndex);
}

// Stores the index before looking at the icons, so a gun chosen while none exist is still the one
// shown once GenerateGunImages has made them. An index outside the list, such as -1, leaves every
// icon off.
void GameplayView::ChangeCurrentGunSprite(int index) {
    currentGunIndex = index;
    for (auto& image : listImageGuns) Activate(image, false);
    if (index >= 0 && index < static_cast<int>(listImageGuns.size())) Activate(listImageGuns[index], true);
}
