/*
 * Gathers the fixed strings and numbers that several parts of the game must agree on, plus two
 * switches that can change at run time. Everything is static and the class cannot be instantiated,
 * so the values are read through the class name. The strings are plain character pointers: compare
 * their contents, since == on two of them compares addresses.
 */
#pragma once
// Tags, scene names, build switches and the shared message texts. The texts are shown to the
// player exactly as written here.
class Constants {
public:
    Constants() = delete;

    // Tags are matched by their text, so a changed letter or case here no longer matches objects
    // that carry the old tag.
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* BULLET_TAG = "Bullet";
    static constexpr const char* ENEMY_TAG = "Enemy";
    static constexpr const char* BORDER_TAG = "Border";
    static constexpr const char* DEFENCE_STRUCTURE_TAG = "DefenceStructure";
    static constexpr const char* RESCUE_OBJECT_TAG = "RescueObject";
    static constexpr const char* DEFENCE_WALL_TAG = "DefenceWall";

    // Some scene names contain spaces and others do not, so use the constants rather than typing a
    // name again.
    static constexpr const char* MAIN_SCENE = "Main Scene";
    static constexpr const char* GAMEPLAY_SCENE = "Gameplay Scene";
    static constexpr const char* RESTAREA_SCENE = "RestArea";
    static constexpr const char* BASIC_TUTORIAL_SCENE = "BasicTutorialScene";
    // The last free spin's time: the spin wheel writes it, the reminders read it.
    static constexpr const char* SPIN_WHEEL_TIME_KEY = "SpinWheelCrossCheckTime";

    static constexpr int REVIVE_IMMUNE_TIME = 5;

    // Build switches. They are variables so that a development run and the tests can flip them.
    static inline bool isProductionBuild = true;
    // An inline static is one variable for the whole program: a test that flips it changes it for
    // whatever runs afterwards until it is put back.
    static inline bool doSkipTutorial = false;

    static constexpr const char* MSG_AD_NOT_AVAILABLE = "Ad not loded yet";
    // The {0} is a placeholder that has to be replaced before the text is shown, here with the
    // weapon's name; MUSIC_CREDIT works the same way.
    static constexpr const char* PICK_WEAPON = "You picked {0}";
    static constexpr const char* WEAPON_UNLOCK = "New Weapon Unlock";
    // The text ends in a dash and a space so that the remaining count can be appended, as in
    // "Remaining Rescue - 3". The \n puts that count on a second line.
    static constexpr const char* LEVEL_RESCUE_DETAILS =
        "Get all the hostages to safe location \n Remaining Rescue - ";
    static constexpr const char* GUN_EMPTY = "Gun Is Empty";
    static constexpr const char* WEAPON_THROWABLE_EMPTY = "Grenade Is Empty";
    static constexpr const char* MUSIC_CREDIT = "Music By : {0}";
    static constexpr const char* TRAINING_AREA_ENTRY_TEXT = "Shooting Range";
    static constexpr const char* REST_AREA_QUIT = "Are you sure you want to exit the rest area?";
    // The amount is part of the text, so it does not follow a change to the energy actually
    // granted.
    static constexpr const char* MSG_AD_FREE_ENERGY = "You got 2 free energy";
    static constexpr const char* MSG_ENEMY_WARNING = "Keep your distance from enemies. They can hurt you";
    static constexpr const char* MSG_NOT_ENOUGH_COIN = "You don't have enough coins!";
    static constexpr const char* MSG_CLEAR_DATA = "Are you sure you want to clear data?";
    // Adjacent literals are joined with nothing between them, so the space that ends a piece is
    // what separates the words: "at " and "the Play " need theirs.
    static constexpr const char* MSG_ALL_LEVEL_COMPLETE =
        "You have won all the Zones. We are continuously adding more of them. Please check for updates at "
        "the Play "
        "Store";
    static constexpr const char* MSG_ARMOUR_CANNT_BUY = "Armour not completely destroy";
    static constexpr const char* MSG_INVALID = "Invalid input";
    static constexpr const char* MSG_CONGRATULATION = "Congratulation";
    static constexpr const char* MSG_AD_REWARD = "You got coin by watching Ad";
    static constexpr const char* THANK_YOU_MSG = "Thank You";
    static constexpr const char* FEEDBACK_REWARD_MSG = "Here is your gift for submitting the feedback";
    static constexpr const char* MSG_LOW_ON_HEALTH = "Low on Health. Use Health-kit";
    static constexpr const char* MSG_DODGE_ENEMY = "You can dodge enemy attacks by moving away";
    static constexpr const char* MSG_ARMOUR_DESTROYED = "Armor destroyed";
    static constexpr const char* MSG_KEEP_HOSTAGE_AWAY = "Keep Hostage away from enemies";
    static constexpr const char* MSG_LAST_ENEMY_LEFT = "Last enemy left";
    // The first-run tutorial's movement, aiming, move-and-shoot, elimination and minimap steps.
    static constexpr const char* TUTORIAL_2_STEP_1 = "Press and Hold joystick in direction you want to move";
    // The tutorial texts are separate constants with the step number in the name; renumbering a
    // step means updating the code that uses it.
    static constexpr const char* TUTORIAL_2_STEP_2 =
        "Press and hold joystick to shoot in direction you want to shoot";
    static constexpr const char* TUTORIAL_2_STEP_3 =
        "You can move and fire at the same time. Use the tactic to save your self from enemies attack.";
    static constexpr const char* TUTORIAL_2_STEP_4 = "Eliminate all enemies in area to complete the mission";
    static constexpr const char* TUTORIAL_2_STEP_5 =
        "Use the minimap to find enemies location. Enemies position is marked by red icons. ";
    // The part after "id=" is the application's package name and must match the published package
    // for the store page to open.
    static constexpr const char* GAME_URL =
        "https://play.google.com/store/apps/details?id=com.zintra.shooter";
};
