// The bot's part in a rescue level: walk to each hostage not yet found, then lead the followers to
// the safe place, turning to fight whatever hunts the player or a follower on the way. Once all are
// home the ordinary hunt clears the creatures that guard the safe place.
#include <algorithm>
#include <limits>

#include "levels/LevelRescue.h"
#include "levels/RescueObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/TestInputState.h"
#include "player/AutoplayBot.h"
#include "session/GameplayGameManager.h"

using Foe = AutoplayTactics::Foe;
using platform::TestInputState;
using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float kCloseThreat = 7;  // any creature this near the player or a follower is fought
constexpr float kWaitForLag = 9;   // the bot waits when a follower trails further than this
}  // namespace

bool AutoplayBot::LeadHostages(const std::vector<Foe>& enemies, const Vector3& at) {
    auto* level = dynamic_cast<LevelRescue*>(GameplayGameManager::_instance->GetCurrentLevel());
    if (!level || !level->endPoint) return false;
    std::vector<Vector3> guarded{at};
    const RescueObject* seek = nullptr;
    float seekDistance = std::numeric_limits<float>::max();
    float lag = 0;
    for (const auto& hostage : level->_rescueObject) {
        if (!hostage || !hostage->gameObject()->activeInHierarchy()) continue;
        const Vector3 p = hostage->transform()->position();
        const float d = glm::distance(at, p);
        if (!hostage->isPlayerDetect) {
            if (d < seekDistance) {
                seekDistance = d;
                seek = hostage.get();
            }
        } else {
            guarded.push_back(p);
            lag = std::max(lag, d);
        }
    }
    if (!seek && guarded.size() == 1) return false;  // everyone is home
    for (const Foe& foe : enemies)
        for (const Vector3& g : guarded) {
            const float d = glm::distance(foe.position, g);
            if (d < kCloseThreat || (foe.awake && d < fireRange)) return false;  // fight it first
        }
    const Vector3 goal = seek ? seek->transform()->position() : level->endPoint->position();
    TestInputState::move = !seek && lag > kWaitForLag ? Vector2(0, 0) : PathStick(at, goal);
    TestInputState::aim = Vector2(0, 0);
    StepAsideWhenStuck(at);
    return true;
}
