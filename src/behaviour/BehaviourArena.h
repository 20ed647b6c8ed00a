#pragma once
// A stand-alone arena for looking at the creatures outside the campaign (the BehaviourArena
// scene): it bakes the floor under it, makes the scene's player the session's, and has the scene's
// behaviour level build its creatures. A script wounds the pack leader to set a pack off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseLevel;
class Player;

class BehaviourArena : public platform::Component {
    ZINTRA_COMPONENT(BehaviourArena)
public:
    platform::Ref<BaseLevel> level;
    platform::Ref<Player> player;
    int packLeaderIndex = 0;  // into the behaviour level's creatures

    // A shot from afar: hurts the pack leader, which calls its pack.
    void WoundPackLeader();

    void Fields(platform::FieldVisitor& v) override;
    void Start() override;
};
