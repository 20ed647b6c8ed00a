#pragma once
// The serpent: a class-2 creature that rolls at its target below a health threshold.
#include "behaviour/Class2BehaviourEnemy.h"

class SerpentEnemy : public Class2BehaviourEnemy {
    ZINTRA_COMPONENT(SerpentEnemy)
public:
    float isHealthLessThanForRollAttack = -1;

    void Init() override;
    void Fields(platform::FieldVisitor& v) override;
};
