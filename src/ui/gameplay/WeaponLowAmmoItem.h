#pragma once
// One row of the recommendation's low-ammunition list: the gun's picture and its spare rounds.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class WeaponLowAmmoItem : public platform::Component {
    ZINTRA_COMPONENT(WeaponLowAmmoItem)
public:
    platform::Ref<platform::Image> imageGun;
    platform::Ref<platform::Text> textAmmoCount;

    // Shows the picture and the count (a plain number) and switches the row on.
    void SetDetails(const std::string& sprite, int count);

    void Fields(platform::FieldVisitor& v) override;
};
