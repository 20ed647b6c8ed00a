/*
 * Picks the spot of a piece of cover that lies farthest from the player. The overload without
 * arguments asks PlayerPosition for the session's player and hands the result to the overload that
 * searches, so a missing session or player gives null before a point is looked at.
 */
#include "levels/CoverObject.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "session/GameplayGameManager.h"

using platform::Transform;
using platform::Vector3;

void CoverObject::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("coverPoints", coverPoints);
}

bool CoverObject::PlayerPosition(Vector3& position) {
    const GameplayGameManager* session = GameplayGameManager::_instance;
    if (!session) return false;
    // The player class is only needed as a component here, so it is reached through its base.
    const auto* player = dynamic_cast<const platform::Component*>(session->_player.AsObject());
    if (!player || !player->gameObject()) return false;
    position = player->transform()->position();
    return true;
}

Transform* CoverObject::GetCoverPoint() const {
    Vector3 player;
    return PlayerPosition(player) ? GetCoverPoint(player) : nullptr;
}

Transform* CoverObject::GetCoverPoint(const Vector3& playerPosition) const {
    Transform* best = nullptr;
    // Squared distances are never negative, so starting at -1 lets even a point exactly at the
    // player's position be chosen.
    float bestDistance = -1;
    for (const auto& point : coverPoints) {
        if (!point) continue;
        const Vector3 d = point->position() - playerPosition;
        const float distance = glm::dot(d, d);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = point.get();
        }
    }
    return best;
}
