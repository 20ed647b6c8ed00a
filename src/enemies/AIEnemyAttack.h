#pragma once
// Attacks on a fixed interval while in reach: a melee bite through the attack trigger volume, or a
// delayed shot of the enemy bullet template.
#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AIEnemy;

class AIEnemyAttack : public platform::Component {
    ZINTRA_COMPONENT(AIEnemyAttack)
public:
    platform::Ref<AIEnemy> _aiEnemy;
    float attackInterval = 1.5f;
    float attackDamag = 10;
    bool canEnemyAttack = false;
    platform::TemplateRef _enemyBulletPrefebs;
    float fireWaitTime = 1;
    platform::Ref<platform::Transform> firePoint;
    bool isDamageGiven = false;
    float timer = 0;

    void Attack();
    // Starts the delayed shot; also bound to an animation event of the attack clip.
    void GenerateBullet();

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;

private:
    platform::Routine FireAfterWait();
    void MeleeContact(platform::Collider& other);
};
