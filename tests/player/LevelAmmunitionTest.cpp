// Ammunition across a level's end: what was not fired stays in the stored reserve, however the
// level ends, and guns the player does not own never touch theirs.
#include "PlayerTestKit.h"
#include "platform/assets/RecordJson.h"
#include "platform/core/Object.h"
#include "weapons/WeaponFireable.h"
#include "weapons/WeaponsManager.h"

using namespace player_test;
using Zintra::Weapon::WeaponFireable;

namespace {

// Plays levels against one player record and compares two views of the reserves: the live record
// and the stored text. StartLevel builds the character, Fire spends rounds from its guns and
// EndScene destroys it, while the record and the WeaponsManager last for the whole test.
class LevelAmmunitionTest : public PlayerWorldTest {
protected:
    LevelAmmunitionTest() {
        data->levelData.Load("config/LevelData.json");
        world->CreateGameObject("WeaponsManager")->AddComponent<Zintra::Weapon::WeaponsManager>();
        // The shop sold a Shotgun and an AK-47; the Flamethrower's starting rounds belong to a
        // gun not bought yet.
        Own(WeaponType::Shotgun, 18);
        Own(WeaponType::Ak47, 60);
        // The third value is what sets this record apart from one written by Own: false marks the
        // gun as not owned, though it has 200 rounds.
        Record(WeaponType::Flamethrower) = {WeaponType::Flamethrower, 200, false, true};
        data->playerData.lastSelectedWeapon = WeaponType::Pistol;
    }
    PlayerWeaponData& Record(WeaponType type) { return *data->playerData.GetPlayerWeaponData(type); }
    void Own(WeaponType type, int reserve) { Record(type) = {type, reserve, true, true}; }

    // A level starts: the character and its guns, as the session creates them.
    void StartLevel() {
        player = MakePlayer();
        player->gunParent = world->CreateGameObject("GunParent", player->transform())->transform();
        player->grenadeParent = world->CreateGameObject("GrenadeParent", player->transform())->transform();
        // Both parents are set before Init. The guns are looked up in listWeaponBase after it, so
        // Gun must not be called before StartLevel.
        player->Init(false);
        session->_player = player;
    }
    // Entries that are not a WeaponFireable fail the cast and are skipped. The result is null when
    // the character carries no gun of that type.
    WeaponFireable* Gun(WeaponType type) {
        for (const auto& w : player->listWeaponBase)
            if (auto* gun = dynamic_cast<WeaponFireable*>(w.get()); gun && gun->weaponType == type)
                return gun;
        return nullptr;
    }
    void Fire(WeaponType type, int rounds) {
        WeaponFireable* gun = Gun(type);
        ASSERT_NE(gun, nullptr);
        for (int i = 0; i < rounds; ++i) {
            // Set again before each shot, so that the wait between shots cannot swallow a round
            // and the count fired is exactly `rounds`.
            gun->canFire = true;
            gun->FireBullet();
        }
    }
    void EndScene() {
        // Destruction happens at once, so the reserves can be read on the next line without
        // running a frame. The pointer is cleared because its object is gone.
        platform::DestroyImmediate(player->gameObject());
        player = nullptr;
    }
    // The reserves as the key-value store holds them.
    std::vector<int> StoredReserves() const {
        // Parses the saved text into a fresh PlayerData. A change that reached the live record but
        // was not saved shows up as a difference from Reserves.
        PlayerData stored;
        platform::FromJsonText(platform::PlayerPrefs::GetString("PDATA", ""), stored, "PDATA");
        std::vector<int> out;
        for (const auto& w : stored.weapons) out.push_back(w.bullets);
        return out;
    }
    std::vector<int> Reserves() const {
        std::vector<int> out;
        for (const auto& w : data->playerData.weapons) out.push_back(w.bullets);
        return out;
    }

    Player* player = nullptr;
};

TEST_F(LevelAmmunitionTest, UnownedGunsLoadNothingAndOwnedOnesLoadAClip) {
    StartLevel();
    EXPECT_EQ(Gun(WeaponType::Flamethrower)->totalClipBullets, 0);
    EXPECT_FALSE(Gun(WeaponType::Flamethrower)->canFire);
    EXPECT_EQ(Record(WeaponType::Flamethrower).bullets, 200);
    // The clip is taken out of the reserve: of 60 rounds, 30 are loaded and 30 stay in the record.
    EXPECT_EQ(Gun(WeaponType::Ak47)->totalClipBullets, 30);
    EXPECT_EQ(Record(WeaponType::Ak47).bullets, 30);
    EXPECT_EQ(Record(WeaponType::Carbine).bullets, 48) << "not owned either";
}

TEST_F(LevelAmmunitionTest, WinsKeepWhatWasNotFired) {
    // Taken before StartLevel moves rounds into the clips, so these are full totals: 18 for the
    // Shotgun and 60 for the AK-47.
    const std::vector<int> before = Reserves();
    struct Round {
        int shotgunShots, rifleShots;
    };
    int shotgun = 18, rifle = 60;
    // Two levels without a shot come first, since a clip lost or counted twice at a level's end
    // would show there. Then the Shotgun goes 18, 16, 10 and the rifle 60, 53, 23; the last level
    // fires a whole rifle clip of 30.
    for (const Round r : {Round{0, 0}, Round{0, 0}, Round{2, 7}, Round{6, 30}}) {
        StartLevel();
        Fire(WeaponType::Shotgun, r.shotgunShots);
        Fire(WeaponType::Ak47, r.rifleShots);
        session->LevelComplete();
        shotgun -= r.shotgunShots;
        rifle -= r.rifleShots;
        std::vector<int> expected = before;
        // The weapon list is indexed by the enum's value, so its order has to match WeaponType.
        expected[static_cast<int>(WeaponType::Shotgun)] = shotgun;
        expected[static_cast<int>(WeaponType::Ak47)] = rifle;
        EXPECT_EQ(Reserves(), expected) << r.shotgunShots << " " << r.rifleShots;
        EXPECT_EQ(StoredReserves(), expected) << "saved by the win";
        EndScene();
        EXPECT_EQ(StoredReserves(), expected) << "nothing changes as the scene goes";
    }
}

TEST_F(LevelAmmunitionTest, ClosingTheGameInTheMiddleOfALevelKeepsTheLoadedRounds) {
    const std::vector<int> before = Reserves();
    StartLevel();
    Fire(WeaponType::Ak47, 4);
    // This save happens while 26 rounds are in the clip and 30 in the reserve. There is no
    // LevelComplete, so the loaded rounds must still be in the stored total of 56 once the scene
    // is gone.
    data->AddCoins(10, false);  // a coin picked up saves the record mid-level
    EndScene();
    std::vector<int> expected = before;
    expected[static_cast<int>(WeaponType::Ak47)] -= 4;
    EXPECT_EQ(Reserves(), expected);
    EXPECT_EQ(StoredReserves(), expected);
}

}  // namespace
