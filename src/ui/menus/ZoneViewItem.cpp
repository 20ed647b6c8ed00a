/*
 * Fills one overview row and starts its preview. SetDetails sets the texts, gives the same render
 * texture to the picture and to the preview player, and then activates the row; SetProgress is a
 * separate call for when level data exists. LevelsWon and ProgressText are static, so ZoneItem
 * uses the same rules.
 */
#include "ui/menus/ZoneViewItem.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/menus/ZoneItem.h"
#include "ui/menus/ZonePreviewPlayer.h"

void ZoneViewItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("rawImage", rawImage);
    v("videoPlayer", videoPlayer);
    v("objectLockedImage", objectLockedImage);
    v("textZone", textZone);
    v("textZoneName", textZoneName);
    v("textProgress", textProgress);
    v("imageProgress", imageProgress);
}

void ZoneViewItem::SetDetails(int zoneIndex, const platform::TemplateRef& clip,
                              std::shared_ptr<platform::RenderTexture> texture, bool isZoneUnlock) {
    if (textZone) textZone->text = "ZONE " + std::to_string(zoneIndex);
    if (textZoneName) textZoneName->text = ZoneItem::ZoneName(zoneIndex - 1);
    if (rawImage) rawImage->texture = texture;
    // Clip, slot and target must be in place before the row is activated: the player's OnEnable
    // starts only with a clip, and Play switches the camera off when it has no target.
    if (videoPlayer) {
        videoPlayer->clip = clip;
        videoPlayer->slot = zoneIndex - 1;
        videoPlayer->SetTarget(texture);
    }
    // The lock is only ever hidden here, so a locked row depends on the template having it
    // visible.
    if (isZoneUnlock && objectLockedImage) objectLockedImage->SetActive(false);
    // Activating the row starts its preview.
    gameObject()->SetActive(true);
    // A row that was already active gets no new OnEnable, so the preview is started by hand; the
    // isPlaying test avoids restarting one that activation has just begun.
    if (videoPlayer && videoPlayer->isActiveAndEnabled() && !videoPlayer->isPlaying()) videoPlayer->Play();
}

void ZoneViewItem::SetProgress(int won, int levels) {
    if (textProgress) textProgress->text = ProgressText(won, levels);
    // 7 of 20 levels fill 0.35 of the bar, and a zone without levels shows an empty bar instead of
    // dividing by zero.
    if (imageProgress) imageProgress->fillAmount = levels > 0 ? static_cast<float>(won) / levels : 0;
}

// With the record at zone 1, level 7 and 20 levels in each zone, zone 0 gives 20, zone 1 gives 7
// and zone 2 gives 0. The level count must not be negative, as std::clamp needs its bounds in
// order.
int ZoneViewItem::LevelsWon(int zone, int levels, int recordZone, int recordLevel) {
    if (zone < recordZone) return levels;
    if (zone > recordZone) return 0;
    // With every level won the record stays one past the last one: that is all of them, not more.
    return std::clamp(recordLevel, 0, levels);
}

std::string ZoneViewItem::ProgressText(int won, int levels) {
    return std::to_string(won) + "/" + std::to_string(levels) + " levels won";
}
