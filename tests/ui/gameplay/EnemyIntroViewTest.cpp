/*
 * Checks that introducing an enemy fills the view from its list of entries and stops time until
 * the view is hidden, and that a type missing from the list changes nothing. The fixture supplies
 * the list and the widgets before Init, and each test then calls ShowView. The time scale is
 * global, so the fixture puts it back.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/WorldTest.h"
#include "ui/gameplay/EnemyIntroView.h"

using namespace platform;

namespace {

class EnemyIntroViewTest : public zintra_test::WorldTest {
protected:
    EnemyIntroViewTest() {
        GameObject* go = world->CreateGameObject("EnemyIntroView");
        go->SetActive(false);
        view = go->AddComponent<EnemyIntroView>();
        view->imageEnemy = world->CreateGameObject("Picture", go->transform())->AddComponent<Image>();
        view->textEnemyName = world->CreateGameObject("Name", go->transform())->AddComponent<Text>();
        view->textEnemyDescription =
            world->CreateGameObject("Details", go->transform())->AddComponent<Text>();
        view->listEnemyData = {
            {BehaviourAllClassEnemyType::Bull1, "icon_shield", "Bull", "Charges straight at you."},
            {BehaviourAllClassEnemyType::Garoo, "icon_heart", "Garoo", "Leaps in close and claws."},
        };
        view->Init();
    }
    // Restores time even when a test fails between showing and hiding, so that later tests do not
    // start paused.
    ~EnemyIntroViewTest() override { Time::timeScale = 1; }
    EnemyIntroView* view = nullptr;
};

}  // namespace

TEST_F(EnemyIntroViewTest, ATypeWithoutAnEntryNeitherShowsNorPauses) {
    view->ShowView(BehaviourAllClassEnemyType::Serpent2);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(EnemyIntroViewTest, AKnownTypeFillsTheViewAndPausesUntilHidden) {
    // Garoo is the second entry, so a lookup that just took the first would fail here.
    view->ShowView(BehaviourAllClassEnemyType::Garoo);
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(view->textEnemyName->text, "Garoo");
    EXPECT_EQ(view->textEnemyDescription->text, "Leaps in close and claws.");
    EXPECT_EQ(view->imageEnemy->sprite, "icon_heart");
    view->Hide();
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(Time::timeScale, 1);
}
