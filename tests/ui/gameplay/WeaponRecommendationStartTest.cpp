// The ways into a level that pass the weapon recommendation: the current level's button and the
// end views' next and retry. In the first zone from its fourth level the popup waits for the
// player, and the energy point goes only once the player goes on; elsewhere the start is at once.
#include "core/LivesSystem.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "ui/gameplay/GameoverView.h"
#include "ui/gameplay/GameplayTestKit.h"
#include "ui/gameplay/LevelCompleteView.h"
#include "ui/gameplay/WeaponRecommendationView.h"
#include "ui/menus/LevelItem.h"
#include "ui/views/BackButtonStack.h"

namespace {

// Fixture that puts the recommendation popup, the two end views and a running LivesSystem into one
// world. Each test gives ExpectStart its own way of starting a level, and the same timeline of
// popup and energy is checked for all of them.
class WeaponRecommendationStartTest : public zintra_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The end views ask whether every zone is won.
        data->levelData.Load("config/LevelData.json");
        data->playerData = PlayerData::GetDefaultPlayerData(*data->gameData);
        platform::GameObject* canvas = world->FindByPath("GlobalCanvas");
        recommendation = Load("WeaponRecommendationView", canvas)->GetComponent<WeaponRecommendationView>();
        // The popup joins a manager that already exists, so its views have to be mapped again
        // before it can be found by type.
        global->views.emplace_back(recommendation);
        global->MapViews();
        endViews = MakeManager<GameplayUIManager>("Canvas", {"LevelCompleteView", "GameoverView"});

        // Stored before the LivesSystem wakes up. Eight points are enough for a whole test: the
        // six rows of kRows take one each, which leaves two.
        platform::PlayerPrefs::SetInt(LivesSystem::kNumLivesKey, 8);
        platform::GameObject* go = world->CreateGameObject("LivesSystem");
        // Kept inactive until maxLives is set, so the component wakes up with its limit in place.
        go->SetActive(false);
        lives = go->AddComponent<LivesSystem>();
        lives->maxLives = 8;
        go->SetActive(true);
    }
    static platform::GameObject* Load(const std::string& name, platform::GameObject* parent) {
        const std::string path = "templates/ui/" + name + ".json";
        return platform::Instantiate(*platform::AssetDatabase::LoadTemplate(path), parent->transform());
    }
    void At(int zone, int level) {
        data->playerData.zone = zone;
        data->playerData.level = level;
    }
    // The current level's button of the record.
    LevelItem* CurrentLevelButton() {
        auto* item = Load("LevelItem", world->FindByPath("Canvas"))->GetComponent<LevelItem>();
        item->SetDetails(data->playerData.zone, data->playerData.level, "", "");
        return item;
    }
    bool Asked() const { return recommendation->IsActive(); }
    // Each button row has its own NoButton, and the one that is visible gets pressed. With none
    // visible the test fails instead of going on as if the level had been started.
    void Continue() {
        for (const char* row : {"WeaponUnlockButtons", "LowAmmoButtons", "Buttons"}) {
            const std::string path = std::string("Panel/") + row + "/NoButton";
            platform::Transform* t = recommendation->transform()->Find(path);
            if (t && t->gameObject()->activeInHierarchy())
                return t->GetComponent<platform::Button>()->Press();
        }
        FAIL() << "no continue button shows";
    }

    struct Row {
        int zone, level;
        bool asks;
    };
    // Zones and levels count from zero, so level 2 is the third and level 3 the fourth. The pairs
    // 0-2 and 0-3 sit on either side of the limit, and 1-3 shows that the level alone is not
    // enough.
    static constexpr Row kRows[] = {{0, 0, false}, {0, 2, false}, {0, 3, true},
                                    {0, 19, true}, {1, 3, false}, {3, 10, false}};

    // Starting through `press`: the popup or not, and one energy point in the end.
    void ExpectStart(const Row& row, const std::function<void()>& press) {
        SCOPED_TRACE(std::to_string(row.zone) + "-" + std::to_string(row.level));
        At(row.zone, row.level);
        // Read anew for each row, because the rows of a test share one LivesSystem and the count
        // falls from row to row.
        const int before = lives->GetCurrentLives();
        press();
        RunFor(0.3);
        EXPECT_EQ(Asked(), row.asks);
        if (row.asks) {
            // Longer than the 1.2 seconds within which a start without the popup takes its point,
            // so a start that did not wait would show here.
            RunFor(2);
            EXPECT_EQ(lives->GetCurrentLives(), before) << "nothing is taken while the popup waits";
            Continue();
            RunFor(0.3);
            EXPECT_FALSE(Asked());
        }
        // Both branches arrive here 0.3 seconds after the start was let go, by the press itself or
        // by Continue. The point must still be there at 0.9 seconds and be gone at 1.2.
        RunFor(0.6);
        EXPECT_EQ(lives->GetCurrentLives(), before) << "the energy-loss animation runs first";
        RunFor(0.3);
        EXPECT_EQ(lives->GetCurrentLives(), before - 1);
        // Time enough for a second charge to show if the start had run twice.
        RunFor(2);
        EXPECT_EQ(lives->GetCurrentLives(), before - 1) << "one start, one point";
    }

    WeaponRecommendationView* recommendation = nullptr;
    GameplayUIManager* endViews = nullptr;
    LivesSystem* lives = nullptr;
};

TEST_F(WeaponRecommendationStartTest, TheLevelButton) {
    for (const Row& row : kRows) {
        LevelItem* item = CurrentLevelButton();
        ExpectStart(row, [item] { item->OnLevelButtonClick(); });
        // Every row makes its own button, so the used one is removed before the next is made.
        platform::Destroy(item->gameObject());
    }
}

TEST_F(WeaponRecommendationStartTest, TheLevelCompleteViewsNext) {
    auto* view = endViews->GetView<LevelCompleteView>();
    for (const Row& row : kRows) {
        // Shown again for every row, since the start at the end of the previous one closed the
        // view.
        view->ShowView(0, 0);
        RunFor(0.5);
        ExpectStart(row, [view] { view->OnNextButtonClick(); });
        EXPECT_FALSE(view->IsActive()) << "the view goes with the start";
    }
}

TEST_F(WeaponRecommendationStartTest, TheGameoverViewsRetry) {
    auto* view = endViews->GetView<GameoverView>();
    for (const Row& row : kRows) {
        view->ShowView(0);
        RunFor(0.5);
        ExpectStart(row, [view] { view->OnRetryButtonClick(); });
        EXPECT_FALSE(view->IsActive()) << "the view goes with the start";
    }
}

// Closing the popup with the back key starts nothing; the level button asks again.
TEST_F(WeaponRecommendationStartTest, BackClosesThePopupAndTheLevelWaits) {
    // The sixth level of the first zone, well inside the range where the popup asks.
    At(0, 5);
    LevelItem* item = CurrentLevelButton();
    item->OnLevelButtonClick();
    RunFor(0.3);
    ASSERT_TRUE(Asked());
    EXPECT_TRUE(BackButtonStack::Back());
    RunFor(2);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(lives->GetCurrentLives(), 8);
    EXPECT_FALSE(item->isStarting());
    // The same button is clicked again, so backing out must have left it ready for another start.
    item->OnLevelButtonClick();
    RunFor(0.3);
    EXPECT_TRUE(Asked());
}

}  // namespace
