#pragma once
// One event of the hub: an ordered list of (receiver, handler) pairs. A pair may be added more
// than once and then runs once per addition; removing takes out the last equal pair. A raise calls
// the list as it stood when the raise began, so handlers may subscribe or unsubscribe freely.
#include <array>
#include <cstring>
#include <functional>
#include <vector>

template <class... Args> class GameEvent {
public:
    template <class C> void Add(C* receiver, void (C::*method)(Args...)) {
        subscribers_.push_back(
            {receiver, KeyOf(method), [receiver, method](Args... a) { (receiver->*method)(a...); }});
    }
    template <class C> void Remove(C* receiver, void (C::*method)(Args...)) {
        RemoveLast(receiver, KeyOf(method));
    }

    // Free functions (no receiver).
    void Add(void (*function)(Args...)) { subscribers_.push_back({nullptr, KeyOf(function), function}); }
    void Remove(void (*function)(Args...)) { RemoveLast(nullptr, KeyOf(function)); }

    void Raise(Args... args) const {
        if (subscribers_.empty()) return;
        const auto snapshot = subscribers_;
        for (const auto& s : snapshot) s.handler(args...);
    }

    std::size_t Count() const { return subscribers_.size(); }
    void Clear() { subscribers_.clear(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Subscriber {
        const void* receiver;
        Key key;
        std::function<void(Args...)> handler;
    };

    template <class F> static Key KeyOf(F f) {
        static_assert(sizeof(F) <= sizeof(Key), "handler pointer too large for a key");
        Key key{};
        std::memcpy(key.data(), &f, sizeof(F));
        return key;
    }

    void RemoveLast(const void* receiver, const Key& key) {
        for (auto it = subscribers_.rbegin(); it != subscribers_.rend(); ++it)
            if (it->receiver == receiver && it->key == key) {
                subscribers_.erase(std::next(it).base());
                return;
            }
    }

    std::vector<Subscriber> subscribers_;
};
