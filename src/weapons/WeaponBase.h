#pragma once
// Root of everything the character can hold: guns, the knife and the throwable. The frame step
// runs the weapon's own action while fire is held and ends the fire loop otherwise.
#include <functional>
#include <string>

#include "core/WeaponDataConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Zintra::Weapon {

class WeaponSfx;

class WeaponBase : public platform::Component {
    ZINTRA_COMPONENT(WeaponBase)
public:
    bool isValidInput = false;                                   // fire held (set by the character)
    platform::Ref<platform::GameObject> objectWeaponTrajectory;  // optional aim laser / arc object
    platform::Ref<WeaponSfx> sfx;
    int playerAimGap = 0;  // degrees added to the character's facing while aiming

    virtual void AddBullets() {}
    virtual void RestoreBullets() {}
    virtual void PlayFireSfx() {}
    virtual void PlayFireStartSfx() {}
    virtual void PlayFireEndSfx() {}
    virtual void CustomUpdate() {}
    virtual void InitializeWeapon(const WeaponDataConfig& /*config*/) {}
    virtual void SetRestAreaData() {}
    virtual void CustomReload() {}
    // Ammunition text for the weapon wheel; a weapon without rounds has none.
    virtual std::string ReturnCurrentBullet() const { return ""; }

    // Where weapons read the aim stick. Defaults to the scene's input manager; tests and tools
    // may replace it. Returns (0, 0) when there is no input.
    static inline std::function<platform::Vector2()> aimDirectionSource;
    static platform::Vector2 GetAimDirection();

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Zintra::Weapon
