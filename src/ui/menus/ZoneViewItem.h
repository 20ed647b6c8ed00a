#pragma once
// One row of the zone overview: the zone's live preview, "ZONE n", its name and, while the zone
// is not reached, a lock over the picture.
#include <memory>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ZonePreviewPlayer;

class ZoneViewItem : public platform::Component {
    ZINTRA_COMPONENT(ZoneViewItem)
public:
    platform::Ref<platform::RawImage> rawImage;
    platform::Ref<ZonePreviewPlayer> videoPlayer;
    platform::Ref<platform::GameObject> objectLockedImage;
    platform::Ref<platform::Text> textZone;
    platform::Ref<platform::Text> textZoneName;

    void Fields(platform::FieldVisitor& v) override;
    // zoneIndex counts from 1.
    void SetDetails(int zoneIndex, const platform::TemplateRef& clip,
                    std::shared_ptr<platform::RenderTexture> texture, bool isZoneUnlock);
};
