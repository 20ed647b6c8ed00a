// The zone overview from its shipped templates: rows and locks for a progress, each row's live
// preview (diorama, camera, render target) and what the back button clears away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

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
#include "platform/ui/Image.h"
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
        // Registration comes before Instantiate, since the template is built out of these
        // component types.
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
        // Naming the base class picks BaseView's own Init() and bypasses virtual dispatch, so an
        // override in the view would not run here.
        view->BaseView::Init();
    }
    // Writes the progress first, because the rows take their locks and progress from the record
    // when they are shown. zone counts from 0, and level is the number of levels already won in
    // that zone, up to 20.
    void ShowAt(int zone, int level = 0) {
        dataManager->playerData.zone = zone;
        dataManager->playerData.level = level;
        view->Show();
        Frames(1);
    }
    // False for a null or destroyed reference as well as for an inactive object, so a row without
    // a lock object counts as unlocked.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

    DataManager* dataManager = nullptr;
    ZoneSelectionView* view = nullptr;
};

TEST_F(ZoneSelectionTest, AtTheFirstZoneOnlyTheFirstRowIsUnlockedAndEveryRowIsNamed) {
    ShowAt(0);
    const char* names[] = {"Dustwood Outskirts", "Frostveil Pass", "Ashen Foundry", "Marrow Swamp",
                           "Obsidian Citadel"};
    // An ASSERT, because the loop indexes five rows and would run past the end of a shorter list.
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

// Each card says how much of its zone is won, in words and as a bar, from where the record stands.
TEST_F(ZoneSelectionTest, EachCardShowsItsZonesProgress) {
    // The expected wins follow from the record: 20 for each zone before the current one, level for
    // the current one and 0 after it. Zone 2 with level 5 gives 20, 20, 5, 0, 0. A finished game
    // is level 20 of the last zone, not a sixth zone.
    const struct {
        const char* name;
        int zone, level;
        int won[5];
    } rows[] = {
        {"new player", 0, 0, {0, 0, 0, 0, 0}},
        {"seven won in the first zone", 0, 7, {7, 0, 0, 0, 0}},
        {"third zone begun", 2, 5, {20, 20, 5, 0, 0}},
        {"last level of the last zone to play", 4, 19, {20, 20, 20, 20, 19}},
        {"every level won", 4, 20, {20, 20, 20, 20, 20}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ShowAt(row.zone, row.level);
        ASSERT_EQ(view->zoneItems.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // Fetched anew for each record, because every showing replaces the rows and a pointer
            // kept from the last round would refer to a destroyed one.
            ZoneViewItem* card = view->zoneItems[i].get();
            ASSERT_TRUE(card->textProgress && card->imageProgress);
            EXPECT_EQ(card->textProgress->text, std::to_string(row.won[i]) + "/20 levels won");
            // The fill runs from 0 to 1, so 7 wins of 20 give 0.35.
            EXPECT_FLOAT_EQ(card->imageProgress->fillAmount, row.won[i] / 20.0f);
        }
    }
}

// WCAG's contrast of two colours: 1 (none) to 21 (black on white).
float Luminance(const Color& c) {
    // Turns an sRGB channel into linear light before the weighting, with a straight line for
    // values near black. The three weights add up to 1, so white has a luminance of 1 and black 0.
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
// The lighter colour goes on top whichever way round the two are passed, so the result is never
// below 1. The added 0.05 keeps the division defined for black: 1.05 / 0.05 = 21.
float Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Lays a partly transparent colour over an opaque one: black with an alpha of 0.5 over white gives
// 0.5 in each channel. The result is opaque, so it can be the lower colour of the next layer.
Color Over(const Color& top, const Color& under) {
    auto mix = [&](float t, float u) { return t * top.a + u * (1 - top.a); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
}

// "LOCKED" reads over any preview, from a snowfield to a night sky: the word against what lies
// behind it (every image between it and the moving picture) keeps a contrast of 4.5 or more.
TEST_F(ZoneSelectionTest, LockedReadsOverABrightAndADarkPreview) {
    ShowAt(0);
    // With the record at zone 0, row 1 is the first locked one.
    ZoneViewItem* card = view->zoneItems[1].get();
    ASSERT_TRUE(card->objectLockedImage && card->objectLockedImage->activeSelf());
    Text* word = nullptr;
    for (Text* t : card->objectLockedImage->GetComponentsInChildren<Text>(false))
        if (t->text == "LOCKED") word = t;
    ASSERT_NE(word, nullptr);
    EXPECT_GE(word->fontSize, 24);
    std::vector<const Image*> behind;  // nearest first
    // Climbs from the word towards the preview picture and collects the images of the parents on
    // the way. The word's own object is left out, and so is the picture, whose place the preview
    // colours take.
    for (Transform* t = word->transform(); t && t != card->rawImage->transform(); t = t->parent())
        if (auto* image = t->gameObject()->GetComponent<Image>(); image && t != word->transform())
            behind.push_back(image);
    // The grey matters as well as the two extremes: a mid-toned word could pass on both white and
    // black and still vanish against something in between.
    for (const Color preview : {Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, Color{0.55f, 0.6f, 0.65f, 1}}) {
        Color back = preview;
        // The list is nearest first, so it is walked backwards: the farthest image is laid on the
        // preview first and the nearest last. Another order would give another colour.
        for (auto it = behind.rbegin(); it != behind.rend(); ++it) back = Over((*it)->color, back);
        EXPECT_GE(Contrast(word->color, back), 4.5f) << "over a preview of " << preview.r;
    }
}

TEST_F(ZoneSelectionTest, AtTheThirdZoneTheFirstThreeRowsAreUnlocked) {
    ShowAt(2);
    // Zone 2 is the third zone, so rows 0 to 2 are open and rows 3 and 4 locked.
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
        // Rows count from 0 and the template files from 1, so row 0 plays ZonePreview_1.
        EXPECT_EQ(player->clip.path(),
                  "templates/zones/preview/ZonePreview_" + std::to_string(i + 1) + ".json");
        // The row's picture and the preview camera must share this texture, or the card would not
        // show what the camera draws.
        EXPECT_EQ(row->rawImage->texture.get(), view->listRenderTexture[i].get());
        Camera* camera = player->previewCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->isActiveAndEnabled());
        EXPECT_EQ(camera->targetTexture, view->listRenderTexture[i].get());
        // Only the preview layer's bit is set, so the camera draws nothing from other layers;
        // layer 5, for example, would give a mask of 32.
        EXPECT_EQ(camera->cullingMask, 1 << player->previewLayer);
        // The dioramas live in the same world as the menu, so they are kept more than 1000 units
        // from its origin.
        EXPECT_GT(glm::length(player->diorama()->transform()->position()), 1000.0f);
        bool allOnLayer = true;
        // Checks the whole tree, not just the root, since a child on another layer would be
        // missing from the picture.
        player->diorama()->ForEachInTree(
            [&](GameObject& o) { allOnLayer = allOnLayer && o.layer() == player->previewLayer; });
        EXPECT_TRUE(allOnLayer);
        // Compares each pair once, this row with the rows before it.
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
    // LookTarget() is relative to the diorama, so its position is added to get a point in the
    // world.
    const Vector3 target = player->diorama()->transform()->position() + flight->LookTarget();
    // For two unit vectors the dot product is the cosine of the angle between them; above 0.99 the
    // camera is within about 8 degrees of the target.
    EXPECT_GT(glm::dot(camera->forward(), glm::normalize(target - camera->position())), 0.99f);
    RunFor(flight->loopSeconds / 2);
    EXPECT_LT(glm::length(camera->position() - start), 0.5f) << "a whole loop comes back to its start";
}

TEST_F(ZoneSelectionTest, TheBackButtonDestroysEveryRowTheirDioramasAndTargets) {
    ShowAt(0);
    // References, not raw pointers: they turn false once their object is destroyed and can still
    // be asked afterwards. They are gathered before the press, which empties the list they come
    // from.
    std::vector<Ref<GameObject>> rows, dioramas;
    for (auto& item : view->zoneItems) {
        rows.emplace_back(item->gameObject());
        dioramas.emplace_back(item->videoPlayer->diorama());
    }
    Transform* back = view->transform()->Find("BackButton");
    ASSERT_NE(back, nullptr);
    back->gameObject()->GetComponent<Button>()->Press();
    // Two frames for the destroyed objects to go. Whether the view itself is off is checked later,
    // once its hiding has had time to end.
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
    // The list alone would not prove it: old rows could have left the list and still hang under
    // the parent.
    EXPECT_EQ(view->contentParent->transform()->childCount(), 5);
}

}  // namespace
