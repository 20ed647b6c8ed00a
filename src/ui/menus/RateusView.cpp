/*
 * Shows the rating prompt and keeps the level of the next offer in the preferences. Showing it
 * moves that level on at once, so dismissing it by button or by the back button needs no further
 * bookkeeping; choosing to rate overwrites the level with a marker.
 */
#include "ui/menus/RateusView.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/EventSystem.h"
#include "ui/views/BackButtonStack.h"

using platform::PlayerPrefs;

void RateusView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
}

void RateusView::Show() {
    BaseView::Show();
    // With nothing stored, the default 4 is read and 8 is written; the next showing writes 12.
    PlayerPrefs::SetInt(kLevelShowKey, PlayerPrefs::GetInt(kLevelShowKey, kFirstLevelShow) + kLevelStep);
    BackButtonStack::Push(this, [this] { OnLaterButtonClick(); });
    if (auto* events = platform::EventSystem::Current())
        if (auto* rate = transform()->Find("Panel/RateNowButton"))
            events->SetSelectedGameObject(rate->gameObject());
}

void RateusView::Hide() {
    BackButtonStack::Remove(this);
    BaseView::Hide();
}

void RateusView::OnRateNowButtonClick() {
    PlayerPrefs::SetInt(kLevelShowKey, kRated);
    platform::UrlOpener::Open(Constants::GAME_URL);
    Hide();
}

void RateusView::OnLaterButtonClick() {
    Hide();
}
