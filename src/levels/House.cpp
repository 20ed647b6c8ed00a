/*
 * Fades a house's roof while the player is inside and gives a reward on the first entry. The
 * trigger callbacks start FadeRoof, which recolours the roof over several frames through
 * SetRoofColor. AmmoCountFor and PlaceReward override RewardSource to set the size and the place
 * of what the house gives.
 */
#include "levels/House.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "services/AnalyticsManager.h"

namespace {
const platform::Color kOpaque{1, 1, 1, 1};
}  // namespace

void House::Fields(platform::FieldVisitor& v) {
    RewardSource::Fields(v);
    v("houseName", houseName);
    v("roofMaterial", roofMaterial);
    v("targetAlpha", targetAlpha);
    v("rewardSpawnPoint", rewardSpawnPoint);
}

void House::Awake() {
    SetRoofColor(kOpaque);
}

void House::OnTriggerEnter(platform::Collider& other) {
    if (!other.gameObject()->CompareTag(Constants::PLAYER_TAG)) return;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance) analytics->EnterHouseModel(houseName);
    StartRoutine(FadeRoof(true));
    // The fade runs on each visit, the reward on one: a second entry stops here.
    if (isRewardGenerate) return;
    GiveReward();
    isRewardGenerate = true;
}

void House::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject()->CompareTag(Constants::PLAYER_TAG)) return;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance) analytics->ExitHouseModel(houseName);
    StartRoutine(FadeRoof(false));
}

// A fade still running when the other one starts is left to finish.
platform::Routine House::FadeRoof(bool entering) {
    const platform::Color faded{1, 1, 1, targetAlpha};
    for (float i = 0; i < 1;) {
        i += platform::Time::deltaTime / kFadeSeconds;
        // Entering runs the blend from 0 to 1, leaving from 1 to 0. The last step can overshoot,
        // say i = 1.03, and the clamp then lands exactly on the end colour.
        const float blend = std::clamp(entering ? i : 1 - i, 0.0f, 1.0f);
        SetRoofColor(platform::Color::Lerp(kOpaque, faded, blend));
        co_await platform::NextFrame{};
    }
}

void House::SetRoofColor(const platform::Color& color) {
    for (const auto& roof : roofMaterial)
        if (roof)
            for (platform::Material& material : roof->materials) material.color = color;
}

int House::AmmoCountFor(WeaponType type) const {
    const DataManager* data = DataManager::_instance;
    const WeaponDataConfig* config = data && data->gameData ? data->Weapons().GetConfig(type) : nullptr;
    const int capacity = config ? config->weaponBulletClipCapacity : 0;
    // A quarter of a clip, rounded down, but at least one: 30 gives 7, while 3 or a missing config
    // gives 1.
    return capacity >= 4 ? capacity / 4 : 1;
}

void House::PlaceReward(platform::GameObject& pickup) {
    if (rewardSpawnPoint.empty()) return;
    const int n = static_cast<int>(rewardSpawnPoint.size());
    // The upper bound is exclusive, so n spots give indexes 0 to n - 1.
    const auto& spot = rewardSpawnPoint[static_cast<std::size_t>(
        Zintra::Utility::GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, n))];
    if (spot) pickup.transform()->SetPosition(spot->position());
}
