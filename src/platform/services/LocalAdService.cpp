/*
 * Runs simulated ads for one network, from load request to closing. StartLoad and StartShow put an
 * ad to work, the frame update moves its timers on, and each outcome is posted to a queue rather
 * than raised on the spot. Dispatch empties that queue at the end of the update and calls the ad's
 * handlers. One ad can be on screen at a time; the shown ad, its view and the countdown are set
 * together in StartShow and released in FinishShow.
 */
#include "platform/services/LocalAdService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/assets/Instantiate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/LocalAdView.h"

namespace platform {

namespace {

const char* KindName(const LocalAd& ad) {
    return ad.kind() == LocalAd::Kind::Rewarded ? "rewarded" : "interstitial";
}

GameObject* FindOrMakeHost(World& world) {
    for (const auto& root : world.roots())
        if (root->name == LocalAdService::kHostName && root->sceneId() == 0) return root.get();
    GameObject* host = world.CreateGameObject(LocalAdService::kHostName);
    world.MakePersistent(host);
    return host;
}

}  // namespace

void LocalAdService::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v("settings", settings);
    v("viewTemplate", viewTemplate);
}

LocalAdService* LocalAdService::ForNetwork(const std::string& network) {
    World* world = World::Current();
    if (!world) {
        Log::Error("LocalAdService : no world to serve network \"", network, "\"");
        return nullptr;
    }
    GameObject* host = FindOrMakeHost(*world);
    // A network that already has its child keeps the service made earlier, so its settings are
    // read from configuration once, not on every call.
    if (Transform* child = host->transform()->Find(network))
        if (auto* service = child->gameObject()->GetComponent<LocalAdService>()) return service;
    GameObject* go = world->CreateGameObject(network, host->transform());
    // The object stays inactive until the settings are in place, so the component becomes active
    // with its network's values and not with the defaults.
    go->SetActive(false);
    auto* service = go->AddComponent<LocalAdService>();
    service->settings = LocalAdServiceConfig::For(network);
    go->SetActive(true);
    return service;
}

void LocalAdService::Initialize(const std::string& appId) {
    if (appId.empty()) {
        Log::Error("LocalAdService : ", settings.name, " was given no application id");
        return;
    }
    appId_ = appId;
    Log::Info("LocalAdService : ", settings.name, " ready for application ", appId);
}

void LocalAdService::AddTestDevice(const std::string& deviceId) {
    if (deviceId.empty()) return;
    // A device added twice is kept once, at its first position.
    if (std::find(testDevices_.begin(), testDevices_.end(), deviceId) == testDevices_.end())
        testDevices_.push_back(deviceId);
}

std::shared_ptr<LocalRewardedAd> LocalAdService::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<LocalRewardedAd>(adUnitId, this);
}

std::shared_ptr<LocalInterstitialAd> LocalAdService::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_shared<LocalInterstitialAd>(adUnitId, this);
}

bool LocalAdService::CloseShownAd() {
    if (!shown_) return false;
    // This just leaves a note for TickShow, which does the closing; the result tells whether there
    // was an ad to close.
    closeEarly_ = true;
    return true;
}

void LocalAdService::Update() {
    const float dt = Time::unscaledDeltaTime;
    // Both ticks come before Dispatch, so what they post reaches its handlers within the same
    // update.
    TickLoads(dt);
    TickShow(dt);
    Dispatch();
}

void LocalAdService::OnDestroy() {
    // The view sits on an object of its own, not under this one, so it has to be destroyed by
    // hand. Events still in the queue are dropped without being raised.
    if (view_) Destroy(view_->gameObject());
    shown_.reset();
    pending_.clear();
    loading_.clear();
}

void LocalAdService::Post(LocalAd& ad, Event event, std::string message) {
    // The ad must already be owned by a shared_ptr, as those from the two Create methods are;
    // shared_from_this throws otherwise.
    pending_.push_back({ad.shared_from_this(), event, std::move(message)});
}

void LocalAdService::StartLoad(LocalAd& ad) {
    // An ad listed twice would gain the frame time twice in TickLoads and be answered in half the
    // delay. The list holds weak pointers, so waiting for a load does not keep an ad alive.
    for (const auto& weak : loading_)
        if (weak.lock().get() == &ad) return;
    loading_.push_back(ad.weak_from_this());
}

void LocalAdService::Forget(LocalAd& ad) {
    std::erase_if(loading_, [&ad](const std::weak_ptr<LocalAd>& weak) {
        auto locked = weak.lock();
        // Entries whose ad is already gone are swept out along the way.
        return !locked || locked.get() == &ad;
    });
}

bool LocalAdService::Fills() const {
    // The two ends are certain. In between, a rate of 0.25 fills when the roll lands below 0.25.
    if (settings.fillRate >= 1) return true;
    if (settings.fillRate <= 0) return false;
    return Random::Value() < settings.fillRate;  // rolled only when the answer is open
}

float LocalAdService::DurationOf(const LocalAd& ad) const {
    return ad.kind() == LocalAd::Kind::Rewarded ? settings.rewardedDuration : settings.interstitialDuration;
}

