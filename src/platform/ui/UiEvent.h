#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of listeners a widget raises (onClick, onValueChanged ...). Listeners are runtime wiring,
// not configuration: a copied widget (a template instance) starts with none.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // Returns a handle for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int handle) {
        std::erase_if(listeners_, [handle](const Entry& e) { return e.id == handle; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Runs on a copy, so a listener may add or remove listeners (or destroy the widget).
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace platform
