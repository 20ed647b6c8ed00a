/*
 * Defines the game's enumerations and, for each one, a ZINTRA_ENUM table that pairs the value
 * names with their integers. EnumName turns a value into text through those tables. The enum and
 * its table are written out separately, so a new value has to be entered in both, with the same
 * number.
 */
#pragma once
// The game's enumerations. The integer values are what the save and the analytics carry, so they
// never change; the names are what configuration files and reports use.
#include <string>

#include "platform/core/FieldVisitor.h"

enum class WeaponType {
    Pistol = 0,
    Shotgun = 1,
    Ak47 = 2,
    Carbine = 3,
    Crossbow = 4,
    Flamethrower = 5,
    Knife = 6
};
enum class ExtraWeaponType { Grenade = 0, NpcCharacter = 1, HealthKit = 2, Armour = 3 };
enum class GameState { NONE = 0, GAMEPLAY = 1 };
// Here and in GameState zero means nothing chosen, so a zero-initialised value is neutral. Many
// other enums here start with a real choice at zero, such as EnemyType::Garoo.
enum class GameplayType { None = 0, Elimination = 1, DefenceStructure = 2, Rescue = 3 };
enum class EnemyType {
    Garoo = 0,
    Horror = 1,
    Serpent = 2,
    Sicklus = 3,
    Alien = 4,
    Gargoyle = 5,
    Bug = 6,
    Minion = 7,
    Mutant_Cat = 8
};
enum class EnemyState { Idle = 0, Chasing = 1, Dead = 2 };
enum class EnemyAttackType { Melee = 0, Range = 1 };
enum class DamageSource { Bullet = 0, Grenade = 1, Knife = 2 };
enum class BehaviuorEnemyClassType { Class1 = 0, Class2 = 1, Class3 = 2 };
// Numbered independently of EnemyType: Garoo is 10 here but 0 there, and Sicklus is 13 here but 3
// there. Convert between the two by an explicit mapping, not a cast. The empty value is the last
// one, 15, so a zero-initialised variable means Humanoid.
enum class BehaviourAllClassEnemyType {
    Humanoid = 0,
    Bull1 = 1,
    Bull2 = 2,
    Bull3 = 3,
    Serpent1 = 4,
    Serpent2 = 5,
    Serpent3 = 6,
    Horror1 = 7,
    Horror2 = 8,
    Horror3 = 9,
    Garoo = 10,
    Garoo_Range = 11,
    Garoo_Jump = 12,
    Sicklus = 13,
    Sicklus_SelfExplosive = 14,
    none = 15
};
enum class BehaviourStructureType { Structure = 0 };
enum class DroppedItemType { Coins = 0, Healthkit = 1, Grenade = 2, Energy = 3, NPC = 4 };
// Agrees with DroppedItemType for 0 to 2 only by number, not by type. From there the lists part: 4
// is FreeSpin here but NPC there, so a cast between them would turn one reward into another.
enum class SpinWheelItemType {
    Coins = 0,
    Healthkit = 1,
    Grenade = 2,
    EnergyLife = 3,
    FreeSpin = 4,
    Ammo = 5
};
enum class WatchReson { FreeCoin = 0, DoubleCoin = 1, FreeEnergy = 2, Revive = 3, SpinWheel = 4 };
enum class WatchResonInterstitial {
    LevelSuccessNext = 0,
    LevelSuccessHome = 1,
    LevelFailRetry = 2,
    LevelFailHome = 3
};
enum class ReviveUsing { Ad = 0, Coin = 1 };
enum class ProductType { CoinPack1 = 0, CoinPack2 = 1, CoinPack3 = 2 };
enum class RestAreaVisitReason { Roam = 0, Energy = 1 };
enum class PauseAction { Paused = 0, Resume = 1, Home = 2 };
enum class GameplayMusicType { None = 0, StartMusic = 1, EndMusic = 2, EnemyMusic = 3 };
enum class InputType { MOBILE = 0, PC = 1, Test = 2 };
enum class TutorialName {
    Basic = 0,
    Play = 1,
    GameplayHealthBar = 2,
    MainScreenEnergy = 3,
    Restarea = 4,
    VisitShopForShotgun = 5,
    VisitShopForGrenade = 6
};
// The values are multiples of 90 and do not follow the order of declaration: Left is 90 and Down
// is 180. They cannot serve as indexes into a four-entry array, and counting up by one does not
// reach the next direction.
enum class TutorialArrowDirection { Up = 0, Down = 180, Left = 90, Right = 270 };
enum class TutorialMsgPosition { Bottom = 0, Center = 1 };
enum class WeaponWheelItemState { Locked = 0, Unlocked = 1, Selected = 2 };

// The strings are separate from the C++ identifiers, so renaming an enumerator leaves its text
// unchanged. Keep the text stable, because configuration files and reports refer to it.
ZINTRA_ENUM(WeaponType, {"Pistol", 0}, {"Shotgun", 1}, {"Ak47", 2}, {"Carbine", 3}, {"Crossbow", 4},
            {"Flamethrower", 5}, {"Knife", 6});
