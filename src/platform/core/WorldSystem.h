#pragma once

namespace platform {

// An engine service that takes part in the frame loop (scene loading, physics, animation,
// navigation, rendering, audio). Each hook runs at its place in World::Step.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void EarlyUpdate() {}            // input, scene loading
    virtual void FixedStep(float /*dt*/) {}  // after FixedUpdate: physics and its callbacks
    virtual void AfterUpdate() {}            // after Update and routines: animators, agents, particles
    virtual void AfterLateUpdate() {}        // camera rigs
    virtual void Render() {}                 // 3D, then UI
};

}  // namespace platform
