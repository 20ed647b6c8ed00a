/*
 * Pays out a dropped item once and then cleans it up. SetDetails gives the pick-up its kind and
 * count and releases it into the scene, and Update turns its picture with the camera. The player's
 * first touch sets isCollected_, pays through AddReward, and starts both the text routine and a
 * delayed destroy. The object outlives the payment so that the text and particles can play out.
 */
#include "levels/CrateDroppedItem.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/LivesSystem.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "player/Player.h"
#include "session/GameplayGameManager.h"
#include "ui/gameplay/GameplayView.h"
#include "ui/views/GameplayUIManager.h"
#include "weapons/WeaponThrowable.h"

void CrateDroppedItem::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("spriteItem", spriteItem);
    v("effectCollectAmmo", effectCollectAmmo);
    v("textMesh", textMesh);
    v("rewardItemSprite", rewardItemSprite);
    v("collectSound", collectSound);
}

void CrateDroppedItem::Awake() {
    collider_ = GetComponent<platform::Collider>();
    if (spriteItem) picture_ = spriteItem->transform();
    // Out of sight until collected.
    if (textMesh) textMesh->transform()->SetPosition(platform::Vector3(0, 0, 0));
}

void CrateDroppedItem::SetDetails(DroppedItemType type, int Count) {
    rewardCount = Count;
    droppedItemType = type;
    // The enum value is the index into rewardItemSprite, so that list must keep the enum's order.
    // A kind beyond the end of the list leaves the picture as it was.
    const auto index = static_cast<std::size_t>(type);
    if (spriteItem && index < rewardItemSprite.size()) spriteItem->sprite = rewardItemSprite[index];
    if (textMesh) textMesh->text = std::string(1, '+').append(std::to_string(Count));
    transform()->SetRotation(platform::Quaternion{1, 0, 0, 0});
    transform()->SetParent(nullptr, true);  // stays where the crate or house put it
    gameObject()->SetActive(true);
}

void CrateDroppedItem::Update() {
    // Searched for each frame until a main camera exists, then kept.
    if (!camera_)
        if (platform::Camera* camera = platform::Camera::main()) camera_ = camera->transform();
    if (!camera_ || !picture_) return;
    // Looks along the camera's forward direction, not at the camera's position, so the picture
    // stays parallel to the screen even near its edges.
    picture_->LookAt(picture_->position() + camera_->forward());
}

void CrateDroppedItem::OnTriggerEnter(platform::Collider& other) {
    if (isCollected_ || !other.gameObject()->CompareTag(Constants::PLAYER_TAG)) return;
    // Set before anything is paid, so another contact during the delay before the destroy gives
    // nothing.
    isCollected_ = true;
    AddReward();
    if (effectCollectAmmo) effectCollectAmmo->Play();
    if (auto* audio = platform::AudioManager::Current(); audio && !collectSound.empty())
        audio->PlayAt(collectSound, transform()->position());
    if (collider_) collider_->SetEnabled(false);
    if (spriteItem) spriteItem->gameObject()->SetActive(false);
    StartRoutine(AnimateText());
    // The delay of 1.25 s must stay longer than kTextTime (1 s), or the text would be cut off
    // while still fading.
    platform::Destroy(gameObject(), kDestroyDelay);
}

// Sends the reward to whatever holds that kind of item. When the holder is absent, the reward is
// dropped without an error.
void CrateDroppedItem::AddReward() {
    DataManager* data = DataManager::_instance;
    switch (droppedItemType) {
        case DroppedItemType::Coins:
            if (data) data->AddCoins(rewardCount, true);
            break;
        case DroppedItemType::Healthkit:
            AddToExtraItem(ExtraWeaponType::HealthKit, rewardCount);
            if (auto* hud = GameplayUIManager::Find<GameplayView>()) hud->CheckHealthKitCount();
            break;
        case DroppedItemType::Grenade: {
            AddToExtraItem(ExtraWeaponType::Grenade, rewardCount);
            GameplayGameManager* session = GameplayGameManager::_instance;
            // The stock has already grown here; the weapon in hand is topped up only when session,
            // player and grenade all exist.
            Player* player = session ? session->_player.get() : nullptr;
            if (player && player->currentGrenade) player->currentGrenade->AddBullets();
            break;
        }
        case DroppedItemType::Energy:
            // One point whatever the count, and none above the maximum.
            if (LivesSystem* lives = LivesSystem::Instance;
                lives && lives->GetCurrentLives() < lives->maxLives)
                lives->AddLife();
            break;
        case DroppedItemType::NPC:
            AddToExtraItem(ExtraWeaponType::NpcCharacter, rewardCount);
            break;
    }
}

void CrateDroppedItem::AddToExtraItem(ExtraWeaponType type, int count) {
    // Held in the live record; it reaches the store with the next save.
    if (DataManager* data = DataManager::_instance)
        if (PlayerExtraWeaponData* item = data->playerData.GetPlayerExtraWeaponData(type))
            item->count += count;
}

// Runs t from 0 to 1 over kTextTime. Halfway, at t = 0.5, the text stands 1.75 above its parent's
// origin with alpha 0.5. The min makes the last step land exactly on 1, fully raised and
// transparent, whatever the frame length.
platform::Routine CrateDroppedItem::AnimateText() {
    if (!textMesh) co_return;
    textMesh->gameObject()->SetActive(true);
    textMesh->transform()->SetLocalPosition(platform::Vector3(0, 0, 0));
    const platform::Color base = textMesh->color;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + platform::Time::deltaTime / kTextTime);
        textMesh->transform()->SetLocalPosition(platform::Vector3(0, kTextRise * t, 0));
        textMesh->color = platform::Color{base.r, base.g, base.b, 1 - t};
        co_await platform::NextFrame{};
    }
}
