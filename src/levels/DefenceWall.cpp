/*
 * Tracks a wall's health and swaps its intact object for the damaged one when hit, starting from
 * the intact look set in Awake.
 */
#include "levels/DefenceWall.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

void DefenceWall::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("maxHealth", maxHealth);
    v("objectNewWall", objectNewWall);
    v("objectDamagedWall", objectDamagedWall);
}

void DefenceWall::Awake() {
    currenthealth = maxHealth;
    if (objectNewWall) objectNewWall->SetActive(true);
    if (objectDamagedWall) objectDamagedWall->SetActive(false);
}

void DefenceWall::TakeDamage(float damage) {
    currenthealth -= damage;
    if (objectDamagedWall) objectDamagedWall->SetActive(true);
    if (objectNewWall) objectNewWall->SetActive(false);
    // Health may drop below zero: a hit of 30 on 10 gives -20, which still counts as fallen.
    if (currenthealth <= 0) gameObject()->SetActive(false);
}
