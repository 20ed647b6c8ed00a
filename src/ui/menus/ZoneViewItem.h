#pragma once
// One row of the zone overview: the zone's live preview, "ZONE n", its name and, while the zone
// is not reached, a lock over the picture; under the name, how many of its levels are won.
#include <memory>
#include <string>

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
    platform::Ref<platform::Text> textProgress;    // "7/20 levels won"
    platform::Ref<platform::Image> imageProgress;  // horizontal fill, the same share

    void Fields(platform::FieldVisitor& v) override;
    // zoneIndex counts from 1.
    void SetDetails(int zoneIndex, const platform::TemplateRef& clip,
                    std::shared_ptr<platform::RenderTexture> texture, bool isZoneUnlock);
    void SetProgress(int won, int levels);

    // Levels of zone `zone` (of `levels`) the record has won: all of an earlier zone, the ones
    // before the record's level in its own zone, none of a later one.
    static int LevelsWon(int zone, int levels, int recordZone, int recordLevel);
    static std::string ProgressText(int won, int levels);
};
