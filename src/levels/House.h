#pragma once
// A small building the player walks into. While the player is inside, the roof fades so the room
// can be seen from the camera above; the first visit of a level also puts a reward at one of the
// house's reward spots.
#include <string>
#include <vector>

#include "levels/RewardSource.h"
#include "platform/Fwd.h"
#include "platform/core/Routine.h"

class House : public RewardSource {
    ZINTRA_COMPONENT(House)
public:
    static constexpr float kFadeSeconds = 0.65f;

    std::string houseName;
    std::vector<platform::Ref<platform::MeshRenderer>> roofMaterial;  // every material of each is faded
    float targetAlpha = 0.2f;
    std::vector<platform::Ref<platform::Transform>> rewardSpawnPoint;

    bool isRewardGenerate = false;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    int FallbackFirstIndex() const override { return 2; }  // a house gives no coins instead
    int AmmoCountFor(WeaponType type) const override;
    void PlaceReward(platform::GameObject& pickup) override;

private:
    platform::Routine FadeRoof(bool entering);
    void SetRoofColor(const platform::Color& color);
};
