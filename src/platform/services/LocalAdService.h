#pragma once
// The desktop stand-in for a mobile ad network's SDK: one instance per network, each on a child of
// the persistent "LocalAdService" object. Ads load after a delay and fill by a configured rate;
// a shown ad is a full-screen house ad over every canvas that counts down in real time (ads run
// over a paused game) and then lets the player close it. Every handler of its ads is raised from
// this component's Update, so callers never see a callback inside their own call.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/LocalAd.h"
#include "platform/services/LocalAdSettings.h"

namespace platform {

class LocalAdView;

class LocalAdService final : public Component {
    ZINTRA_COMPONENT(LocalAdService)
public:
    static constexpr const char* kHostName = "LocalAdService";

    LocalAdSettings settings;
    std::string viewTemplate = "templates/ads/LocalAdView.json";

    void Fields(FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    // The service of `network` in the current world, made on first use with its settings from the
    // configuration asset. Null only when there is no world.
    static LocalAdService* ForNetwork(const std::string& network);

    void Initialize(const std::string& appId);
    bool isInitialized() const { return !appId_.empty(); }
    void AddTestDevice(const std::string& deviceId);
    const std::vector<std::string>& testDevices() const { return testDevices_; }

    std::shared_ptr<LocalRewardedAd> CreateRewardedAd(const std::string& adUnitId);
    std::shared_ptr<LocalInterstitialAd> CreateInterstitialAd(const std::string& adUnitId);

    // The ad on screen, or null.
    LocalAd* shownAd() const { return shown_.get(); }
    LocalAdView* view() const { return view_.get(); }
    // The player leaves the ad before its end (the system back gesture): it closes at the next
    // update without paying out.
    bool CloseShownAd();

private:
    friend class LocalAd;
    enum class Event {
        Loaded,
        FailedToLoad,
        Opening,
        FailedToShow,
        Impression,
        Clicked,
        RewardEarned,
        Closed
    };
    struct Pending {
        std::shared_ptr<LocalAd> ad;  // kept alive until its callback ran
        Event event;
        std::string message;
    };

    void Post(LocalAd& ad, Event event, std::string message = {});
    void StartLoad(LocalAd& ad);
    bool StartShow(LocalAd& ad);
    void Forget(LocalAd& ad);
    void TickLoads(float dt);
    void TickShow(float dt);
    void FinishShow(bool raiseClosed);
    void Dispatch();
    static void Raise(LocalAd& ad, const Pending& p);
    bool Fills() const;
    float DurationOf(const LocalAd& ad) const;

    std::string appId_;
    std::vector<std::string> testDevices_;
    std::vector<std::weak_ptr<LocalAd>> loading_;
    std::shared_ptr<LocalAd> shown_;
    Ref<LocalAdView> view_;
    float remaining_ = 0;
    bool countdownDone_ = false;
    bool closeEarly_ = false;
    std::vector<Pending> pending_;
};

}  // namespace platform
