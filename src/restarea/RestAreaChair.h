#pragma once
// A seat at one of the tables: where a guest or the player sits, where the player stands up to,
// and where food ordered to the table is put down.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RestAreaNPC;

class RestAreaChair : public platform::Component {
    ZINTRA_COMPONENT(RestAreaChair)
public:
    platform::Ref<platform::Transform> sitPointForNpc;
    platform::Ref<platform::Transform> sitPointForPlayer;
    platform::Ref<platform::Transform> standPointForPlayer;
    platform::Ref<platform::Transform> foodServePoint;
    platform::Ref<RestAreaNPC> npc;
    platform::Ref<platform::GameObject> servedFood;

    bool IsOccupied() const { return static_cast<bool>(npc); }
    // Replaces whatever stands on the table with food `index` of the bar's menu.
    void ServeFoodOnTable(int index);

    void Fields(platform::FieldVisitor& v) override;
};
