#pragma once
// The rounds of one gun, made once when the gun is created and handed out in strict rotation:
// a bullet still in flight is taken over and fired again.
#include <vector>

#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Zintra::Weapon {

class Bullet;

class BulletPool : public platform::Component {
    ZINTRA_COMPONENT(BulletPool)
public:
    platform::TemplateRef _prefebs;  // the bullet template
    int ammountToPool = 0;
    int pooledObjectCounter = 0;
    std::vector<platform::Ref<Bullet>> _listObjects;
    platform::Ref<Bullet> tempBulletObj;

    void Init();
    Bullet* GetPooledObject();
    void RestorePooledObject(platform::GameObject* obj);

    void Fields(platform::FieldVisitor& v) override;
};

}  // namespace Zintra::Weapon
