#pragma once
// A level won by bringing every hostage to the safe place, once the creatures that were placed
// around it are dead; lost when a hostage dies (or the player does). The hostages join the
// player's allies with the win.
#include <string>
#include <vector>

#include "levels/BaseLevel.h"
#include "platform/core/PersistentCall.h"

class RescueObject;

class LevelRescue : public BaseLevel {
    ZINTRA_COMPONENT(LevelRescue)
public:
    std::vector<platform::Ref<RescueObject>> _rescueObject;
    platform::Ref<platform::Transform> endPoint;  // the safe place
    int enemyNearbyRescuePointRadius = 20;
    std::string securedSound;  // played as each hostage reaches safety
    // Raised once the level has started: the HUD's take-them-home tutorial hangs on it.
    std::vector<platform::PersistentCall> levelStartEvent;

    int rescueObjectSecured = 0;

    static constexpr float kEndMusicDistance = 15;
    static constexpr float kSecuredDistance = 5;

    void LevelStart() override;
    void LevelComplete() override;
    void OnPlayerRevive() override;
    void CheckForLevelCompletion() override;
    void CheckForLevelFailure() override;
    bool CheckForNearbyEnemyAlive() const;

    void Fields(platform::FieldVisitor& v) override;

private:
    void SecureArrivals();
};
