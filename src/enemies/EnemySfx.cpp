/*
 * Plays one-shot sounds at the enemy's position and tracks a single chase loop through
 * chaseHandle_. Restart, death and disabling all pass through OnChaseEnd, so a loop does not
 * outlast them.
 */
#include "enemies/EnemySfx.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"

void EnemySfx::Fields(platform::FieldVisitor& v) {
    Component::Fields(v);
    v("attack", attack);
    v("chaseLoop", chaseLoop);
    v("retreat", retreat);
    v("died", died);
}

void EnemySfx::OnAttack() {
    PlayOnce(attack);
}
void EnemySfx::OnRetreat() {
    PlayOnce(retreat);
}

void EnemySfx::OnChaseStart() {
    // Ends a running loop first; overwriting its handle would leave nothing to stop it by.
    OnChaseEnd();
    auto* audio = platform::AudioManager::Current();
    if (audio && !chaseLoop.empty()) chaseHandle_ = audio->PlayAt(chaseLoop, *transform());
}

void EnemySfx::OnChaseEnd() {
    auto* audio = platform::AudioManager::Current();
    if (audio && chaseHandle_) audio->StopLoop(chaseHandle_);
    // Cleared even when there is no audio manager, so a stale handle is not used later.
    chaseHandle_ = {};
}

void EnemySfx::OnDied() {
    OnChaseEnd();
    PlayOnce(died);
}

bool EnemySfx::IsChaseLoopPlaying() const {
    auto* audio = platform::AudioManager::Current();
    return audio && chaseHandle_ && audio->IsPlaying(chaseHandle_);
}

void EnemySfx::OnDisable() {
    OnChaseEnd();
}

void EnemySfx::PlayOnce(const std::string& name) {
    auto* audio = platform::AudioManager::Current();
    if (audio && !name.empty()) audio->PlayAt(name, transform()->position());
}
