/*
 * Keeps one process-wide list of back actions, with the newest at the end. Running an action does
 * not take its entry off the list; the owner does that through Remove.
 */
#include "ui/views/BackButtonStack.h"

#include <algorithm>

std::vector<BackButtonStack::Entry>& BackButtonStack::Entries() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::vector<Entry> entries;
    return entries;
}

void BackButtonStack::Push(const void* owner, std::function<void()> back) {
    Remove(owner);
    Entries().push_back({owner, std::move(back)});
}

void BackButtonStack::Remove(const void* owner) {
    std::erase_if(Entries(), [owner](const Entry& e) { return e.owner == owner; });
}

bool BackButtonStack::Back() {
    if (Entries().empty()) return false;
    auto back = Entries().back().back;  // the action may remove its own entry
    back();
    return true;
}

const void* BackButtonStack::Top() {
    return Entries().empty() ? nullptr : Entries().back().owner;
}

std::size_t BackButtonStack::Count() {
    return Entries().size();
}

void BackButtonStack::Clear() {
    Entries().clear();
}
