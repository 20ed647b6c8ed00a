/*
 * Clears the game's events one by one; there is no list to loop over, so a new event needs its own
 * line here.
 */
#include "core/EventManager.h"

void EventManager::ClearAll() {
    onGameStart.Clear();
    onPlayerTakeDamage.Clear();
    onArmourTakeDamage.Clear();
    onDefenceStructureTakeDamage.Clear();
    onRescuePlayerTakeDamage.Clear();
    onNpcDied.Clear();
    onBulletFire.Clear();
    onGrenadeThrow.Clear();
    onWeaponReload.Clear();
    onWeaponUnlock.Clear();
    onWeaponAmmoBuy.Clear();
    onCoinValueChanged.Clear();
    onJoystickChange.Clear();
    onRevivePlayer.Clear();
}