ZINTRA_ENUM(ExtraWeaponType, {"Grenade", 0}, {"NpcCharacter", 1}, {"HealthKit", 2}, {"Armour", 3});
// Spelling and letter case differ between enums: NONE here, None in GameplayType and none in
// BehaviourAllClassEnemyType. Copy each name exactly as its own table has it.
ZINTRA_ENUM(GameState, {"NONE", 0}, {"GAMEPLAY", 1});
ZINTRA_ENUM(GameplayType, {"None", 0}, {"Elimination", 1}, {"DefenceStructure", 2}, {"Rescue", 3});
ZINTRA_ENUM(EnemyType, {"Garoo", 0}, {"Horror", 1}, {"Serpent", 2}, {"Sicklus", 3}, {"Alien", 4},
            {"Gargoyle", 5}, {"Bug", 6}, {"Minion", 7}, {"Mutant_Cat", 8});
ZINTRA_ENUM(EnemyState, {"Idle", 0}, {"Chasing", 1}, {"Dead", 2});
ZINTRA_ENUM(EnemyAttackType, {"Melee", 0}, {"Range", 1});
ZINTRA_ENUM(DamageSource, {"Bullet", 0}, {"Grenade", 1}, {"Knife", 2});
ZINTRA_ENUM(BehaviuorEnemyClassType, {"Class1", 0}, {"Class2", 1}, {"Class3", 2});
ZINTRA_ENUM(BehaviourAllClassEnemyType, {"Humanoid", 0}, {"Bull1", 1}, {"Bull2", 2}, {"Bull3", 3},
            {"Serpent1", 4}, {"Serpent2", 5}, {"Serpent3", 6}, {"Horror1", 7}, {"Horror2", 8}, {"Horror3", 9},
            {"Garoo", 10}, {"Garoo_Range", 11}, {"Garoo_Jump", 12}, {"Sicklus", 13},
            {"Sicklus_SelfExplosive", 14}, {"none", 15});
ZINTRA_ENUM(BehaviourStructureType, {"Structure", 0});
ZINTRA_ENUM(DroppedItemType, {"Coins", 0}, {"Healthkit", 1}, {"Grenade", 2}, {"Energy", 3}, {"NPC", 4});
ZINTRA_ENUM(SpinWheelItemType, {"Coins", 0}, {"Healthkit", 1}, {"Grenade", 2}, {"EnergyLife", 3},
            {"FreeSpin", 4}, {"Ammo", 5});
ZINTRA_ENUM(WatchReson, {"FreeCoin", 0}, {"DoubleCoin", 1}, {"FreeEnergy", 2}, {"Revive", 3},
            {"SpinWheel", 4});
ZINTRA_ENUM(WatchResonInterstitial, {"LevelSuccessNext", 0}, {"LevelSuccessHome", 1}, {"LevelFailRetry", 2},
            {"LevelFailHome", 3});
ZINTRA_ENUM(ReviveUsing, {"Ad", 0}, {"Coin", 1});
ZINTRA_ENUM(ProductType, {"CoinPack1", 0}, {"CoinPack2", 1}, {"CoinPack3", 2});
ZINTRA_ENUM(RestAreaVisitReason, {"Roam", 0}, {"Energy", 1});
ZINTRA_ENUM(PauseAction, {"Paused", 0}, {"Resume", 1}, {"Home", 2});
ZINTRA_ENUM(GameplayMusicType, {"None", 0}, {"StartMusic", 1}, {"EndMusic", 2}, {"EnemyMusic", 3});
ZINTRA_ENUM(InputType, {"MOBILE", 0}, {"PC", 1}, {"Test", 2});
ZINTRA_ENUM(TutorialName, {"Basic", 0}, {"Play", 1}, {"GameplayHealthBar", 2}, {"MainScreenEnergy", 3},
            {"Restarea", 4}, {"VisitShopForShotgun", 5}, {"VisitShopForGrenade", 6});
// The numbers must repeat the enum's own values, not the position in the list: the third entry is
// 90, not 2.
ZINTRA_ENUM(TutorialArrowDirection, {"Up", 0}, {"Down", 180}, {"Left", 90}, {"Right", 270});
ZINTRA_ENUM(TutorialMsgPosition, {"Bottom", 0}, {"Center", 1});
ZINTRA_ENUM(WeaponWheelItemState, {"Locked", 0}, {"Unlocked", 1}, {"Selected", 2});

// The value's name as reports and logs carry it ("Roam", "Ad").
template <class E> std::string EnumName(E value) {
    // NameOf works on the plain integer, and a null result means it has no name for it. The number
    // itself is then returned as text, so the result still identifies the value:
    // TutorialArrowDirection::Left gives "Left", while 45 cast to that enum would give "45".
    const char* name = platform::EnumTraits<E>::Info().NameOf(static_cast<int>(value));
    return name ? name : std::to_string(static_cast<int>(value));
}
