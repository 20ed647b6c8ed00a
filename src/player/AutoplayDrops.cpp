/*
 * Searches the colliders around a point, triggers included, for the closest CrateDroppedItem not
 * yet collected. The range is the search radius going in and the winner's distance coming out;
 * when nothing is found, both outputs keep their values.
 */
#include "player/AutoplayDrops.h"

#include "levels/CrateDroppedItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace AutoplayDrops {

bool NearestItem(const platform::Vector3& from, float& range, platform::Vector3& at) {
    bool found = false;
    for (platform::Collider* collider : platform::Physics::OverlapSphere(from, range, platform::kAllLayers,
                                                                         platform::QueryTriggers::Collide)) {
        const auto* item = collider->gameObject()->GetComponent<CrateDroppedItem>();
        if (!item || item->IsCollected() || !collider->gameObject()->activeInHierarchy()) continue;
        const platform::Vector3 p = collider->gameObject()->transform()->position();
        const float d = glm::distance(from, p);
        // Each hit tightens the limit: from 14, items at 9, 11 and 6 m leave it at 6.
        if (d < range) {
            range = d;
            at = p;
            found = true;
        }
    }
    return found;
}

}  // namespace AutoplayDrops
