/*
 * Keeps a shared list of the freezes now held and sets the time scale to 0 while it has entries,
 * to 1 once it is empty.
 */
#include "ui/gameplay/TimeFreeze.h"

#include <algorithm>
#include <vector>

#include "platform/core/Time.h"

namespace {
std::vector<const TimeFreeze*>& Holders() {
    static std::vector<const TimeFreeze*> holders;
    return holders;
}
}  // namespace

void TimeFreeze::Hold() {
    if (!IsHeld()) Holders().push_back(this);
    Apply();
}

void TimeFreeze::Release() {
    auto& holders = Holders();
    const auto it = std::find(holders.begin(), holders.end(), this);
    // A freeze that is not held leaves the time scale untouched, which matters because the
    // destructor also comes here.
    if (it == holders.end()) return;
    holders.erase(it);
    Apply();
}

bool TimeFreeze::IsHeld() const {
    const auto& holders = Holders();
    return std::find(holders.begin(), holders.end(), this) != holders.end();
}

std::size_t TimeFreeze::HeldCount() {
    return Holders().size();
}

void TimeFreeze::ReleaseAll() {
    Holders().clear();
    Apply();
}

void TimeFreeze::Apply() {
    platform::Time::timeScale = Holders().empty() ? 1.0f : 0.0f;
}
