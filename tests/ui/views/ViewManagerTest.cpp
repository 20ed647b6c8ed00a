/*
 * Builds small worlds of inactive views and a view manager, wakes the manager and checks what it
 * then holds. The managers do their work on waking, so each test first creates its views, then
 * hands them over while the manager's object is still inactive. The plain tests cover lookup by
 * class, duplicates, the static instance pointers and running with no sound manager. The
 * parameterised tests at the end add a sound manager and compare the music the audio system
 * reports with what each case expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/services/PlayerPrefs.h"
#include "services/SoundManager.h"
#include "support/TempDir.h"
#include "support/WorldTest.h"
#include "ui/UiTypes.h"
#include "ui/views/BaseView.h"
#include "ui/views/GameplayUIManager.h"
#include "ui/views/GlobalUIManager.h"
#include "ui/views/UIAnimationGroup.h"
#include "ui/views/UIManager.h"

using namespace platform;

namespace {

class AlphaView : public BaseView {
    ZINTRA_COMPONENT(AlphaView)
};
class BetaView : public BaseView {
    ZINTRA_COMPONENT(BetaView)
};
// Derives from AlphaView so that a lookup by base class has a candidate it must refuse.
class AlphaSubView : public AlphaView {
    ZINTRA_COMPONENT(AlphaSubView)
};

class ViewManagerTest : public zintra_test::WorldTest {
protected:
    ViewManagerTest() { RegisterViewTypes(); }

    // The object is switched off before the view is added, so the view does not wake here and
    // whatever set-up it gets comes from the manager. The optional animation group goes on first,
    // ready to be found when the view is initialised.
    template <class V> V* MakeView(const std::string& name, bool withGroup = false) {
        GameObject* go = world->CreateGameObject(name);
        if (withGroup) go->AddComponent<UIAnimationGroup>();
        go->SetActive(false);
        return go->AddComponent<V>();
    }
    // Configured before it wakes, as a scene would configure it.
    template <class M> M* MakeManager(std::vector<Ref<BaseView>> views) {
        GameObject* go = world->CreateGameObject("Managers");
        go->SetActive(false);
        auto* manager = go->AddComponent<M>();
        manager->views = std::move(views);
        go->SetActive(true);
        return manager;
    }
};

}  // namespace

TEST_F(ViewManagerTest, ViewsAreFoundOnlyUnderTheirExactClass) {
    auto* sub = MakeView<AlphaSubView>("AlphaSubView");
    auto* beta = MakeView<BetaView>("BetaView");
    // The sub view is also an AlphaView by inheritance. A lookup that accepted any convertible
    // type would return it for AlphaView, and for BaseView too, instead of null.
    auto* manager = MakeManager<GlobalUIManager>({sub, beta});
    EXPECT_EQ(manager->GetView<AlphaSubView>(), sub);
    EXPECT_EQ(manager->GetView<BetaView>(), beta);
    EXPECT_EQ(manager->GetView<AlphaView>(), nullptr) << "a subclass is not found under its base";
    EXPECT_EQ(manager->GetView<BaseView>(), nullptr);
}

TEST_F(ViewManagerTest, TheFirstOfTwoViewsOfOneClassWinsAndOnlyItIsInitialised) {
    auto* first = MakeView<AlphaView>("First", true);
    auto* second = MakeView<AlphaView>("Second", true);
    auto* manager = MakeManager<GlobalUIManager>({first, second});
    EXPECT_EQ(manager->GetView<AlphaView>(), first);
    // Both objects carry a group, so the pointer shows which view was initialised: set on the
    // first, still null on the second.
    EXPECT_NE(first->uiAnimationGroup, nullptr);
    EXPECT_EQ(second->uiAnimationGroup, nullptr) << "the second never receives Init";
}

TEST_F(ViewManagerTest, EachManagerPublishesItselfAndLetsGoWhenDestroyed) {
    auto* global = MakeManager<GlobalUIManager>({});
    auto* gameplay = MakeManager<GameplayUIManager>({});
    auto* menu = MakeManager<UIManager>({});
    EXPECT_EQ(GlobalUIManager::_instance, global);
    EXPECT_EQ(GameplayUIManager::_instance, gameplay);
    EXPECT_EQ(UIManager::_instance, menu);
    // Immediate destruction matters because the pointers are checked straight afterwards, with no
    // world step in between.
    world->DestroyImmediate(global->gameObject());
    world->DestroyImmediate(gameplay->gameObject());
    world->DestroyImmediate(menu->gameObject());
    EXPECT_EQ(GlobalUIManager::_instance, nullptr);
    EXPECT_EQ(GameplayUIManager::_instance, nullptr);
    EXPECT_EQ(UIManager::_instance, nullptr);
}

TEST_F(ViewManagerTest, WithoutASoundManagerTheManagersStillRegisterTheirViews) {
    // The audio system is present and only the SoundManager component is left out, so the empty
    // music name shows that nothing was asked to play.
    auto* audio = world->AddSystem<AudioManager>(std::make_unique<NullAudioBackend>());
    auto* alpha = MakeView<AlphaView>("AlphaView");
    auto* beta = MakeView<BetaView>("BetaView");
    EXPECT_EQ(MakeManager<UIManager>({alpha})->GetView<AlphaView>(), alpha);
    EXPECT_EQ(MakeManager<GameplayUIManager>({beta})->GetView<BetaView>(), beta);
    EXPECT_EQ(audio->currentMusic(), "");
}

namespace {

struct MusicCase {
    const char* name;
    bool gameplayManager;
    bool doPlayGamePlayMusic;
    const char* expectedMusic;
};

// A sound manager over the null audio back end, with its switches in a fresh store.
class ManagerMusicTest : public ViewManagerTest, public ::testing::WithParamInterface<MusicCase> {
protected:
    ManagerMusicTest() {
        // The store is opened before the SoundManager is added, so its switches come from this
        // fresh file.
        PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
        audio = world->AddSystem<AudioManager>(std::make_unique<NullAudioBackend>());
        world->CreateGameObject("SoundManager")->AddComponent<SoundManager>();
    }
    // A destructor's body runs before the members and bases are destroyed, so the store is closed
    // while its directory and the world still exist.
    ~ManagerMusicTest() override { PlayerPrefs::Close(); }

    zintra_test::TempDir dir;
    AudioManager* audio = nullptr;
};

const MusicCase kMusic[] = {
    {"MainMenuPlaysItsMusic", false, true, "MainMenu"},
    {"GameplayPlaysTheZoneMusic", true, true, "GamePlay12"},
    {"GameplaySwitchedOffPlaysNothing", true, false, ""},
};

}  // namespace

TEST_P(ManagerMusicTest, CreatingTheManagerAsksForItsSceneMusic) {
    const MusicCase& c = GetParam();
    // MakeManager would wake the manager before the switch could be set, so the gameplay case
    // repeats its steps by hand and sets the switch while the object is inactive.
    if (c.gameplayManager) {
        GameObject* go = world->CreateGameObject("Managers");
        go->SetActive(false);
        go->AddComponent<GameplayUIManager>()->doPlayGamePlayMusic = c.doPlayGamePlayMusic;
        go->SetActive(true);
    } else {
        MakeManager<UIManager>({});
    }
    EXPECT_EQ(audio->currentMusic(), c.expectedMusic);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ManagerMusicTest, ::testing::ValuesIn(kMusic),
                         [](const ::testing::TestParamInfo<MusicCase>& p) {
                             // The case name becomes part of the test's name, so it must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(p.param.name);
                         });
