#pragma once
// Never finishes and logs each tick that it ran: a tree that reaches it is mis-authored.
#include "platform/bt/BtTask.h"

class Class3CallNearByEnemy final : public platform::ActionTask {
    ZINTRA_TASK(Class3CallNearByEnemy)
public:
    platform::TaskStatus OnUpdate() override;
};