void LocalAdService::TickLoads(float dt) {
    // Due ads are gathered first and answered after the list is cleaned. With a delay of 1 and
    // frames of 0.4, an ad starting at 0 stands at 0.4, 0.8 and then 1.2, so the third update
    // answers it.
    std::vector<std::shared_ptr<LocalAd>> answered;
    for (const auto& weak : loading_) {
        auto ad = weak.lock();
        if (!ad || ad->state_ != LocalAd::State::Loading) continue;
        ad->loadElapsed_ += dt;
        if (ad->loadElapsed_ >= settings.loadDelay) answered.push_back(ad);
    }
    // The threshold matches the one above, so an ad being answered leaves the list in the same
    // update, together with ads that are gone or no longer loading.
    std::erase_if(loading_, [delay = settings.loadDelay](const std::weak_ptr<LocalAd>& weak) {
        auto ad = weak.lock();
        return !ad || ad->state_ != LocalAd::State::Loading || ad->loadElapsed_ >= delay;
    });
    for (const auto& ad : answered) {
        if (Fills()) {
            ad->state_ = LocalAd::State::Loaded;
            Post(*ad, Event::Loaded);
        } else {
            ad->state_ = LocalAd::State::FailedToLoad;
            Log::Info("LocalAdService : ", settings.name, " has no ", KindName(*ad), " ad to fill ",
                      ad->adUnitId());
            Post(*ad, Event::FailedToLoad, "No fill");
        }
    }
}

bool LocalAdService::StartShow(LocalAd& ad) {
    // A refused show posts FailedToShow and leaves the ad's state alone, so an ad turned away
    // because another is on screen remains loaded and can be tried again.
    if (ad.state_ != LocalAd::State::Loaded) {
        Post(ad, Event::FailedToShow, "Ad is not loaded");
        return false;
    }
    if (shown_) {
        Post(ad, Event::FailedToShow, "Another ad is on screen");
        return false;
    }
    GameObject* go = nullptr;
    try {
        go = Instantiate(TemplateRef(viewTemplate));
    } catch (const std::exception& e) {
        // After an exception go is still null, so the failure ends in the same refusal as a
        // template without a LocalAdView.
        Log::Error("LocalAdService : cannot show an ad: ", e.what());
    }
    LocalAdView* view = go ? go->GetComponent<LocalAdView>() : nullptr;
    if (!view) {
        if (go) Destroy(go);
        Post(ad, Event::FailedToShow, "Ad view unavailable");
        return false;
    }
    gameObject()->world()->MakePersistent(go);
    view->Begin(ad.kind(), DurationOf(ad));
    view_ = view;
    shown_ = ad.shared_from_this();
    // The service keeps the count that decides the reward; the view gets the same duration to work
    // out its timer fraction.
    remaining_ = DurationOf(ad);
    countdownDone_ = false;
    closeEarly_ = false;
    ad.state_ = LocalAd::State::Showing;
    Post(ad, Event::Opening);
    Post(ad, Event::Impression);
    return true;
}

void LocalAdService::TickShow(float dt) {
    if (!shown_) return;
    if (!view_) {  // the view went away with something else: the ad is over
        FinishShow(true);
        return;
    }
    // Stopping at 0 keeps a long frame from going negative: 0.3 left minus a frame of 0.5 gives 0.
    remaining_ = std::max(0.0f, remaining_ - dt);
    view_->SetRemaining(remaining_);
    if (view_->TakeClick()) Post(*shown_, Event::Clicked);
    // The remaining time stays at 0 until the player closes the ad, so the flag is what limits the
    // reward to one per show.
    if (remaining_ <= 0 && !countdownDone_) {
        countdownDone_ = true;
        if (shown_->kind() == LocalAd::Kind::Rewarded) Post(*shown_, Event::RewardEarned);
    }
    // This comes after the reward check, so when both fall in one update RewardEarned is queued
    // ahead of Closed.
    if (view_->TakeCloseRequest() || closeEarly_) FinishShow(true);
}

void LocalAdService::FinishShow(bool raiseClosed) {
    if (view_) Destroy(view_->gameObject());
    view_ = nullptr;
    // The local pointer keeps the ad alive after the slot is emptied, long enough to change its
    // state and post the last event.
    auto ad = std::move(shown_);
    shown_.reset();
    closeEarly_ = false;
    if (!ad) return;
    // An ad that has left Showing by another route, such as being destroyed, keeps that state.
    if (ad->state_ == LocalAd::State::Showing) ad->state_ = LocalAd::State::Closed;
    if (raiseClosed) Post(*ad, Event::Closed);
}

void LocalAdService::Dispatch() {
    // Handlers may load, show or destroy ads: they post into a fresh queue for the next update.
    std::vector<Pending> batch;
    batch.swap(pending_);
    for (const Pending& p : batch) {
        LocalAd& ad = *p.ad;
        // The state is checked per event, so an ad destroyed by one handler gets none of its later
        // events in the batch.
        if (ad.state_ == LocalAd::State::Destroyed) continue;
        // An ad registered to an owner falls silent once that owner is gone; an unregistered one
        // is still served.
        if (ad.registered_ && !ad.owner_) continue;
        Raise(ad, p);
    }
}

void LocalAdService::Raise(LocalAd& ad, const Pending& p) {
    // Copies: a handler may clear or replace the slot it runs from.
    auto call = [](std::function<void()> handler) {
        if (handler) handler();
    };
    auto callWith = [&p](std::function<void(const std::string&)> handler) {
        if (handler) handler(p.message);
    };
    switch (p.event) {
        case Event::Loaded:
            call(ad.onLoaded);
            break;
        case Event::FailedToLoad:
            callWith(ad.onFailedToLoad);
            break;
        case Event::Opening:
            call(ad.onOpening);
            break;
        case Event::FailedToShow:
            callWith(ad.onFailedToShow);
            break;
        case Event::Impression:
            call(ad.onImpression);
            break;
        case Event::Clicked:
            call(ad.onClicked);
            break;
        case Event::Closed:
            call(ad.onClosed);
            break;
        case Event::RewardEarned:
            // The reward handler belongs to the rewarded type, so the base reference has to be
            // cast before it can be reached.
            if (auto* rewarded = dynamic_cast<LocalRewardedAd*>(&ad)) call(rewarded->onUserEarnedReward);
            break;
    }
}

}  // namespace platform
