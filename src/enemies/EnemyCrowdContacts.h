#pragma once
namespace platform {
class GameObject;
}

// Enemies of a level never react to one another's triggers (their attack reach, their shots, the
// body-slam zones all look for the player's side only), and the navigation crowd keeps their
// bodies apart; without pairs between them a crowd packed round the player costs what its members
// cost, not what their pairs do.
class EnemyCrowdContacts {
public:
    // Declares it for the layer of `enemy`, once per layer.
    static void Declare(const platform::GameObject& enemy);
};
