#pragma once
// An item pick-up left by a crate or a house: a picture that faces the viewer until the player
// walks into it, then the reward ("+5" rising and fading) and the pick-up clears away.
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class CrateDroppedItem : public platform::Component {
    ZINTRA_COMPONENT(CrateDroppedItem)
public:
    static constexpr float kTextTime = 1.0f;
    static constexpr float kTextRise = 3.5f;
    static constexpr float kDestroyDelay = 1.25f;

    platform::Ref<platform::SpriteRenderer> spriteItem;
    platform::Ref<platform::ParticleSystem> effectCollectAmmo;
    platform::Ref<platform::TextMesh> textMesh;
    std::vector<std::string> rewardItemSprite;  // one picture per DroppedItemType
    std::string collectSound = "ItemCollect";

    int rewardCount = 0;
    DroppedItemType droppedItemType = DroppedItemType::Coins;

    void SetDetails(DroppedItemType type, int Count);
    void AddReward();
    bool IsCollected() const { return isCollected_; }

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine AnimateText();
    static void AddToExtraItem(ExtraWeaponType type, int count);

    platform::Ref<platform::Collider> collider_;
    platform::Ref<platform::Transform> camera_;
    platform::Ref<platform::Transform> picture_;
    bool isCollected_ = false;
};
