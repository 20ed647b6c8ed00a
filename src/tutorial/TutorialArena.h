#pragma once
// The drill ground of the first-run tutorial: brings the character in at the spawn point, armed,
// with the camera on it, the practice enemies' navigation and the minimap's picture. The drill
// lends the record three grenades (and the grenade button) and hands the record back as it found
// it before the scene is left, so the drill costs the player nothing and gives nothing away.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Player;

class TutorialArena : public platform::Component {
    ZINTRA_COMPONENT(TutorialArena)
public:
    static TutorialArena* _instance;
    static constexpr int kDrillGrenades = 3;

    platform::Ref<platform::Transform> transformPlayerSpawn;
    platform::Ref<platform::Collider> colliderBoundVolume;
    // The ground the navigation and the minimap's picture are made from.
    platform::Ref<platform::Transform> ground;
    platform::Vector2 minimapSize{40, 40};

    platform::Ref<Player> _player;

    void RestoreRecord();

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreatePlayer();
    void LendGrenades();
    void TakeMinimapPicture();

    bool lent_ = false;
    bool grenadeUnlocked_ = false;
    int grenadeCount_ = 0;
};
