#include "ui/gameplay/LevelInfoBanner.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void LevelInfoBanner::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("compactHeight", compactHeight);
    v("shrinkTime", shrinkTime);
    v("compactAlpha", compactAlpha);
    v("title", title);
    v("details", details);
}

void LevelInfoBanner::Remember() {
    if (remembered_) return;
    remembered_ = true;
    fullHeight_ = platform::RectTransform::Of(gameObject())->sizeDelta.y;
    if (details)
        detailsFull_ = {details->anchorMin, details->anchorMax, details->anchoredPosition,
                        details->sizeDelta};
}

void LevelInfoBanner::Expand() {
    Remember();
    StopAllRoutines();
    platform::RectTransform::Of(gameObject())->sizeDelta.y = fullHeight_;
    if (title) title->SetActive(true);
    if (!details) return;
    details->anchorMin = detailsFull_.anchorMin;
    details->anchorMax = detailsFull_.anchorMax;
    details->anchoredPosition = detailsFull_.anchoredPosition;
    details->sizeDelta = detailsFull_.sizeDelta;
}

void LevelInfoBanner::Shrink() {
    Remember();
    if (isActiveAndEnabled()) StartRoutine(ShrinkRoutine());
}

platform::Routine LevelInfoBanner::ShrinkRoutine() {
    // The title goes first, and the progress line fills whatever height the banner has left.
    if (title) title->SetActive(false);
    if (details) {
        details->anchorMin = {0, 0};
        details->anchorMax = {1, 1};
        details->anchoredPosition = {0, 0};
        details->sizeDelta = {detailsFull_.sizeDelta.x, -4};
    }
    platform::RectTransform* banner = platform::RectTransform::Of(gameObject());
    // Faded to half, the large banner keeps out of the way; the one line left is small, so it comes
    // back to nearly full strength and stays legible on light ground.
    platform::CanvasGroup* group = GetComponent<platform::CanvasGroup>();
    const float fadedAlpha = group ? group->alpha : 1;
    for (float i = 0;;) {
        i = shrinkTime > 0 ? i + platform::Time::deltaTime / shrinkTime : 1;
        const float t = std::min(i, 1.0f);
        banner->sizeDelta.y = fullHeight_ + (compactHeight - fullHeight_) * t;
        if (group) group->alpha = fadedAlpha + (compactAlpha - fadedAlpha) * t;
        if (i >= 1) break;
        co_await platform::NextFrame{};
    }
}
