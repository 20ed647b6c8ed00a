#pragma once
// A flat zone with optional obstacles, a navigation system with its own cache, and helpers to
// spawn agents: the common ground of the navigation tests.
#include <memory>
#include <string>

#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavTypes.h"
#include "support/WorldTest.h"

namespace zintra_test {

class NavTest : public WorldTest {
protected:
    NavTest() {
        platform::RegisterNavTypes();
        nav = world->AddSystem<platform::NavMeshSystem>(platform::NavMeshSettings{}, &cache);
    }
    ~NavTest() override { platform::Time::timeScale = 1; }

    // A 40 x 40 floor whose top is at y = 0, plus `obstacles`.
    bool BakeZone(platform::NavSourceList obstacles = {}, const std::string& key = "zone") {
        obstacles.push_back(platform::NavSource::Slab({0, 0, 0}, {40, 1, 40}));
        return nav->Bake(obstacles, key);
    }
    platform::NavMeshAgent* Spawn(const platform::Vector3& at, float speed = 3.5f) {
        platform::GameObject* go = world->CreateGameObject("Agent");
        go->transform()->SetPosition(at);
        auto* agent = go->AddComponent<platform::NavMeshAgent>();
        agent->speed = speed;
        return agent;
    }
    static platform::Vector3 Pos(const platform::NavMeshAgent* a) { return a->transform()->position(); }
    static float FlatDistance(const platform::Vector3& a, const platform::Vector3& b) {
        return glm::distance(platform::Vector2(a.x, a.z), platform::Vector2(b.x, b.z));
    }

    platform::NavMeshCache cache;
    platform::NavMeshSystem* nav = nullptr;
};

}  // namespace zintra_test
