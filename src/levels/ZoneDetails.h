#pragma once
// The root of a zone's scenery: the optional groups of props a level switches on, and the cover
// that humanoid enemies may run to.
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CoverObject;

class ZoneDetails : public platform::Component {
    ZINTRA_COMPONENT(ZoneDetails)
public:
    std::vector<platform::Ref<platform::GameObject>> zoneSubParts;  // inactive in the template
    std::vector<platform::Ref<CoverObject>> coverObjects;

    // Switches the sub-part on and adds the cover found under it.
    void ActiveZonePart(int index);
    // The cover nearest to the player (the first wins a tie); null when there is none.
    CoverObject* GetNearestCoverObjectFromPlayer() const;
    CoverObject* GetNearestCoverObject(const platform::Vector3& playerPosition) const;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;

private:
    void AddCover(const std::vector<CoverObject*>& found);
};
