#pragma once
// The wheel itself: draws a prize by its chance, turns so that it comes to rest on that prize's
// sector, then grants it into the player record.
#include <functional>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/menus/SpinWheelItemDetails.h"

class SpinWheel : public platform::Component {
    ZINTRA_COMPONENT(SpinWheel)
public:
    platform::Ref<platform::Transform> transformRotate;
    // Seconds of a spin, and also the whole turns every spin adds.
    float maxSpinTime = 1;
    // In wheel order: sector i is centred on i * anglePerPrize.
    std::vector<SpinWheelItemDetails> listSpinWheelItemDetails;
    std::vector<platform::AnimationCurve> animationCurves;

    bool isSpinning = false;
    int prizeIndex = 0;
    float anglePerPrize = 0;
    // Called only when the drawn prize is another free spin.
    std::function<void()> action;

    // Refused (false, nothing drawn) while a spin is still turning.
    bool StartSpinWheelAnimation(std::function<void()> onFreeSpin);
    int GenerateRandomReward() const;
    // The sector a draw `a` in 1..100 selects (sector 0 when none does).
    static int PickSector(const std::vector<SpinWheelItemDetails>& sectors, int a);
    // 360 over the sector count in whole degrees.
    static int AnglePerPrize(int sectors);
    // Where the wheel rests after drawing `index`, before reducing to one turn.
    float TargetAngle(int index) const;
    // The wheel's z rotation in 0..360.
    float CurrentAngle() const;
    void GiveReward();

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;

private:
    platform::Routine SpinWheelRoutine();
    void SetAngle(float degrees);
};
