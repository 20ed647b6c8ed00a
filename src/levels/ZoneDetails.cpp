#include "levels/ZoneDetails.h"

#include <algorithm>
#include <string>

#include "levels/CoverObject.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using platform::Vector3;

void ZoneDetails::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("zoneSubParts", zoneSubParts);
    v("coverObjects", coverObjects);
}

void ZoneDetails::Awake() {
    // The cover of the always-present scenery counts from the start; the sub-parts add theirs
    // when a level switches them on. Children may not be marked active yet while the zone
    // wakes, so the sub-parts are told apart by parentage rather than by activity.
    std::vector<CoverObject*> always;
    for (CoverObject* cover : GetComponentsInChildren<CoverObject>(true)) {
        const bool inPart = std::any_of(zoneSubParts.begin(), zoneSubParts.end(), [cover](const auto& part) {
            return part && cover->transform()->IsChildOf(*part->transform());
        });
        if (!inPart && cover->gameObject()->activeSelf()) always.push_back(cover);
    }
    AddCover(always);
}

void ZoneDetails::ActiveZonePart(int index) {
    if (index < 0 || index >= static_cast<int>(zoneSubParts.size()) || !zoneSubParts[index]) {
        platform::Log::Error("ZoneDetails : no zone sub-part ", index, " in ", name());
        return;
    }
    platform::GameObject* part = zoneSubParts[index].get();
    part->SetActive(true);
    AddCover(part->GetComponentsInChildren<CoverObject>(false));
}

void ZoneDetails::AddCover(const std::vector<CoverObject*>& found) {
    // Switching a part on again, or a part under another, must not list the same cover twice.
    for (CoverObject* cover : found) {
        const bool known =
            std::any_of(coverObjects.begin(), coverObjects.end(),
                        [cover](const platform::Ref<CoverObject>& c) { return c.get() == cover; });
        if (!known) coverObjects.emplace_back(cover);
    }
}

CoverObject* ZoneDetails::GetNearestCoverObjectFromPlayer() const {
    Vector3 player;
    return CoverObject::PlayerPosition(player) ? GetNearestCoverObject(player) : nullptr;
}

CoverObject* ZoneDetails::GetNearestCoverObject(const Vector3& playerPosition) const {
    CoverObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& cover : coverObjects) {
        if (!cover) continue;
        const Vector3 d = cover->transform()->position() - playerPosition;
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            bestDistance = distance;
            best = cover.get();
        }
    }
    return best;
}
