/*
 * Runs the protected structure through a level. Awake fills the health, reports a full bar and
 * places the allies; TakeDamage then lowers the health and reports the fraction left through
 * EventManager. StartBuildingAnimation starts a chain in which each BuildLayer routine launches
 * the next one. A revive, listened for only while the component is enabled, refills the health and
 * blocks damage until ReviveShield ends.
 */
#include "levels/DefenceStructure.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ExtraWeaponData.h"
#include "enemies/NPCCharacterAI.h"
#include "enemies/NpcManager.h"
#include "levels/DefenceTurret.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "session/GameplayGameManager.h"

void DefenceStructure::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("maxHealth", maxHealth);
    v("motionCurve", motionCurve);
    v("structureLayers", structureLayers);
    v("defenceTurrets", defenceTurrets);
    v("effectDust", effectDust);
    v("animationTime", animationTime);
    v("npcSpawnPoints", npcSpawnPoints);
    v("shieldObject", shieldObject);
}

void DefenceStructure::Awake() {
    health = maxHealth;
    EventManager::RaiseOnDefenceStructureTakeDamage(1);
    SpawnNpcCharacter();
}

void DefenceStructure::OnEnable() {
    EventManager::onRevivePlayer.Add(this, &DefenceStructure::EventManagerOnOnRevivePlayer);
}

// Mirrors OnEnable: every Add needs this Remove, or the event would still call a structure that is
// switched off.
void DefenceStructure::OnDisable() {
    EventManager::onRevivePlayer.Remove(this, &DefenceStructure::EventManagerOnOnRevivePlayer);
}

void DefenceStructure::SpawnNpcCharacter() {
    if (!DataManager::_instance || !DataManager::_instance->gameData) return;
    const ExtraWeaponDataConfig* config =
        DataManager::_instance->ExtraWeapons().GetConfig(ExtraWeaponType::NpcCharacter);
    const int count = NpcManager::instance.NpcCountToUse();
    // Tested before the template, so a missing template is logged as an error only when there are
    // allies to place.
    if (count <= 0) return;
    if (!config || !config->_prefebNPCCharacterAI) {
        platform::Log::Error("DefenceStructure : no ally template in the extra-item table");
        return;
    }
    for (int i = 0; i < count; ++i) {
        // The first missing or empty place ends the whole loop. With 3 allies and 2 places, two
        // are spawned and i = 2 logs the warning.
        if (i >= static_cast<int>(npcSpawnPoints.size()) || !npcSpawnPoints[static_cast<std::size_t>(i)]) {
            platform::Log::Warn("DefenceStructure : ", count, " allies but only ", i, " places for them");
            return;
        }
        platform::Transform* point = npcSpawnPoints[static_cast<std::size_t>(i)].get();
        platform::GameObject* go =
            platform::Instantiate(config->_prefebNPCCharacterAI, point->position(), point->rotation(), point);
        if (auto* ally = go ? go->GetComponent<NPCCharacterAI>() : nullptr) ally->SetDetails(*config);
    }
}

// Health stays within 0..maxHealth. A hit of 250 on a full 1000 leaves 750 and reports 0.75. Hits
// during immunity change nothing and raise no event.
void DefenceStructure::TakeDamage(float damage) {
    if (isImmune) return;
    health = std::clamp(health - damage, 0.0f, maxHealth);
    EventManager::RaiseOnDefenceStructureTakeDamage(maxHealth > 0 ? health / maxHealth : 0);
}

void DefenceStructure::StartBuildingAnimation(float) {
    // The stages keep their own pace; the level's build time only decides the win.
    StartRoutine(BuildLayer(animationTime, layerIndex, kLayerWaitSeconds));
}

// Waits, raises one stage, then hands over to the next. With a wait of 15 s and a rise of 1 s,
// stage 1 starts moving at about 15 s and stage 2 at about 31 s.
platform::Routine DefenceStructure::BuildLayer(float time, int index, float wait) {
    co_await platform::WaitForSeconds{wait};
    const int count = static_cast<int>(structureLayers.size());
    // Index 0 is refused because each rise ends by hiding the stage at index - 1.
    if (index <= 0 || index >= count || !structureLayers[static_cast<std::size_t>(index)]) co_return;
    platform::GameObject* layer = structureLayers[static_cast<std::size_t>(index)].get();
    layer->SetActive(true);
    const platform::Vector3 start = layer->transform()->localPosition();
    if (effectDust) effectDust->Play();
    float i = 0;
    while (i <= 1) {
        // The floor on time avoids a division by zero. The step may carry i past 1, which ends the
        // loop, while the min below still samples the curve at exactly 1.
        i += platform::Time::deltaTime / std::max(time, 1e-3f);
        const float t = motionCurve.Evaluate(std::min(i, 1.0f));
        // Blends from the authored local position to the parent's origin: a start height of -4
        // with t = 0.25 gives -3. The curve must end at 1 for the stage to arrive.
        layer->transform()->SetLocalPosition(start + (platform::Vector3(0) - start) * t);
        co_await platform::NextFrame{};
    }
    // Hidden only once the new stage is in place, so there is no gap during the rise.
    if (auto& below = structureLayers[static_cast<std::size_t>(index - 1)]) below->SetActive(false);
    if (static_cast<std::size_t>(index) < defenceTurrets.size())
        if (auto& turret = defenceTurrets[static_cast<std::size_t>(index)])
            turret->gameObject()->SetActive(true);
    const GameplayGameManager* session = GameplayGameManager::_instance;
    // The chain goes on only if a higher stage exists and the session is playing at this moment.
    // With 4 layers, index 3 is the last one started.
    if (index < count - 1 && session && session->IsPlaying()) {
        layerIndex = index + 1;
        StartRoutine(BuildLayer(time, layerIndex, wait));
    }
}

// `time` is the length of the shield in seconds. Without stopping the earlier routine, a second
// revive 3 s into a 5 s shield would lose its immunity after only 2 s more.
void DefenceStructure::EventManagerOnOnRevivePlayer(float time) {
    isImmune = true;
    health = maxHealth;
    if (shieldObject) shieldObject->SetActive(true);
    if (shieldRoutine_) StopRoutine(shieldRoutine_);  // a second revive restarts the full time
    shieldRoutine_ = StartRoutine(ReviveShield(time));
}

platform::Routine DefenceStructure::ReviveShield(float time) {
    co_await platform::WaitForSeconds{time};
    if (shieldObject) shieldObject->SetActive(false);
    isImmune = false;
}
