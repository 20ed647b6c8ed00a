#pragma once
// A piece of cover in a zone: the spots around it where a humanoid can crouch out of the
// player's line of fire.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CoverObject : public platform::Component {
    ZINTRA_COMPONENT(CoverObject)
public:
    std::vector<platform::Ref<platform::Transform>> coverPoints;

    // The point farthest from the player, so this cover stands between the two; null when the
    // player is gone or there are no points.
    platform::Transform* GetCoverPoint() const;
    // The same from a given player position (the first point wins a tie).
    platform::Transform* GetCoverPoint(const platform::Vector3& playerPosition) const;

    void Fields(platform::FieldVisitor& v) override;

    // Where the session's player stands; false while there is none.
    static bool PlayerPosition(platform::Vector3& position);
};
