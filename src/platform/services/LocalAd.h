#pragma once
// One ad of the local ad service, as a network's SDK hands it out: load it, ask whether it is
// ready, show it, destroy it. The handler slots are called from the service's own update on the
// main loop, never from inside the call that caused them.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace platform {

class GameObject;
class LocalAdService;

class LocalAd : public std::enable_shared_from_this<LocalAd> {
public:
    enum class Kind { Rewarded, Interstitial };
    enum class State { Idle, Loading, Loaded, FailedToLoad, Showing, Closed, Destroyed };

    LocalAd(Kind kind, std::string adUnitId, LocalAdService* service);
    virtual ~LocalAd() = default;
    LocalAd(const LocalAd&) = delete;
    LocalAd& operator=(const LocalAd&) = delete;

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& message)> onFailedToShow;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void()> onLeftApplication;  // never raised here: the house ad opens no other app

    // Starts loading; the answer (loaded or failed) comes after the service's load delay.
    void LoadAd();
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Ready to show and not used up.
    bool IsValid() const { return IsLoaded(); }
    // Puts the ad on screen when it is loaded; otherwise onFailedToShow follows. False when not shown.
    bool Show();
    // Drops the handlers and takes the ad off screen without further callbacks.
    void Destroy();
    // Callbacks stop for good once `owner` is destroyed.
    void Register(GameObject* owner);

    Kind kind() const { return kind_; }
    State state() const { return state_; }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    friend class LocalAdService;

    Kind kind_;
    std::string adUnitId_;
    Ref<LocalAdService> service_;
    State state_ = State::Idle;
    float loadElapsed_ = 0;
    bool registered_ = false;
    Ref<GameObject> owner_;
};

class LocalRewardedAd final : public LocalAd {
public:
    LocalRewardedAd(std::string adUnitId, LocalAdService* service)
        : LocalAd(Kind::Rewarded, std::move(adUnitId), service) {}

    // Raised once, when the ad has run its full length.
    std::function<void()> onUserEarnedReward;
};

class LocalInterstitialAd final : public LocalAd {
public:
    LocalInterstitialAd(std::string adUnitId, LocalAdService* service)
        : LocalAd(Kind::Interstitial, std::move(adUnitId), service) {}
};

}  // namespace platform
