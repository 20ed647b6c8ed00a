#pragma once
// Escape and the controller's B button close the screen opened last that has a way back. Views
// push their back action when shown (or enabled) and remove it when hidden.
#include <functional>
#include <vector>

class BackButtonStack {
public:
    BackButtonStack() = delete;

    // Replaces an earlier entry of the same owner, moving it to the top.
    static void Push(const void* owner, std::function<void()> back);
    static void Remove(const void* owner);
    // Runs the top entry's action; false when no screen has a way back.
    static bool Back();
    static std::size_t Count();
    // The owner whose way back Escape takes next; nullptr when none.
    static const void* Top();
    static void Clear();

private:
    struct Entry {
        const void* owner;
        std::function<void()> back;
    };
    static std::vector<Entry>& Entries();
};
