#pragma once
// The rest-area scene's host: creates the character with its guns put away, frames it, seats the
// guests and keeps which interaction is running.
#include <vector>

#include "platform/Fwd.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class BaseInteraction;
class BarInteraction;
class ChairInteraction;
class TrainingInteraction;
class Player;
class RestAreaChair;

class RestArea : public platform::Component {
    ZINTRA_COMPONENT(RestArea)
public:
    static RestArea* Instance;

    platform::Ref<platform::Transform> transformPlayerSwawn;
    platform::Ref<platform::Collider> colliderBoundVolume;
    platform::Ref<Player> _player;
    std::vector<platform::Ref<RestAreaChair>> chairs;
    std::vector<platform::TemplateRef> prefebRestAreaNpcs;
    platform::Ref<BaseInteraction> currentBaseInteraction;
    platform::Ref<BarInteraction> barInteraction;
    platform::Ref<TrainingInteraction> trainingInteraction;
    platform::Ref<ChairInteraction> chairInteraction;

    void LeaveRestArea();
    // Chairs taken by guests: a share of 30-49 % (60-79 % on Sundays) of `chairCount`, the
    // share drawn from `percent`; halves go to the even neighbour.
    static int GuestCount(int chairCount, int percent);
    // The share for today, by the device's local date.
    static int DrawGuestPercent();
    static bool IsSunday();

    void Fields(platform::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreatePlayer();
    void SeatGuests();
    platform::Routine HideWeaponsSoon();
};
