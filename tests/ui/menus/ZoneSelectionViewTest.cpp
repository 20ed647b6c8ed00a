// The zone overview from its shipped templates: rows and locks for a progress, each row's live
// preview (diorama, camera, render target) and what the back button clears away.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "GameTypes.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiate.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runner/EngineSetup.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameObjects.h"
#include "support/GameWorldTest.h"
#include "ui/menus/SelectionTypes.h"
#include "ui/menus/ZonePreviewFlight.h"
#include "ui/menus/ZonePreviewPlayer.h"
#include "ui/menus/ZoneSelectionView.h"
#include "ui/menus/ZoneViewItem.h"

using namespace platform;

namespace {

class ZoneSelectionTest : public zintra_test::GameWorldTest {
protected:
    ZoneSelectionTest() {
        RegisterEngineTypes();
        RegisterGameTypes();
        RegisterSelectionTypes();
        GameObject* canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        // A stored record, so the weapon tables (not needed here) are never read for a new one.
        PlayerPrefs::SetString("PDATA", R"({"zone":0,"level":0})");
        dataManager = zintra_test::MakeDataManager(*world, "", "config/LevelData.json");
        GameObject* go = Instantiate(*AssetDatabase::LoadTemplate("templates/ui/ZoneSelectionView.json"),
                                     canvas->transform());
        view = go->GetComponent<ZoneSelectionView>();
        view->BaseView::Init();
    }
    void ShowAt(int zone) {
        dataManager->playerData.zone = zone;
        view->Show();
        Frames(1);
    }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

    DataManager* dataManager = nullptr;
    ZoneSelectionView* view = nullptr;
};

TEST_F(ZoneSelectionTest, AtTheFirstZoneOnlyTheFirstRowIsUnlockedAndEveryRowIsNamed) {
    ShowAt(0);
    const char* names[] = {"Dustwood Outskirts", "Frostveil Pass", "Ashen Foundry", "Marrow Swamp",
                           "Obsidian Citadel"};
    ASSERT_EQ(view->zoneItems.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ZoneViewItem* row = view->zoneItems[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(row->textZone->text, "ZONE " + std::to_string(i + 1));
        EXPECT_EQ(row->textZoneName->text, names[i]);
        EXPECT_EQ(Shown(row->objectLockedImage), i > 0) << "later rows keep their lock over the moving view";
    }
}

TEST_F(ZoneSelectionTest, AtTheThirdZoneTheFirstThreeRowsAreUnlocked) {
    ShowAt(2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(view->zoneItems[i]->objectLockedImage), i > 2) << i;
}

TEST_F(ZoneSelectionTest, EachRowPlaysItsOwnDioramaIntoItsOwnTargetOutOfTheMenusSight) {
    ShowAt(0);
    ASSERT_EQ(view->listRenderTexture.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ZoneViewItem* row = view->zoneItems[i].get();
        ZonePreviewPlayer* player = row->videoPlayer.get();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->isPlaying());
        EXPECT_EQ(player->clip.path(),
                  "templates/zones/preview/ZonePreview_" + std::to_string(i + 1) + ".json");
        EXPECT_EQ(row->rawImage->texture.get(), view->listRenderTexture[i].get());
        Camera* camera = player->previewCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->isActiveAndEnabled());
        EXPECT_EQ(camera->targetTexture, view->listRenderTexture[i].get());
        EXPECT_EQ(camera->cullingMask, 1 << player->previewLayer);
        EXPECT_GT(glm::length(player->diorama()->transform()->position()), 1000.0f);
        bool allOnLayer = true;
        player->diorama()->ForEachInTree(
            [&](GameObject& o) { allOnLayer = allOnLayer && o.layer() == player->previewLayer; });
        EXPECT_TRUE(allOnLayer);
        for (int j = 0; j < i; ++j) {
            const Vector3 d = player->diorama()->transform()->position() -
                              view->zoneItems[j]->videoPlayer->diorama()->transform()->position();
            EXPECT_GT(glm::length(d), camera->farClipPlane)
                << "one preview camera never reaches another diorama";
        }
    }
}

TEST_F(ZoneSelectionTest, ThePreviewCameraFliesALoopAndKeepsLookingAtTheZone) {
    ShowAt(0);
    ZonePreviewPlayer* player = view->zoneItems[0]->videoPlayer.get();
    auto* flight = player->diorama()->GetComponent<ZonePreviewFlight>();
    ASSERT_NE(flight, nullptr);
    Transform* camera = player->previewCamera()->transform();
    const Vector3 start = camera->position();
    RunFor(flight->loopSeconds / 2);
    EXPECT_GT(glm::length(camera->position() - start), 5.0f);
    const Vector3 target = player->diorama()->transform()->position() + flight->LookTarget();
    EXPECT_GT(glm::dot(camera->forward(), glm::normalize(target - camera->position())), 0.99f);
    RunFor(flight->loopSeconds / 2);
    EXPECT_LT(glm::length(camera->position() - start), 0.5f) << "a whole loop comes back to its start";
}

TEST_F(ZoneSelectionTest, TheBackButtonDestroysEveryRowTheirDioramasAndTargets) {
    ShowAt(0);
    std::vector<Ref<GameObject>> rows, dioramas;
    for (auto& item : view->zoneItems) {
        rows.emplace_back(item->gameObject());
        dioramas.emplace_back(item->videoPlayer->diorama());
    }
    Transform* back = view->transform()->Find("BackButton");
    ASSERT_NE(back, nullptr);
    back->gameObject()->GetComponent<Button>()->Press();
    Frames(2);
    EXPECT_TRUE(view->zoneItems.empty());
    EXPECT_TRUE(view->listRenderTexture.empty());
    for (auto& r : rows) EXPECT_FALSE(r);
    for (auto& d : dioramas) EXPECT_FALSE(d);
    RunFor(0.5);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(ZoneSelectionTest, ShowingAgainReplacesTheRowsRatherThanAddingMore) {
    ShowAt(0);
    view->Show();
    Frames(2);
    EXPECT_EQ(view->zoneItems.size(), 5u);
    EXPECT_EQ(view->contentParent->transform()->childCount(), 5);
}

}  // namespace
