#pragma once
// Stands where a HUD stick stands. With the desktop's keyboard and mouse the sticks are put away,
// so a tutorial ring on a stick would circle empty ground: rung here instead, it circles the keys
// (or the mouse) that do the stick's job, shown in the stick's place while the ring is on them or
// while `showWhile` (the gesture's own hint) is up. With the sticks out (touch, or a finger on a
// desktop's screen) the keys stay hidden and the ring hugs the stick itself.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class StickKeyHint : public platform::Component {
    ZINTRA_COMPONENT(StickKeyHint)
public:
    // The stick's visible part, whose place this object takes.
    platform::Ref<platform::Transform> stick;
    // The picture of the keys, under this object.
    platform::Ref<platform::GameObject> keys;
    platform::Ref<platform::GameObject> showWhile;

    bool keysShown() const;

    void Fields(platform::FieldVisitor& v) override;
    void OnEnable() override;
    // Before the overlay places its ring (in its late update), so the ring finds this in place.
    void Update() override;

private:
    void FollowStick();
    bool StickPutAway() const;
    bool Wanted() const;
};
