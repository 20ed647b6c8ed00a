/*
 * Draws a prize, turns the wheel to its sector and grants it. The draw comes first and the turn
 * only plays out its result: StartSpinWheelAnimation stores the sector in prizeIndex, the routine
 * aims at that sector's angle, and GiveReward reads the same index at the end. isSpinning guards
 * the span between, so the index and the callback cannot be replaced during a turn. Prizes go to
 * the player record or the lives system, except a free spin, which is handed to the caller's
 * callback.
 */
#include "ui/menus/SpinWheel.h"

#include <cmath>
#include <utility>

#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"
#include "core/LivesSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

void SpinWheel::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("transformRotate", transformRotate);
    v("maxSpinTime", maxSpinTime);
    v("listSpinWheelItemDetails", listSpinWheelItemDetails);
    v("animationCurves", animationCurves);
}

void SpinWheel::Start() {
    anglePerPrize = static_cast<float>(AnglePerPrize(static_cast<int>(listSpinWheelItemDetails.size())));
}

// A view hidden mid-turn stops the routine; the wheel must not stay locked for the next showing.
void SpinWheel::OnDisable() {
    isSpinning = false;
}

// Eight sectors give 45 degrees; an empty wheel gives 0 instead of dividing by zero.
int SpinWheel::AnglePerPrize(int sectors) {
    return sectors > 0 ? 360 / sectors : 0;
}

// Bounds are cumulative and the first match wins. With bounds 30, 60 and 100, a draw of 30 fits
// sectors 0 and 1 and goes to sector 0, while 31 goes to sector 1. The bounds must rise in wheel
// order and end at 100, or some draws fall through to sector 0.
int SpinWheel::PickSector(const std::vector<SpinWheelItemDetails>& sectors, int a) {
    float prev = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const float chance = sectors[i].prizeChance;
        if (chance != 0 && prev <= a && a <= chance) return static_cast<int>(i);
        prev = chance;
    }
    return 0;
}

int SpinWheel::GenerateRandomReward() const {
    // The end of the range is exclusive, so 101 yields draws of 1 to 100.
    return PickSector(listSpinWheelItemDetails,
                      GenerateRandomNumberWithProbabilty::GenerateRandomNumber(1, 101));
}

// With maxSpinTime 4, 45 degrees a prize and index 3 this is 1440 + 135 = 1575, which rests at
// 135. maxSpinTime must be a whole number, since a fraction would add part of a turn and miss the
// sector.
float SpinWheel::TargetAngle(int index) const {
    return maxSpinTime * 360 + anglePerPrize * static_cast<float>(index);
}

float SpinWheel::CurrentAngle() const {
    if (!transformRotate) return 0;
    const float z = std::fmod(transformRotate->localEulerAngles().z, 360.0f);
    // fmod keeps the sign, so -90 becomes 270.
    return z < 0 ? z + 360 : z;
}

void SpinWheel::SetAngle(float degrees) {
    if (transformRotate) transformRotate->SetLocalEulerAngles({0, 0, degrees});
}

bool SpinWheel::StartSpinWheelAnimation(std::function<void()> onFreeSpin) {
    if (isSpinning) {
        platform::Log::Warn("SpinWheel : a spin is still turning; the new one is refused");
        return false;
    }
    if (listSpinWheelItemDetails.empty()) {
        platform::Log::Error("SpinWheel : listSpinWheelItemDetails has no sector");
        return false;
    }
    // Covers a spin asked for before the component's own Start has run; with an angle of 0 every
    // prize would rest at the same place.
    if (anglePerPrize == 0) Start();
    prizeIndex = GenerateRandomReward();
    action = std::move(onFreeSpin);
    isSpinning = true;  // at once, so a second press in the same frame is refused
    StartRoutine(SpinWheelRoutine());
    return true;
}

platform::Routine SpinWheel::SpinWheelRoutine() {
    isSpinning = true;
    const float start = CurrentAngle();
    // Measured from where the wheel stands now: from 90 to a target of 1575 it turns 1485, so the
    // last spin's resting place does not shift this one.
    const float delta = TargetAngle(prizeIndex) - start;
    const int curves = static_cast<int>(animationCurves.size());
    const platform::AnimationCurve* curve =
        curves > 0 ? &animationCurves[GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, curves)]
                   : nullptr;
    // A duration of zero or less gives rate 0, which skips the loop and puts the wheel straight on
    // its prize.
    const float rate = maxSpinTime > 0 ? 1 / maxSpinTime : 0;
    for (float i = 0; i < 1 && rate > 0;) {
        co_await platform::NextFrame{};
        // i is the finished share of the spin: at 4 seconds the rate is 0.25, so half a second
        // adds 0.125.
        i += platform::Time::deltaTime * rate;
        if (i >= 1) break;
        SetAngle(start + delta * (curve ? curve->Evaluate(i) : i));
    }
    // Sets the exact target, whatever value the curve ends on.
    SetAngle(start + delta);
    // Cleared before the prize is granted, so a free-spin callback that starts a new spin would
    // not be refused.
    isSpinning = false;
    GiveReward();
}

void SpinWheel::GiveReward() {
    const SpinWheelItemDetails& prize = listSpinWheelItemDetails.at(static_cast<std::size_t>(prizeIndex));
    // Free spins and energy are settled before the DataManager lookup because neither touches the
    // player record.
    if (prize.spinWheelPrizeType == SpinWheelItemType::FreeSpin) {
        if (action) action();
        return;
    }
    if (prize.spinWheelPrizeType == SpinWheelItemType::EnergyLife) {
        LivesSystem* lives = LivesSystem::Instance;
        if (!lives) platform::Log::Error("SpinWheel : no LivesSystem for the energy prize");
        // At the maximum the prize is lost, as the wheel's energy never goes over it.
        else if (lives->GetCurrentLives() < lives->maxLives)
            lives->AddLife();
        return;
    }
    DataManager* data = DataManager::_instance;
    if (!data) {
        platform::Log::Error("SpinWheel : no DataManager to grant ", EnumName(prize.spinWheelPrizeType));
        return;
    }
    PlayerData& record = data->playerData;
    switch (prize.spinWheelPrizeType) {
        case SpinWheelItemType::Coins:
            data->AddCoins(prize.prizeAmount, true);  // saves
            return;
        case SpinWheelItemType::Healthkit:
        case SpinWheelItemType::Grenade: {
            const ExtraWeaponType type = prize.spinWheelPrizeType == SpinWheelItemType::Grenade
                                             ? ExtraWeaponType::Grenade
                                             : ExtraWeaponType::HealthKit;
            PlayerExtraWeaponData* item = record.GetPlayerExtraWeaponData(type);
            // A break leads to the error at the end of the method; the granted cases return before
            // it.
            if (!item) break;
            item->count += prize.prizeAmount;
            data->SavePlayerData();  // won, so kept even if the game stops before the next save
            return;
        }
        case SpinWheelItemType::Ammo: {
            PlayerWeaponData* gun = record.GetPlayerWeaponData(prize.weaponType);
            if (!gun) break;
            gun->bullets += prize.prizeAmount;
            data->SavePlayerData();
            return;
        }
        default:
            return;
    }
    platform::Log::Error("SpinWheel : the record has no entry for the prize of sector ", prizeIndex);
}
