#pragma once
// The strip with the coin total and the energy slots, shown in every scene; it counts coin
// changes and plays the energy-loss animation of a level start.
#include <vector>

#include "core/LivesSystem.h"
#include "platform/Fwd.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/views/BaseView.h"

class TopbarView : public BaseView {
    ZINTRA_COMPONENT(TopbarView)
public:
    static constexpr float kCoinCountTime = 0.35f;
    static constexpr float kCoinAnimationWait = 1.6f;
    static constexpr float kCoinAnimationTime = 0.65f;
    static constexpr float kLossEnergyTime = 1;

    platform::Ref<platform::Text> textCoin;
    platform::Ref<platform::ParticleSystem> effectCoins;
    platform::Ref<platform::ParticleSystem> effectEnergy;
    // One per energy point; the first child of each is its filled marker.
    std::vector<platform::Ref<platform::GameObject>> goEnergySlots;
    platform::Ref<platform::GameObject> energyIcon;
    platform::Ref<platform::CanvasGroup> cgEnergy;
    platform::AnimationCurve fadeOutCurve;
    platform::Vector3 startPos{0, 0, 0};
    platform::Vector3 endPos{0, 0, 0};

    void Show() override;
    void ShowView();
    void StartCoinAnimation();
    void PlayCoinFakeAnimation(float waitTime);
    void StartEnergyAnimation(platform::Transform* t, int count);
    void StartLossEnergyAnimation();
    void OnShopButtonClcik();

    // The slots' filled markers for this much energy.
    void SetEnergySlots(int lives);

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCoinValueChanged(int value);
    void OnCountdownUpdated(LivesSystem::TimeSpan timeLeft, int lives);
    void OnCountdownFinished(int lives);
    int ShownCoins() const;
    static int PlayerCoins();
    void StartCount(platform::Routine routine);

    platform::Routine CountCoins(int from, int to, float duration);
    platform::Routine CountToPlayerCoins(float wait, float duration);
    platform::Routine LossEnergy();

    platform::RoutineHandle coinCount_;
};
