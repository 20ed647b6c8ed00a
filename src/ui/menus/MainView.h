#pragma once
// The home screen of the main menu: the next zone and level on the play button, the way to the
// level selection and the zone overview, the free-coin ad, the shop dot and the rating prompt.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/menus/BaseView.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Dropdown;
}  // namespace platform

class MainView : public BaseView {
    ZINTRA_COMPONENT(MainView)
public:
    platform::Ref<platform::Text> textLevelDetails;
    platform::Ref<platform::GameObject> objectNotification;
    platform::Ref<platform::GameObject> objectFeedbackParent;
    std::vector<std::string> zoneSprites;
    platform::Ref<platform::Image> imageZone;

    void ShowView();
    void Show() override;
    // Called by the ad manager when a free-coin ad was watched while this view is active.
    void GiveAdFreeCoins();
    void ToggleFeedbackParent(bool show);

    void OnStartButtonClick();
    void OnAdButtonClick();
    void OnZoneScreenButtonClick();

    void Fields(platform::FieldVisitor& v) override;
};
