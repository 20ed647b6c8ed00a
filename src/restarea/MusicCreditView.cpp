/*
 * Shows the current track's link in a credit line that hides itself after kShowTime; a click opens
 * the link and hides the line at once.
 */
#include "restarea/MusicCreditView.h"

#include "core/Constants.h"
#include "platform/core/FieldVisitor.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Text.h"
#include "restarea/RestAreaText.h"
#include "restarea/RestAreaUIManager.h"

void MusicCreditView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("textCredit", textCredit);
}

void MusicCreditView::Show() {
    BaseView::Show();
    const RestAreaMusicData* music = RestAreaUIManager::CurrentMusicData();
    if (textCredit)
        textCredit->text = FillPlaceholder(Constants::MUSIC_CREDIT, music ? music->url : std::string());
    // Showing the line again restarts its time: a countdown left over from the earlier showing
    // would hide the new line too soon.
    StopRoutine(hideRoutine_);
    if (isActiveAndEnabled()) hideRoutine_ = StartRoutine(HideLater());
}

platform::Routine MusicCreditView::HideLater() {
    co_await platform::WaitForSeconds{kShowTime};
    Hide();
}

void MusicCreditView::OnClick() {
    if (const RestAreaMusicData* music = RestAreaUIManager::CurrentMusicData())
        platform::UrlOpener::Open(music->url);
    Hide();
}
