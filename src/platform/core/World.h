#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/WorldSystem.h"

namespace platform {

// Owns every live game object and runs the frame loop:
//   starts, fixed steps (FixedUpdate, physics), Update, routines, animation and agents,
//   LateUpdate, camera, render, end-of-frame routines, deferred destruction.
// One world is current at a time; the engine's free functions (Instantiate, Destroy, ...) act on it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;

    static World* Current();

    // Advances one frame by `realDelta` seconds of real time.
    void Step(double realDelta);

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Takes a detached tree (a template instance) into the world under `parent` (null: a root of
    // the active scene), then wakes it if it is active.
    GameObject* Adopt(std::unique_ptr<GameObject> tree, Transform* parent = nullptr, bool wake = true);
    // Runs activation (Awake, OnEnable) for an adopted tree that was not woken yet.
    void Wake(GameObject* go);

    void Destroy(Object* target, float delay = 0);
    void DestroyImmediate(Object* target);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // "Root/Child/Leaf" from a root object; nullptr when any step is missing.
    GameObject* FindByPath(std::string_view path) const;
    std::vector<GameObject*> FindAllByName(std::string_view name, bool activeOnly = false) const;

    // Scenes: 0 holds persistent objects; one scene is active and receives new roots.
    int activeSceneId() const { return activeSceneId_; }
    int CreateScene();
    void SetActiveScene(int sceneId) { activeSceneId_ = sceneId; }
    void MakePersistent(GameObject* go);
    void DestroyScene(int sceneId);  // disables, then destroys, every root of the scene

    template <class T, class... Args> T* AddSystem(Args&&... args);
    template <class T> T* GetSystem() const;
    // Makes GetSystem<Interface>() find a system added under its own type.
    template <class Interface, class T> void RegisterSystemAs(T* system) {
        systemsByType_[std::type_index(typeid(Interface))] = static_cast<Interface*>(system);
    }

    // Wall-clock cost of the last frame, split into simulation and the render hooks (for --bench).
    struct FrameTiming {
        double simulationMs = 0;
        double renderMs = 0;
    };
    void SetTimingEnabled(bool on) { timing_ = on; }
    const FrameTiming& lastFrameTiming() const { return lastTiming_; }

    RoutineScheduler& Routines() { return routines_; }
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    std::size_t ComponentCount() const { return updateList_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    void RunStarts();
    void RunFixedSteps();
    template <class F> void ForEachLive(F&& f);
    void ProcessDestroyQueue();
    void Compact();
    void TearDown(GameObject* go);
    std::unique_ptr<GameObject> TakeFromOwner(GameObject* go);
    void DestroyComponentNow(Component* c);

    struct PendingDestroy {
        Ref<Object> target;
        double due = 0;  // scaled time; 0 = this frame's end
    };

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> updateList_;
    std::vector<Ref<Component>> startQueue_;  // Refs: a component may die before its first frame
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemsByType_;
    RoutineScheduler routines_;
    double fixedAccumulator_ = 0;
    bool needsCompact_ = false;
    bool timing_ = false;
    FrameTiming lastTiming_;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;
    World* previous_ = nullptr;
};

template <class T, class... Args> T* World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = system.get();
    systems_.push_back(std::move(system));
    systemsByType_[std::type_index(typeid(T))] = raw;
    return raw;
}

template <class T> T* World::GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

// The engine calls game code reaches for.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(Object* target, float delay = 0);
void DestroyImmediate(Object* target);
void DontDestroyOnLoad(GameObject* go);

}  // namespace platform
