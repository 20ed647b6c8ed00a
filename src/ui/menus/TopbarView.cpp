/*
 * Drives the top bar: the coin label with its counting animation, the energy slots, and the
 * effects for gaining and losing energy. Coin changes arrive through an event and lives through
 * LivesSystem, both subscribed only while the view is enabled. Every coin animation goes through
 * StartCount, which keeps a single routine in charge of the label. The label's text doubles as
 * state, since ShownCoins reads it back to find where a delayed count should begin.
 */
#include "ui/menus/TopbarView.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/menus/ShopView.h"
#include "ui/views/GlobalUIManager.h"

void TopbarView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textCoin", textCoin);
    v("effectCoins", effectCoins);
    v("effectEnergy", effectEnergy);
    v("goEnergySlots", goEnergySlots);
    v("energyIcon", energyIcon);
    v("cgEnergy", cgEnergy);
    v("fadeOutCurve", fadeOutCurve);
    v("startPos", startPos);
    v("endPos", endPos);
}

void TopbarView::OnEnable() {
    EventManager::onCoinValueChanged.Add(this, &TopbarView::OnCoinValueChanged);
    // The subscription is attempted only here, so a LivesSystem created later is not picked up
    // until the view is enabled again.
    if (LivesSystem::Instance)
        LivesSystem::Instance->Subscribe(this, &TopbarView::OnCountdownUpdated,
                                         &TopbarView::OnCountdownFinished);
    else
        platform::Log::Warn("TopbarView : no LivesSystem, the energy slots stay as they are");
}

void TopbarView::OnDisable() {
    EventManager::onCoinValueChanged.Remove(this, &TopbarView::OnCoinValueChanged);
    if (LivesSystem::Instance) LivesSystem::Instance->Unsubscribe(this);
}

void TopbarView::Show() {
    // Keeps the energy-loss icon invisible until LossEnergy fades it.
    if (cgEnergy) cgEnergy->alpha = 0;
    if (textCoin) textCoin->text = std::to_string(PlayerCoins());
    BaseView::Show();
}

// Unlike Show, this leaves the coin label as it is, so a count can still start from the older
// number on display.
void TopbarView::ShowView() {
    if (cgEnergy) cgEnergy->alpha = 0;
    BaseView::Show();
}

int TopbarView::PlayerCoins() {
    return DataManager::_instance ? DataManager::_instance->playerData.coin : 0;
}

int TopbarView::ShownCoins() const {
    if (!textCoin) return PlayerCoins();
    const std::string& s = textCoin->text;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number. Empty text fails to parse, and "1,200" stops at the comma;
    // both fall back to the player's real total.
    if (error != std::errc() || end != s.data() + s.size()) return PlayerCoins();
    return value;
}

void TopbarView::StartCount(platform::Routine routine) {
    // One count at a time: a newer one starts from whatever the label shows.
    if (coinCount_.IsRunning()) StopRoutine(coinCount_);
    coinCount_ = StartRoutine(std::move(routine));
}

void TopbarView::OnCoinValueChanged(int value) {
    // Raised before the record changes, so the record still holds the old total.
    const int total = PlayerCoins();
    // `value` is a change, not a new total: with 500 coins and a value of -120 the label runs from
    // 500 to 380.
    StartCount(CountCoins(total, total + value, kCoinCountTime));
}

void TopbarView::StartCoinAnimation() {
    if (effectCoins) effectCoins->Play();
    // The particles start at once, while the number waits for kCoinAnimationWait before it moves.
    StartCount(CountToPlayerCoins(kCoinAnimationWait, kCoinAnimationTime));
}

void TopbarView::PlayCoinFakeAnimation(float waitTime) {
    // Plays the delayed count without the particles; the coins themselves are not changed.
    StartCount(CountToPlayerCoins(waitTime, kCoinCountTime));
}

platform::Routine TopbarView::CountToPlayerCoins(float wait, float duration) {
    co_await platform::WaitForSeconds{wait};
    // Read only now: the label and the total may both have moved during the wait.
    co_await CountCoins(ShownCoins(), PlayerCoins(), duration);
}

// `duration` must be above zero, as each step divides by it. The count runs on deltaTime, unlike
// ShopRowFlow::CountLabel, which uses unscaled time.
platform::Routine TopbarView::CountCoins(int from, int to, float duration) {
    float i = 0;
    while (i <= 1) {
        i += platform::Time::deltaTime / duration;
        // The cap makes the last pass write exactly `to`, even when a long frame carries `i` past
        // 1.
        const float t = std::clamp(i, 0.0f, 1.0f);
        const float value =
            static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        // The fraction is dropped, not rounded, so 440.9 shows as 440.
        if (textCoin) textCoin->text = std::to_string(static_cast<int>(value));
        co_await platform::NextFrame{};
    }
}

void TopbarView::SetEnergySlots(int lives) {
    for (std::size_t i = 0; i < goEnergySlots.size(); ++i) {
        const auto& slot = goEnergySlots[i];
        // A slot without a child has nothing to switch and is skipped.
        if (!slot || slot->transform()->childCount() == 0) continue;
        // Only the first child is switched; the slot object itself stays as it is. With 3 lives
        // and 5 slots, slots 0 to 2 are lit and 3 and 4 are dark; 0 lives darkens them all.
        slot->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) < lives);
    }
}

// The remaining time is ignored; this view needs only the number of lives.
void TopbarView::OnCountdownUpdated(LivesSystem::TimeSpan, int lives) {
    SetEnergySlots(lives);
}
void TopbarView::OnCountdownFinished(int lives) {
    SetEnergySlots(lives);
}

void TopbarView::StartEnergyAnimation(platform::Transform* t, int count) {
    if (!effectEnergy || !t) return;
    effectEnergy->transform()->SetPosition(t->position());
    // Replacing the whole burst list, rather than adding to it, keeps the count of an earlier call
    // from being emitted again.
    effectEnergy->emission.bursts = {platform::ParticleBurst{0, count}};
    effectEnergy->Play();
}

void TopbarView::StartLossEnergyAnimation() {
    // LossEnergy uses cgEnergy without a test of its own, so this check has to come before the
    // routine starts.
    if (!cgEnergy) return;
    StartRoutine(LossEnergy());
}

namespace {
void PlaceAt(platform::GameObject& go, const platform::Vector3& p) {
    // A UI element is moved by its anchored position, which has no z; any other object takes all
    // three coordinates as its local position.
    if (auto* rect = platform::RectTransform::Of(&go))
        rect->anchoredPosition = {p.x, p.y};
    else
        go.transform()->SetLocalPosition(p);
}
}  // namespace

platform::Routine TopbarView::LossEnergy() {
    platform::GameObject& icon = *cgEnergy->gameObject();
    icon.SetActive(true);
    float i = 0;
    while (i < 1) {
        i += platform::Time::deltaTime / kLossEnergyTime;
        const float t = std::min(i, 1.0f);
        // The capped `t` makes the icon finish exactly at endPos, and it stays there for one frame
        // before it is hidden.
        PlaceAt(icon, startPos + (endPos - startPos) * t);
        cgEnergy->alpha = fadeOutCurve.Evaluate(i);
        co_await platform::NextFrame{};
    }
    icon.SetActive(false);
    // Matches the state that Show and ShowView set up, so the icon does not flash at full strength
    // when it is next activated.
    cgEnergy->alpha = 0;
}

void TopbarView::OnShopButtonClcik() {
    // Show opens the shop on its coin packs. When no ShopView is found the click does nothing.
    if (auto* shop = GlobalUIManager::Find<ShopView>()) shop->Show();
}
