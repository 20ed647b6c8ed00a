#pragma once
// The overview of all zones, each row with a live looping view of the zone and a lock over the
// zones not reached yet.
#include <memory>
#include <vector>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Ref.h"
#include "platform/render/RuntimeState.h"
#include "ui/views/BaseView.h"

class ZoneViewItem;

class ZoneSelectionView : public BaseView {
    ZINTRA_COMPONENT(ZoneSelectionView)
public:
    platform::TemplateRef zoneitemPrefeb;
    platform::Ref<platform::RectTransform> contentParent;
    // Each zone's preview diorama, in zone order.
    std::vector<platform::TemplateRef> listVideoClip;
    int textureWidth = 640;
    int textureHeight = 256;
    float rowHeight = 176;
    float rowSpacing = 16;

    // Made when the overview is shown, one per clip; released when it is left.
    std::vector<std::shared_ptr<platform::RenderTexture>> listRenderTexture;
    std::vector<platform::Ref<ZoneViewItem>> zoneItems;

    void Show() override;
    void OnBackButtonClick();
    void OnDisable() override;

    // Creates the rows (replacing any still there).
    void Init();
    void DestroyRows();

    void Fields(platform::FieldVisitor& v) override;

private:
    void PlaceRow(platform::GameObject* row, int index) const;
};
