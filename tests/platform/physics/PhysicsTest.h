/*
 * Gives the physics tests a fixture with a running PhysicsWorld and a recorder for contact
 * callbacks. The helpers create a named object, place it and attach one collider, so a test can
 * build a scene in a few calls. ContactLog components write what their objects hear into one
 * shared list, which tests read and clear through Log(). Nothing advances by itself: contacts and
 * motion appear when a test calls Steps().
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collision.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/WorldTest.h"

namespace physics_test {

using namespace platform;

// Records the contact callbacks its object receives as "object:Hook:other".
class ContactLog : public Component {
    ZINTRA_COMPONENT(ContactLog)
public:
    // One list serves all logs, so lines from different objects keep the order in which they were
    // delivered. It outlives a single test, hence the clear() in the fixture's constructor.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("Collide", *c.collider);
        last = c;
    }
    // Holds the latest collision only; each new one overwrites it.
    Collision last;

private:
    void Note(const char* hook, Collider& other) {
        Lines().push_back(name() + ":" + hook + ":" + other.name());
    }
};

class PhysicsTest : public zintra_test::WorldTest {
protected:
    PhysicsTest() {
        RegisterPhysicsTypes();
        // The ignored layer pairs are set through static calls, so a pair ignored by one test
        // would carry over to the next without this reset and the one in the destructor.
        Physics::ResetLayerCollisions();
        physics = world->AddSystem<PhysicsWorld>();
        ContactLog::Lines().clear();
    }
    ~PhysicsTest() override { Physics::ResetLayerCollisions(); }

    GameObject* Make(const std::string& name, const Vector3& position, int layer = 0) {
        GameObject* go = world->CreateGameObject(name);
        // Placed and layered before the callers add a collider, so the collider joins an object
        // that is already where it belongs.
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go;
    }
    BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
        auto* c = Make(name, position, layer)->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    SphereCollider* Sphere(const std::string& name, const Vector3& position, float radius,
                           bool trigger = false, int layer = 0) {
        auto* c = Make(name, position, layer)->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
    GroundCollider* Ground(float top = 0, int layer = 0) {
        return Make("Ground", {0, top, 0}, layer)->AddComponent<GroundCollider>();
    }
    // One fixed step per call (1/50 s of world time in 1/60 s frames is uneven, so step exactly).
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world->Step(Time::fixedDeltaTime);
    }
    static std::vector<std::string>& Log() { return ContactLog::Lines(); }

    PhysicsWorld* physics = nullptr;
};

}  // namespace physics_test
