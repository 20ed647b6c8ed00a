#pragma once
// One level button of a zone block: cleared (green, a check), current (accent, "Continue") or
// locked (a lock, and the weapon the level unlocks). Only the current level starts a game.
#include <string>

#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class LevelItem : public platform::Component {
    ZINTRA_COMPONENT(LevelItem)
public:
    static constexpr const char* kMsgAlreadyCompleted = "You have already completed this level";
    static constexpr const char* kMsgCompletePrevious = "Please complete previous missions first";
    static constexpr float kMessageTime = 1.5f;
    static constexpr float kEnergyAnimationTime = 1;

    platform::Color clearedColor{0.27f, 0.66f, 0.45f, 1};
    platform::Color currentColor{1, 0.54f, 0.24f, 1};
    // Not every level is cleared or current: the rest need a colour of their own too.
    platform::Color lockedColor{0.2f, 0.26f, 0.33f, 1};
    platform::Ref<platform::Image> imageBg;
    platform::Ref<platform::Image> imageLevel;
    platform::Ref<platform::Text> textLevelNumber;
    platform::Ref<platform::Text> textLevelStatus;
    platform::Ref<platform::GameObject> objectCheckmark;
    platform::Ref<platform::GameObject> objectLevelLock;
    platform::Ref<platform::Image> imageGunUnlock;
    // A frame shown while a controller or the keyboard has this button selected.
    platform::Ref<platform::GameObject> objectSelected;
    bool isLevelCleared = false;
    bool isLevelLocked = true;

    void Fields(platform::FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

    void SetDetails(int zoneIndex, int levelNumber, const std::string& levelSprite,
                    const std::string& gunLockSprite);
    void OnLevelButtonClick();

    int zoneIndex() const { return zoneIndex_; }
    int levelNumber() const { return levelNumber_; }
    bool isStarting() const { return starting_; }

private:
    void ShowCleared();
    void ShowCurrent();
    void ShowLocked(bool hasGunPicture);
    static void ShowMessage(const char* message);
    // The start routine, unless one runs already or the button is gone from the screen.
    void StartLevel();
    platform::Routine StartLevelRoutine();

    int zoneIndex_ = 0;
    int levelNumber_ = 0;
    bool starting_ = false;  // a second press during the start must not take a second point
};
