#pragma once
// The HUD's mission banner. It opens large with the title and the progress line; once the player
// has read it, it shrinks to the progress line alone at the top edge, so the battlefield below
// stays clear for the rest of the level.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class LevelInfoBanner : public platform::Component {
    ZINTRA_COMPONENT(LevelInfoBanner)
public:
    float compactHeight = 34;                        // canvas units of the single line
    float shrinkTime = 0.25f;                        // seconds
    float compactAlpha = 0.9f;                       // the line over snow or sand reads only nearly opaque
    platform::Ref<platform::GameObject> title;       // hidden while compact
    platform::Ref<platform::RectTransform> details;  // fills the compact banner

    // Back to the large banner (each time the HUD is shown).
    void Expand();
    // Shrinks to the single line over shrinkTime.
    void Shrink();

    void Fields(platform::FieldVisitor& v) override;

private:
    struct Layout {
        platform::Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta;
    };
    void Remember();
    platform::Routine ShrinkRoutine();

    bool remembered_ = false;
    float fullHeight_ = 0;
    Layout detailsFull_{};
};
