#pragma once
// Energy ("lives"): one point per level started, refilled one point every timeToNextLife seconds up
// to maxLives, also while the game is closed. The count and the next refill moment live in the
// key-value store; the one-second countdown runs only while the game is open.
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

class LivesSystem : public platform::Component {
    ZINTRA_COMPONENT(LivesSystem)
public:
    using TimeSpan = std::chrono::seconds;
    using UpdateCallback = std::function<void(TimeSpan timeLeft, int lives)>;
    using FinishCallback = std::function<void(int lives)>;

    // Callbacks of many subscribers, each filed under its subscriber so it can be taken out again.
    template <class... Args> class Multicast {
    public:
        void Add(const void* subscriber, std::function<void(Args...)> callback) {
            entries_.emplace_back(subscriber, std::move(callback));
        }
        void Remove(const void* subscriber) {
            std::erase_if(entries_, [subscriber](const auto& e) { return e.first == subscriber; });
        }
        bool empty() const { return entries_.empty(); }
        std::size_t size() const { return entries_.size(); }
        // On a copy, so a callback may subscribe or unsubscribe while it runs.
        void operator()(Args... args) const {
            const auto entries = entries_;
            for (const auto& e : entries) e.second(args...);
        }

    private:
        std::vector<std::pair<const void*, std::function<void(Args...)>>> entries_;
    };

    static inline LivesSystem* Instance = nullptr;

    static constexpr const char* kNumLivesKey = "num_lives";
    static constexpr const char* kNextLifeTimeKey = "next_life_time";

    int maxLives = 8;
    int timeToNextLife = 1800;  // seconds per point
    int livesRefillCost = 0;

    TimeSpan timeSpan{0};  // left until the next point
    bool runningCountdown = false;
    float accTime = 0;  // towards the next one-second tick
    Multicast<TimeSpan, int> onCountdownUpdated;
    Multicast<int> onCountdownFinished;

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void CheckLives();
    int GetCurrentLives() const;
    void AddLife();
    void RemoveLife();
    void RefillLives();
    void StartCountdown(int seconds);
    void StopCountdown();
    void SetTimeToNextLife(int seconds);

    // Fills the new display at once (and every other one with it).
    void Subscribe(const void* subscriber, UpdateCallback onUpdate, FinishCallback onFinish);
    template <class T>
    void Subscribe(T* subscriber, void (T::*onUpdate)(TimeSpan, int), void (T::*onFinish)(int)) {
        Subscribe(
            subscriber, [subscriber, onUpdate](TimeSpan t, int lives) { (subscriber->*onUpdate)(t, lives); },
            [subscriber, onFinish](int lives) { (subscriber->*onFinish)(lives); });
    }
    void Unsubscribe(const void* subscriber);

    // Minutes until energy is full, for the energy reminder. It assumes 8 points of 30 minutes.
    int GetFullLivesRemainingTime() const;

private:
    int ReadStoredLives();
    void CatchUp(int lives, std::int64_t secondsOverdue);
    int SecondsPerLife() const;
    void Tick();
};
