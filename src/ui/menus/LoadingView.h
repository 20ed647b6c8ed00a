#pragma once
// The full-screen view shown while a scene loads: a progress bar, the zone and level about to be
// played, and a tip.
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/views/BaseView.h"

class LoadingView : public BaseView {
    ZINTRA_COMPONENT(LoadingView)
public:
    platform::Ref<platform::Image> imageProgressFill;
    platform::Ref<platform::Text> textProgress;
    platform::Ref<platform::Text> textHints;
    platform::Ref<platform::Text> textLevelInfo;
    std::vector<std::string> listHints;

    void Show() override;
    void SetProgressDetails(float progress);
    void SetRandomHit();

    // "zone name : level/levels" for a level index of the player record in a zone of that many levels.
    static std::string LevelInfo(const std::string& zoneName, int level, int levelCount);
    // "Loading 45 %" for a progress of 0.45.
    static std::string ProgressText(float progress);

    void Fields(platform::FieldVisitor& v) override;
};
