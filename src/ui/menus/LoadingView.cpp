/*
 * Fills the loading screen's texts and progress bar. Show writes the zone and level from the
 * player record and picks a tip once, while SetProgressDetails can be called repeatedly as
 * progress moves from 0 to 1.
 */
#include "ui/menus/LoadingView.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GenerateRandomNumberWithProbabilty.h"

using Zintra::Utility::GenerateRandomNumberWithProbabilty;

void LoadingView::Fields(platform::FieldVisitor& v) {
    BaseView::Fields(v);
    v("imageProgressFill", imageProgressFill);
    v("textProgress", textProgress);
    v("textHints", textHints);
    v("textLevelInfo", textLevelInfo);
    v("listHints", listHints);
}

// Level counts from 0: level 4 of 20 reads "5/20", and level 20 is held at "20/20".
std::string LoadingView::LevelInfo(const std::string& zoneName, int level, int levelCount) {
    // Once every zone is won the record holds one past the last level; the last is still the one shown.
    const int shown = std::min(level + 1, levelCount);
    return zoneName + " : " + std::to_string(shown) + "/" + std::to_string(levelCount);
}

std::string LoadingView::ProgressText(float progress) {
    // The cast drops the fraction, so 0.999 still reads 99 and 100 appears only at full progress.
    return "Loading " + std::to_string(static_cast<int>(progress * 100)) + " %";
}

void LoadingView::Show() {
    const DataManager* data = DataManager::_instance;
    if (data && textLevelInfo)
        textLevelInfo->text =
            LevelInfo(data->CurrentZone().zoneName, data->playerData.level, data->CurrentZoneLevelCount());
    SetRandomHit();
    BaseView::Show();
}

void LoadingView::SetProgressDetails(float progress) {
    if (imageProgressFill) imageProgressFill->fillAmount = progress;
    if (textProgress) textProgress->text = ProgressText(progress);
}

void LoadingView::SetRandomHit() {
    if (!textHints || listHints.empty()) return;
    // The result indexes the list directly, so it must stay below the upper bound passed here.
    const int i =
        GenerateRandomNumberWithProbabilty::GenerateRandomNumber(0, static_cast<int>(listHints.size()));
    textHints->text = "Tip : " + listHints[i];
}
