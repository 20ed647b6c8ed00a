#pragma once
// A spot on one level button of the level selection for the tutorials to ring: the buttons are
// made when the screen first shows, so a tutorial cannot name them beforehand. The anchor settles
// on its button (or on a part of it, such as the level's kind marker) and stretches over it.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelItem;
class LevelSelectionView;

class LevelItemAnchor : public platform::Component {
    ZINTRA_COMPONENT(LevelItemAnchor)
public:
    platform::Ref<LevelSelectionView> levelSelection;
    // The button's zone and level (indices); a zone of -1 means the level to play next.
    int zoneIndex = -1;
    int levelNumber = 0;
    // A child of the button to sit on ("Picture"); empty: the whole button.
    std::string part;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;

    // The button this anchor stands for, or null (the screen has not made it, or every level is won).
    LevelItem* Target() const;
    // Presses that button, as a tap on it would.
    void OnLevelButtonClick();

private:
    void Settle();
};
