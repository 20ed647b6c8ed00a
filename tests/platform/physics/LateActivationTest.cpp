#include "PhysicsTest.h"

using namespace physics_test;

namespace {

// Changes the layer matrix as the target wakes, as enemies do for their crowd's triggers: every
// collision world then re-adds all it holds.
class KeepsOwnLayerApart : public Component {
    ZINTRA_COMPONENT(KeepsOwnLayerApart)
public:
    void Start() override {
        if (!Physics::GetIgnoreLayerTriggers(9, 9)) Physics::IgnoreLayerTriggers(9, 9);
    }
};

// A target built like an enemy (a solid box and a kinematic body on one object) that stands under
// a chain of parents, the outermost of them switched off before the target is made, as a level
// keeps its later waves or a drill keeps its practice targets out of play until their turn.
class LateActivationTest : public PhysicsTest {
protected:
    void Build(int depth) {
        Transform* parent = nullptr;
        for (int i = 0; i < depth; ++i) {
            GameObject* go = world->CreateGameObject("Group" + std::to_string(i), parent);
            go->transform()->SetLocalPosition({i == 0 ? 4.0f : 1.0f, 0, 0});
            if (i == 0) outer = go;
            inner = go;
            parent = go->transform();
        }
        outer->SetActive(false);
        target = world->CreateGameObject("Target", parent);
        target->SetLayer(9);
        auto* box = target->AddComponent<BoxCollider>();
        box->size = {1, 2, 1};
        target->AddComponent<Rigidbody>()->isKinematic = true;
        target->AddComponent<ContactLog>();
        target->AddComponent<KeepsOwnLayerApart>();
    }
    // Distance along +X from the origin to the first solid the ray meets, or -1.
    float ShotDistance() {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50, kAllLayers, QueryTriggers::Ignore)) return -1;
        return hit.collider->gameObject() == target ? hit.distance : -2;
    }
    // A small trigger that flies along +X through where the target stands, one step at a time.
    bool BulletPassesThrough() {
        SphereCollider* bullet = Sphere("Bullet", {0, 0, 0}, 0.1f, true, 8);
        Log().clear();
        for (float x = 0; x < 12; x += 0.25f) {
            bullet->transform()->SetPosition({x, 0, 0});
            Steps(1);
        }
        DestroyImmediate(bullet->gameObject());
        return std::find(Log().begin(), Log().end(), "Target:Enter:Bullet") == Log().end();
    }
    float TargetX() const { return target->transform()->position().x; }

    GameObject* outer = nullptr;
    GameObject* inner = nullptr;
    GameObject* target = nullptr;
};

class LateActivationDepth : public LateActivationTest, public ::testing::WithParamInterface<int> {};

TEST_P(LateActivationDepth, TargetSwitchedOnLaterIsHitByRaysAndBullets) {
    Build(GetParam());
    Steps(2);
    EXPECT_EQ(ShotDistance(), -1) << "out of play while its parent is off";
    EXPECT_TRUE(BulletPassesThrough());

    outer->SetActive(true);
    EXPECT_NEAR(ShotDistance(), TargetX() - 0.5f, 1e-3f) << "hit in the frame it comes into play";
    Steps(1);
    EXPECT_NEAR(ShotDistance(), TargetX() - 0.5f, 1e-3f);
    EXPECT_FALSE(BulletPassesThrough());
}

TEST_P(LateActivationDepth, SwitchedOffAgainItIsMissedAndBackOnItIsHitWhereItNowStands) {
    Build(GetParam());
    outer->SetActive(true);
    Steps(2);
    outer->SetActive(false);
    EXPECT_EQ(ShotDistance(), -1);
    EXPECT_TRUE(BulletPassesThrough());

    inner->transform()->SetLocalPosition(inner->transform()->localPosition() + Vector3(2, 0, 0));
    Steps(1);
    outer->SetActive(true);
    EXPECT_NEAR(ShotDistance(), TargetX() - 0.5f, 1e-3f);
    EXPECT_FALSE(BulletPassesThrough());
}

INSTANTIATE_TEST_SUITE_P(Parents, LateActivationDepth, ::testing::Values(1, 2, 3),
                         [](const auto& row) { return std::to_string(row.param) + "Deep"; });

TEST_F(LateActivationTest, AnInnerParentOffKeepsItOutWhenTheOuterComesOn) {
    Build(2);
    inner->SetActive(false);
    outer->SetActive(true);
    EXPECT_EQ(ShotDistance(), -1);
    inner->SetActive(true);
    EXPECT_NEAR(ShotDistance(), TargetX() - 0.5f, 1e-3f);
}

}  // namespace
