/*
 * Runs the rest area's screen. Start plays a track with its credit line, starts the tutorial and
 * then sees whether the food menu should open by itself. Update shows the leave button only while
 * no tutorial runs, and OnLeave checks the same condition again. The static lookups go through
 * _instance, claimed in Awake, and find nothing without it.
 */
#include "restarea/RestAreaUIManager.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SingletonInstance.h"
#include "restarea/BarMan.h"
#include "restarea/FoodSelectionView.h"
#include "restarea/MusicCreditView.h"
#include "restarea/RestArea.h"
#include "restarea/RestAreaManager.h"
#include "services/SoundManager.h"
#include "tutorial/TutorialManager.h"

RestAreaUIManager* RestAreaUIManager::_instance = nullptr;

void RestAreaUIManager::Fields(platform::FieldVisitor& v) {
    ViewManager::Fields(v);
    v("buttonLeave", buttonLeave);
    v("musics", musics);
    v("restAreaTutorial", restAreaTutorial);
}

void RestAreaUIManager::Awake() {
    platform::ClaimInstance(_instance, this);
    MapViews();
}

void RestAreaUIManager::OnDestroy() {
    platform::ReleaseInstance(_instance, this);
}

void RestAreaUIManager::Start() {
    PlayMusic();
    // It runs only while not yet done; the leave button and the food menu wait for it.
    if (restAreaTutorial) TutorialManager::Start({restAreaTutorial});
    // Comes after the tutorial's start, because the check is made once and has to see a tutorial
    // that has just begun.
    CheckForAutoOpen();
}

void RestAreaUIManager::Update() {
    const bool shown = !IsTutorialRunning();
    if (buttonLeave && buttonLeave->activeSelf() != shown) buttonLeave->SetActive(shown);
}

bool RestAreaUIManager::IsTutorialRunning() {
    // The hook is tested before the call because calling an empty std::function throws.
    return (tutorialRunning && tutorialRunning()) || TutorialManager::Running();
}

int RestAreaUIManager::PickMusicIndex(int count, int previous) {
    if (count <= 0) return -1;
    // With a single track there is no other one to choose.
    if (count == 1) return 0;
    // Drawing again until the pick differs keeps the odds equal: with 3 tracks and previous 1,
    // only 0 and 2 can come out, each as likely. A previous of -1 accepts the first draw. A count
    // of 1 must not get this far, as with previous 0 the loop would never end.
    int pick = platform::Random::Range(0, count);
    while (pick == previous) pick = platform::Random::Range(0, count);
    return pick;
}

void RestAreaUIManager::PlayMusic() {
    const int pick = PickMusicIndex(static_cast<int>(musics.size()), CurrentMusicDataIndex);
    if (pick < 0) return;
    // Stored before the credit line is shown, since that view reads the track back through
    // CurrentMusicData.
    CurrentMusicDataIndex = pick;
    if (SoundManager::Instance) SoundManager::Instance->PlayRestAreaMusic(musics[pick].musicId);
    if (auto* credit = GetView<MusicCreditView>()) credit->Show();
}

const RestAreaMusicData* RestAreaUIManager::CurrentMusicData() {
    // The index outlives this manager, so it is checked against the present list, which may be
    // shorter. The pointer returned leads into that list and holds only as long as the list is
    // unchanged.
    if (!_instance || CurrentMusicDataIndex < 0 ||
        CurrentMusicDataIndex >= static_cast<int>(_instance->musics.size()))
        return nullptr;
    return &_instance->musics[CurrentMusicDataIndex];
}

void RestAreaUIManager::CheckForAutoOpen() {
    if (IsTutorialRunning()) return;
    StartRoutine(OpenFoodWhenBarReady());
}

platform::Routine RestAreaUIManager::OpenFoodWhenBarReady() {
    while (!BarMan::Instance) co_await platform::NextFrame{};
    if (!RestAreaManager::Instance || RestAreaManager::Instance->visitReason != RestAreaVisitReason::Energy)
        co_return;
    if (auto* menu = GetView<FoodSelectionView>())
        menu->Show([](int index) {
            // The bar is looked up again when a dish is bought, not kept from when the menu
            // opened.
            if (BarMan::Instance) BarMan::Instance->ServeFoodOnTableForEnergy(index);
        });
}

void RestAreaUIManager::OnLeave() {
    if (IsTutorialRunning()) return;
    if (RestArea::Instance) RestArea::Instance->LeaveRestArea();
}
