#pragma once
// Spawns an enemy bullet from an animation event, flying level along the source's heading.
#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class FireEnemyBullet : public platform::Component {
    ZINTRA_COMPONENT(FireEnemyBullet)
public:
    float damage = 50;
    platform::Ref<platform::Transform> refPos;
    platform::Ref<platform::Transform> refRot;
    platform::TemplateRef enemyBulletPrefeb;

    platform::GameObject* Fire();

    void Fields(platform::FieldVisitor& v) override;

private:
    platform::Quaternion lastRotation_{1, 0, 0, 0};
};
