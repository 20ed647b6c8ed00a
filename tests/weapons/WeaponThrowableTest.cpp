// The grenade: arc to a marker that follows the stick, the throw on release, the blast.
#include <cmath>

#include "WeaponTestKit.h"
#include "enemies/AIEnemyHealth.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Grenade.h"
#include "weapons/ThrowArc.h"
#include "weapons/WeaponThrowable.h"

using namespace weapon_test;

namespace {

// Loads the shipped grenade onto a bare character at the origin, so distances can be read along
// the z axis.
class WeaponThrowableTest : public WeaponWorldTest {
protected:
    WeaponThrowable* MakeThrowable(int grenades) {
        const ExtraWeaponDataConfig& config = *data->ExtraWeapons().GetConfig(ExtraWeaponType::Grenade);
        // Set before the weapon is initialized, because the first count it announces comes from
        // this record.
        data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::Grenade)->count = grenades;
        character = world->CreateGameObject("Character");
        platform::GameObject* go =
            platform::Instantiate(config._prefebWeaponThrowable, character->transform());
        // A hand-like offset from the character. Tests that need the throw to line up with a
        // target on the z axis must override it.
        go->transform()->SetLocalPosition({0.3f, 1.45f, 0.25f});
        auto* t = go->GetComponent<WeaponThrowable>();
        t->InitializeWeapon(config);
        return t;
    }
    int Grenades() const {
        return data->playerData.GetPlayerExtraWeaponData(ExtraWeaponType::Grenade)->count;
    }
    // Matches the name "Grenade", which the blast effect does not share, so an explosion is not
    // counted as a live grenade.
    std::size_t LiveGrenades() const { return world->FindAllByName("Grenade").size(); }
    platform::GameObject* character = nullptr;
};

TEST_F(WeaponThrowableTest, TheMarkerFollowsTheDeflectionUpToTheThrowRange) {
    auto* t = MakeThrowable(3);
    struct Case {
        float aim;
        bool shown;
        float distance;  // ahead of the throwable, fraction of the range
    };
    // The marker shows from 0.3 up to 1, both included, and hides outside. In between the distance
    // is proportional: 0.65 of a range of 12 is 7.8 m.
    for (const Case c : {Case{1.0f, true, 1.0f}, Case{0.3f, true, 0.3f}, Case{0.65f, true, 0.65f},
                         Case{0.2f, false, 0}, Case{1.3f, false, 0}}) {
        aim = {0, c.aim};
        Frames(1);
        EXPECT_EQ(t->objectWeaponTrajectory->activeSelf(), c.shown) << c.aim;
        if (!c.shown) continue;
        // Measured from the throwable and not the character, so the sideways offset of the hand
        // cancels out and x must be near zero.
        const Vector3 d = t->targetObject->position() - t->transform()->position();
        EXPECT_NEAR(d.z, c.distance * t->weaponThrowRange, 1e-3f) << c.aim;
        EXPECT_NEAR(d.x, 0, 1e-4f);
    }
}

// On level ground the distance is v² · sin(2 · angle) / g, and the sine is 1 at 45 degrees. That
// leaves v = √(d · g), about 7.67 m/s for 6 m.
TEST_F(WeaponThrowableTest, AtFortyFiveDegreesOnLevelGroundTheLaunchSpeedIsTheRootOfDistanceTimesGravity) {
    const float g = -9.81f;
    for (float d : {2.0f, 6.0f, 12.0f}) {
        // The quaternion lists w first, so this is the identity: the throw is not turned and goes
        // along z.
        auto arc = ThrowArc::Solve({0, 0, 0}, platform::Quaternion{1, 0, 0, 0}, {0, 0, d}, 45, g);
        ASSERT_TRUE(arc.has_value());
        EXPECT_NEAR(glm::length(arc->velocity), std::sqrt(d * 9.81f), 1e-3f);
        EXPECT_NEAR(arc->velocity.y, arc->velocity.z, 1e-4f);
        const Vector3 landing = ThrowArc::Position(arc->flightTime, {0, 0, 0}, arc->velocity, g);
        EXPECT_NEAR(landing.z, d, 1e-3f) << "the last arc point is the marker";
        EXPECT_NEAR(landing.y, 0, 1e-3f);
    }
    // At 45 degrees even a straight line rises only as far as it goes forward, so 5 m ahead it
    // cannot be higher than 5 m. No speed reaches 20 m.
    EXPECT_FALSE(ThrowArc::Solve({0, 0, 0}, platform::Quaternion{1, 0, 0, 0}, {0, 20, 5}, 45, g).has_value())
        << "a marker above the reach of the angle has no arc";
}

TEST_F(WeaponThrowableTest, AnUnreachableMarkerKeepsTheLastArc) {
    auto* t = MakeThrowable(3);
    aim = {0, 1};
    Frames(1);
    const Vector3 v = t->throweVelocity;
    // Makes sure there is an arc to keep. Otherwise the comparison at the end could match two zero
    // vectors.
    ASSERT_GT(glm::length(v), 0);
    // The marker is moved and the velocity solved without a frame in between, because an update
    // would place the marker by the stick again.
    t->targetObject->SetPosition(t->transform()->position() + Vector3(0, 40, 2));
    EXPECT_FALSE(t->CalculateVelocity());
    EXPECT_EQ(t->throweVelocity, v);
}

