/*
 * Fills a pool with inactive copies of a template under this transform, lends them out in turn and
 * takes them back by deactivating and re-parenting them. Init has to run before the first request,
 * since an empty list yields null. Lending does not remove a bullet from the list, so a return has
 * no bookkeeping to undo.
 */
#include "weapons/BulletPool.h"

#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "weapons/Bullet.h"

namespace Zintra::Weapon {

void BulletPool::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("_prefebs", _prefebs);
    v("ammountToPool", ammountToPool);
}

void BulletPool::Init() {
    // A repeated Init starts over: the earlier bullets are destroyed before new ones are made.
    pooledObjectCounter = 0;
    for (auto& old : _listObjects)
        if (old) platform::Destroy(old->gameObject());
    _listObjects.clear();
    if (!_prefebs) {
        platform::Log::Error("BulletPool : no bullet template on ", gameObject()->Path());
        return;
    }
    for (int i = 0; i < ammountToPool; ++i) {
        platform::GameObject* go =
            platform::Instantiate(_prefebs, transform()->position(), transform()->rotation(), transform());
        if (!go) break;
        go->SetActive(false);
        auto* bullet = go->GetComponent<Bullet>();
        if (!bullet) {
            platform::Log::Error("BulletPool : template ", _prefebs.path(), " has no Bullet");
            platform::Destroy(go);
            break;
        }
        // Lets the bullet hand itself back here when its flight ends.
        bullet->bulletPool = this;
        _listObjects.push_back(bullet);
    }
    // Rounds never react to one another (as grenades already declare for their layer); without
    // this every close pair of bullets in flight would be tracked by the physics each step.
    if (!_listObjects.empty()) {
        // One bullet's layer stands for the whole pool, as they share a template.
        const int layer = _listObjects.front()->gameObject()->layer();
        if (!platform::Physics::GetIgnoreLayerCollision(layer, layer))
            platform::Physics::IgnoreLayerCollision(layer, layer);
    }
}

Bullet* BulletPool::GetPooledObject() {
    if (_listObjects.empty()) return nullptr;
    const int count = static_cast<int>(_listObjects.size());
    // Wraps a counter that lies past the end of the list; with 3 bullets the index runs 0, 1, 2,
    // 0.
    pooledObjectCounter %= count;
    tempBulletObj = _listObjects[static_cast<std::size_t>(pooledObjectCounter)];
    pooledObjectCounter = (pooledObjectCounter + 1) % count;
    return tempBulletObj.get();
}

void BulletPool::RestorePooledObject(platform::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    obj->transform()->SetParent(transform(), true);
}

}  // namespace Zintra::Weapon
