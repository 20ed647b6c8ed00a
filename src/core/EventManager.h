#pragma once
// The game's publish-subscribe hub. Gameplay code announces what happened; views and managers
// subscribe while enabled and must unsubscribe before they are destroyed, since the hub outlives
// every scene. Everything here is static and runs on the main thread.
#include "core/GameEvent.h"

class EventManager {
public:
    EventManager() = delete;

    static inline GameEvent<> onGameStart;
    static inline GameEvent<float> onPlayerTakeDamage;            // health fraction after the change
    static inline GameEvent<float> onArmourTakeDamage;            // armour fraction left
    static inline GameEvent<float> onDefenceStructureTakeDamage;  // structure health fraction
    static inline GameEvent<float> onRescuePlayerTakeDamage;
    static inline GameEvent<int> onNpcDied;                // allies still standing
    static inline GameEvent<bool, int, int> onBulletFire;  // infinite, clip, spare rounds
    static inline GameEvent<int> onGrenadeThrow;           // grenades held
    static inline GameEvent<float> onWeaponReload;         // reload duration, seconds
    static inline GameEvent<> onWeaponUnlock;
    static inline GameEvent<> onWeaponAmmoBuy;
    static inline GameEvent<int> onCoinValueChanged;  // the change, before it applies
    static inline GameEvent<> onJoystickChange;
    static inline GameEvent<float> onRevivePlayer;  // seconds of immunity

    static void RaiseOnGameStart() { onGameStart.Raise(); }
    static void RaiseOnPlayerTakeDamage(float damage) { onPlayerTakeDamage.Raise(damage); }
    static void RaiseOnArmourTakeDamage(float damage) { onArmourTakeDamage.Raise(damage); }
    static void RaiseOnDefenceStructureTakeDamage(float damage) {
        onDefenceStructureTakeDamage.Raise(damage);
    }
    static void RaiseOnRescuePlayerTakeDamage(float damage) { onRescuePlayerTakeDamage.Raise(damage); }
    static void RaiseOnNpcDied(int count) { onNpcDied.Raise(count); }
    static void RaiseOnBulletFire(bool isInfinite, int count, int total) {
        onBulletFire.Raise(isInfinite, count, total);
    }
    static void RaiseOnGrenadeThrow(int count) { onGrenadeThrow.Raise(count); }
    static void RaiseOnWeaponReload(float count) { onWeaponReload.Raise(count); }
    static void RaiseOnWeaponUnlock() { onWeaponUnlock.Raise(); }
    static void RaiseOnWeaponAmmoBuy() { onWeaponAmmoBuy.Raise(); }
    static void RaiseOnCoinValueChanged(int value) { onCoinValueChanged.Raise(value); }
    static void RaiseOnJoystickChange() { onJoystickChange.Raise(); }
    static void RaiseOnRevivePlayer(float time) { onRevivePlayer.Raise(time); }

    // Drops every subscriber (a fresh test world, or the end of the run).
    static void ClearAll();
};
