/*
 * Holds the guest's side of a two-way link with its chair; SitOnChair sets both sides and places
 * the guest.
 */
#pragma once
// A guest idling on a chair.
#include "platform/Fwd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class RestAreaChair;

class RestAreaNPC : public platform::Component {
    ZINTRA_COMPONENT(RestAreaNPC)
public:
    platform::Ref<platform::Animator> anim;
    platform::Ref<RestAreaChair> chair;

    void SitOnChair(RestAreaChair* restAreaChair);

    void Fields(platform::FieldVisitor& v) override;
};
