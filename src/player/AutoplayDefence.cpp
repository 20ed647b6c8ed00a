/*
 * Keeps the bot close to what a defence level protects. Post looks up the structure and the post
 * afresh on each call; PickTarget uses it to redirect the usual choice through PickNearStructure,
 * and HoldPost uses it to overrule the stick. Nothing is remembered between calls, and where Post
 * fails the caller's pick and move stand unchanged.
 */
#include "player/AutoplayDefence.h"

#include <limits>

#include "levels/DefenceStructure.h"
#include "levels/LevelDefenceStructureChange.h"
#include "platform/core/Transform.h"
#include "session/GameplayGameManager.h"

using platform::Vector3;

namespace {

float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(platform::Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

bool AutoplayDefence::Post(Vector3& structure, Vector3& post) {
    const GameplayGameManager* session = GameplayGameManager::_instance;
    const auto* level =
        session ? dynamic_cast<const LevelDefenceStructureChange*>(session->GetCurrentLevel()) : nullptr;
    if (!level || !level->_defenceTower) return false;
    structure = level->_defenceTower->transform()->position();
    // With no spawn place the structure itself is the post, so the leash is measured from there.
    post = level->playerSpawnPlace ? level->playerSpawnPlace->position() : structure;
    return true;
}

int AutoplayDefence::PickTarget(const std::vector<AutoplayTactics::Foe>& foes, const Vector3& at,
                                int usualPick) {
    Vector3 structure, post;
    if (!Post(structure, post)) return usualPick;
    return PickNearStructure(foes, at, structure, usualPick);
}

int AutoplayDefence::PickNearStructure(const std::vector<AutoplayTactics::Foe>& foes, const Vector3& at,
                                       const Vector3& structure, int usualPick) {
    // The -1 of "no pick" must be ruled out before the cast, which would turn it into a huge
    // index.
    if (usualPick >= 0 && Flat(foes[static_cast<std::size_t>(usualPick)].position, at) < kSelfDefence)
        return usualPick;
    int best = usualPick;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < foes.size(); ++i) {
        const float d = Flat(foes[i].position, structure);
        // Foes 12 and 5 m from the structure give index 1, whatever their distance from the bot;
        // an empty list leaves the usual pick.
        if (d < nearest) {
            nearest = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void AutoplayDefence::HoldPost(const Vector3& at, float nearest, platform::Vector2& move) {
    Vector3 structure, post;
    // Getting past this line means the post is more than kLeash away, so the division below never
    // meets a zero length.
    if (nearest < kSelfDefence || !Post(structure, post) || Flat(at, post) <= kLeash) return;
    const platform::Vector2 back(post.x - at.x, post.z - at.z);
    move = back / glm::length(back);
}