TEST_F(WeaponThrowableTest, ReleasingWithoutGrenadesSaysSoAndThrowsNothing) {
    MakeThrowable(0);
    aim = {0, 0.9f};
    Frames(3);
    aim = {0, 0};
    // Runs past the one-second throw delay, so a grenade released late would be seen as well.
    RunFor(1.5);
    EXPECT_EQ(popupText->text, "Grenade Is Empty");
    EXPECT_EQ(Grenades(), 0);
    EXPECT_EQ(LiveGrenades(), 0u);
}

TEST_F(WeaponThrowableTest, TheCountDropsAtReleaseAndTheGrenadeLeavesTheHandASecondLater) {
    auto* t = MakeThrowable(2);
    ASSERT_EQ(grenadeEvents.back(), 2);
    // A light touch first: letting go from 0.2 must leave the count alone, so the drop to 1
    // further down belongs to the second release.
    aim = {0, 0.2f};
    Frames(3);
    aim = {0, 0};
    Frames(2);
    EXPECT_EQ(Grenades(), 2) << "released from below 0.3: no throw";
    aim = {0, 0.9f};
    Frames(3);
    aim = {0, 0};
    Frames(1);
    EXPECT_EQ(Grenades(), 1);
    EXPECT_EQ(grenadeEvents.back(), 1);
    // Together with the frame after release this stays just short of the one-second delay. The 0.2
    // s after the weapon is hidden then carry it across.
    RunFor(0.9);
    EXPECT_EQ(LiveGrenades(), 0u);
    t->gameObject()->SetActive(false);  // the grenade is put away during the throw
    RunFor(0.2);
    auto grenades = world->FindAllByName("Grenade");
    ASSERT_EQ(grenades.size(), 1u) << "a grenade already counted as thrown still flies";
    // Forward speed shows that the grenade was launched and not just dropped, even though its
    // weapon was inactive by then.
    EXPECT_GT(grenades[0]->GetComponent<platform::Rigidbody>()->velocity().z, 1.0f);
}

TEST_F(WeaponThrowableTest, TheBlastHurtsBehaviourEnemiesInsideTheRadiusOnTheSearchedLayersOnly) {
    // With the radius of 4.5 used below, 2 m and 3 m lie inside and 9 m outside. The enemy on
    // layer 5 is only about 1.4 m away, so only the layer mask can spare it.
    EnemyHealth* near1 = MakeEnemy("Near1", {2, 0, 0});
    EnemyHealth* near2 = MakeEnemy("Near2", {0, 0, -3});
    EnemyHealth* far = MakeEnemy("Far", {9, 0, 0});
    EnemyHealth* hidden = MakeEnemy("OtherLayer", {1, 0, 1}, 100, 5);
    platform::GameObject* simple = world->CreateGameObject("Simple");
    simple->SetTag("Enemy");
    simple->AddComponent<platform::BoxCollider>();
    simple->transform()->SetPosition({-1, 0, 0});
    auto* simpleHealth = simple->AddComponent<AIEnemyHealth>();
    const float simpleBefore = simpleHealth->currentHealth;
    platform::GameObject* go = world->CreateGameObject("Grenade");
    auto* grenade = go->AddComponent<Grenade>();
    // Clears bit 5 alone, so layer 0 with the other enemies is still searched.
    grenade->layerMask = ~(1 << 5);
    int blasts = 0;
    Frames(1);
    // The damage of 120 exceeds the 100 health. At 3 m a linear fall-off over 4.5 m would deal
    // just 40, so zero health there rules it out.
    grenade->SetDetails(120, 4.5f, [&] { ++blasts; });
    grenade->BlastWeapon();
    // Called again before the object is removed, which happens by the next frame. The callback
    // must not run twice.
    grenade->BlastWeapon();
    EXPECT_EQ(blasts, 1);
    EXPECT_FLOAT_EQ(near1->currentHealth, 0);
    EXPECT_FALSE(near1->isAlive);
    EXPECT_FLOAT_EQ(near2->currentHealth, 0) << "no fall-off with distance";
    EXPECT_FLOAT_EQ(far->currentHealth, 100);
    EXPECT_FLOAT_EQ(hidden->currentHealth, 100);
    EXPECT_FLOAT_EQ(simpleHealth->currentHealth, simpleBefore) << "simple enemies shrug off blasts";
    Frames(1);
    EXPECT_TRUE(world->FindAllByName("Grenade").empty());
}

TEST_F(WeaponThrowableTest, AThrownGrenadeGoesOffWhereItLandsOnTheGround) {
    platform::GameObject* ground = world->CreateGameObject("Ground");
    ground->SetLayer(Grenade::kGroundLayer);
    ground->AddComponent<platform::GroundCollider>();
    EnemyHealth* target = MakeEnemy("Target", {0, 1, 6});
    auto* t = MakeThrowable(1);
    // Drops the sideways and forward offset of the hand, so that half of the 12 m range puts the
    // marker at z = 6, right at the target.
    t->transform()->SetLocalPosition({0, 1.45f, 0});
    aim = {0, 0.5f};  // the marker 6 m ahead at full range 12
    Frames(2);
    aim = {0, 0};
    Frames(1);
    RunFor(1.0 + 1.5);  // the throw delay, then about a second in the air
    EXPECT_TRUE(world->FindAllByName("Grenade").empty()) << "gone off";
    EXPECT_LT(target->currentHealth, 100) << "landed near the marker";
    EXPECT_FALSE(world->FindAllByName("GrenadeBlast").empty()) << "the blast effect shows";
    // The blast went off before this wait began, so a full lifetime from here is enough for the
    // effect to end.
    RunFor(Grenade::kBlastEffectLifetime);
    EXPECT_TRUE(world->FindAllByName("GrenadeBlast").empty()) << "and clears away";
}

}  // namespace
