#pragma once
// A thrown grenade: goes off when it touches the ground and hurts every behaviour-tree enemy
// inside its radius, at full damage.
#include <functional>
#include <vector>

#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"

namespace Zintra::Weapon {

class Grenade : public platform::Component {
    ZINTRA_COMPONENT(Grenade)
public:
    static constexpr int kGroundLayer = 16;
    static constexpr float kBlastEffectLifetime = 3.0f;  // the smoke has cleared by then

    float blastDamage = 0;
    float blastRadius = 0;
    platform::TemplateRef blastEffect;
    int layerMask = -1;  // layers the blast searches
    int groundMask = 0;  // not used
    // Layers the flying grenade passes through (the thrower), so it leaves the hand cleanly.
    std::vector<int> ignoreCollisionLayers;
    std::vector<platform::Collider*> colliders;  // last overlap results
    std::function<void()> onBlast;

    void SetDetails(float damage, float radius, std::function<void()> blastCallback);
    void BlastWeapon();

    void Fields(platform::FieldVisitor& v) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    bool hasBlasted_ = false;
};

}  // namespace Zintra::Weapon
